/*
 * Plays the temple along its chain of puzzles and checks the views that report on them. The chest
 * gives the silver coin for the souvenir machine, the dragons give the mallet, and strokes with
 * the mallet release the door key at the gong. A filled popcorn bucket, if one was brought along,
 * raises the area's key. coinOrder drives both the coin exchange and the dragons. Tests that need
 * a later state set flags or add items directly instead of playing up to it.
 */
#include "mivra/flags/Flags.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/Label.hpp"
#include "mivra/props/States.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

// Silver stands at both ends to close the ring. The loops take neighbours as pairs, so seven
// entries give six steps, the last from blue to silver.
const std::vector<std::string> coinOrder{"silver", "purple", "copper", "gold", "green", "blue", "silver"};

void openChest(Player& player) {
    player.visit("stage2-temple-photo");
    player.back();
    player.click("chest");
    const auto isOpen = [&] { return bool(player.flag("stage2-temple-chest-padlock", "chestUnlocked")); };
    for (int wheel = 1; const char* digit : {"8", "4", "3"}) {
        const Target screen{"screen", wheel++};
        // The chest may be open already, or may open as a wheel reaches its digit; the screens are
        // not looked up after that.
        if (!isOpen())
            player.clickUntil(
                screen, [&] { return isOpen() || player.prop(screen).as<mivra::props::Label>().getText() == digit; });
    }
    player.waitForStage("stage2-temple-chest-open");
    player.takeIfThere("silverCoin", "silverCoin");
    player.back();
}

/// Goes round from whichever coin is in play, and leaves the last in the tray.
void exchangeCoins(Player& player) {
    player.visit("stage2-temple-souvenirs");
    for (std::size_t i = 0; i + 1 < coinOrder.size(); ++i) {
        const std::string coin = coinOrder[i] + "Coin";
        // Colours that are neither in the tray nor in hand are passed over. With copper in play,
        // the exchange goes through copper, gold, green and blue and ends with silver; from silver
        // it takes all six steps.
        player.takeIfThere(coin.c_str(), coin);
        if (player.holds(coin)) {
            player.use(coin);
            player.wait(1100);
            EXPECT_TRUE(player.sees((coinOrder[i + 1] + "Coin").c_str()));
        }
    }
    player.back();
}

/// By what the dragons say, so that this fails if the pictures and the answer disagree.
void pointDragons(Player& player) {
    player.visit("stage2-temple-dragons");
    for (std::size_t i = 0; i + 1 < coinOrder.size(); ++i) {
        player.inOneGo([&] {
            // The test for stopping does a click of its own: it makes the dragon speak and then
            // reads the caption. The silver arrow, for example, is turned until the silver
            // dragon's line ends in "to the purple dragon."
            player.clickUntil(with("arrow", "colour", coinOrder[i]), [&] {
                player.click((coinOrder[i] + "Dragon").c_str());
                return player.caption().ends_with(fmt::format("to the {} dragon.", coinOrder[i + 1]));
            });
        });
    }
    player.wait(500);
    player.takeIfThere("gongMallet", "gongMallet");
    player.back();
}

/// The mallet stays in hand from one stroke to the next.
void strike(Player& player, const std::vector<const char*>& places) {
    player.inOneGo([&] {
        // places must not be empty, because front() is called on it. The first stroke uses the
        // mallet from the inventory, and the rest are plain clicks.
        player.use("gongMallet", places.front());
        for (std::size_t i = 1; i < places.size(); ++i)
            player.click(places[i]);
    });
}

} // namespace

void playTemple(Player& player) {
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    openChest(player);
    exchangeCoins(player);
    pointDragons(player);

    player.visit("stage2-temple-gong");
    if (player.holds("gongMallet"))
        strike(player, {"spot", "spot", "spot", "spot", "spot"});
    player.takeIfThere("key", "templeDoorKey");
    player.back();

    player.click("pillar");
    if (player.holds("filledPopcornBucket"))
        player.use("filledPopcornBucket");
    // The key is taken in the keyHigh view, which using the bucket leads to. Without a bucket the
    // player just steps back, and the temple can still be finished.
    if (player.stageName() == "stage2-temple-pillar-keyHigh")
        player.takeIfThere("key", "stage2Key");
    player.back();
    leaveLocation(player, "temple");
}

