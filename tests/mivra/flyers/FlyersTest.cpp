/*
 * Lays paper flyers on a plain stage and checks how they join into groups, move, turn, fade and
 * close. The Desk supplies the configuration and draws the picture that the flyers show; its tests
 * then drive them with drags, clicks and touches at fixed positions. Results are read from the
 * flyers themselves, from the events the studio has heard, or from a key on the stage behind that
 * shows whether a click got through.
 */
#include "mivra/flyers/Flyers.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "tests/mivra/camera/Studio.hpp"

namespace test {
namespace {

using mivra::Flyer;
using platform::TouchPhase;
using Phase = mivra::Event::Phase;

/// A note torn into three squares, which belong side by side.
class Desk : public Studio {
public:
    // The key at the stage is there to be clicked through the flyers. The group expects b 100 to
    // the right of a, and c 100 to the right of b.
    explicit Desk(platform::SystemInfo system = {})
        : Studio({.system = std::move(system),
                  .files = {{"game/stages/studio/stage.cfg", R"({"props": [{"id": "key", "inventoryID": "stage0Key",
            "visual": {"type": "shape", "x": 16, "y": 40, "width": 30, "height": 30}}]})"},
                            {"game/config/flyers.cfg", R"({
            "marginOfError": 5,
            "flyers": {"a": {"path": "scrap.png", "boundsOffset": {"xMin": -10}}, "b": {"path": "scrap.png"}},
            "groups": {"note": [{"primary": "a", "secondary": "b", "x": 100, "y": 0},
                                {"primary": "b", "secondary": "c", "x": 100, "y": 0}]}})"}}}) {
        platform::Display& display = engine().display;
        // Drawn at the display's scale so that the saved picture measures 60 units on the stage,
        // which the positions in the tests rely on. This can only happen in the body, once the
        // engine exists.
        const platform::Owned<platform::Rect> scrap =
            display.add<platform::Rect>(platform::Size{60, 60} * display.contentScale());
        display.save(*scrap, "scrap.png", true);
    }

    mivra::Flyers& flyers() { return *mivra().flyers; }

    // Creates a flyer and steps once so that it settles at its position. The name must not be in
    // use: createFlyer gives null for a flyer that is already out, and the result is dereferenced
    // here.
    Flyer& lay(const char* name, Point position, mivra::FlyerParams params = {}) {
        params.name = name;
        Flyer& flyer = *flyers().createFlyer("scrap.png", std::move(params));
        flyer.getVisual().setPosition(position);
        step();
        return flyer;
    }
};

void expectNear(Point actual, Point expected) {
    EXPECT_NEAR(actual.x, expected.x, 1.5f);
    EXPECT_NEAR(actual.y, expected.y, 1.5f);
}

TEST(Flyers, PiecesJoinOnlyWithinTheMargin) {
    Desk desk;
    // The margin is 5 around an offset of {100, 0}, taken for x and y separately: {104.9, 4.9}
    // joins although it is almost 7 away in a straight line. Being off by exactly 5 is too far. To
    // the left the limit comes sooner, as 96 joins and 95.9 does not.
    for (const auto& [offset, joins] : {std::pair{Point{96, -4}, true},
                                        {{104.9f, 4.9f}, true},
                                        {{105, 0}, false},
                                        {{95.9f, 0}, false},
                                        {{100, 5}, false}}) {
        desk.lay("a", {150, 100});
        desk.lay("b", Point{150, 100} + offset);
        EXPECT_EQ(desk.flyers().connectionExists("note", "a", "b") != nullptr, joins) << offset.x << ' ' << offset.y;
        desk.flyers().reset();
    }
}

TEST(Flyers, AGroupLocksOnceAndComesBackJoinedAfterARestart) {
    Desk desk;
    desk.lay("a", {150, 100});
    desk.lay("b", {250, 100});
    desk.lay("c", {400, 200});
    EXPECT_FALSE(desk.flyers().isGroupLocked("note"));
    // Drops c at {102, 1} from b, within the margin of 5, which completes the group.
    desk.drag({400, 200}, {352, 101});
    desk.step(5);
    EXPECT_TRUE(desk.flyers().isGroupLocked("note"));
    EXPECT_EQ(desk.heard(Phase::GroupLocked).size(), 1U);

    desk.drag({150, 100}, {150, 180});
    // Dragging a down by 80 takes b along, still 100 to its right.
    expectNear(desk.flyers().getFlyer("b")->getCentre(), {250, 180});

    desk.flyers().getFlyer("a")->throwAway();
    // Throwing a away takes b with it. The drag that follows grips c where it was dropped, so c
    // went along with neither the drag of a nor its removal.
    EXPECT_EQ(desk.flyers().countFlyers(), 1);
    desk.drag({352, 101}, {380, 60});
    expectNear(desk.flyers().getFlyer("c")->getCentre(), {380, 60});

    desk.restart();
    desk.enterStudio();
    // The group does not count as locked until one of its pieces is out again. Laying c brings
    // back its last position and the lock, but no second GroupLocked event.
    EXPECT_FALSE(desk.flyers().isGroupLocked("note"));
    expectNear(desk.flyers().createFlyer("scrap.png", {.name = "c"})->getCentre(), {380, 60});
    EXPECT_TRUE(desk.flyers().isGroupLocked("note"));
    EXPECT_TRUE(desk.flyers().connectionExists("note", "b", "c"));
    EXPECT_TRUE(desk.heard(Phase::GroupLocked).empty());
}

