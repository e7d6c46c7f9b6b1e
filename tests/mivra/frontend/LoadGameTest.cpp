/*
 * Plays the load screen through a simulated player and checks which slot, stage, flags and popups
 * result. Export and import run against a loopback server whose address is written into the game's
 * endpoint file, so the server has to exist before the game that uses it is started.
 * LateAnswerTest adds a Gate that keeps the server's thread waiting, so that a test can cancel,
 * resume or change slots before the answer arrives, and then check that the slots are left alone.
 */
#include "mivra/frontend/screens/SlotTile.hpp"
#include "mivra/hud/Hud.hpp"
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

    // The press begins on tile 5 and ends on tile 2, and the slot where it began is the one that
    // opens. Slot 5 is empty, so its game starts in the red stage.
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
    // The click only starts the change of screen, which takes effect 100 ms later.
    EXPECT_EQ(frontend().getCurrentScreenName(), "loadGame");
    game->wait(100);
    EXPECT_EQ(frontend().getCurrentScreenName(), "mainMenu");
}

TEST(PlayTime, GoesOnPastADay) {
    // Play time is counted in sixtieths of a second: 25 * 3600 + 61 is 90061 seconds, and the
    // hours are not folded into days.
    EXPECT_EQ(menu::SlotTile::formatPlayTime(60.0 * (25 * 3600 + 61)), "25:01:01");
    // No integer type holds this number, and converting such a double to one is undefined in C++,
    // so it has to be brought into range first.
    EXPECT_EQ(menu::SlotTile::formatPlayTime(-1e300), "00:00:00");
}

