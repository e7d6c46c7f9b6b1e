/*
 * Checks what becomes of an item that is brought from the bar to a prop, to empty space, to
 * another icon or back to the bar, by mouse or by finger. The table mouseGestures lets the same
 * expectations run over several ways of doing it. Outcomes are read from the log, where "use key
 * on door" stands for an item offered to a prop and "release door" for an ordinary press of it.
 * Each takeLog hands over the entries since the last one, so a stray entry fails the comparison.
 */
#include "mivra/hints/Hints.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/Stage.hpp"
#include "tests/support/Workshop.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using Log = Workshop::Log;

/// The ways to bring an item of the open bar to a point of the scene.
const std::map<std::string, std::function<void(Workshop&, Point icon, Point target)>> mouseGestures{
    {"drag", [](Workshop& game, Point icon, Point target) { game.drag(icon, target); }},
    {"select and click",
     [](Workshop& game, Point icon, Point target) {
         game.click(icon);
         game.click(target);
     }},
    {"select and click within a frame",
     [](Workshop& game, Point icon, Point target) {
         game.click(icon);
         game.moveMouse(target);
         // The press gets a single frame and the release none, so a test using this gesture has to
         // wait before it reads the log.
         game.Brondel().Input.setButtonPhase("primary", platform::KeyPhase::Down);
         game.step();
         game.Brondel().Input.setButtonPhase("primary", platform::KeyPhase::Up);
     }},
    {"select, close the bar and click",
     [](Workshop& game, Point icon, Point target) {
         game.click(icon);
         // The selection has to outlast the closing bar, so tests that run this gesture switch
         // inventoryDeselectItemOnClose off.
         game.click(game.buttonPoint("inventory-open"));
         game.wait(500);
         EXPECT_FALSE(game.inventory().isOpen());
         game.click(target);
     }},
};

TEST(ItemPointer, OneClickMakesOneOfferAndATakenItemDoesNotAlsoPressTheProp) {
    Workshop game(
        {.settings = {{"inventoryDeselectItemOnClose", false}, {"inventoryDeselectItemOnInvalidUse", false}}});
    for (const bool hidesBar : {false, true}) {
        game.Brondel().Settings.set("inventoryAutoHideWhenDragging", hidesBar);
        for (const auto& [name, gesture] : mouseGestures) {
            for (const auto& [item, prop] : {std::pair{"mallet", "gong"}, {"key", "door"}, {"glue", "gong"}}) {
                SCOPED_TRACE(name + " " + item + (hidesBar ? ", hiding the bar" : ""));
                // With deselection on invalid use switched off, the refused glue may still be
                // selected from the round before, and a click on an icon would then start from a
                // different state.
                game.inventory().deselectCurrentlySelectedItem();
                game.carry({"glue", "key", "mallet"});
                gesture(game, game.iconPoint(item), game.propPoint(prop));
                game.wait(500);
                Log log = game.takeLog();
                // The gong does not take glue, so it may get its ordinary press as well. That
                // entry is removed if present, which leaves one offer to compare; for mallet and
                // key a release in the log is a failure.
                if (item == std::string_view("glue"))
                    std::erase(log, "release gong");
                EXPECT_EQ(log, Log{std::string("use ") + item + " on " + prop});
                EXPECT_FALSE(game.inventory().isPrimaryIconBeingDragged());
            }
        }
    }
}

TEST(ItemPointer, AnItemBroughtToEmptySpaceIsOfferedThereEveryWay) {
    Workshop game({.settings = {{"inventoryDeselectItemOnClose", false}}});
    const Point empty = game.propPoint("gong") + Point{0, -120};
    // The point is derived from the gong's place, so this guards against a stage layout that puts
    // a prop there.
    ASSERT_EQ(game.stage().getPropAtPosition(empty), nullptr);
    for (const auto& [name, gesture] : mouseGestures) {
        SCOPED_TRACE(name);
        game.inventory().deselectCurrentlySelectedItem();
        game.carry({"key"});
        gesture(game, game.iconPoint("key"), empty);
        game.wait(500);
        EXPECT_EQ(game.takeLog(), Log{"use key on blank"});
    }
}

