/*
 * Runs the menu and its popups as a player would, clicking buttons by their text, and checks what
 * happens to the stage, the slot and the settings behind them. Many checks are about input staying
 * with whatever is on top: a click on a button must not reach the stage or screen below. Others
 * follow timed or delayed work, so the tests step or wait before they look. The fixture's open
 * starts a game on a given screen, while start goes on without naming one.
 */
#include "mivra/frontend/Popup.hpp"
#include "mivra/frontend/elements/ScrollView.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/messages/Messages.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/Window.hpp"
#include "tests/mivra/frontend/MenuFixture.hpp"

namespace test {
namespace {

using namespace mivra;
using platform::Path;
using testing::ElementsAre;

using FrontendTest = MenuFixture;

TEST_F(FrontendTest, TheMenuReplacesTheStageAndGivesItBack) {
    open("mainMenu");
    EXPECT_FALSE(text("Resume Game"));
    click("New Game");
    EXPECT_EQ(game->stageName(), "red");
    game->enter("blue");

    game->pressKey("escape");
    // The stage is really gone while the menu is open, not just covered, so its name is empty.
    EXPECT_EQ(game->stageName(), "");
    EXPECT_FALSE(core().hud->isVisible());
    EXPECT_FALSE(text("New Game"));
    click("Resume Game");
    EXPECT_EQ(game->stageName(), "blue");
    EXPECT_TRUE(core().hud->isVisible());
}

TEST_F(FrontendTest, AClickOnResumeIsTheMenusAloneAndNotTheStagesBeneathIt) {
    open("mainMenu");
    click("New Game");
    // A stage that is a prop wherever it is pressed, so that it lies under the menu's button too.
    game->enter("curtain");
    game->pressKey("escape");
    // What the stage's scripts are told of a touch, as well as its presses and releases.
    hooks.action = [this](mivra::StageScript& script, const std::string& hook) {
        // Touches are added to the record by hand, so that the check below catches a stage that is
        // merely told of the click and does not act on it.
        if (hook == "stageTouch" || hook == "propTouch")
            hooks.heard.push_back(script.stage->getName() + ":" + hook);
    };
    hooks.take();
    click("Resume Game");
    // Leaves time for a late release to arrive on the stage that has just come back.
    game->wait(500);
    // Has to hold first: with no stage there, hearing nothing would prove nothing.
    ASSERT_EQ(game->stageName(), "curtain");
    const auto touched =
        testing::AnyOf(testing::HasSubstr("press"), testing::HasSubstr("release"), testing::HasSubstr("Touch"));
    EXPECT_THAT(hooks.take(), testing::Not(testing::Contains(touched)));
    EXPECT_FALSE(core().messages->currentlyHasMessage());

    // The next click is the stage's again.
    game->click(fromCentre({0, 0}));
    game->wait(100);
    EXPECT_THAT(hooks.take(), testing::Contains("curtain:release curtain"));
}

TEST_F(FrontendTest, AnUnknownScreenStillRebuildsTheBackgroundOfAnOpenMenu) {
    open("mainMenu");
    // Collects handles to the objects two levels below the display's root. A handle turns false
    // when its object is gone, so comparing before and after shows whether the layers were
    // rebuilt.
    const auto shownBehind = [&] {
        std::vector<Handle<platform::DisplayObject>> shown;
        for (platform::DisplayObject* layer : game->engine().display.root().children())
            if (const platform::Group* group = layer->asGroup())
                for (platform::DisplayObject* object : group->children())
                    shown.emplace_back(object);
        return shown;
    };
    const auto allLive = [](const auto& objects) {
        return std::ranges::all_of(objects, [](auto& each) { return bool(each); });
    };
    const auto before = shownBehind();
    frontend().showScreen("mainMenu");
    game->step();
    // Shows with a known screen that a rebuild can be seen this way; otherwise the check on the
    // unknown screen would mean little.
    ASSERT_FALSE(allLive(before));

    const auto kept = shownBehind();
    frontend().showScreen("noSuchScreen");
    game->step();
    EXPECT_FALSE(allLive(kept));
    // The unknown screen rebuilds what lies behind, but the main menu stays usable.
    EXPECT_TRUE(text("New Game"));
}

TEST_F(FrontendTest, StepsThroughTheButtonsStartAgainWhenAPopupIsShownAgain) {
    open("mainMenu");
    // Moves on by one button and tells where that put the cursor, which stands for the button
    // chosen.
    const auto next = [&] {
        core().input->jumpToNextPointOfInterest();
        return game->Brondel().Cursor.getPosition();
    };
    frontend().showPopup("selectLoopLength");
    game->step();
    const Point first = next();
    EXPECT_NE(next(), first);
    frontend().showPopup("selectLoopLength");
    game->step();
    EXPECT_EQ(next(), first);
}

TEST_F(FrontendTest, ASlotKeepsExactlyItsLatestThumbnail) {
    start().enter("blue");
    // Closes the menu if it is open, opens it again and returns the thumbnail the slot then has.
    // It needs one to exist, as value() throws without it.
    const auto reopen = [&] {
        if (frontend().isOpen())
            frontend().toggle();
        frontend().toggle();
        return Path::document(core().getSlotImage(1).value());
    };
    const Path first = reopen();
    // No time has passed between the two openings, so the name is the same and the file must not
    // be removed as an old one.
    ASSERT_EQ(reopen(), first);
    EXPECT_TRUE(game->engine().files.exists(first));

    // Time has to pass for the next thumbnail to get a new name. Only then can the test see that
    // the earlier file is deleted.
    game->wait(1000);
    const Path second = reopen();
    EXPECT_FALSE(game->engine().files.exists(first));

    game->wait(1000);
    // When the new picture cannot be written, the slot must go on naming the previous one, and
    // that file must still be there.
    game->engine().files.shouldFail = [](const Path& path, auto) { return path.name.ends_with(".jpg"); };
    EXPECT_EQ(reopen(), second);
    EXPECT_TRUE(game->engine().files.exists(second));
}

TEST_F(FrontendTest, FullScreenIsOfferedOnceForEachSlot) {
    start();
    click("No");
    game->restart();
    EXPECT_FALSE(frontend().hasPopup());

    // The answer is remembered by slot, so slot 2 asks again. Yes requests an exit, and the window
    // is full screen in the run after it.
    core().load(2);
    game->step();
    click("Yes");
    EXPECT_TRUE(game->engine().isExitRequested());
    game->restart();
    EXPECT_TRUE(game->engine().window.isFullscreen());
}

TEST_F(FrontendTest, TheSimulatorsTerminalOpensOverTheMenu) {
    open("mainMenu", {.system = device::simulator()});
    const Point underTerminal{game->engine().display.contentCentre().x, 5};
    // The colour before the terminal opens. A different one afterwards shows that it is drawn over
    // the menu and not just marked as visible.
    const platform::Colour menu = game->pixel(underTerminal);
    game->pressKey("tab");
    game->wait(500);
    ASSERT_TRUE(game->Brondel().Terminal.isVisible());
    EXPECT_NE(game->pixel(underTerminal), menu);
}

TEST_F(FrontendTest, ResettingAsksFirstAndShieldsTheMenuMeanwhile) {
    start().enter("blue");
    game->pressKey("escape");
    click("Reset Game");
    // This button belongs to the menu under the popup. The click must do nothing, and the popup
    // must still be waiting.
    click("Exit");
    EXPECT_EQ(frontend().getCurrentPopupName(), "resetGame");
    click("No");
    EXPECT_EQ(theatre().getSavedStage(), "blue");

    click("Reset Game");
    click("Yes");
    game->wait(500);
    EXPECT_FALSE(frontend().isOpen());
    EXPECT_EQ(game->stageName(), "red");
}

TEST_F(FrontendTest, APopupOverTheGameAnswersItsCallerAndHidesTheClickFromTheStage) {
    start().enter("red");
    std::vector<int> answers;
    for (const auto& [popup, button] : {std::pair{"deletePhoto", "Yes"},
                                        {"hitPhotoLimit", "Ok"},
                                        {"enableTutorial", "No"},
                                        {"selectLoopLength", "Unlimited"}}) {
        frontend().showPopup(popup, [&](const PopupChoice& choice) { answers.push_back(choice.index); });
        game->step(2);
        hooks.take();
        // The box lies under the popup and would record hooks if the click got through.
        game->click(at("box"));
        EXPECT_THAT(hooks.take(), testing::IsEmpty()) << popup;
        click(button);
        EXPECT_FALSE(frontend().hasPopup()) << popup;
    }
    // The callback gets the number of the button, counted from one: No is 1 and Yes is 2. Some
    // choices also change a setting, as the next two checks show.
    EXPECT_THAT(answers, ElementsAre(2, 1, 1, 4));
    EXPECT_FALSE(setting("tutorialEnabled"));
    EXPECT_EQ(setting("looperLength"), -121404);
}

TEST_F(FrontendTest, ABannerIsNotCutShortByTheOneBeforeIt) {
    start().enter("red");
    const Value castle = Value::Map{{"location", "castle"}};
    frontend().showPopup("newLocation", {}, castle);
    game->wait(3000);
    frontend().showPopup("newLocation", {}, castle);
    game->moveMouse({100, 100});
    EXPECT_FALSE(game->Brondel().Cursor.isVisible());
    // By now 7,800 milliseconds have passed since the first banner and 4,800 since the second. A
    // banner is gone after 5,500 at the latest, so a timer left over from the first would already
    // have taken the second away.
    game->wait(4800);
    ASSERT_TRUE(frontend().hasPopup());
    EXPECT_EQ(frontend().getCurrentPopup()->alpha, 1);
    EXPECT_TRUE(core().hud->isVisible());

    game->wait(700);
    EXPECT_FALSE(frontend().hasPopup());
    EXPECT_TRUE(game->Brondel().Cursor.isEnabled());
}

TEST_F(FrontendTest, TheChoicesSuitTheDevice) {
    // Opens the main menu on a device and tells whether it offers Controls and whether it offers
    // Exit, in that order.
    const auto extrasOn = [&](platform::SystemInfo system) {
        open("mainMenu", {.system = std::move(system)});
        return std::pair{text("Controls") != nullptr, text("Exit") != nullptr};
    };
    EXPECT_EQ(extrasOn(device::console()), std::pair(true, false));
    EXPECT_EQ(extrasOn(device::macOS()), std::pair(false, false));
    EXPECT_EQ(extrasOn(device::androidPhone()), std::pair(false, true));
    game->tap(centreOf("Credits"));
    EXPECT_EQ(frontend().getCurrentScreenName(), "credits");
}

TEST_F(FrontendTest, OnlyLinksWithAnAddressAreShown) {
    open("mainMenu",
         {.files = {{"game/config/frontend.cfg", R"({"links": {"web": "https://example.org/", "discord": ""},
        "fonts": {"social": {"size": {"linux": 10, "default": 99}}, "button": {"size": 12}}})"}}});
    EXPECT_FALSE(text("Discord"));
    click("Website");
    game->step();
    EXPECT_EQ(game->engine().window.lastOpenedUrl(), "https://example.org/");
    // The size given for the platform comes before the default of 99.
    EXPECT_EQ(text("Website")->fontSize(), 10);
}

TEST_F(FrontendTest, WheelDownShowsWhatIsBelowInEveryList) {
    for (const char* screen : {"credits", "settings"}) {
        open(screen);
        const menu::ScrollView& list = *widgets<menu::ScrollView>().at(0);
        // Turns the wheel by one notch, waits for the list to come to rest and returns how far it
        // went. A negative result means that the list moved up and shows what is below.
        const auto distanceFor = [&](float notch) {
            const float before = list.y;
            game->scroll({0, notch});
            game->wait(1000);
            return list.y - before;
        };
        EXPECT_LT(distanceFor(-1), -30) << screen;
        // Must follow the turn downwards, since a list at its top has nowhere to go back to.
        EXPECT_GT(distanceFor(1), 30) << screen;

        game->pressKey("q");
        game->wait(150);
        EXPECT_EQ(frontend().getCurrentScreenName(), "mainMenu");
    }
}

TEST_F(FrontendTest, EveryButtonFitsTheSmallestScreenWithoutOverlap) {
    for (const bool isDyslexic : {false, true}) {
        open("mainMenu",
             {.windowSize = {480, 320}, .settings = {{"accessibilityOpenDyslexicFontEnabled", isDyslexic}}});
        const Bounds screen = game->engine().display.screenBounds();
        for (const char* name : {"mainMenu", "loadGame", "settings", "credits"}) {
            frontend().showScreen(name);
            const auto elements = frontend().getCurrentScreen()->getSelectableElements();
            for (const menu::Element* element : elements) {
                SCOPED_TRACE(element->getID());
                const Bounds box = element->contentBounds();
                EXPECT_TRUE(box.xMin >= screen.xMin && box.xMax <= screen.xMax);
                // Only buttons must end above the lower edge; other elements may reach below it,
                // though none may stick out at the sides.
                EXPECT_TRUE(element->kind() != menu::Element::Kind::Button || box.yMax <= screen.yMax);
                // Two elements count as overlapping when the centre of one lies inside the other,
                // so edges that merely touch are allowed.
                for (const menu::Element* other : elements)
                    EXPECT_TRUE(other == element || !other->contentBounds().contains(box.centre()));
            }
        }
    }
}

} // namespace
} // namespace test
