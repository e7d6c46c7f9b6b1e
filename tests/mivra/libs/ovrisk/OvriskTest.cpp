/*
 * Runs the splash screen and its mini puzzles on a headless engine and judges them from outside,
 * by phases, pixels, files and time. SplashRun records every phase event with its time and offers
 * clicks in the puzzle's own coordinates. A puzzle test stores the number of the puzzle, starts
 * the splash, opens the puzzle and plays it, then reads the stored number back: it goes up by one
 * when the puzzle was solved and stays the same otherwise.
 */
#include "mivra/libs/ovrisk/Ovrisk.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/Window.hpp"
#include "tests/support/HeadlessEngine.hpp"
#include "tests/support/LoopbackServer.hpp"

#include <gmock/gmock.h>

namespace {

using ovrisk::PhaseEvent;
using platform::Path;
using platform::Point;
using platform::TouchPhase;
using platform::Value;
using testing::ElementsAre;

struct SplashRun {
    explicit SplashRun(test::HeadlessOptions options = {}) : engine(std::move(options)) {}

    /// The settings are laid over the shipped ones.
    void start(std::string_view settings = "{}") {
        Value config = Value::parse(*engine->files.read("ovrisk.cfg"));
        const Value changes = Value::parse(settings);
        // Only the outermost keys are walked, so a nested block such as "puzzle" is handed over
        // whole.
        for (const auto& [key, value] : changes.map())
            config.set(key, value);
        splash.build(config, [this](const PhaseEvent& event) {
            // The order has to match the values of the event's type, which is used as the index.
            constexpr std::array types{"build", "show", "hide"};
            phases.push_back(types.at(std::size_t(event.type)) +
                             std::string(event.phase == PhaseEvent::Phase::Will ? "/will" : "/did"));
            // Kept in step with phases, so the same index gives an event's name and its time.
            times.push_back(engine->clock.now());
        });
    }

    // Starts with the given puzzle and opens it by clicking 30 above the centre. The number has to
    // be stored before the start, and a list offered by the network must have arrived before the
    // click.
    void open(int puzzle, std::string_view settings = "{}") {
        engine->files.write(Path::document("ovrisk.dat"), std::to_string(puzzle));
        start(settings);
        engine.waitForNetwork();
        engine.step(2);
        engine.click(at({0, -30}));
    }

    Point at(Point fromCentre) { return engine->display.contentCentre() + fromCentre; }

    /// Cells count from 1, row by row.
    Point cell(int number, int rows, int columns) {
        const auto [row, column] = std::div(number - 1, columns);
        // Cells are 32 apart with the grid centred on the screen. Number 5 of 2 rows and 3 columns
        // is row 1, column 1 counted from 0, which gives (0, 1) * 16, so 16 below the centre.
        return at(Point{float(2 * column - columns + 1), float(2 * row - rows + 1)} * 16);
    }

    // False means that the splash was still running when the time was up, which some tests expect.
    bool finishes(double milliseconds = 4000) {
        return engine.waitUntil([this] { return !splash.isActive(); }, milliseconds);
    }

    std::string progress() { return engine->files.read(Path::document("ovrisk.dat")).value_or(""); }

    void expectEveryPhaseInOrder() const {
        EXPECT_THAT(phases, ElementsAre("build/will", "build/did", "show/will", "show/did", "hide/will", "hide/did"));
    }

