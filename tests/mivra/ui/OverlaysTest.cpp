/*
 * Starts a headless game on a given platform and Android level and reads how much height the
 * status bar takes from the layout, out of the 24 that the simulated system reports.
 */
#include "mivra/ui/Overlays.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <gmock/gmock.h>

namespace mivra::ui {
namespace {

TEST(UiOverlays, OnlyAnAndroidBelowLevel27LosesRoomToItsStatusBar) {
    const auto roomTakenOn = [](std::string platform, std::optional<int> apiLevel) {
        test::HeadlessGame game({.system = {.platform = std::move(platform),
                                            .model = "Phone",
                                            .architecture = "arm64",
                                            .androidApiLevel = apiLevel,
                                            .statusBarHeight = 24}});
        return androidStatusBarHeight(game.context());
    };
    EXPECT_EQ(roomTakenOn("android", 26), 24);
    // An unknown level counts as an old one, so the room is still given up.
    EXPECT_EQ(roomTakenOn("android", {}), 24);
    EXPECT_EQ(roomTakenOn("android", 27), 0);
    EXPECT_EQ(roomTakenOn("ios", {}), 0);
}

} // namespace
} // namespace mivra::ui
