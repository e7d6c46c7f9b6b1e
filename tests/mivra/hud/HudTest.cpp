/*
 * Checks which hud buttons show, where they sit and when they react, by clicking, dragging and
 * pointing in a Workshop game. visibleButtons steps the game once before it looks, so that changes
 * just made are taken in, and keeps the hud's own order, which the expected lists follow. The
 * tests change hints, inventory and theatre directly, because the buttons depend on their state.
 */
#include "mivra/hud/Hud.hpp"

#include "mivra/hints/Hints.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/notifications/Notification.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "tests/support/Workshop.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using Names = std::vector<std::string>;

Names visibleButtons(Workshop& game) {
    game.step();
    Names names;
    for (const mivra::HudButton* button : game.mivra().hud->getButtons())
        if (button->isVisible)
            names.push_back(button->name);
    return names;
}

TEST(Hud, ShowsTheButtonsThatHaveSomethingToDo) {
    Workshop game;
    EXPECT_EQ(visibleButtons(game), (Names{"hints", "menu"}));
    game.inventory().pickupItem("cameraAndPhotoAlbum", true);
    EXPECT_EQ(visibleButtons(game), (Names{"camera", "hints", "menu"}));

    game.carry({"key"});
    game.mivra().theatre->setPreviousStageName("workshop-bench");
    game.mivra().hud->markButtonAsHidden("camera");
    // back has appeared because there is a previous stage. The camera is gone only because it was
    // marked, and the mark ends with the stage, as the last check shows.
    EXPECT_EQ(visibleButtons(game), (Names{"hints", "menu", "back", "inventory-open"}));
    EXPECT_LT(game.buttonPoint("back").y, game.inventory().getY());
    game.mivra().hints->open();
    EXPECT_EQ(visibleButtons(game), (Names{"hints", "menu", "inventory-closed"}));
    game.enter("workshop-bench");
    EXPECT_EQ(visibleButtons(game).front(), "camera");
}

TEST(Hud, AButtonFiresWhereItsPressBeganUnlessItIsDisabled) {
    Workshop game;
    const Point button = game.buttonPoint("hints");
    const Point wall{540, 100};
    game.drag(wall, button);
    EXPECT_FALSE(game.mivra().hints->isOpen());
    // The place of the press decides: a press on the button fires even when it is let go on the
    // wall, and the reverse does nothing.
    game.drag(button, wall);
    EXPECT_TRUE(game.mivra().hints->isOpen());
    game.mivra().hud->markButtonAsDisabled("hints");
    game.click(button);
    EXPECT_TRUE(game.mivra().hints->isOpen());
}

TEST(Hud, TheZoneAlongTheBottomGoesBackOnlyWhileNothingIsInTheWay) {
    Workshop game;
    game.Brondel().Settings.set("hudInvisibleBackButtonEnabled", true);
    mivra::Hud& hud = *game.mivra().hud;
    const auto pressZone = [&] {
        game.click({200, 310});
        game.waitForStage();
        return game.stageName();
    };
    game.mivra().theatre->setPreviousStageName("workshop-bench");
    game.carry({"key"});
    // Each obstacle is tried alone: first the open inventory, then the list of hidden stages. With
    // both gone, the press leads to the previous stage.
    EXPECT_EQ(pressZone(), "workshop");
    game.inventory().close(true);
    hud.addStageToHiddenList("workshop");
    EXPECT_EQ(pressZone(), "workshop");
    hud.removeStageFromHiddenList("workshop");
    hud.show();
    EXPECT_EQ(pressZone(), "workshop-bench");
}

TEST(Hud, EveryLayoutKeepsTheButtonsApartAndOnTheRightSide) {
    Workshop game({.windowSize = {1024, 768}});
    const float middle = game->display.contentCentre().x;
    for (const bool isLeftHanded : {false, true}) {
        for (const bool isOneHanded : {false, true}) {
            game.Brondel().Settings.set("accessibilityLeftHanded", isLeftHanded);
            game.Brondel().Settings.set("accessibilityOneHandedOperation", isOneHanded);
            game.mivra().hud->reload();
            const Names names{"camera", "photoAlbum-open", "hints", "locations", "menu", "inventory-open"};
            for (std::size_t i = 0; i < names.size(); ++i) {
                const Point point = game.buttonPoint(names[i]);
                EXPECT_TRUE(game->display.screenBounds().contains(point));
                // One-handed, all six buttons are on the side of the hand in use. Two-handed, the
                // first three are there and the rest opposite: for the right hand, i = 0 gives
                // false == true, so the point is not in the left half, while i = 3 gives false ==
                // false, so it is.
                EXPECT_EQ(point.x < middle, isLeftHanded == (isOneHanded || i < 3)) << names[i];
                for (const std::string& other : names)
                    EXPECT_EQ(game.mivra().hud->getButton(other)->atPosition(point), other == names[i]) << other;
            }
        }
    }
}

TEST(Hud, TheButtonsFadeWhileThePointerIsAwayFromTheEdges) {
    Workshop game({.settings = {{"hudAutoShowHide", true}}});
    const platform::Group& buttons = *game.mivra().hud->getButton("menu")->parent();
    // The middle comes twice, so that the last round checks the fade from visible back to hidden.
    for (const auto& [pointer, alpha] : {std::pair{Point{284, 160}, 0}, {{5, 160}, 1}, {{284, 160}, 0}}) {
        game.moveMouse(pointer);
        game.wait(300);
        EXPECT_EQ(buttons.alpha, alpha);
    }
}

TEST(Hud, NoOverlayIsOnTheScreenDuringAPhoto) {
    Workshop game({.settings = {{"cursorDisabled", true}}});
    game.wait(2000); // for the saving indicator to go
    game.mivra().hud->hide();
    // The picture to compare with, taken without the hud and, through cursorDisabled, without a
    // cursor that might differ.
    const platform::Bitmap bare = game->display.screenshot();
    game.mivra().hud->show();
    game.mivra().notifications->add({.id = "banner", .text = "Smile."});
    game.mivra().notifications->get("banner")->show();
    game.carry({"key"});
    game.inventory().pickupItem("glue");
    game.mivra().hints->refresh();
    game.mivra().hints->show();
    game.wait(600);

    game->events.dispatch(mivra::Event{mivra::Event::Type::Camera, mivra::Event::Phase::PrePhoto});
    // A call to show during the photo must not bring the hud back before PostPhoto.
    game.mivra().hud->show();
    game.step();
    EXPECT_TRUE(std::ranges::equal(game->display.screenshot().bytes(), bare.bytes()));
    game->events.dispatch(mivra::Event{mivra::Event::Type::Camera, mivra::Event::Phase::PostPhoto});
    EXPECT_TRUE(game.mivra().hud->isVisible() && game.inventory().isVisible() && game.mivra().hints->isOpen());
}

} // namespace
} // namespace test