    // Declared before the splash, which is built from it and so has to be destroyed first.
    test::HeadlessEngine engine;
    ovrisk::Ovrisk splash{engine.engine()};
    std::vector<std::string> phases;
    std::vector<double> times;
};

TEST(Splash, ReportsItsPhasesOnTime) {
    const struct {
        const char* settings;
        double show, stay, hide;
    } cases[] = {
        {R"({"duration": false})", 1750, 1000, 650},
        {R"({"duration": 300, "animated": false})", 0, 300, 0},
        {R"({"duration": 300, "text": {"subtitle": [], "primaryFont": "game/fonts/Lato-Bold.ttf"}})", 1000, 300, 500},
    };
    for (const auto& [settings, show, stay, hide] : cases) {
        SCOPED_TRACE(settings);
        SplashRun run;
        run.start(settings);
        ASSERT_TRUE(run.splash.isActive());
        ASSERT_TRUE(run.finishes());
        run.expectEveryPhaseInOrder();
        // Entries 2 to 5 are show/will, show/did, hide/will and hide/did.
        EXPECT_NEAR(run.times.at(3) - run.times.at(2), show, 20);
        EXPECT_NEAR(run.times.at(4) - run.times.at(3), stay, 20);
        EXPECT_NEAR(run.times.at(5) - run.times.at(4), hide, 20);
        EXPECT_EQ(run.engine->display.root().numChildren(), 0u);
        EXPECT_THAT(run.engine.warnings(), testing::IsEmpty());
    }
}

TEST(Splash, CoversWhatTheListenerDrawsAndSavesItsPicture) {
    SplashRun run;
    // Built directly instead of through start, so the shipped settings play no part. The listener
    // covers the screen in blue at every phase, and the splash has to stay on top of it.
    run.splash.build(Value::parse(R"({"animated": false, "screenshot": {"enabled": true}})"), [&](const PhaseEvent&) {
        run.engine->display.add<platform::Rect>(platform::Size{2000, 2000}).fillColour = {0, 0, 1};
    });
    EXPECT_LT(run.engine.pixel({5, 5}).b, 0.2f);
    run.engine.step(5);
    EXPECT_LT(run.engine.pixel({560, 315}).b, 0.2f);
    EXPECT_TRUE(run.engine->files.exists(Path::document("splash-1280x720.jpg")));
}

TEST(Splash, ShowsTheSystemPointerOnlyWhileItRuns) {
    SplashRun run;
    const auto showsPointerAfterMove = [&](float x) {
        // The pointer is checked after a movement, so that whatever reacts to the mouse has had
        // its say.
        run.engine.moveMouse({x, 10});
        return run.engine->window.isMouseCursorVisible();
    };
    run.engine->window.setMouseCursorVisible(false);
    EXPECT_FALSE(showsPointerAfterMove(10));
    run.start();
    EXPECT_TRUE(showsPointerAfterMove(20));
    ASSERT_TRUE(run.finishes());
    EXPECT_FALSE(showsPointerAfterMove(30));
}

TEST(Splash, PuzzleThatClosesDuringTheShowKeepsThePhasesInOrder) {
    SplashRun run;
    // The puzzle gives up after 10 ms, long before the show is over, and its closing must not
    // bring the hide phases forward. The splash also has to end without waiting for its 60
    // seconds.
    run.open(1, R"({"duration": 60000, "puzzle": {"idleTimer": 10}})");
    ASSERT_TRUE(run.finishes());
    run.expectEveryPhaseInOrder();
    EXPECT_EQ(run.progress(), "1");
}

/// Plays an entry of the list as its answer has it.
void solve(SplashRun& run, const Value& entry) {
    const std::string type = entry["type"].text();
    const int rows = entry["rows"].integer();
    const int columns = entry["columns"].integer();
    const Value::List& answer = entry["requiredSequence"].list();

    if (type == "concentric") {
        // Rings of a circle are 20 wide and those of other shapes 15. The click lands 3 inside the
        // outer edge, so ring 2 of a circle is hit at 37.
        for (const Value& ring : answer)
            run.engine.click(run.at({ring.real() * (entry["shape"] == "circle" ? 20.0f : 15.0f) - 3, 0}));
    } else if (entry["action"] == "tap") {
        for (const Value& button : answer)
            run.engine.click(run.cell(button.integer(), rows, columns));
    } else if (entry["action"] == "swipe") {
        // The whole answer is one touch: it goes down on the first cell, passes over the others in
        // order and is lifted once at the end.
        run.engine.touch(TouchPhase::Began, run.cell(answer.front().integer(), rows, columns));
        for (const Value& button : answer)
            run.engine.touch(TouchPhase::Moved, run.cell(button.integer(), rows, columns));
        run.engine.touch(TouchPhase::Ended, {});
    } else {
        // What remains are grids whose cells turn when clicked. A pattern's answer is sorted by
        // column and then row, in degrees, so 270 means three clicks. Other grids have one angle
        // for each cell, in reading order.
        for (int number = 1; number <= rows * columns; ++number) {
            const Point place = run.cell(number, rows, columns);
            const auto [row, column] = std::div(number - 1, columns);
            // Looks 5 below the middle of the cell, where an upright bar is dark. An upright bar
            // that should be at 90 is clicked twice and a lying one once.
            const auto isStanding = [&] { return run.engine.pixel(place + Point{0, 5}).r < 0.3f; };
            // A bar that is right already takes two flips, so that even a lucky start is judged.
            const int presses = type == "pattern" ? answer[column].at(row).integer() / 90
                                                  : 1 + (isStanding() == (answer[number - 1] == 90));
            for (int press = 0; press < presses; ++press) {
                run.engine.click(place);
                // Gives the turn time to play before the next click or the next look at the
                // pixels.
                run.engine.wait(150);
            }
        }
    }
}

TEST(MiniPuzzles, EachPackagedOneCanBeSolvedAndTheSeriesEnds) {
    const Value list = Value::parse(*SplashRun().engine->files.read("mivra/libs/ovrisk/data/puzzles.json"));
    ASSERT_FALSE(list.list().empty());
    // Goes one past the end of the list to cover a player who has solved everything.
    for (int index = 1; index <= int(list.size()) + 1; ++index) {
        SCOPED_TRACE(index);
        SplashRun run({.windowSize = {640, 360}});
        run.open(index);
        solve(run, list.at(index - 1));
        EXPECT_TRUE(run.finishes());
        // With five puzzles, solving the fifth stores 6, and a start at 6 leaves it at 6.
        EXPECT_EQ(run.progress(), std::to_string(std::min(index, int(list.size())) + 1));
    }
}

TEST(MiniPuzzles, FirstJudgementIsFinal) {
    SplashRun run;
    // A list in the temporary folder is used instead of the packaged one, provided it is there
    // before the start.
    run.engine->files.write(
        Path::temporary("puzzles.json"),
        R"([{"type": "keypad", "action": "tap", "rows": 1, "columns": 2, "requiredSequence": [2]}])");
    run.open(1);
    // The wrong button comes first and settles the matter, so the right one after it must not
    // rescue the attempt.
    run.engine.click(run.cell(1, 1, 2));
    run.engine.click(run.cell(2, 1, 2));
    EXPECT_TRUE(run.finishes());
    EXPECT_EQ(run.progress(), "1");
}

TEST(MiniPuzzles, OpenOneHoldsTheSplashUntilItIsLeftAlone) {
    const struct {
        int index, columns;
        double patience;
    } cases[] = {{3, 3, 6000}, {4, 4, 3000}};
    // Counted from the release of the mouse, puzzle 3 must still hold the splash after 7000 ms and
    // be gone by 7300, and puzzle 4 by 4300.
    for (const auto& [index, columns, patience] : cases) {
        SplashRun run;
        run.open(index);
        run.engine.moveMouse(run.cell(1, 1, columns));
        run.engine.mouseDown();
        run.engine.wait(500);
        run.engine.mouseUp();
        EXPECT_FALSE(run.finishes(patience + 1000));
        EXPECT_TRUE(run.finishes(300));
        EXPECT_EQ(run.progress(), std::to_string(index));
    }
}

TEST(MiniPuzzles, OneLeftAloneHalfwayFailsAsIfItWereNeverTouched) {
    const std::string halfDone[] = {
        R"([{"type": "concentric", "shape": "circle", "rings": 2, "requiredSequence": [1, 2]}])",
        R"([{"type": "keypad", "action": "tap", "rows": 1, "columns": 2, "requiredSequence": [1, 2]}])"};
    for (const std::string& list : halfDone) {
        SCOPED_TRACE(list);
        SplashRun run;
        run.engine->files.write(Path::temporary("puzzles.json"), list);
        run.open(1, R"({"puzzle": {"idleTimer": 2000}})");
        // Plays just the first of the two steps: ring 1 at 20 - 3 = 17, or the left button.
        run.engine.click(list.find("concentric") != std::string::npos ? run.at({17, 0}) : run.cell(1, 1, 2));
        EXPECT_TRUE(run.finishes());
        EXPECT_EQ(run.progress(), "1");
    }
}

TEST(MiniPuzzles, OnlyAGoodDownloadTakesThePlaceOfThePackagedList) {
    // Downloaded means that the single ring was offered and the click solved it. Packaged means
    // that a packaged puzzle opened instead and still holds the splash. None means that the list
    // was taken but its entry could not be used, so the splash ends by itself without progress.
    enum Offered { Downloaded, Packaged, None };
    const std::string oneRing = R"([{"type": "concentric", "shape": "circle", "rings": 1, "requiredSequence": [1]}])";
    const std::pair<test::LoopbackServer::Reply, Offered> cases[] = {
        {{oneRing}, Downloaded},
        {{oneRing, 404}, Packaged},
        {{"<html>Sign in to this network</html>"}, Packaged},
        {{R"([{"type": "concentric", "shape": "circle", "rings": 2e9, "requiredSequence": [1]}])"}, None},
        {{R"([{"type": "keypad", "action": "tap", "rows": 1, "columns": 1, "requiredSequence": [1, 1]}])"}, None},
        {{R"([{"type": "pattern", "rows": 2, "columns": 1, "grid": [], "requiredSequence": [[45]]}])"}, None},
        {{R"([{"type": "../shape", "rows": 1, "columns": 1, "requiredSequence": [0]}])"}, None},
    };
    for (const auto& [reply, offered] : cases) {
        SCOPED_TRACE(reply.body);
        // Declared before the run, so it outlives the engine that downloads from it.
        const test::LoopbackServer server(reply);
        SplashRun run;
        run.open(1, R"({"puzzleURL": ")" + server.url() + R"(/ovrisk/puzzles.json"})");
        run.engine.click(run.at({}));
        EXPECT_EQ(run.finishes(6000), offered != Packaged);
        EXPECT_EQ(run.progress(), offered == Downloaded ? "2" : "1");
    }
}

} // namespace
