/*
 * Plays the opening and the hub and checks the lamps, the memory plates and the captions that go
 * with them. Tests of the starting room begin with wakeUp, while those of the consoles and the
 * memory room skip ahead with resumeAtArea. Captions are read inside the same inOneGo as the
 * action that brings them up.
 */
#include "tests/playthrough/Walkthrough.hpp"

#include "mivra/inventory/Inventory.hpp"

namespace test {
namespace {

using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

struct Opening : testing::TestWithParam<Habits> {
    Player player{GetParam()};

    // Leaves the player in the starting room, ready for its close-ups. The tests that resume at a
    // later area do not call it.
    void wakeUp() {
        player.play();
        player.clickText("No");
    }
};

TEST_P(Opening, LeadsThroughTheHubIntoTheFirstMemory) {
    playOpening(player);
    EXPECT_FALSE(player.sees("door"));
    enterLoop(player, {"castle", "hospital", "house", "school"});
    // The match is exact, so the plates of the four memories must all be gone from the items by
    // now.
    EXPECT_THAT(player.items(), UnorderedElementsAre("magnifyingLens"));
}

TEST_P(Opening, RefusesTheLampsInAWrongOrderAndLetsThePlatesBeTakenInAny) {
    wakeUp();
    player.take("schoolAndHospital", "plateSchool");
    player.visit("startingRoom-table");
    // The lamps want right, top, bottom, left, as the door test below presses them; here the
    // middle two are swapped.
    player.inOneGo([&] {
        for (const char* position : {"right", "bottom", "top", "left"})
            player.click(with("light", "position", position));
    });
    EXPECT_FALSE(player.sees("key"));

    player.click("castle");
    player.click("plate");
    EXPECT_THAT(player.items(), IsSupersetOf({"plateCastle", "plateHouse", "plateSchool", "plateHospital"}));
    EXPECT_TRUE(player.flag("startingRoom", "allPlatesCollected"));
}

TEST_P(Opening, HandsOutThePlateWhoseFrameIsClickedOnTheTable) {
    wakeUp();
    player.visit("startingRoom-table");
    // Just inside the outer frame of each plate where it meets its neighbour.
    player.clickAt({player.centre().x - 131, player.centre().y - 100});
    EXPECT_THAT(player.items(), testing::ElementsAre("plateHouse"));
    // This one click adds two plates, castle and school, to the house plate from before.
    player.clickAt({player.centre().x + 123, player.centre().y - 100});
    EXPECT_THAT(player.items(), UnorderedElementsAre("plateHouse", "plateCastle", "plateSchool"));
}

TEST_P(Opening, ReadsTheWholeVerseOfTheCardAtOnce) {
    wakeUp();
    player.visit("startingRoom-bag");
    player.inOneGo([&] {
        player.click("note");
        EXPECT_EQ(player.caption(),
                  "First I flew my kite. Then I fell in love.\nI let the time run out, and then came the night.");
    });
}

TEST_P(Opening, ShowsTheLitLampsAndTheOpenedDoorInTheViewsThatSeeThem) {
    // Must be called in the starting room and returns there. It looks at the table, the bag and
    // then the room itself, and ElementsAre relies on that order.
    const auto seen = [&] {
        std::vector<std::string> found;
        for (const char* closeUp : {"startingRoom-table", "startingRoom-bag"}) {
            player.visit(closeUp);
            if (player.sees("doorOpen"))
                found.push_back(std::string(closeUp) + " doorOpen");
            player.back();
        }
        if (player.sees("lamp"))
            found.emplace_back("startingRoom lamp");
        return found;
    };
    wakeUp();
    EXPECT_THAT(seen(), testing::IsEmpty());

    player.visit("startingRoom-table");
    player.inOneGo([&] {
        for (const char* position : {"right", "top", "bottom", "left"})
            player.click(with("light", "position", position));
    });
    player.take("keyHotspot", "stage0Key");
    player.back();
    // The door is still shut, so the lamp is all there is to see; the close-ups show nothing new
    // until the key is used.
    EXPECT_THAT(seen(), testing::ElementsAre("startingRoom lamp"));

    player.use("stage0Key", "door");
    EXPECT_THAT(seen(),
                testing::ElementsAre("startingRoom-table doorOpen", "startingRoom-bag doorOpen", "startingRoom lamp"));
}

TEST_P(Opening, ASecondPlateOnAConsoleGivesTheFirstBackAndSaysSo) {
    player.resumeAtArea(1);
    player.use("plateCastle", {"console", 2});
    player.inOneGo([&] {
        player.use("plateHouse", {"console", 2});
        EXPECT_EQ(player.caption(), "I picked up the castle plate.");
    });
    // The house plate is in the console and the castle plate back in the player's hands, so three
    // of the four are held.
    EXPECT_THAT(player.items(), UnorderedElementsAre("plateCastle", "plateSchool", "plateHospital"));

    // The bar is closed in the console's close-up, and the plate taken out of it would vanish without a word.
    player.click({"console", 2});
    // Confirms that the console shows the second plate and not the one it replaced.
    EXPECT_EQ(player.prop("plate").getName(), "|house plate|");
    player.inOneGo([&] {
        player.click("plate");
        EXPECT_EQ(player.caption(), "I picked up the house plate.");
    });
    // Taking the plate out must clear the console as well as fill the player's hands, or the plate
    // would exist twice.
    EXPECT_FALSE(player.sees("plateLit"));
    EXPECT_TRUE(player.holds("plateHouse"));
}

TEST_P(Opening, LeavingTheMemoryRoomEarlyStillHandsOutTheNextPlates) {
    player.resumeAtArea(2);
    // The key is put straight into the inventory, so the puzzle that yields it need not be played
    // here.
    player.game().mivra().inventory->pickupItem("stage2Key", true);
    player.visit("downstairsRoom");
    player.use("stage2Key");
    player.wait(10'000);
    // The room is left while its scene may still be running, and the caption must come with that
    // step back.
    player.inOneGo([&] {
        player.back();
        EXPECT_EQ(player.caption(), "I picked up some memory plates.");
    });
    // The exact match also means that stage2Key is used up.
    EXPECT_THAT(player.items(), UnorderedElementsAre("plateAlley", "plateBar", "plateOffice", "plateRestaurant"));
}

PLAY_IN_EVERY_WAY(Opening);

} // namespace
} // namespace test
