#pragma once

#include "tests/support/Player.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace test {

/// From the main menu of a new game to the hub, holding the first four plates.
void playOpening(Player& player);
/// In the hub: puts the plates of these locations into the consoles, taking out any others, and goes through the door.
void enterLoop(Player& player, const std::vector<std::string>& order);
/// Uses the location's key on its way out, and walks through.
void leaveLocation(Player& player, std::string_view location);
/// From the hub with an area's key, through the memory room, and back with the next plates.
void openMemoryDoor(Player& player, int area);

/// From any close-up, with the diary shut.
void returnToMainStage(Player& player);
/// A prop as one view of the location shows it through a play. The view is reached by `way`: its first stage is gone
/// back to if it is the main stage and entered otherwise, and each after it visited, unless the last click already led
/// there; a prop in it is clicked, for a close-up whose script chooses where it leads. `seen` marks the time before the
/// first step and after each: `+` for shown, `-` for hidden and `.` for not looked at, as while the view cannot be
/// reached; it may end before the steps do.
struct Sight {
    std::vector<std::string_view> way;
    Target prop;
    std::string_view seen;
};
/// A step of play, named in the messages of the checks that follow it.
struct Step {
    const char* name;
    std::function<void()> play;
};
/// Takes the steps in turn from the main stage and, before the first and after each, goes to every view that is marked
/// to check what it shows. A step played shows in every view that sees it, and a view walked to from the main stage is
/// seen as play finds it; a view entered directly shows a flag set out of play's order.
void expectSeen(Player& player, const std::vector<Sight>& sights, const std::vector<Step>& steps);

/// How long or how often a test that can run at any length does.
int fromEnvironment(const char* name, int fallback);

/// A flag of a stage, set as that stage's script would.
void setFlag(Player& player, std::string_view scope, std::string_view name, const platform::Value& value = true);
/// The same, as a step that stands for play elsewhere: the stage at hand is entered again, as coming back to it would.
std::function<void()> settingFlag(Player& player, std::string scope, std::string name, platform::Value value = true);

/// From a saved game to a location's main stage, by way of the first console and with nothing brought in.
void arriveIn(Player& player, std::string_view location);

class LocationTest : public testing::TestWithParam<Habits> {
protected:
    explicit LocationTest(std::string_view location) { arriveIn(player, location); }

    Player player{GetParam()};
};

/// Dragging items in a wide window, and selecting them in a narrow one with a restart after every step.
#define PLAY_IN_EVERY_WAY(Suite)                                                                                       \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        , Suite, testing::Values(Habits{}, Habits{.windowSize = {960, 720}, .selectsItems = true, .restarts = true}),  \
        [](const auto& info) { return info.param.restarts ? "Restarting" : "Straight"; })

// Each location's walkthrough begins on its main stage, in any state that play can leave, and ends in whatever follows
// it. It also does its share of the area's chain, provided that the player has brought what that takes.
void playHouse(Player& player);
void playSchool(Player& player);
void playCastle(Player& player);
void playHospital(Player& player);

void playArcade(Player& player);
void playCinema(Player& player);
void playAirport(Player& player);
void playTemple(Player& player);

void playOffice(Player& player);
void playRestaurant(Player& player);
void playBar(Player& player);
void playAlley(Player& player);

void playCourt(Player& player);
void playHotel(Player& player);
void playCell(Player& player);
void playUnderpass(Player& player);

/// From the last hub through the corridors, the video and the credits to the main menu.
void playEnding(Player& player);

} // namespace test
