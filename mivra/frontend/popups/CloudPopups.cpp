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

namespace mivra::menu {

namespace {

constexpr std::size_t gameIDLength = 10;
constexpr float fieldHeight = 20;
constexpr int importButton = 2;

} // namespace

GameExportedPopup::GameExportedPopup(platform::Display& display, const Context& context)
    : Popup(display, context, "gameExported",
            {.title = "|Game Exported|", .buttons = {"|OK|"}, .captionWidthScale = 0.9f}) {}

void GameExportedPopup::onShow(const Value& params) {
    Popup::onShow(params);
    const std::string gameID = params["id"].text();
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
    _field = newElement<TextField>({.size = {0.75f * _params.size.width, fieldHeight}, .maxCharacters = gameIDLength});
    _field->y = style().isDyslexic() ? 13 : 20;
    _caption->y = style().isDyslexic() ? -0.75f * _caption->height() : 0;
    // Navigation keys cannot reach the field, so where there is a keyboard it starts with the focus.
    if (Brondel.Device.isDesktop())
        _field->select();
}

void ImportGamePopup::choose(int index) {
    const std::string gameID = brondel::Utilities::toUpper(_field->text());
    mivra.frontend->hidePopup();
    if (index != importButton)
        return;
    Brondel.Cloud.download(gameID, [this, gameID, slot = mivra.getCurrentSlotIndex()](const Value& document) {
        // The answer may be slow, and must not replace a slot that the player has gone on to meanwhile.
        if (slot == mivra.getCurrentSlotIndex() && mivra.importSlot(document["data"]))
            playImportedGame(gameID);
        else
            mivra.frontend->showPopup("importFailed");
    });
}

void ImportGamePopup::playImportedGame(const std::string& gameID) {
    Brondel.Terminal.print("Game Imported:", gameID);
    mivra.save();
    if (mivra.frontend->isOpen())
        mivra.frontend->close();
    if (const auto stage = mivra.theatre->getSavedStage()) {
        mivra.theatre->changeStage(*stage);
    } else {
        mivra.theatre->destroyCurrentStage();
        mivra.theatre->loadFirstStage();
    }
    mivra.hud->show();
}

} // namespace mivra::menu
