#pragma once

#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <gmock/gmock.h>

namespace test {

/// What the scripts of the small test stages have heard, as "<stage>:<hook>".
struct Hooks {
    std::vector<std::string> heard;
    /// Runs inside each hook, those of every frame included.
    std::function<void(mivra::StageScript&, const std::string& hook)> action;

    std::vector<std::string> take() { return std::exchange(heard, {}); }
};

/// The framework on the stages of tests/fixtures/theatre. Their scripts, and the shared script "probe", report to
/// `hooks`.
class TheatreFixture : public testing::Test {
protected:
    HeadlessGame& start(GameOptions options = {});

    mivra::Core& core() { return game->mivra(); }
    mivra::Theatre& theatre() { return *core().theatre; }
    mivra::Flags& flags() { return *core().flags; }
    Point fromCentre(Point offset) { return game->engine().display.contentCentre() + offset; }
    Point at(std::string_view propID) { return game->prop(propID).getPosition(); }
    /// "red", "green", "blue" or "other".
    std::string colourAt(Point point);

    Hooks hooks;
    std::optional<HeadlessGame> game;
};

} // namespace test