namespace {

struct Temple : LocationTest {
    Temple() : LocationTest("temple") {}
};

TEST_P(Temple, IsFinishedWithNothingBroughtIn) {
    playTemple(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Temple, CountsOnlyUnbrokenStrokesOnTheFlower) {
    pointDragons(player);
    player.visit("stage2-temple-gong");
    // Eight strokes fall on the spot, but the one on the gong splits them into four and four, and
    // it takes five in a row.
    strike(player, {"spot", "spot", "spot", "spot", "gong", "spot", "spot", "spot", "spot"});
    EXPECT_FALSE(player.sees("hatch"));
    EXPECT_TRUE(player.holds("gongMallet"));
}

TEST_P(Temple, TakesTheMalletAnywhereOnTheGongAndShowsWhereEachStrokeFell) {
    player.game().mivra().inventory->pickupItem("gongMallet", true);
    player.visit("stage2-temple-gong");
    const Point middle = player.prop("gong").getPosition();
    struct Stroke {
        Point at;
        const char* struck;
    };
    // Three points lie about 136 from the middle, two along the axes and one on a diagonal, where
    // 96 by 96 gives 135.8. The fourth is the spot, so there the ripple must be centred on the
    // spot and not on the gong.
    const Stroke strokes[] = {{{middle.x - 136, middle.y}, "gong"},
                              {{middle.x + 96, middle.y - 96}, "gong"},
                              {{middle.x, middle.y - 136}, "gong"},
                              {player.prop("spot").getPosition(), "spot"}};
    for (const Stroke& stroke : strokes) {
        player.inOneGo([&] {
            player.useAt("gongMallet", stroke.at);
            EXPECT_TRUE(player.sees("ripple")) << stroke.at.x << ", " << stroke.at.y;
            EXPECT_EQ(player.prop("ripple").getPosition(), player.prop(stroke.struck).getPosition());
        });
        player.wait(1000);
        EXPECT_FALSE(player.sees("ripple"));
    }
}

/// With the bar open, as it is while an item is in hand: anywhere in the prop's press area.
bool liesUnderHud(Player& player, const Target& target) {
    constexpr int samples = 9;
    const mivra::Hud& hud = *player.game().mivra().hud;
    const mivra::Hotspot& hotspot = *player.prop(target).getHotspot();
    const mivra::Bounds box = hotspot.contentBounds();
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            // Nine samples a side run from edge to edge: column 0 gives xMin, 4 the middle and 8
            // xMax. The cast to float matters, as whole-number division would give 0 for columns 0
            // to 7.
            const Point point{std::lerp(box.xMin, box.xMax, float(column) / (samples - 1)),
                              std::lerp(box.yMin, box.yMax, float(row) / (samples - 1))};
            const bool isCovered = hud.getPreviousStageZoneBounds().contains(point) ||
                                   std::ranges::any_of(hud.getButtons(), [&](auto* button) {
                                       return button->isVisible && button->contentBounds().contains(point);
                                   });
            // A sample inside the box but outside the press area does not count.
            if (hotspot.contains(point) && isCovered)
                return true;
        }
    }
    return false;
}

