/*
 * Checks the hints from their conditions to the panel and the page written from them. withSteps
 * puts steps, given as JSON, into the hint configuration that a Workshop game starts from; steps
 * are numbered from 1 in that order, while row counts the listed rows from 0. The panel tests take
 * their click points from the bounds of the rows, which move when a row opens or the list scrolls.
 */
#include "mivra/hints/Hints.hpp"

#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hints/HintPanel.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/Workshop.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

using platform::Value;

GameOptions withSteps(const std::string& steps) {
    return {.files = {{"game/config/hints.cfg", R"({"stepGap": 5, "draggingMargin": 5, "hints": [)" + steps + "]}"}}};
}

mivra::HintRow& row(Workshop& game, std::size_t position) {
    return *game.mivra().hints->getPanel().rows().at(position);
}

TEST(Hints, TheFirstKindOfConditionDecides) {
    Workshop game;
    game.inventory().pickupItem("key", true);
    game.mivra().flags->set("dial", 3);
    game.mivra().flags->set("off", false);
    game.stage().setFlag("open", true, "shed");
    // Where several kinds stand together, one decides alone: photo before flag, flag before stage
    // and item, stages before item. The second case holds through the flag dial, although the
    // stage is workshop and glue is not carried. Lists need every entry unless canBeAny is set,
    // which helps stages but not items. A flag stored as false does not hold, even when false is
    // the value asked for.
    for (const auto& [conditions, isMet] : {
             std::pair{R"({"stage": "workshop"})", true},
             {R"({"stage": "shed", "item": "glue", "flag": {"name": "dial"}})", true},
             {R"({"photo": {"stage": "shed"}, "flag": {"name": "dial"}})", false},
             {R"({"stages": [{"stage": "workshop"}, {"stage": "shed"}], "item": "key"})", false},
             {R"({"stages": [{"stage": "workshop"}, {"stage": "shed"}], "canBeAny": true})", true},
             {R"({"items": ["key", "glue"], "canBeAny": true})", false},
             {R"({"flag": {"name": "dial", "value": 4}})", false},
             {R"({"flag": {"name": "off", "value": false}})", false},
             {R"({"flag": {"name": "open"}})", false},
             {R"({"flags": [{"name": "dial", "value": 3}, {"name": "open", "stage": "shed"}]})", true},
             {"{}", false},
         })
        EXPECT_EQ(mivra::HintConditions::parse(Value::parse(conditions)).hold(game.context()), isMet) << conditions;
}

