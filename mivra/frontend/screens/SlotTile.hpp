#pragma once

#include "mivra/frontend/elements/Label.hpp"

namespace mivra::menu {

/// A save slot's thumbnail, between the time of its last save and its play time.
class SlotTile final : public Element {
public:
    struct Params {
        /// Counted from 1.
        int slot;
        Size size;
    };

    SlotTile(platform::Display& display, Screen& screen, const Params& params);

    int slot() const { return _slot; }
    /// Reads the slot again.
    void refresh();
    void update(float dt) override;

    /// Hours, minutes and seconds; the hours go on past a day.
    static std::string formatPlayTime(double frames);

private:
    platform::Text& addStrip(float edge);

    int _slot;
    platform::Rect& _picture;
    platform::Text& _header;
    platform::Text& _footer;
    platform::Rect& _border;
};

} // namespace mivra::menu
