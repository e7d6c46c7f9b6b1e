/*
 * Stirs up a location with random input and then checks that it can still be finished.
 * finishAfterRandomPlay lets a Monkey act until it has spent its events or left the location, has
 * it close whatever is open, and then hands the same player to the location's walkthrough. The
 * choices come from one seeded generator, so adding or removing a draw changes all the play that
 * follows it.
 */
#include "tests/playthrough/RandomPlay.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"

#include <random>

namespace test {
namespace {

/// A player with no plan and no patience.
class Monkey {
public:
    Monkey(Player& player, std::uint32_t seed) : _player(player), _game(player.game()), _dice(seed) {}

    // Picks a habit by its share of 1000 and does it. The shares must add up to 1000, or some
    // draws would do nothing. A draw of 540 falls to 110 after clickProp and 10 after
    // clickAnywhere, and turns negative at dragProp, which is done.
    void act() {
        static constexpr std::pair<int, void (Monkey::*)()> habits[] = {
            {430, &Monkey::clickProp}, {100, &Monkey::clickAnywhere}, {130, &Monkey::dragProp},
            {120, &Monkey::useItem},   {80, &Monkey::goBack},         {60, &Monkey::pressKey},
            {58, &Monkey::dawdle},     {15, &Monkey::visitMenu},      {3, &Monkey::takePhoto},
            {4, &Monkey::switchSlots}};

        int draw = below(1000);
        for (const auto& [share, habit] : habits) {
            draw -= share;
            if (draw < 0) {
                (this->*habit)();
                break;
            }
        }
        // An open menu or popup is always put away before the next act, other things about once in
        // six, so that they get played with for a while.
        if (core().frontend->isOpen() || core().frontend->hasPopup() || below(6) == 0)
            putThingsAway();
    }

    // Closes everything that could lie over the stage. The popup is answered before the menu is
    // toggled, and toggling depends on the check before it, since it would open a closed menu.
    void putThingsAway() {
        _player.waitUntil([this] { return !core().input->isDisabled(); }, "the input to come back");
        if (core().frontend->hasPopup())
            answerPopup();
        if (core().frontend->isOpen())
            core().frontend->toggle();
        if (core().photoAlbum->hasCanvas()) {
            core().photoAlbum->closeCanvas();
            _game.wait(600);
        }
        core().photoAlbum->close();
        core().hints->close();
        core().flyers->removeAllFlyers();
        core().inventory->deselectCurrentlySelectedItem();
        _game.step();
        // The diary is shut by a press beside it.
        if (const mivra::Prop* diary = _game.stage().getProp("blocker"); diary && diary->isVisible())
            _player.click("blocker");
    }

private:
    mivra::Core& core() { return _game.mivra(); }

    /// As a player would: a question is declined and a notice acknowledged, so that whoever asked hears the answer.
    void answerPopup() {
        // "No" is tried first, so a popup that offers both is declined. If no answer is found the
        // popup is simply hidden.
        for (const char* answer : {"No", "Ok", "OK"})
            if (findText(_game->display.root(), answer)) {
                _player.clickText(answer);
                return;
            }
        core().frontend->hidePopup();
    }

    // Gives 0 up to limit - 1. The limit must not be 0, which is why callers check for empty lists
    // first.
    int below(std::size_t limit) { return int(_dice() % limit); }

    Point anywhere() {
        const platform::Size screen = _game->display.contentSize();
        // Braces have their parts evaluated from left to right, so x is drawn before y and a seed
        // repeats the same point.
        return {float(below(std::size_t(screen.width))), float(below(std::size_t(screen.height)))};
    }

    Point onSomeProp() {
        std::vector<mivra::Prop*> props = _game.stage().getProps();
        std::erase_if(props, [](const mivra::Prop* prop) { return prop->isScenery() || !prop->isVisible(); });
        // The argument of value_or is worked out even when the prop can be reached, so two more
        // draws are spent either way.
        return props.empty() ? anywhere()
                             : findReachablePoint(_game.context(), *props[below(props.size())]).value_or(anywhere());
    }

    void clickProp() { _player.clickAt(onSomeProp()); }
    void clickAnywhere() { _player.clickAt(anywhere()); }
    void goBack() { _game.pressKey("deleteBack"); }
    void dawdle() { _game.wait(below(900)); }
    void takePhoto() { _game.pressKey("c"); }
    void visitMenu() { _game.pressKey("escape"); }

    void dragProp() {
        const Point to = below(2) == 0 ? anywhere() : onSomeProp();
        _player.pressAt(onSomeProp());
        _player.moveTo(to, 3);
        // Now and then the stage ends with the button still down.
        if (below(12) == 0)
            below(2) == 0 ? goBack() : visitMenu();
        // The button is released even after leaving the stage, so the next act starts with it up.
        _player.release();
    }

    void useItem() {
        const std::vector<std::string> items = _player.items();
        if (items.empty())
            return;
        // The bar has to be open, and is given time to get there, before an icon's bounds are
        // asked for.
        if (!core().inventory->isOpen()) {
            _game.pressKey("i");
            _game.wait(250);
        }
        if (const auto icon = core().inventory->getIconBounds(items[below(items.size())])) {
            const Point to = onSomeProp();
            _player.pressAt(icon->centre());
            _player.moveTo(to, 4);
            _player.release();
        }
    }

    void pressKey() {
        static constexpr std::array keys{"left", "right", "up", "down", "space", "enter",
                                         "q",    "i",     "h",  "p",    "m",     "pageUp"};
        _game.pressKey(keys[below(keys.size())]);
    }

    void switchSlots() {
        // The toggle below would shut a menu that was already open, so everything is closed first.
        putThingsAway();
        core().frontend->toggle();
        core().load(2, true);
        _game.step(5);
        core().load(1, true);
    }

    Player& _player;
    HeadlessGame& _game;
    std::mt19937 _dice;
};

} // namespace

void finishAfterRandomPlay(std::string_view name, void (*walkthrough)(Player&)) {
    const game::Location* location = game::Location::named(name);
    const auto seed = std::uint32_t(fromEnvironment("VELMARINE_RANDOM_SEED", 1));
    Player player({.windowSize = {640, 360}, .seed = seed});
    arriveIn(player, name);

    // Compares addresses, so it relies on both lookups giving the same Location object for a
    // location.
    const auto isInside = [&] { return game::Location::ofStage(player.stageName()) == location; };
    Monkey monkey(player, seed);
    int events = 0;
    // Stops early once the monkey has found its own way out.
    for (const int limit = fromEnvironment("VELMARINE_RANDOM_EVENTS", 600); events < limit && isInside(); ++events)
        monkey.act();
    testing::Test::RecordProperty("events", events);
    monkey.putThingsAway();
    // A way out that was taken at the last moment gets time to finish before the place is checked
    // again.
    player.wait(3000);
    // Having left by chance proves that the location can be finished, so there is nothing more to
    // play.
    if (!isInside())
        return;

    returnToMainStage(player);
    walkthrough(player);
    EXPECT_FALSE(isInside());
}

} // namespace test
