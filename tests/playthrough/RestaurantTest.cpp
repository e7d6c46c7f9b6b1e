/*
 * Plays the restaurant from arrival to exit and checks what its puzzles accept, refuse and show.
 * playRestaurant gathers salt, pepper and oil through its helpers, pours them into the cruet for
 * the door key, deals with the chain and leaves. The helpers look at flags, visible props and held
 * items before they act, so the same walkthrough also serves after random play. The tests reuse
 * them to bring the room to a chosen state before checking it.
 */
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

using testing::ElementsAre;

Target slot(const char* row, int index) {
    return {"slot", {{"position", row}, {"index", index}}};
}

Target tile(char letter, const char* row) {
    return {"letter", {{"letter", std::string(1, letter)}, {"position", row}}};
}

/// From the shelf onto a slot of the board, or onto the letter that is in it.
void placeLetter(Player& player, char letter, int index) {
    const std::string item = std::string("letter") + letter;
    player.take(tile(letter, "shelf"), item);
    player.useAt(item, player.prop(slot("board", index)).getPosition());
}

void knock(Player& player, int times) {
    player.inOneGo([&] { player.click("resetPoint", times); });
}

void nameTheSpecial(Player& player) {
    player.visit("stage3-restaurant-suggestionBox");
    player.visit("stage3-restaurant-suggestionBox-note");
    player.back(2);
    player.visit("stage3-restaurant-reservationBook");
    player.back();

    player.visit("stage3-restaurant-menu");
    if (!player.flag("stage3-restaurant-menu", "hatchOpen")) {
        // Ten knocks send letters left on the board back to the shelf, where placeLetter looks for
        // them. The index is raised before use, so T, U, N and A land in slots 2, 3, 4 and 5.
        knock(player, 10);
        int index = 1;
        for (const char letter : std::string_view("TUNA"))
            placeLetter(player, letter, ++index);
        player.wait(600);
    }
    player.takeIfThere("saltPot", "saltPot");
    player.back();
}

void uncoverShapes(Player& player) {
    player.visit("stage3-restaurant-tableRight");
    player.visit("stage3-restaurant-tableRight-doughnut");
    player.back();
    player.takeIfThere("pepper", "pepperPot");
    player.back();

    player.visit("stage3-restaurant-tableLeft");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    if (!player.sees("pepper"))
        player.use("pepperPot");
    for (const char* heap : {"salt", "pepper"}) {
        player.click(heap);
        player.wait(1100);
    }
    player.click("flame");
    player.back();
}

void pressShapes(Player& player, const char* side, const std::vector<std::string>& wanted) {
    for (const std::string shape : {"triangle", "circle", "star", "hexagon", "square", "cross"}) {
        const Target button{"shape", {{"side", side}, {"shape", shape}}};
        // Full opacity marks a pressed shape, and a click goes only to a button whose state
        // differs from the wanted one. With triangle and star pressed and triangle and circle
        // wanted, triangle is left alone, circle is pressed and star is released.
        if ((player.prop(button).visual().alpha == 1) != (std::ranges::count(wanted, shape) > 0))
            player.click(button);
    }
}

void fetchOil(Player& player) {
    player.visit("stage3-restaurant-box");
    pressShapes(player, "left", {"triangle", "circle", "square", "cross"});
    pressShapes(player, "right", {"hexagon", "square", "cross"});
    player.wait(600);
    player.takeIfThere("oil", "oilBottle");
    player.back();
}

void fillCruet(Player& player) {
    player.visit("stage3-restaurant-tableRight");
    for (const char* item : {"oilBottle", "pepperPot", "saltPot"})
        if (player.holds(item))
            player.use(item);
    player.wait(600);
    player.takeIfThere("key", "restaurantDoorKey");
    player.back();
}

} // namespace

void playRestaurant(Player& player) {
    // An unlocked hatch means that the ingredients have done their work, so the collecting is
    // skipped.
    if (!player.flag("stage3-restaurant-tableRight", "hatchUnlocked"))
        for (const auto step : {nameTheSpecial, uncoverShapes, fetchOil})
            step(player);
    // This runs in either case, because the key may still lie behind an open hatch; with nothing
    // left to pour, it just takes the key if it is there.
    fillCruet(player);

    player.visit("stage3-restaurant-magnet");
    // The cutters are brought from another location. Without them the chain is clicked to no gain,
    // and the restaurant can be left all the same.
    player.holds("boltCutters") ? player.use("boltCutters") : player.click("chain");
    player.back();
    leaveLocation(player, "restaurant");
}

