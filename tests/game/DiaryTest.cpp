/*
 * Opens the book on the table and presses the secondary button twice: the first press must shut
 * the page and stay on the stage, and only the second may lead back to the castle.
 */
#include "mivra/props/Prop.hpp"
#include "tests/support/Player.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using Button = platform::Input::MouseButton;

TEST(Diary, AStepBackFirstShutsThePage) {
    HeadlessGame game;
    game.enter("stage1-castle");
    game.enter("stage1-castle-table");
    game.click(findReachablePoint(game.context(), game.prop("book")).value());
    game.wait(500);
    const auto stepBack = [&] {
        game.mouseDown(Button::Secondary);
        game.mouseUp(Button::Secondary);
        game.wait(1500);
        game.waitForStage();
        return game.stageName();
    };
    EXPECT_EQ(stepBack(), "stage1-castle-table");
    EXPECT_EQ(stepBack(), "stage1-castle");
}

} // namespace
} // namespace test
