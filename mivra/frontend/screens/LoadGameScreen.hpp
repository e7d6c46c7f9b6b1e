#pragma once

#include "mivra/frontend/screens/Page.hpp"

namespace mivra::menu {

class SlotTile;

/// The nine save slots, and the transfer of the current one to and from the cloud.
class LoadGameScreen final : public Page {
public:
    LoadGameScreen(platform::Display& display, const Context& context)
        : Page(display, context, "loadGame", "|Load Game|") {}

    /// A press that begins on a tile chooses that slot, wherever it ends.
    bool input(const PointerEvent& event) override;

private:
    bool isBackDelayed() const override { return true; }
    void build() override;
    void onShow(const Value& params) override;
    void onHide() override;

    void addTiles();
    void addCloudButtons();
    SlotTile* tileAt(const PointerEvent& event) const;
    void play(int slot);
    void exportGame();

    std::vector<Handle<SlotTile>> _tiles;
    Handle<SlotTile> _pressedTile;
};

} // namespace mivra::menu
