/*
 * Ties each location to its walkthrough and strings these into loops and a whole game. The table
 * has a row for each area with its memories in their true order; trueOrder reads the names from
 * it, and playLocation finds the walkthrough by the stage that the player is in. playLoop takes
 * its order from the caller, so a wrong order runs through the same code.
 */
#include "tests/playthrough/Story.hpp"

#include "game/scripts/Locations.hpp"

namespace test {
namespace {

struct Memory {
    std::string_view name;
    void (*play)(Player&);
};

constexpr Memory story[game::areaCount][4] = {
    {{"house", playHouse}, {"school", playSchool}, {"castle", playCastle}, {"hospital", playHospital}},
    {{"arcade", playArcade}, {"cinema", playCinema}, {"airport", playAirport}, {"temple", playTemple}},
    {{"office", playOffice}, {"restaurant", playRestaurant}, {"bar", playBar}, {"alley", playAlley}},
    {{"court", playCourt}, {"hotel", playHotel}, {"cell", playCell}, {"underpass", playUnderpass}},
};

} // namespace

Order trueOrder(int area) {
    Order order;
    // Areas count from 1 and rows from 0, so area 3 reads story[2].
    for (const Memory& memory : story[area - 1])
        order.emplace_back(memory.name);
    return order;
}

void playLocation(Player& player) {
    const game::Location& location = *game::Location::ofStage(player.stageName());
    SCOPED_TRACE(location.name);
    // The player must stand in a location that its area's row lists, as both lookups are taken to
    // succeed.
    std::ranges::find(story[location.area - 1], location.name, &Memory::name)->play(player);
}

void playLoop(Player& player, const Order& order) {
    enterLoop(player, order);
    for (const std::string& name : order) {
        player.waitForStage(game::Location::named(name)->stageName());
        playLocation(player);
    }
    player.waitForStage("hub2");
}

void playWholeGame(Player& player) {
    playOpening(player);
    for (int area = 1; area <= game::areaCount; ++area) {
        playLoop(player, trueOrder(area));
        openMemoryDoor(player, area);
    }
    playEnding(player);
}

} // namespace test