namespace {

struct Restaurant : LocationTest {
    Restaurant() : LocationTest("restaurant") {}
};

TEST_P(Restaurant, IsFinishedWithNothingBroughtIn) {
    playRestaurant(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Restaurant, TakesOnlyTheWordAloneAndUnbroken) {
    const auto isSolved = [&] { return bool(player.flag("stage3-restaurant-menu", "hatchOpen")); };
    player.visit("stage3-restaurant-menu");
    // T, U and N in 1 to 3 and A in 5 leave slot 4 empty, and the gap spoils the word.
    for (const auto& [letter, index] : {std::pair('T', 1), {'U', 2}, {'N', 3}, {'A', 5}})
        placeLetter(player, letter, index);
    EXPECT_FALSE(isSolved());

    player.take(tile('L', "shelf"), "letterL");
    // The knocks also take back the letter in hand, so L is gone from the items and the letters
    // used above are on the shelf again.
    knock(player, 10);
    EXPECT_THAT(player.items(), testing::IsEmpty());

    // A letter that is dropped on another goes to the nearest free slot before it, or else after it.
    for (const auto& [letter, index] : {std::pair('X', 6), {'U', 2}, {'T', 2}, {'N', 1}, {'A', 3}})
        placeLetter(player, letter, index);
    // T finds 2 taken and goes to 1. N finds 1 taken with nothing before it, and 3 is the first
    // free slot after it. A finds 3 taken and 1 and 2 full, so it goes to 4. TUNA now stands in 1
    // to 4, but X in 6 keeps it from counting.
    EXPECT_FALSE(isSolved());
    player.click(slot("shelf", 5));
    EXPECT_TRUE(isSolved());
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Restaurant, KeepsThePepperInOnePlaceAndRefusesAShapeTooMany) {
    player.visit("stage3-restaurant-tableRight");
    player.take("pepper", "pepperPot");
    player.back();
    EXPECT_FALSE(player.sees("pepper"));
    player.visit("stage3-restaurant-tableRight");
    EXPECT_FALSE(player.sees("pepper"));
    EXPECT_THAT(player.items(), ElementsAre("pepperPot"));
    player.back();

    player.visit("stage3-restaurant-box");
    pressShapes(player, "left", {"triangle", "circle", "star", "square", "cross"});
    pressShapes(player, "right", {"hexagon", "square", "cross"});
    EXPECT_FALSE(player.flag("stage3-restaurant-box", "boxOpen"));
}

TEST_P(Restaurant, ShowsTheCabinetInTheDiningRoomAsItWasLeft) {
    EXPECT_FALSE(player.sees("boxOpen"));
    player.visit("stage3-restaurant-box");
    pressShapes(player, "left", {"triangle", "circle", "square", "cross"});
    pressShapes(player, "right", {"hexagon", "square", "cross"});
    player.wait(600);
    player.back();
    EXPECT_TRUE(player.sees("boxOpen"));
    EXPECT_TRUE(player.sees("boxOil"));

    player.visit("stage3-restaurant-box");
    player.take("oil", "oilBottle");
    player.back();
    EXPECT_TRUE(player.sees("boxOpen"));
    EXPECT_FALSE(player.sees("boxOil"));
}

TEST_P(Restaurant, ShowsTheMenuHatchAndTheCruetFromTheViewsThatSeeThem) {
    constexpr std::string_view room = "stage3-restaurant", table = "stage3-restaurant-tableRight";
    const std::vector<Step> steps{
        {"with the menu hatch open",
         [&] {
             player.visit("stage3-restaurant-menu");
             knock(player, 10);
             int index = 1;
             for (const char letter : std::string_view("TUNA"))
                 placeLetter(player, letter, ++index);
             player.wait(600);
             player.back();
         }},
        {"with the salt taken",
         [&] {
             player.visit("stage3-restaurant-menu");
             player.take("saltPot", "saltPot");
             player.back();
         }},
        {"with the pepper taken",
         [&] {
             player.visit("stage3-restaurant-tableRight");
             player.take("pepper", "pepperPot");
             player.back();
         }},
        {"with the cruet filled",
         [&] {
             uncoverShapes(player);
             fetchOil(player);
             fillCruet(player);
         }},
        {"with the door unlocked", [&] { player.use("restaurantDoorKey", "mainDoor"); }},
    };
    // Each string has one sign for the start and one for the state after each step, + for seen and
    // - for not seen. The salt's "-+----" shows it only between the opening of the hatch and the
    // taking of the pot. The pepper's "+++-++" has it gone once it is taken and back when the
    // cruet is filled.
    expectSeen(player,
               {{{room, "stage3-restaurant-suggestionBox"}, "menuHatch", "-+++++"},
                {{room, "stage3-restaurant-suggestionBox"}, "menuSalt", "-+----"},
                {{room, table, "stage3-restaurant-tableRight-doughnut"}, "pepper", "+++-++"},
                {{room, table, "stage3-restaurant-tableRight-doughnut"}, "oil", "----++"},
                {{room, table, "stage3-restaurant-tableRight-doughnut"}, "hatch", "----++"},
                {{room, "stage3-restaurant-reservationBook"}, "exitOpen", "-----+"},
                {{room, "stage3-restaurant-suggestionBox"}, "exitOpen", "-----+"},
                {{room, "stage3-restaurant-magnet"}, "exitOpen", "-----+"},
                {{room, "stage3-restaurant-tableLeft"}, "exitOpen", "-----+"},
                {{room, table}, "exitOpen", "-----+"}},
               steps);
}

PLAY_IN_EVERY_WAY(Restaurant);

TEST(RestaurantAfterTheOffice, TradesTheCuttersForTheMagnet) {
    Player player;
    player.resumeAtArea(3);
    enterLoop(player, {"office", "restaurant", "bar", "alley"});
    playOffice(player);
    // The magnet is the one item left, so the cutters from the office must have been used up on
    // the chain.
    playRestaurant(player);
    EXPECT_THAT(player.items(), ElementsAre("magnet"));
}

TEST(RandomPlay, LeavesTheRestaurantFinishable) {
    finishAfterRandomPlay("restaurant", playRestaurant);
}

} // namespace
} // namespace test
