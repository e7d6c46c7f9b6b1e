/*
 * Checks the managers that surround the stages, from the splash and the chapter cards to the
 * window, language, fonts, overlay, screenshots and analytics. Nearly every test starts a whole
 * game with a few config files or settings of its own, then calls a manager through core() and
 * looks at what the player would get. Restarting the game shows what is kept from one run to the
 * next, and waiting lets cards and stage changes run their course.
 */
#include "app/Application.hpp"
#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/ovrisk/Ovrisk.hpp"
#include "mivra/managers/Analytics.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/managers/Window.hpp"
#include "mivra/props/Label.hpp"
#include "platform/base/Codec.hpp"
#include "platform/display/Text.hpp"
#include "platform/system/Plugin.hpp"
#include "platform/system/Window.hpp"
#include "tests/mivra/TheatreFixture.hpp"

namespace test {
namespace {

using namespace mivra;
using namespace testing;
using platform::Value;

using ManagersTest = TheatreFixture;

// A prologue and a single numbered chapter, without an epilogue.
constexpr const char* chapters =
    R"({"prologue": {"quote": "|Once.|", "author": "|Anon|"}, "chapters": [{"quote": "|Then.|", "author": ""}]})";

TEST_F(ManagersTest, TheSplashLeadsToTheMenuAndQuittingDuringItHarmsNoSave) {
    start({.showsSplash = true});
    const auto watchSplash = [&] {
        // Thirty seconds are a generous limit for the splash, which normally ends much sooner.
        return game->waitUntil([&] { return !game->application().splash().isActive(); }, 30'000);
    };
    ASSERT_TRUE(watchSplash());
    EXPECT_TRUE(core().frontend->isOpen());
    flags().set("kept", true);
    game->restart();
    // The second restart cuts off the splash that the first one has just begun. The flag must
    // still be there after that.
    game->restart();
    ASSERT_TRUE(watchSplash());
    EXPECT_TRUE(flags().get("kept"));
}

TEST_F(ManagersTest, ANewGameOpensWithThePrologueAndLaterChaptersAreNumbered) {
    start({.files = {{"game/config/chapters.cfg", chapters}}});
    // Looks the prop up again on every call, so it also works for the card of a later chapter.
    const auto title = [&] { return game->prop("title").as<props::Label>().getText(); };
    core().frontend->hidePopup();
    // Leaves the menu for a new game, which begins with the prologue's card.
    core().frontend->toggle();
    game->step(2);
    EXPECT_EQ(title(), "Prologue");
    EXPECT_TRUE(core().chapters->isCardShowing());
    EXPECT_FALSE(core().hud->isVisible());

    ASSERT_TRUE(game->waitUntil([&] { return game->stageName() == "red"; }));
    // The stage is entered while the card is still on its way out, so the rest is checked a little
    // later.
    game->wait(100);
    EXPECT_FALSE(core().chapters->isChanging() || core().chapters->isCardShowing() || core().camera->isDisabled());
    EXPECT_TRUE(core().hud->isVisible());

    core().chapters->next("blue");
    // The prologue is not counted, so the first chapter after it is number 1.
    EXPECT_EQ(title(), "Chapter 1");
    ASSERT_TRUE(game->waitUntil([&] { return game->stageName() == "blue"; }));
    core().chapters->next();
    EXPECT_EQ(game->stageName(), "blue") << "there is no epilogue";
}

TEST_F(ManagersTest, ACardThatTheMenuEndedStaysEnded) {
    start({.files = {{"game/config/chapters.cfg", chapters}}});
    core().frontend->toggle();
    game->step(2);
    // Goes back to the menu while the card is showing. The long wait that follows would let any
    // timer left over from the card fire, and it must neither enter a stage nor leave the camera
    // disabled.
    core().frontend->toggle();
    game->wait(10'000);
    EXPECT_EQ(game->stageName(), "");
    EXPECT_FALSE(core().camera->isDisabled());
}

TEST_F(ManagersTest, ThePlayersWindowModeOutlastsTheConfiguredOne) {
    start({.files = {{"game/config/window.cfg", R"({"mode": "normal"})"}}});
    core().window->setFullScreen();
    game->restart();
    EXPECT_TRUE(core().window->isFullScreen());
}

TEST_F(ManagersTest, TheWindowOpensWithinTheScreen) {
    // Screen, settings and expected window. The window keeps a 16:9 shape: 1024 wide gives 576
    // high. When the height is the limit, 705 * 16 / 9 gives 1253 and 1253 * 9 / 16 gives 704,
    // both rounded down. The last case asks for more than the screen has, in another shape, and is
    // brought down the same way.
    const std::tuple<platform::PixelSize, platform::Value::Map, platform::PixelSize> cases[] = {
        {{2560, 1440}, {}, {1280, 720}},
        {{1024, 600}, {}, {1024, 576}},
        {{1366, 705}, {}, {1253, 704}},
        {{1366, 768}, {{"windowWidth", 1920}, {"windowHeight", 1200}}, {1365, 767}},
    };
    for (const auto& [screen, settings, window] : cases) {
        platform::SystemInfo system;
        system.screenSize = screen;
        start({.system = system, .settings = settings});
        EXPECT_EQ(game->engine().window.requestedSize(), window) << screen.width << "x" << screen.height;
    }
}

TEST_F(ManagersTest, TextsAndPicturesAreMadeInTheCurrentLanguage) {
    // Translations are keyed by the MD5 of the text without its bars.
    start({.files = {
               {"game/config/language.cfg", R"({"supported": ["en", "fr"], "directory": "game/languages"})"},
               {"game/languages/fr.brondelLanguage", Value(Value::Map{{platform::md5("Open"), "Ouvrir"}}).toJson()}}});
    platform::Display& display = game->engine().display;
    platform::Files& files = game->engine().files;
    // Borrows a picture of another size as the French one, so the width tells which file was
    // loaded.
    files.write("mivra/assets/images/cursors/fr_look@4x.png", *files.read("game/images/zoomMask@2x.png"));
    // Makes a new object for each look, since the language is applied when a text or picture is
    // made.
    const auto text = [&] { return display.add<platform::Text>(platform::TextOptions{"|Open|"}).text(); };
    const auto width = [&] { return display.add<platform::Image>("mivra/assets/images/cursors/look.png").width(); };

    // An unsupported language leaves the text and the picture in English.
    core().language->set("xx");
    EXPECT_EQ(text(), "Open");
    EXPECT_EQ(width(), 16);
    core().language->set("fr");
    EXPECT_EQ(text(), "Ouvrir");
    EXPECT_EQ(width(), 40);
}

TEST_F(ManagersTest, EveryConfiguredFontIsShippedAndYieldsToTheDyslexiaFriendlyOne) {
    start({.settings = {{"accessibilityOpenDyslexicFontEnabled", true}}});
    const platform::Files& files = game->engine().files;
    const Value config = Value::parse(*files.read("game/config/fonts.cfg"));
    for (const auto& [name, file] : config.map())
        EXPECT_TRUE(files.exists(core().fonts->get(name, true))) << name;
    EXPECT_THAT(core().fonts->get("diary"), HasSubstr("Dyslexic"));
    EXPECT_TRUE(files.exists(core().fonts->get("diary")));
}

TEST_F(ManagersTest, AnOverlayTakesTheHudsPlaceAndAScreenshotLandsAmongTheDocuments) {
    start({.files = {{"game/config/overlay.cfg", R"({"enabled": true, "path": "game/images/zoomMask.png"})"}}})
        .enter("red");
    EXPECT_FALSE(core().hud->isVisible());
    // The stage itself is red, so green here has to come from the overlay's picture.
    EXPECT_GT(game->pixel(fromCentre({0, -60})).g, 0.9);
    core().takeScreenshot();
    EXPECT_THAT(game->engine().files.list(platform::Path::document("screenshots")), SizeIs(1));
}

TEST_F(ManagersTest, AnalyticsSpeaksOnlyWhenItIsEnabled) {
    struct Service final : platform::Plugin {
        Value property(std::string_view) const override { return {}; }
        Value call(std::string_view operation, const Value::List& arguments, Listener) override {
            if (operation == "logEvent")
                logged = arguments;
            // The same answer to every operation, which is where the user ID in the logged event
            // comes from.
            return "user7";
        }
        Value logged;
    };
    const auto service = std::make_shared<Service>();
    start({.attribution = service});
    core().analytics->logEvent("opened");
    EXPECT_FALSE(service->logged);
    // Hands over the same service again, so the check above also shows that it was untouched until
    // now.
    start({.files = {{"game/config/analytics.cfg", R"({"appsflyer": {"enabled": true}})"}}, .attribution = service});
    core().analytics->logEvent("opened");
    EXPECT_EQ(service->logged.toJson(), R"(["opened",{"userID":"user7"}])");
}

} // namespace
} // namespace test
