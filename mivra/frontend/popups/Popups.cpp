/*
 * Builds the menu's popups and supplies what their buttons do. createPopups makes each popup in
 * the engine's display under the name that showPopup is later given, such as "resetGame". A
 * Confirmation holds a plain function and runs it only on Yes, while an Offer holds a function
 * that stores the answer whichever button was pressed. These functions capture nothing: they reach
 * the game, the settings and the engine through the Context or Settings they are handed.
 */
#include "mivra/frontend/popups/Popups.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/popups/CloudPopups.hpp"
#include "mivra/frontend/popups/NewLocationBanner.hpp"
#include "mivra/frontend/screens/SettingsScreen.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/managers/Window.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/system/Window.hpp"

namespace mivra::menu {

namespace {

// Buttons are counted from 1, so this is the place of "|Yes|" in the list that question() makes.
// Reordering those buttons without changing this number would make No run the action.
constexpr int yes = 2;

PopupParams question(std::string title, std::string caption) {
    return {.title = std::move(title), .caption = std::move(caption), .buttons = {"|No|", "|Yes|"}};
}

PopupParams notice(std::string title, std::string caption, std::string button = "|OK|") {
    return {.title = std::move(title), .caption = std::move(caption), .buttons = {button}, .captionWidthScale = 0.9f};
}

/// Asks before it acts.
class Confirmation final : public Popup {
public:
    using Action = void (*)(const Context&);

    Confirmation(platform::Display& display, const Context& context, std::string name, PopupParams params,
                 Action action)
        : Popup(display, context, std::move(name), std::move(params)), _action(action) {}

private:
    void choose(int index) override {
        // Hiding comes first, so the action starts with this popup already gone and is free to
        // change the menu, as resetGame does. The popup is still used afterwards, as the Context
        // for the action, so hiding must not destroy it.
        mivra.frontend->hidePopup();
        if (index == yes)
            _action(*this);
    }

    Action _action;
};

/// Asks for a setting over the running game, so it closes the menu.
class Offer final : public Popup {
public:
    using Store = void (*)(brondel::Settings&, int index);

    Offer(platform::Display& display, const Context& context, std::string name, PopupParams params, Store store)
        : Popup(display, context, std::move(name), std::move(params)), _store(store) {}

private:
    void onShow(const Value& params) override {
        Popup::onShow(params);
        // The close goes through a timer rather than being called here, so that it does not run in
        // the middle of showing this popup.
        Brondel.Timer.performWithDelay(1, [this] { mivra.frontend->close(); });
    }

    void choose(int index) override {
        // The answer is stored before the callback runs, so whoever is called back already finds
        // the new setting.
        _store(Brondel.Settings, index);
        mivra.hud->show();
        callBack(index);
        // The callback may have put another popup up, and hiding without this check would take
        // that one down instead.
        if (mivra.frontend->getCurrentPopup() == this)
            mivra.frontend->hidePopup();
    }

    Store _store;
};

void exitGame(const Context& context) {
    context.engine.requestExit();
}

void resetGame(const Context& context) {
    Core& mivra = context.mivra;
    // The menu may have been closed under the popup.
    if (!mivra.frontend->isOpen())
        mivra.frontend->toggle(true);
    // Resetting precedes loading, so the first stage starts from the cleared state. The toggle
    // after them relies on the menu being open: on a closed menu it would open it rather than
    // return the player to the game.
    mivra.reset();
    mivra.theatre->loadFirstStage();
    mivra.frontend->toggle();
}

void resetSettings(const Context& context) {
    context.Brondel.Settings.reset();
    // The settings can be reset while another screen is current, or before the settings screen has
    // been built. The cast gives null for a different screen, and only a built one has rows to
    // refresh.
    if (auto* screen = dynamic_cast<SettingsScreen*>(context.mivra.frontend->getCurrentScreen());
        screen && screen->isBuilt())
        screen->refresh();
}

void restartInFullScreen(const Context& context) {
    context.mivra.window->setFullScreen();
    context.engine.window.setMouseCursorVisible(true);
    // The choice has to be in the settings before the exit is requested, since the game ends here
    // and must be started again by the player.
    context.Brondel.Settings.set("windowFullscreenForced", true);
    context.engine.requestExit();
}

// No is stored as well, as false, so declining also overwrites an earlier answer.
void storeTutorial(brondel::Settings& settings, int index) {
    settings.set("tutorialEnabled", index == yes);
}

// The index runs from 1 to 4 and must match the button order in loopLengthParams. The third
// button, for ten minutes, gives seconds[2], so 600 is stored with looperUnlimited false. The
// fourth stores true together with the marker value, which is not a duration.
void storeLoopLength(brondel::Settings& settings, int index) {
    constexpr int unlimited = -121404;
    constexpr int seconds[] = {180, 300, 600, unlimited};
    settings.set("looperUnlimited", seconds[index - 1] == unlimited);
    settings.set("looperLength", seconds[index - 1]);
}

PopupParams loopLengthParams() {
    return {.title = "|Select Loop Duration|",
            .caption = "|This game runs in a time loop, like that film in which the same day keeps coming round. "
                       "Stop us if you have heard it before.\n\n"
                       "How long would you like the loop to be before it resets?\n\n"
                       "This can be changed at any time in settings.|",
            .buttons = {"|3 Minutes|", "|5 Minutes|", "|10 Minutes|", "|Unlimited|"},
            .size = {340, 175},
            .captionWidthScale = 0.95f,
            .buttonWidth = 80};
}

} // namespace

// The pointers refer to objects that the display has made. The confirmations and offers get their
// function here, whereas "deletePhoto" and the plain notices are bare Popups with none attached.
std::vector<Popup*> createPopups(const Context& context) {
    platform::Display& display = context.engine.display;
    return {
        &display.add<Confirmation>(
            context, "exitGame",
            question("|Exit Game?|", "|This will exit the game, are you sure?\nAll progress has been saved.|"),
            exitGame),
        &display.add<Confirmation>(context, "resetGame",
                                   question("|Reset Game?|", "|This will reset your game, are you sure?|"), resetGame),
        &display.add<Confirmation>(
            context, "resetSettings",
            question("|Reset Settings?|", "|This will reset your settings back to their default values.|"),
            resetSettings),
        &display.add<Popup>(context, "deletePhoto",
                            question("|Delete Photo?|", "|This will delete the photo, are you sure?|")),
        &display.add<Popup>(
            context, "hitPhotoLimit",
            notice("| Too Many Photos!|",
                   "| Please delete some photos or increase the limit in Settings > Advanced > Photo Album.|", "|Ok|")),
        &display.add<NewLocationBanner>(context),
        &display.add<GameExportedPopup>(context),
        &display.add<Popup>(context, "exportFailed",
                            notice("|Export Failed|", "|The game could not be exported.\nPlease try again later.|")),
        &display.add<ImportGamePopup>(context),
        &display.add<ImportWaitPopup>(context),
        &display.add<Popup>(
            context, "importFailed",
            notice("|Import Failed|", "|No game could be imported with that ID.\nYour slot is as it was.|")),
        &display.add<Confirmation>(
            context, "enableFullscreen",
            question("|Enable Fullscreen?|",
                     "|Would you like to play fullscreen?\nThis will require reloading the game.|"),
            restartInFullScreen),
        &display.add<Offer>(context, "enableTutorial",
                            question("|Enable Tutorial?|", "|Would you like a short tutorial?|"), storeTutorial),
        &display.add<Offer>(context, "selectLoopLength", loopLengthParams(), storeLoopLength),
    };
}

} // namespace mivra::menu
