/*
 * Checks how the display tree turns window sizes into content units, places nested objects, keeps
 * its order and passes settings down to children. Expected bounds follow from applying anchor,
 * scale, rotation and position in turn. Pixels confirm that drawing agrees with the computed
 * coordinates.
 */
#include "platform/display/Snapshot.hpp"
#include "tests/platform/display/DisplayFixture.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using DisplayTree = DisplayFixture;

TEST(Viewport, TheContentAreaFollowsTheShapeOfTheWindow) {
    // At least 480 by 320 units fit in, and the longer side of the window's shape gains the rest:
    // 1280 / 720 * 320 is 569 wide, while 1024 by 768 keeps the 480 and grows to 360 high.
    const std::pair<PixelSize, Size> cases[] = {
        {{1280, 720}, {569, 320}}, {{1440, 900}, {512, 320}}, {{1024, 768}, {480, 360}}, {{960, 640}, {480, 320}}};
    for (const auto& [window, content] : cases) {
        const Viewport viewport(window, false);
        EXPECT_EQ(viewport.content, content);
        EXPECT_NEAR(viewport.screen.height() * viewport.pixelsPerUnit(), float(window.height), 0.01);
    }
}

TEST_F(DisplayTree, BoundsAndCoordinatesFollowAnchorsScalesAndTurns) {
    Group& group = placed(root.add<Group>(), {100, 100});
    Rect& box = addBox(group, {10, 0}, {40, 20}, red);
    group.add<Group>().x = 500;
    box.anchorX = 0;
    group.setScale(2);
    group.rotation = 90;

    // With its left edge as anchor the box spans 10 to 50 by -10 to 10. Doubled, that is 20 to 100
    // by -20 to 20; the turn maps (x, y) to (-y, x), and the group's position adds 100 to both.
    EXPECT_EQ(box.contentBounds(), (Bounds{80, 120, 120, 200}));
    EXPECT_EQ(group.contentBounds(), box.contentBounds()) << "an empty group takes no room";
    EXPECT_EQ(group.size(), (Size{40, 20}));
    // Local points count from the middle of the box, whatever its anchor: (30 + 20) * 2 = 100
    // below the group.
    EXPECT_EQ(box.localToContent({20, 0}), (Point{100, 200}));
    EXPECT_EQ(box.contentToLocal({100, 200}), (Point{20, 0}));
    EXPECT_THAT(host.pixel({100, 195}), Looks(red));
    EXPECT_THAT(host.pixel({100, 115}), Looks(black));

    group.anchorChildren = true;
    EXPECT_EQ(group.contentBounds().centre(), (Point{100, 100}));

    Circle& circle = root.add<Circle>(10.0f);
    circle.rotation = 45;
    // The turned square around the circle would measure 28.3, so the width must come from the
    // circle itself.
    EXPECT_NEAR(circle.contentWidth(), 20, 0.001);

    Snapshot& snapshot = placed(root.add<Snapshot>(Size{50, 50}), {200, 100});
    EXPECT_EQ(addBox(snapshot.group(), {5, 5}, {2, 2}, red).localToContent({}), (Point{205, 105}));
}

TEST_F(DisplayTree, ChildrenAreRestackedMovedAndDestroyedWithTheirGroup) {
    Group& group = root.add<Group>();
    Group &a = group.add<Group>(), &b = group.add<Group>(), &c = group.add<Group>();
    a.toFront();
    c.toBack();
    EXPECT_THAT(group.children(), ElementsAre(&c, &b, &a));
    group.insert(1, c);
    // The index counts from zero among the children left once the moved one is taken out.
    EXPECT_THAT(group.children(), ElementsAre(&b, &c, &a));
    a.insert(b);
    EXPECT_THAT(group.children(), ElementsAre(&c, &a));
    // Here b is inside a, which is inside the group, so this would close a loop.
    EXPECT_THROW(b.insert(group), std::logic_error);

    group.destroy();
    EXPECT_TRUE(b.isDestroyed());
    // Objects destroyed with their group still take calls, but can no longer enter the tree, and a
    // child added to a destroyed group is destroyed from the start.
    b.toFront();
    root.insert(b);
    EXPECT_TRUE(group.add<Group>().isDestroyed());
    EXPECT_EQ(root.numChildren(), 0U);
}

TEST_F(DisplayTree, AlphaVisibilityAndClipsAreInherited) {
    Group& group = placed(root.add<Group>(), {100, 100});
    addBox(group.add<Group>(), {}, {100, 100}, white).alpha = 0.5f;
    group.alpha = 0.5f;
    group.clip = Bounds{-50, -50, 0, 50};
    // The alphas multiply to 0.25. The clip is in the group's own coordinates and ends at its
    // centre, between the two points tested.
    EXPECT_THAT(host.pixel({99, 100}), Looks(Colour::grey(0.25f)));
    EXPECT_THAT(host.pixel({101, 100}), Looks(black));
    group.isVisible = false;
    EXPECT_THAT(host.pixel({99, 100}), Looks(black));
}

} // namespace
} // namespace platform
