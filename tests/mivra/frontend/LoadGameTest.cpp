#include "mivra/frontend/screens/SlotTile.hpp"
#include "platform/system/Window.hpp"
#include "tests/mivra/frontend/MenuFixture.hpp"
#include "tests/support/LoopbackServer.hpp"

#include <future>

namespace test {
namespace {

using namespace mivra;

class LoadGameTest : public MenuFixture {
protected:
    /// With slot 1 saved in the blue stage.
    void openWith(const LoopbackServer& cloud) {
        start({.files = {{"game/config/endpoints.cfg", Value(Value::Map{{"cloudHost", cloud.url()}}).toJson()}}});
        game->enter("blue");
        showSlots();
    }

    void showSlots() {
        game->pressKey("escape");
        click("Load / New Game");
    }

    Point tile(std::size_t slot) { return widgets<menu::SlotTile>().at(slot - 1)->position(); }

    void transfer(std::string_view button) {
        click(button);
        game->waitForNetwork();
        game->wait(500);
    }

    void importGame(const std::string& typed) {
        click(" Import Game");
        game->type(typed);
        transfer("Import");
    }
};

TEST_F(LoadGameTest, SlotsShowTheirGamesAndKeepThemApart) {
    start().enter("blue");
    game->wait(2000);
    showSlots();
    EXPECT_EQ(colourAt(tile(1) + Point{-40, 10}), "blue");
    EXPECT_TRUE(text("00:00:02"));
    EXPECT_TRUE(text(platform::formatDate("%d/%m/%y - %X", std::int64_t(flags().get("game-lastSave").number()))));

    game->drag(tile(5), tile(2));
    EXPECT_EQ(core().getCurrentSlotIndex(), 5);
    EXPECT_EQ(game->stageName(), "red");

    click("No");
    showSlots();
    game->click(tile(1));
    EXPECT_EQ(game->stageName(), "blue");
}

TEST_F(LoadGameTest, BackLeavesAfterATenthOfASecond) {
    open("loadGame");
    click("Back");
    EXPECT_EQ(frontend().getCurrentScreenName(), "loadGame");
    game->wait(100);
    EXPECT_EQ(frontend().getCurrentScreenName(), "mainMenu");
}

TEST(PlayTime, GoesOnPastADay) {
    EXPECT_EQ(menu::SlotTile::formatPlayTime(60.0 * (25 * 3600 + 61)), "25:01:01");
    EXPECT_EQ(menu::SlotTile::formatPlayTime(-1e300), "00:00:00");
}

TEST_F(LoadGameTest, AnExportedSlotComesBackByItsIDIntoAnother) {
    std::string stored;
    const LoopbackServer cloud([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (!request.body.empty()) {
            stored = request.body;
            return {"AB12CD34EF"};
        }
        return {request.query.at("id") == "AB12CD34EF" ? stored : "0"};
    });
    openWith(cloud);
    flags().set("souvenir", 7);
    transfer(" Export Game");
    EXPECT_EQ(game->engine().window.clipboardText(), "AB12CD34EF");
    click("OK");

    game->click(tile(2));
    click("No");
    showSlots();
    importGame("ab12cd34efx");
    EXPECT_FALSE(frontend().isOpen());
    EXPECT_EQ(game->stageName(), "blue");

    game->crashAndRestart();
    EXPECT_EQ(flags().get("souvenir", 2), 7);
}

TEST_F(LoadGameTest, AFailedTransferSaysSoAndChangesNothing) {
    for (const char* reply : {"0", R"({"data": {"flags": "damaged"}})"}) {
        const LoopbackServer cloud(LoopbackServer::Reply{reply});
        openWith(cloud);
        game->engine().window.setClipboardText("shopping list");
        transfer(" Export Game");
        EXPECT_TRUE(text("Export Failed"));
        EXPECT_EQ(game->engine().window.clipboardText(), "shopping list");
        click("OK");

        importGame("ABC");
        EXPECT_TRUE(text("Import Failed"));
        EXPECT_EQ(theatre().getSavedStage(), "blue");
    }
}

TEST_F(LoadGameTest, AGameThatWasNeverPlayedIsImportedAtTheFirstStage) {
    start();
    const LoopbackServer cloud(LoopbackServer::Reply{Value(Value::Map{{"data", core().exportSlot()}}).toJson()});
    openWith(cloud);
    importGame("ABC");
    EXPECT_EQ(game->stageName(), "red");
}

TEST_F(LoadGameTest, ALateAnswerSparesTheSlotThatThePlayerWentOnTo) {
    start();
    std::promise<void> hasLeft;
    const LoopbackServer cloud([reply = Value(Value::Map{{"data", core().exportSlot()}}).toJson(),
                                gate = hasLeft.get_future().share()](const auto&) -> LoopbackServer::Reply {
        gate.wait_for(std::chrono::seconds(30));
        return {reply};
    });
    openWith(cloud);
    click(" Import Game");
    game->type("ABC");
    click("Import");
    core().load(2, true);
    flags().set("souvenir", 7);
    hasLeft.set_value();
    game->waitForNetwork();
    EXPECT_EQ(flags().get("souvenir"), 7);
    EXPECT_TRUE(text("Import Failed"));
}

TEST_F(LoadGameTest, ThePictureMakesRoomForAKeyboardThatWouldCoverTheField) {
    for (const auto& [system, raisedY] : {std::pair{device::phone(), -130}, {device::androidPhone(), 0}}) {
        open("loadGame", {.system = system});
        game->tap(centreOf(" Import Game"));
        game->tap(fromCentre({0, 20}));
        EXPECT_TRUE(game->engine().input.keyboardFocus());
        EXPECT_EQ(game->engine().display.root().y, raisedY);
        game->tap(centreOf("Cancel"));
        EXPECT_FALSE(frontend().hasPopup());
        EXPECT_EQ(game->engine().display.root().y, 0);
    }
}

TEST_F(LoadGameTest, TheIDFieldCutsBetweenCharacters) {
    open("loadGame");
    click(" Import Game");
    game->type("123456789é");
    EXPECT_TRUE(text("123456789"));
    click("Cancel");
    EXPECT_FALSE(game->engine().input.keyboardFocus());
}

} // namespace
} // namespace test