TEST_F(LoadGameTest, AnExportedSlotComesBackByItsIDIntoAnother) {
    std::string stored;
    const LoopbackServer cloud([&](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        // A request with a body is an export, and one without is an import that names its game in
        // the query. The ID is compared exactly, so the eleven characters typed below match only
        // once they are put in capitals and cut to ten.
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
    // exportSlot needs a running game, and has to be called before openWith enters the blue stage,
    // or the export would hold a played game.
    start();
    const LoopbackServer cloud(LoopbackServer::Reply{Value(Value::Map{{"data", core().exportSlot()}}).toJson()});
    openWith(cloud);
    importGame("ABC");
    EXPECT_EQ(game->stageName(), "red");
}

/// Holds a server's answer until the test lets it go, or ends.
class Gate {
public:
    // _opened is made from _opening, which works because members are initialised in the order of
    // their declaration and _opening comes first.
    Gate() : _opened(_opening.get_future().share()) {}
    Gate(const Gate&) = delete;
    ~Gate() { open(); }

    void open() {
        // set_value throws when called a second time, and open may run from answer, TearDown and
        // the destructor in turn.
        if (!std::exchange(_isOpen, true))
            _opening.set_value();
    }
    /// For the server's thread. Bounded, so that a test that fails cannot hold its server for ever.
    std::function<void()> waiter() const {
        // The lambda takes its own copy of the shared future, so it does not refer to the Gate
        // from the server's thread.
        return [opened = _opened] { opened.wait_for(std::chrono::seconds(15)); };
    }

private:
    std::promise<void> _opening;
    std::shared_future<void> _opened;
    bool _isOpen = false;
};

/// Asks for a game that is answered only when the gate opens.
class LateAnswerTest : public LoadGameTest {
protected:
    void SetUp() override {
        start();
        // Both captures are evaluated here, on the test's thread, so the handler does not touch
        // the game. The export comes from a game that was never played, so importing it leads to
        // the red stage.
        _cloud.emplace([reply = Value(Value::Map{{"data", core().exportSlot()}}).toJson(),
                        wait = _gate.waiter()](const auto&) -> LoopbackServer::Reply {
            wait();
            return {reply};
        });
        start({.files = {{"game/config/endpoints.cfg", Value(Value::Map{{"cloudHost", _cloud->url()}}).toJson()}}});
        game->enter("red");
        showSlots();
        click(" Import Game");
        game->type("ABC");
        click("Import");
    }

    void TearDown() override { _gate.open(); }

    /// Lets the answer come, and waits for it.
    void answer() {
        _gate.open();
        game->waitForNetwork();
        game->step();
    }

    /// As the player left it: in the blue stage, with the souvenir.
    void expectSlotAsLeft() {
        EXPECT_EQ(core().getCurrentSlotIndex(), 1);
        EXPECT_EQ(theatre().getSavedStage(), "blue");
        EXPECT_EQ(flags().get("souvenir"), 7);
        // Without this, the checks above would also pass if the answer had never arrived.
        EXPECT_TRUE(game->hasLogged("The game 'ABC' came after the player had stopped waiting for it"));
    }

private:
    // Members are destroyed in reverse order, so _gate goes first, and its destructor frees a
    // handler that is still waiting. The server is optional because its reply can only be made
    // once a game is running.
    std::optional<LoopbackServer> _cloud;
    /// Opened, at the latest, before the server is stopped.
    Gate _gate;
};

TEST_F(LateAnswerTest, WhileItComesThePlayerWaitsOnTheLoadScreenAndTheGameRunsOn) {
    EXPECT_EQ(frontend().getCurrentPopupName(), "importingGame");
    EXPECT_TRUE(text("Fetching the game with that ID..."));
    const std::int64_t frames = core().getFrames();
    game->wait(1000);
    EXPECT_GE(core().getFrames(), frames + 55);
    EXPECT_TRUE(game->engine().display.isActivityIndicatorShown());
    flags().set("souvenir", 7);
    answer();
    EXPECT_FALSE(frontend().isOpen());
    EXPECT_FALSE(flags().get("souvenir")) << "the game was imported";
    EXPECT_EQ(game->stageName(), "red") << "the imported game, which was never played, starts at the first stage";
    EXPECT_FALSE(game->engine().display.isActivityIndicatorShown());
}

TEST_F(LateAnswerTest, OnceThePlayerHasCancelledAndPlayedOnItLeavesTheSlotAlone) {
    click("Cancel");
    EXPECT_FALSE(frontend().hasPopup());
    click("Back");
    game->wait(100);
    click("Resume Game");
    ASSERT_EQ(game->stageName(), "red");
    game->click(at("door"));
    game->waitForStage();
    ASSERT_EQ(game->stageName(), "blue");
    flags().set("souvenir", 7);
    core().save();

    answer();
    expectSlotAsLeft();
    EXPECT_EQ(game->stageName(), "blue");
    EXPECT_FALSE(frontend().isOpen());
    EXPECT_TRUE(text("Import Failed")) << "over the game";
    click("OK");
    EXPECT_FALSE(frontend().hasPopup());
    EXPECT_TRUE(core().hud->isVisible());
    game->crashAndRestart();
    expectSlotAsLeft();
}

TEST_F(LateAnswerTest, ResumingTheGameStopsTheWait) {
    game->pressKey("escape");
    EXPECT_FALSE(frontend().isOpen());
    EXPECT_FALSE(frontend().hasPopup()) << "the wait is not carried into the game";
    game->click(at("door"));
    game->waitForStage();
    flags().set("souvenir", 7);
    answer();
    expectSlotAsLeft();
    EXPECT_TRUE(text("Import Failed"));
}

TEST_F(LateAnswerTest, ItSparesTheSlotThatThePlayerWentOnTo) {
    flags().set("souvenir", 7);
    core().load(2, true);
    click("No");
    flags().set("souvenir", 8);
    answer();
    EXPECT_EQ(flags().get("souvenir"), 8);
    EXPECT_EQ(flags().get("souvenir", 1), 7);
    EXPECT_TRUE(text("Import Failed"));
}

TEST_F(LateAnswerTest, ItWaitsForThePopupBeforeItAndGivesWayToASecondTry) {
    flags().set("souvenir", 7);
    click("Cancel");
    click(" Import Game");
    // The failure of the first try arrives while the import popup is open again, so its notice is
    // put off until that popup has closed.
    answer();
    EXPECT_EQ(frontend().getCurrentPopupName(), "importGame") << "the field that the player is typing into stays";
    click("Cancel");
    game->wait(200);
    EXPECT_EQ(frontend().getCurrentPopupName(), "importFailed");
    click("OK");

    click(" Import Game");
    game->type("DEF");
    click("Import");
    game->waitForNetwork();
    game->wait(500);
    EXPECT_FALSE(frontend().hasPopup()) << "no notice of the first try";
    EXPECT_FALSE(frontend().isOpen());
    EXPECT_FALSE(flags().get("souvenir")) << "the second try was answered at once, and imported";
}

TEST_F(LoadGameTest, ThePictureMakesRoomForAKeyboardThatWouldCoverTheField) {
    // The phone lifts the whole picture by 130 while the field has the keyboard; the Android phone
    // leaves it at 0.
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
    // Nine digits and an é, which takes two bytes in UTF-8, make 11 bytes, one more than the ten
    // that fit. The é is dropped whole, as a cut after byte ten would leave half a character.
    game->type("123456789é");
    EXPECT_TRUE(text("123456789"));
    click("Cancel");
    EXPECT_FALSE(game->engine().input.keyboardFocus());
}

} // namespace
} // namespace test
