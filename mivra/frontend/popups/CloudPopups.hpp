#pragma once

#include "mivra/frontend/Popup.hpp"

namespace platform {
class Task;
}

namespace mivra::menu {

class TextField;

/// Shows the game ID of its parameter `id`, and puts it on the clipboard.
class GameExportedPopup final : public Popup {
public:
    GameExportedPopup(platform::Display& display, const Context& context);

private:
    void onShow(const Value& params) override;
};

/// Asks for a game ID, and replaces the current slot by the game that the cloud keeps under it. The answer counts only
/// while the player waits for it on the load screen ("importingGame"); one that comes later is dropped.
class ImportGamePopup final : public Popup {
public:
    ImportGamePopup(platform::Display& display, const Context& context);

private:
    void onShow(const Value& params) override;
    void onHide() override { _field.reset(); }
    void onDestroy() override;
    void choose(int index) override;
    void answer(int request, const std::string& gameID, const Value& document);
    void playImportedGame(const std::string& gameID);
    /// Over the game too, but never in place of another popup: it waits until none is shown. Not once the player has
    /// tried again.
    void showFailure(int request);

    Owned<TextField> _field;
    int _requests = 0;
    Owned<platform::Task> _failureNotice;
};

/// Says that a game is being fetched, with a Cancel. It stops waiting when it is hidden, whatever hides it, and hides
/// itself once the load screen is left or the slot changes.
class ImportWaitPopup final : public Popup {
public:
    ImportWaitPopup(platform::Display& display, const Context& context);

    /// Whether the player still waits for the answer to this request, on the load screen of the same slot.
    bool isWaitingFor(int request) const;

private:
    void onShow(const Value& params) override;
    void onHide() override { _request = 0; }
    void onUpdate() override;
    bool isLoadScreenStillUp() const;

    /// 0 while it waits for nothing.
    int _request = 0;
    int _slot = 0;
};

} // namespace mivra::menu