TEST(Hints, ListsWhatIsLeftToDoAndCountsEveryStep) {
    Workshop game(withSteps(R"({"parent": "2"}, {"complete": {"item": "key"}}, {"show": {"item": "key"}},
                               {"chapter": 7, "complete": {"item": "glue"}}, {"complete": {"item": "pick"}})"));
    mivra::Hints& hints = *game.mivra().hints;
    const auto listed = [&] {
        hints.open();
        // Each step is written as its number and a plus sign if done, or a space if not: "1+3 5 "
        // means that 1 is done and that 3 and 5 are open.
        std::string steps;
        for (const auto& row : hints.getPanel().rows())
            steps += std::to_string(row->step.index) + (row->isMarkedAsComplete() ? "+" : " ");
        return steps;
    };
    EXPECT_EQ(listed(), "1 2 5 ");
    game.inventory().pickupItems({"key", "glue"});
    game.inventory().dropItem("key");
    // Step 2 still counts as done although the key has been dropped again, and step 3 stays
    // listed.
    EXPECT_EQ(listed(), "3 5 ");
    EXPECT_EQ(hints.getCompletedHintCount(), 2);
    // Of the three steps with a complete condition, 2, 4 and 5, two are done: 2 / 3 is 66 percent,
    // cut down and not rounded.
    EXPECT_EQ(hints.getCompletePercentage(), 66);
    EXPECT_EQ(hints.getCompletePercentage(2), 0);
    game.Brondel().Settings.set("hintsHideCompletedSteps", false);
    EXPECT_EQ(listed(), "1+3 5 ");
}

TEST(HintPanel, ARowOpensRevealsAndPopsOutItsSolution) {
    Workshop game(withSteps(R"({"name": "A", "text": "Look.", "solution": {"image": "plan.png"}}, {"name": "B"})"));
    game.click(game.buttonPoint("hints"));
    mivra::HintRow& first = row(game, 0);
    const Point header = first.getContentBounds().centre();
    const float nextY = row(game, 1).y;
    game.click(header);
    EXPECT_GE(row(game, 1).getContentBounds().yMin, first.getContentBounds().yMax);
    const Point solution = first.getContentBounds().centre() + Point{-50, 20};
    const platform::Colour covered = game.pixel(solution + Point{0, 30});
    game.click(solution);
    EXPECT_NE(game.pixel(solution + Point{0, 30}), covered);

    game.click(header);
    EXPECT_EQ(row(game, 1).y, nextY);
    game.click(header);
    // Closing the row hid the solution again, so it takes another click before the picture can be
    // popped out.
    EXPECT_FALSE(first.isSolutionRevealed());
    game.click(solution);
    // The picture's top lies 149 above the lower edge of the open row.
    const float pictureTop = first.getContentBounds().yMax - 149;
    game.click({header.x + 122, pictureTop + 17});
    EXPECT_FALSE(game.mivra().hints->isOpen());
    EXPECT_EQ(game.mivra().flyers->countFlyers(), 1);
    EXPECT_TRUE(game.takeLog().empty());
}

TEST(HintPanel, ADragScrollsWithinBoundsAndOnlyAClickOutsideCloses) {
    Workshop game(withSteps("{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}"));
    mivra::Hints& hints = *game.mivra().hints;
    hints.open();
    const float top = row(game, 0).getContentBounds().yMin;
    // The drag starts on a row without opening it, and the list stops where the last row ends at
    // 315.
    game.drag(row(game, 6).getContentBounds().centre(), {284, 2});
    EXPECT_FALSE(row(game, 6).isOpen());
    EXPECT_NEAR(row(game, 11).getContentBounds().yMax, 315, 1);

    const Point outside{10, 160};
    game.drag(row(game, 8).getContentBounds().centre(), {outside.x, row(game, 8).getContentBounds().centre().y});
    EXPECT_TRUE(hints.isOpen());
    game.click(outside);
    EXPECT_FALSE(hints.isOpen());
    hints.open();
    EXPECT_NEAR(row(game, 11).getContentBounds().yMax, 315, 1);
    game.drag({284, 50}, {284, 310});
    EXPECT_FLOAT_EQ(row(game, 0).getContentBounds().yMin, top);
}

TEST(HintPanel, WithEveryStepDoneItSaysSoAndAnyClickClosesIt) {
    Workshop game(withSteps(R"({"complete": {"stage": "workshop"}})"));
    mivra::Hints& hints = *game.mivra().hints;
    game.click(game.buttonPoint("hints"));
    ASSERT_TRUE(hints.isOpen());
    EXPECT_TRUE(findText(game->display.root(), "Nothing is left to do here."));
    // With no rows to click on, even a click in the middle of the screen closes the panel.
    game.click(game->display.contentCentre());
    EXPECT_FALSE(hints.isOpen());
}

TEST(Hints, TheSimulatorWritesThemOutAsAPage) {
    GameOptions options = withSteps(
        R"({"location": "oldShed", "name": "|Tom's plan|", "text": "|1 < 2|", "solution": {"image": "plan.png"}})");
    options.system = device::simulator();
    options.files["game/config/endpoints.cfg"] = R"({"mediaHost": "media.test"})";
    Workshop game(options);
    // A missing page becomes empty text here, so each check fails with its own message instead of
    // an exception.
    const std::string page = game->files.read(platform::Path::document("hints.html")).value_or("");
    // The location oldShed becomes a heading of two words, and the apostrophe in the name is
    // escaped because the attribute is quoted with apostrophes.
    for (const char* part : {"<h1>Old Shed</h1>", "]1 &lt; 2<details>",
                             "'https://media.test/hints/velmarine/plan.png' alt='Tom&#39;s plan'"})
        EXPECT_NE(page.find(part), std::string::npos) << part << " in " << page;
    EXPECT_TRUE(game->files.exists(platform::Path::document("velmarine/plan.png")));
}

} // namespace
} // namespace test
