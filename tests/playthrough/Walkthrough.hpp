#pragma once

#include "tests/support/Player.hpp"

#include <gmock/gmock.h>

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
/// How long or how often a test that can run at any length does.
int fromEnvironment(const char* name, int fallback);

/// A change of the game made in one place, such as a puzzle solved, and the props of other views that show it.
struct SeenFromAfar {
    struct View {
        std::string_view stageName;
        Target prop;
        /// Whether the prop is shown after the change and not before, or the other way round.
        bool isShownAfter = true;
    };

    std::function<void(Player&)> change;
    std::vector<View> views;
};

/// Enters each view before and after its change, and keeps the change: list them in an order that play could take.
void expectSeenFromAfar(Player& player, const std::vector<SeenFromAfar>& changes);
/// A flag of a stage, set as that stage's script would.
void setFlag(Player& player, std::string_view scope, std::string_view name, const platform::Value& value = true);
/// The same, as a change for `expectSeenFromAfar`.
std::function<void(Player&)> settingFlag(std::string scope, std::string name, platform::Value value = true);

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
