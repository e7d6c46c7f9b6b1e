#pragma once

#include "tests/support/Player.hpp"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <span>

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
/// A prop of a stage that is reached from the main stage by way of the stages before it.
struct View {
    std::vector<std::string_view> way;
    const char* id;
};
/// A step of play, and whether each view shows its prop once it is taken.
struct Seen {
    const char* step;
    std::function<void()> play;
    std::vector<bool> shows;
};
/// Takes the steps in turn from the main stage, and after each goes to every view to check what it shows.
void expectViews(Player& player, const std::vector<View>& views, const std::vector<Seen>& steps);

/// A prop of one view that shows a thing of another close-up, as it is from the step of a play that brings it to the
/// step that takes it away, and from the step that brings it back. Steps count from 1, and 0 is before the first.
struct Sight {
    std::string_view stage;
    const char* prop;
    int from;
    int until = std::numeric_limits<int>::max();
    int again = std::numeric_limits<int>::max();

    bool isSeenAfter(int step) const { return (from <= step && step < until) || again <= step; }
};
/// Before the first step and after each, looks from every sight's stage: `goTo` goes there from the main stage and
/// says how many steps back lead home, or -1 if the stage cannot yet be reached.
void expectSights(Player& player, std::span<const Sight> sights, std::span<const std::function<void()>> steps,
                  const std::function<int(std::string_view)>& goTo);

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
