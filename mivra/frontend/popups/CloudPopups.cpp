/*
 * Moves a game between devices by an ID: one popup shows it, one asks for it and starts the
 * download, and one stands on the screen until the answer comes. Each download has a number, which
 * the waiting popup is given and the answer brings back. The game is imported only if both still
 * agree, so cancelling, leaving the load screen or changing the slot needs no call to stop the
 * download.
 */
#include "mivra/frontend/popups/CloudPopups.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/elements/TextField.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/clipboard/Clipboard.hpp"
#include "mivra/libs/cloud/Cloud.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/Log.hpp"
#include "platform/time/Scheduler.hpp"

namespace mivra::menu {

namespace {

constexpr std::size_t gameIDLength = 10;
constexpr float fieldHeight = 20;
constexpr int importButton = 2;
/// How often a notice that is held back looks whether the popup before it has gone.
constexpr double noticeRetry = 100;
constexpr std::string_view loadScreen = "loadGame";

} // namespace

GameExportedPopup::GameExportedPopup(platform::Display& display, const Context& context)
    : Popup(display, context, "gameExported",
            {.title = "|Game Exported|", .buttons = {"|OK|"}, .captionWidthScale = 0.9f}) {}

void GameExportedPopup::onShow(const Value& params) {
    Popup::onShow(params);
    const std::string gameID = params["id"].text();
    // The copy is tried on a Nintendo Switch as well, but the caption there does not mention it.
    const bool isCopied = Brondel.Clipboard.copy(gameID) && !Brondel.Device.isNintendoSwitch();
    const char* caption =
        isCopied ? "|ID: <>\nYou will need this to import it on other devices and has been placed in your clipboard.|"
                 : "|ID: <>\nYou will need this to import it on other devices.|";
    setCaption(mivra.language->translate(caption, {}, {gameID}));
}

ImportGamePopup::ImportGamePopup(platform::Display& display, const Context& context)
    : Popup(display, context, "importGame",
            {.title = "|Import Game|",
             .caption = "|Please enter your Game ID and hit Import.|",
             .buttons = {"|Cancel|", "|Import|"},
             .captionFontSize = 10,
             .captionWidthScale = 0.9f}) {}

void ImportGamePopup::onShow(const Value& params) {
    Popup::onShow(params);
    // Made anew for each showing, as onHide releases it.
    _field = newElement<TextField>({.size = {0.75f * _params.size.width, fieldHeight}, .maxCharacters = gameIDLength});
    _field->y = style().isDyslexic() ? 13 : 20;
    _caption->y = style().isDyslexic() ? -0.75f * _caption->height() : 0;
    // Navigation keys cannot reach the field, so where there is a keyboard it starts with the focus.
    if (Brondel.Device.isDesktop())
        _field->select();
}

// The task of the held-back notice captures this popup, so it must end before the popup does.
void ImportGamePopup::onDestroy() {
    _failureNotice.reset();
    Popup::onDestroy();
}

void ImportGamePopup::choose(int index) {
    // Read before hidePopup, because onHide releases the field.
    const std::string gameID = brondel::Utilities::toUpper(_field->text());
    mivra.frontend->hidePopup();
    if (index != importButton)
        return;
    // The first request is 1, which leaves 0 free to mean that nothing is awaited.
    const int request = ++_requests;
    // A new try answers for itself: what was held back of an earlier one would only confuse it.
    _failureNotice.reset();
    mivra.frontend->showPopup("importingGame", {}, Value::Map{{"request", request}});
    // The download may outlast this popup, so the callback holds a handle and tests it before use.
    Brondel.Cloud.download(gameID, [self = Handle<ImportGamePopup>(*this), request, gameID](const Value& document) {
        if (self)
            self->answer(request, gameID, document);
    });
}

void ImportGamePopup::answer(int request, const std::string& gameID, const Value& document) {
    // The answer may be slow, and must not replace a game that the player has gone back to meanwhile.
    auto* waiting = dynamic_cast<ImportWaitPopup*>(mivra.frontend->getCurrentPopup());
    if (!waiting || !waiting->isWaitingFor(request)) {
        engine.log.warning("The game '{}' came after the player had stopped waiting for it, and was not imported",
                           gameID);
        showFailure(request);
        return;
    }
    // Hidden before the outcome is known, since showFailure holds its notice back while a popup is
    // shown.
    mivra.frontend->hidePopup();
    if (mivra.importSlot(document["data"]))
        playImportedGame(gameID);
    else
        showFailure(request);
}

void ImportGamePopup::playImportedGame(const std::string& gameID) {
    Brondel.Terminal.print("Game Imported:", gameID);
    mivra.save();
    if (mivra.frontend->isOpen())
        mivra.frontend->close();
    // A game without a saved stage starts at the first one, after the stage that is still there
    // has been destroyed.
    if (const auto stage = mivra.theatre->getSavedStage()) {
        mivra.theatre->changeStage(*stage);
    } else {
        mivra.theatre->destroyCurrentStage();
        mivra.theatre->loadFirstStage();
    }
    mivra.hud->show();
}

// The inner function returns true when the matter is settled, either because the notice was shown
// or because a newer request has made it pointless, and false when another popup is in the way. It
// runs once at once, and only a false result starts the timer, which repeats it until it returns
// true. If request 1 fails and request 2 has begun since, 1 differs from `_requests` and nothing
// is shown.
void ImportGamePopup::showFailure(int request) {
    const auto show = [this, request] {
        if (request != _requests)
            return true;
        if (mivra.frontend->hasPopup())
            return false;
        // Over the running game the notice hides the HUD, which comes back once it is answered.
        mivra.frontend->showPopup("importFailed", [this](const PopupChoice&) { mivra.hud->show(); });
        return true;
    };
    if (show())
        return;
    _failureNotice = engine.scheduler.performWithDelay(
        noticeRetry,
        [this, show] {
            if (show())
                _failureNotice.reset();
        },
        platform::forever);
}

ImportWaitPopup::ImportWaitPopup(platform::Display& display, const Context& context)
    : Popup(display, context, "importingGame",
            {.title = "|Import Game|",
             .caption = "|Fetching the game with that ID...|",
             .buttons = {"|Cancel|"},
             .captionWidthScale = 0.9f}) {}

void ImportWaitPopup::onShow(const Value& params) {
    Popup::onShow(params);
    _request = params["request"].integer();
    // Remembered so that the downloaded game cannot land in a slot that the player has switched to
    // meanwhile.
    _slot = mivra.getCurrentSlotIndex();
}

void ImportWaitPopup::onUpdate() {
    // onHide sets the request to 0, so a popup that no longer waits cannot hide whichever one is
    // shown after it.
    if (_request && !isLoadScreenStillUp())
        mivra.frontend->hidePopup();
}

bool ImportWaitPopup::isWaitingFor(int request) const {
    // The test against 0 keeps an idle popup from matching a request of 0. The load screen is
    // checked here as well as in onUpdate, because an answer can arrive between two updates.
    return _request != 0 && _request == request && mivra.frontend->getCurrentPopup() == this && isLoadScreenStillUp();
}

bool ImportWaitPopup::isLoadScreenStillUp() const {
    const Frontend& frontend = *mivra.frontend;
    return frontend.isOpen() && frontend.getCurrentScreenName() == loadScreen && mivra.getCurrentSlotIndex() == _slot;
}

} // namespace mivra::menu
