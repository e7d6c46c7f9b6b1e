/*
 * Drives buttons and a scroll bar by passing pointer positions straight to their input method,
 * whose result says whether the control took the event. A press makes the control own the pointer
 * until the release, wherever the pointer goes meanwhile. Callbacks collect into local variables,
 * which are compared at the end.
 */
#include "mivra/ui/Button.hpp"
#include "mivra/ui/ScrollBar.hpp"
#include "platform/display/Display.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <gmock/gmock.h>

namespace mivra::ui {
namespace {

using enum brondel::ButtonState;

TEST(UiButton, OwnsAPressUntilItsReleaseAndSharesOneHighlightWithItsGroup) {
    test::HeadlessGame game;
    auto& group = game->display.add<platform::Group>();
    std::string released;
    const auto add = [&](const char* id, float x) -> Button& {
        return newButton(game.context(), {.id = id,
                                          .parent = &group,
                                          .width = 20,
                                          .height = 20,
                                          .x = x,
                                          .group = &group,
                                          .onRelease = [&](const std::string& which) { released += which; }});
    };
    Button& a = add("a", 0);
    Button& b = add("b", 50);

    b.highlight();
    EXPECT_FALSE(a.input({{200, 0}, JustPressed}));
    EXPECT_TRUE(a.input({{0, 0}, JustPressed}));
    EXPECT_TRUE(a.isHighlighted() && !b.isHighlighted());
    // The release at x = 200 is far outside the 20 wide button, yet it still runs onRelease, which
    // is where the "a" in released comes from.
    EXPECT_TRUE(a.input({{200, 0}, JustReleased}));
    EXPECT_FALSE(a.isHighlighted());

    b.disable();
    EXPECT_FALSE(b.input({{50, 0}, JustReleased}));
    EXPECT_EQ(released, "a");
}

TEST(UiScrollBar, ADragStaysWithinTheTrack) {
    test::HeadlessGame game;
    std::vector<float> values;
    ScrollBar& bar =
        newScrollBar(game.context(),
                     {.width = 10, .height = 100, .y = 100, .onMove = [&](float value) { values.push_back(value); }});

    bar.input({{0, 60}, JustPressed});
    // The results fit a track from y = 50 to 150: 75 gives -(75 - 50) / 100 = -0.25, while 500 and
    // 0 are clamped to -1 and 0.
    for (const float y : {75.0f, 500.0f, 0.0f})
        EXPECT_TRUE(bar.input({{300, y}, Pressed}));
    bar.input({{300, 0}, JustReleased});
    EXPECT_FALSE(bar.input({{300, 75}, Pressed}));
    EXPECT_THAT(values, testing::ElementsAre(-0.25f, -1, 0));
}

} // namespace
} // namespace mivra::ui