TEST_P(Temple, LeavesWhatMachinesGiveOutInViewOfTheHud) {
    struct Dispenser {
        const char* stageName;
        const char* flagScope;
        const char* flag;
        platform::Value value;
        const char* prop;
    };
    const Dispenser dispensers[] = {
        {"stage2-temple-souvenirs", "stage2-temple-souvenirs", "currentCoin", "purple", "purpleCoin"},
        {"stage2-cinema-gumMachine", "stage2-cinema-gumMachine", "coinsInserted", true, "gum"},
        {"stage2-arcade-changeMachine", "stage2-arcade-changeMachine", "coinsReleased", true, "coins"},
    };
    player.game().mivra().inventory->pickupItem("gongMallet", true);
    for (const Dispenser& dispenser : dispensers) {
        // Setting the flag before entering has the machine already holding out what it gives. The
        // first name comes out as game-stages-stage2-temple-souvenirs-currentCoin.
        player.game().mivra().flags->set(fmt::format("game-stages-{}-{}", dispenser.flagScope, dispenser.flag),
                                         dispenser.value);
        player.game().enter(dispenser.stageName);
        player.inOneGo([&] {
            player.select("gongMallet");
            EXPECT_TRUE(player.sees(dispenser.prop));
            EXPECT_FALSE(liesUnderHud(player, dispenser.prop)) << dispenser.stageName;
        });
    }
}

TEST_P(Temple, FloatsTheAreaKeyAndLeadsBackFromIt) {
    player.game().mivra().inventory->pickupItem("filledPopcornBucket", true);
    player.click("pillar");
    player.use("filledPopcornBucket");
    player.take("key", "stage2Key");
    player.back();
    EXPECT_EQ(player.stageName(), "stage2-temple");
    EXPECT_FALSE(player.sees("raisedKey"));
    EXPECT_THAT(player.items(), testing::ElementsAre("stage2Key"));
}

TEST_P(Temple, ShowsTheHatchesAndTheTrayAsTheyAreFromEveryView) {
    constexpr std::string_view hall = "stage2-temple", photo = "stage2-temple-photo";
    constexpr std::string_view keyLow = "stage2-temple-pillar-keyLow", keyHigh = "stage2-temple-pillar-keyHigh";
    const Target gold = with("coin", "colour", "gold");
    // The steps set flags without playing, so the props must follow from the flags alone. The
    // mallet's ".-+-" has it appear when the dragons are unlocked and vanish when the gong is,
    // though nobody took it.
    expectSeen(player,
               {{{hall}, "chestOpen", "-+"},
                {{hall}, "chestCoin", "-+"},
                {{keyLow}, "chestOpen", "-+"},
                {{keyHigh}, "chestOpen", "-+"},
                {{photo}, "chestOpen", "-+"},
                {{hall}, "mallet", ".-+-"},
                {{hall}, "gongKey", "..-+-"},
                {{photo}, "exitOpen", "...-+"},
                {{keyLow}, gold, "....-+"},
                {{keyHigh}, gold, "....-+"}},
               {{"with the chest unlocked", settingFlag(player, "stage2-temple-chest-padlock", "chestUnlocked")},
                {"with the dragons unlocked", settingFlag(player, "stage2-temple-dragons", "dragonsUnlocked")},
                {"with the gong unlocked", settingFlag(player, "stage2-temple-gong", "gongUnlocked")},
                {"with the door unlocked", settingFlag(player, std::string(hall), "mainDoorUnlocked")},
                {"with a gold coin given", settingFlag(player, "stage2-temple-souvenirs", "currentCoin", "gold")}});
}

TEST_P(Temple, ShowsEachDragonsArrowInTheHallWhereItWasLeft) {
    using mivra::props::States;
    player.visit("stage2-temple-dragons");
    player.click({"arrow", 3});
    player.click({"arrow", 3});
    const std::string left = player.prop({"arrow", 3}).as<States>().getState();
    EXPECT_EQ(left, "3");
    player.back();
    // Arrow 3 was turned and arrow 1 was not, so a hall that showed another dragon's arrow, or a
    // fresh state, would fail here.
    EXPECT_EQ(player.prop({"dragonArrow", 3}).as<States>().getState(), left);
    EXPECT_EQ(player.prop({"dragonArrow", 1}).as<States>().getState(), "1") << "as a new game finds it";
}

PLAY_IN_EVERY_WAY(Temple);

TEST(RandomPlay, LeavesTheTempleFinishable) {
    finishAfterRandomPlay("temple", playTemple);
}

} // namespace
} // namespace test
