/*
 * Runs physics bodies tied to display rectangles through simulated time and checks where the
 * rectangles end up. The fixture starts the world with a dynamic ball of radius 5 at (100, 0) that
 * does not bounce. Static bodies are put in its way where a test needs them, time runs through
 * wait() or step(), and the result is read back from the rectangle, not from the body.
 */
#include "platform/physics/Physics.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct PhysicsTest : testing::Test {
    test::HeadlessEngine engine;
    Rect& ball = place({100, 0}, {10, 10});
    Body& body = engine->physics.addBody(ball, BodyType::Dynamic, {{.radius = 5, .bounce = 0}});

    PhysicsTest() { engine->physics.start(); }

    Rect& place(Point position, Size size) {
        auto& rect = engine->display.add<Rect>(size);
        rect.setPosition(position);
        return rect;
    }
};

TEST_F(PhysicsTest, ABallFallsThroughASensorIntoAConcaveCup) {
    Body& sensor = engine->physics.addBody(place({100, 50}, {100, 4}), BodyType::Static, {{.isSensor = true}});
    const std::vector<Point> cup{{-30, -30}, {-20, -30}, {-20, 0}, {20, 0}, {20, -30}, {30, -30}, {30, 10}, {-30, 10}};
    engine->physics.addBody(place({100, 150}, {1, 1}), BodyType::Static, {{.polygon = cup}});

    float hardestBlow = 0;
    const Subscription blows =
        body.hit.subscribe([&](Body&, float speed) { hardestBlow = std::max(hardestBlow, speed); });
    // The sensor is destroyed from inside its own contact callback, and its handle must be empty
    // afterwards.
    const Subscription passes = sensor.contactBegan.subscribe([&](Body&) { sensor.destroy(); });
    const Handle<Body> sensorHandle = sensor;
    engine.wait(3000);

    EXPECT_FALSE(sensorHandle);
    // The cup's floor is at its local y of 0, which is 150 on the screen; the ball's centre rests
    // one radius above it, at 145.
    EXPECT_NEAR(ball.y, 145, 1);
    EXPECT_GT(hardestBlow, 250);
}

TEST_F(PhysicsTest, APulledBodyFollowsButNotThroughAWallThatStillStands) {
    Rect& wall = place({150, 0}, {10, 1000});
    engine->physics.addBody(wall, BodyType::Static);
    body.grab(ball.position());
    body.pullTowards({400, 0});
    engine.wait(2000);
    // The wall's left face is at 150 - 5 = 145, and the ball's radius stops its centre 5 short of
    // that.
    EXPECT_NEAR(ball.x, 140, 1);

    wall.destroy();
    body.pullTowards({300, 20});
    engine.wait(2000);
    EXPECT_NEAR(ball.x, 300, 2);
}

TEST_F(PhysicsTest, MovingTheObjectMovesItsBody) {
    ball.setPosition({300, 300});
    engine.step();
    EXPECT_NEAR(ball.x, 300, 0.1);
    EXPECT_GT(ball.y, 300);
}

} // namespace
} // namespace platform
