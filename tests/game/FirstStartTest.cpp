/*
 * Dismisses the popup of a first start with escape, waits for the starting room, and checks that a
 * click on "No" still closes a popup there although the input of the game is disabled.
 */
#include "mivra/frontend/Frontend.hpp"
#include "mivra/input/Input.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "tests/support/Player.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

TEST(FirstStart, TheOfferOfFullScreenCanBeRefusedWhileTheRoomHoldsTheGameStill) {
    HeadlessGame game;
    game.wait(200);
    ASSERT_TRUE(game.mivra().frontend->hasPopup());
    game.pressKey("escape");
    ASSERT_TRUE(game.waitUntil([&] { return game.stageName() == "startingRoom"; }, 30'000));
    ASSERT_TRUE(game.mivra().input->isDisabled());
    game.click(findText(game->display.root(), "No")->contentBounds().centre());
    EXPECT_FALSE(game.mivra().frontend->hasPopup());
}

} // namespace
} // namespace test