TEST(Flyers, ThePanelHoldsItsFlyersInAndClosesByItsButtonOrAClickBesideIt) {
    Desk desk;
    Flyer& flyer = desk.lay("a", {200, 100});
    EXPECT_FALSE(desk.flyers().createFlyer("scrap.png", {.name = "a"}));
    const platform::Bounds panel = *desk.flyers().getBounds();

    desk.drag({200, 100}, {panel.xMin + 1, 100});
    // Half of the 60 wide picture is 30, and the xMin offset of -10 reserves 10 more on the left,
    // so the centre stops 40 from the panel's edge.
    expectNear(flyer.getCentre(), {panel.xMin + 40, 100});
    // The key lies here, under the open panel. The same click after the panel has closed does pick
    // it up.
    desk.click({300, 200});
    EXPECT_FALSE(desk.mivra().inventory->hasItemBeenPickedUp("stage0Key"));
    EXPECT_EQ(desk.flyers().countFlyers(), 1);
    desk.click({panel.xMax - 16, panel.yMin + 16});
    EXPECT_EQ(desk.flyers().countFlyers(), 0);
    desk.click({300, 200});
    EXPECT_TRUE(desk.mivra().inventory->hasItemBeenPickedUp("stage0Key"));

    desk.lay("loose", {300, 100}, {.freeRoaming = true});
    // A free roaming flyer alone has no panel that a click beside it could close. With a flyer in
    // the panel, such a click clears away both.
    desk.click({5, 160});
    EXPECT_EQ(desk.flyers().countFlyers(), 1);
    desk.lay("a", {200, 100});
    desk.click({5, 200});
    EXPECT_EQ(desk.flyers().countFlyers(), 0);
}

TEST(Flyers, ADragEndsEvenWhenTheBackButtonTakesItsRelease) {
    Desk desk;
    Flyer& flyer = desk.lay("loose", {200, 150}, {.freeRoaming = true});
    desk.mivra().theatre->setPreviousStageName("nowhere");
    desk.step();
    const Point back = centreOf(desk.mivra().hud->getButton("back"));

    const Point rotateButton{233, 183};
    // The first grip turns the flyer and the second moves it. Both are worked out before the first
    // drag, and turning leaves the centre in place.
    for (const Point grip : {rotateButton, flyer.getCentre()}) {
        desk.drag(grip, back);
        desk.moveMouse({400, 60});
        // Taken after the release, so any further change means that the flyer still follows the
        // mouse.
        const platform::Bounds rest = flyer.getVisual().contentBounds();
        desk.moveMouse({100, 100});
        EXPECT_EQ(flyer.getVisual().contentBounds(), rest);
    }
    // Makes sure that the first grip really hit the rotate button.
    EXPECT_NE(flyer.getVisual().rotation, 0);
}

TEST(Flyers, TwoFingersTurnAndResizeOnlyAResizableFlyer) {
    for (const bool resizable : {true, false}) {
        Desk desk(device::phone());
        Flyer& flyer = desk.lay("loose", {200, 150}, {.resizable = resizable, .freeRoaming = true});
        desk.touch(TouchPhase::Began, {190, 150}, 1);
        desk.touch(TouchPhase::Began, {210, 150}, 2);
        // The fingers start 20 apart side by side and end 40 apart, one above the other: twice the
        // size and a quarter turn.
        desk.touch(TouchPhase::Moved, {190, 190}, 2);
        EXPECT_NEAR(flyer.getVisual().xScale, resizable ? 2 : 1, 0.1f);
        EXPECT_NEAR(flyer.getVisual().rotation, resizable ? 90 : 0, 2);

        desk.touch(TouchPhase::Ended, {190, 190}, 2);
        const Point rest = flyer.getCentre();
        // With one finger lifted the gesture is over, and the finger that remains must not start
        // to drag the flyer.
        desk.touch(TouchPhase::Moved, {200, 160}, 1);
        EXPECT_EQ(flyer.getCentre(), rest);
    }
}

TEST(Flyers, AFadingFlyerTakesNoInputAndABrokenOneDoesNoHarm) {
    Desk desk;
    desk.lay("loose", {200, 150}, {.freeRoaming = true});
    desk.flyers().removeFlyer("loose", 500);
    desk.click({200, 150});
    EXPECT_TRUE(desk.heard(Phase::Moved).empty());
    // While it fades the flyer still covers its place, though it no longer reacts. The wait of 600
    // outlasts the fade of 500.
    EXPECT_TRUE(desk.flyers().pointInBounds({200, 150}));
    desk.wait(600);
    EXPECT_FALSE(desk.flyers().pointInBounds({200, 150}));

    desk.flyers().createFlyer("missing.png", {.name = "broken", .freeRoaming = true})->hideDeleteButton();
    desk.click({0, 0});
    EXPECT_TRUE(desk.flyers().isFlyerVisible("broken"));
}

TEST(Flyers, NothingOfOneSlotReachesAnother) {
    Desk desk;
    desk.lay("a", {150, 100});
    desk.flyers().lockGroup("note");
    desk.mivra().load(2);
    desk.step(3);
    EXPECT_EQ(desk.flyers().countFlyers(), 0);
    // Asked with true, the lock is reported even when no piece is out, as the last check on slot 1
    // shows.
    EXPECT_FALSE(desk.flyers().isGroupLocked("note", true));
    EXPECT_TRUE(desk.mivra().flags->get("flyers-flyerPositions").isAbsent());

    desk.mivra().load(1);
    EXPECT_TRUE(desk.flyers().isGroupLocked("note", true));
}

} // namespace
} // namespace test
