/*
 * Shows one image at a given size and runs it through the mode filter, at construction and at each
 * later refresh.
 */
#pragma once

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Element.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra::menu {

/// A still picture that follows the colour mode.
class Picture final : public Element {
public:
    static constexpr const char* folder = "game/images/frontend/";

    struct Params {
        /// Below `folder`.
        std::string path;
        Size size;
        /// The middle of the screen unless given.
        std::optional<float> x = {};
        std::optional<float> y = {};
        std::string id = {};
    };

    Picture(platform::Display& display, Screen& screen, const Params& params)
        : Element(display, screen, Kind::Image, params.id),
          _image(add<platform::Image>(platform::Path(folder + params.path), params.size)) {
        // Each axis falls back on its own. A popup passes 0 for x because its children are placed
        // from its own middle; the fallback would shift the picture by the screen's centre once
        // more.
        x = params.x.value_or(display.contentCentre().x);
        y = params.y.value_or(display.contentCentre().y);
        refreshModeFilter();
    }

private:
    void refreshModeFilter() override { mivra.applyModeFilter(_image); }

    platform::Image& _image;
};

} // namespace mivra::menu
