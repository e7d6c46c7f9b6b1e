#pragma once

#include "mivra/frontend/Popup.hpp"

namespace mivra::menu {

class TextField;

/// Shows the game ID of its parameter `id`, and puts it on the clipboard.
class GameExportedPopup final : public Popup {
public:
    GameExportedPopup(platform::Display& display, const Context& context);

private:
    void onShow(const Value& params) override;
};

/// Asks for a game ID, and replaces the current slot by the game that the cloud keeps under it.
class ImportGamePopup final : public Popup {
public:
    ImportGamePopup(platform::Display& display, const Context& context);

private:
    void onShow(const Value& params) override;
    void onHide() override { _field.reset(); }
    void choose(int index) override;
    void playImportedGame(const std::string& gameID);

    Owned<TextField> _field;
};

} // namespace mivra::menu