TEST(ItemPointer, AFingerDragsOrSelectsAndTaps) {
    Workshop game({.system = device::phone()});
    game.carry({"key", "mallet"});
    game.touch(platform::TouchPhase::Began, game.iconPoint("mallet"));
    game.touch(platform::TouchPhase::Moved, game.propPoint("gong"));
    game.touch(platform::TouchPhase::Ended, game.propPoint("gong"));
    game.tap(game.iconPoint("key"));
    game.tap(game.propPoint("door"));
    // The second tap has used the key and ended its selection, so this third one is an ordinary
    // press and logs "release door".
    game.tap(game.propPoint("door"));
    EXPECT_EQ(game.takeLog(), (Log{"use mallet on gong", "use key on door", "release door"}));
}

TEST(ItemPointer, DroppingOnAnIconCombinesAndAnywhereElseInTheBarPutsBack) {
    Workshop game;
    game.carry({"glue", "handle", "key"});
    const Point home = game.iconPoint("glue");
    // The first target lies 80 to the left of the icon and the second is an item that glue does
    // not combine with. Both send the icon home and keep glue selected.
    for (const Point target : {home - Point{80, 0}, game.iconPoint("key")}) {
        game.drag(home, target);
        EXPECT_EQ(game.iconPoint("glue"), home);
        EXPECT_EQ(game.inventory().getCurrentlySelectedItemID(), "glue");
    }
    // Handle and glue make a pick: the handle is used up, the glue stays, and the selection ends.
    // The empty log at the end covers the failed drops too, none of which was offered to the
    // scene.
    game.drag(home, game.iconPoint("handle"));
    EXPECT_EQ(game.inventory().getItemsForDisplay(), (Log{"glue", "key", "pick"}));
    EXPECT_EQ(game.mivra().messages->getCurrentText(), "It stuck.");
    EXPECT_FALSE(game.inventory().getCurrentlySelectedItemID());
    EXPECT_TRUE(game.takeLog().empty());
}

TEST(ItemPointer, ADragOutlastsARebuildAndPassesOverACaption) {
    Workshop game;
    game.carry({"mallet"});
    game.moveMouse(game.iconPoint("mallet"));
    game.mouseDown();
    game.moveMouse({284, 14});
    // The new item changes the bar while the mallet's icon is in hand, and the message then lies
    // in the way of the release. Neither may cost the drag its one offer.
    game.inventory().pickupItem("glue", true);
    game.mivra().messages->show("In the way.");
    game.mouseUp();
    EXPECT_EQ(game.takeLog(), Log{"use mallet on blank"});
    EXPECT_FALSE(game.inventory().getCurrentlySelectedItemID());
}

TEST(ItemPointer, TheHudWorksWhileAnItemIsSelected) {
    Workshop game;
    game.carry({"mallet"});
    game.click(game.iconPoint("mallet"));
    game.click(game.buttonPoint("hints"));
    EXPECT_TRUE(game.mivra().hints->isOpen());
    // The click on the button opens the hints and must not count as using the mallet on what lies
    // behind it.
    EXPECT_TRUE(game.takeLog().empty());
}

TEST(ItemPointer, TheMagnifierPressesThePropOnce) {
    Workshop game;
    for (const char* name : {"drag", "select and click"}) {
        game.carry({"lens"});
        mouseGestures.at(name)(game, game.iconPoint("lens"), game.propPoint("door"));
        // Unlike the key, the lens is offered and the door is pressed too. The exact log makes
        // sure that the press comes once, not a second time from the click itself.
        EXPECT_EQ(game.takeLog(), (Log{"use lens on door", "release door"})) << name;
        EXPECT_FALSE(game.inventory().getCurrentlySelectedItemID());
    }
}

TEST(ItemPointer, AClickOnThePickupPopupOnlyRemovesIt) {
    Workshop game;
    game.inventory().pickupItem("key");
    // The popup swallows this click, so the next one is the first to reach the rug. The popup for
    // glue is left to go by itself, and after 3100 a click reaches the rug directly, which gives
    // two releases in all.
    game.click(game.propPoint("rug"));
    EXPECT_TRUE(game.takeLog().empty());
    game.click(game.propPoint("rug"));
    game.inventory().pickupItem("glue");
    game.wait(3100);
    game.click(game.propPoint("rug"));
    EXPECT_EQ(game.takeLog(), (Log{"release rug", "release rug"}));
}

} // namespace
} // namespace test
