/*
 * Works the settings screen with mouse and keys, then checks the stored settings, the controls
 * that show them and the effects on sound and cursor. reach scrolls a control into view before it
 * gives its position, and press relies on that. One test restarts the game to tell a saved setting
 * from one held only in memory. The last two look at the data behind the rows: the shipped list
 * against the defaults, and the stepping rules of sliders.
 */
#include "mivra/frontend/elements/CheckBox.hpp"
#include "mivra/frontend/elements/ScrollView.hpp"
#include "mivra/frontend/elements/Slider.hpp"
#include "mivra/frontend/screens/SettingRows.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/files/Files.hpp"
#include "tests/mivra/frontend/MenuFixture.hpp"

#include <set>

namespace test {
namespace {

using namespace mivra;

class SettingsScreenTest : public MenuFixture {
protected:
    /// Scrolls to a control, and gives the middle of its box or its right arrow.
    Point reach(std::string_view key) {
        menu::Element& control = *widgets<menu::Element>(key).at(0);
        // scrollBy gets the distance from the control to the middle of the window: with the middle
        // at y 160, a control at y 250 asks for -90. The position is asked for again afterwards,
        // because the scroll has moved it.
        widgets<menu::ScrollView>().at(0)->scrollBy(fromCentre({}).y - control.localToContent({}).y);
        return control.localToContent({});
    }
    void press(std::string_view key) { game->click(reach(key)); }
    bool isChecked(std::string_view key, std::size_t which = 0) {
        return widgets<menu::CheckBox>(key).at(which)->isChecked();
    }
};

TEST_F(SettingsScreenTest, ChangesSurviveEveryWayOut) {
    const std::function<void()> waysOut[] = {[&] { click("Back"); }, [&] { game->pressKey("q"); },
                                             [&] { game->pressKey("escape"); }, [&] { game->engine().shutDown(); }};
    for (const auto& leave : waysOut) {
        open("settings");
        press("tutorialEnabled");
        press("audioMusicVolume");
        leave();
        game->wait(200);
        game->crashAndRestart();
        EXPECT_FALSE(setting("tutorialEnabled"));
        EXPECT_EQ(setting("audioMusicVolume"), 0.65);
    }
}

TEST_F(SettingsScreenTest, TheListPassesBesideTheVersionLabelAndTheButtons) {
    for (const platform::PixelSize size : {platform::PixelSize{1280, 720}, {2560, 1440}, {1024, 768}, {800, 600}}) {
        for (const bool isDyslexic : {false, true}) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << (isDyslexic ? ", dyslexic" : ""));
            open("settings", {.windowSize = size, .settings = {{"accessibilityOpenDyslexicFontEnabled", isDyslexic}}});
            // The order matters: Show Advanced is clicked in the second round and not undone, so
            // the plain list has to be measured first.
            for (const bool isAdvanced : {false, true}) {
                if (isAdvanced)
                    click("Show Advanced");
                const platform::Bounds list = widgets<menu::ScrollView>().at(0)->contentBounds();
                const menu::Element& version = *frontend().getCurrentScreen()->getVersionLabel();
                EXPECT_LT(list.xMax, version.contentBounds().xMin);
                for (const menu::Element* element : widgets<menu::Element>()) {
                    // Only direct children of the screen count, which leaves out the rows inside
                    // the list. From left to right come the buttons, the list and the version
                    // label.
                    if (element->parent() == frontend().getCurrentScreen() && element != &version &&
                        !dynamic_cast<const menu::ScrollView*>(element)) {
                        EXPECT_LT(element->contentBounds().xMax, list.xMin) << element->getID();
                    }
                }
            }
        }
    }
}

TEST_F(SettingsScreenTest, ASliderLetGoOutsideStopsFollowingThePointer) {
    open("settings");
    // reach gives the right arrow; 61 to its left is the middle of the track, where the volume is
    // 0.5.
    const Point middle = reach("audioMasterVolume") - Point{61, 0};
    game->moveMouse(middle);
    game->mouseDown();
    EXPECT_FLOAT_EQ(game->Brondel().Audio.getVolume(), 0.5f);
    EXPECT_TRUE(frontend().isVolumeBeingAdjusted());

    game->moveMouse(middle - Point{200, 0});
    game->mouseUp();
    // This point is on the slider again. With the button up it must not change the value, nor may
    // the move out with the button down, so 0.5 stays.
    game->moveMouse(middle + Point{30, 0});
    EXPECT_EQ(setting("audioMasterVolume"), 0.5);
    EXPECT_FALSE(frontend().isVolumeBeingAdjusted());
}

TEST_F(SettingsScreenTest, AVolumeSetWhileMutedWaitsForTheSound) {
    open("settings", {.settings = {{"audioMasterVolume", 0.5}}});
    press("audioMuted");
    press("audioMasterVolume");
    EXPECT_EQ(game->Brondel().Audio.getVolume(), 0);
    // One step took the setting from 0.5 to 0.55 while the sound stayed at 0; unmuting applies it.
    press("audioMuted");
    EXPECT_FLOAT_EQ(game->Brondel().Audio.getVolume(), 0.55f);
}

TEST_F(SettingsScreenTest, SettingsThatDependOnEachOtherStayConsistent) {
    open("settings");
    click("Show Advanced");
    press("graphicsGrayscaleModeEnabled");
    press("graphicsSepiaModeEnabled");
    EXPECT_TRUE(setting("graphicsSepiaModeEnabled"));
    EXPECT_FALSE(setting("graphicsGrayscaleModeEnabled"));
    EXPECT_FALSE(isChecked("graphicsGrayscaleModeEnabled"));

    press("cursorIdleTime");
    EXPECT_FALSE(game->Brondel().Cursor.isIdleTimerEnabled());
    press("cursorHideWhenIdle");
    EXPECT_TRUE(game->Brondel().Cursor.isIdleTimerEnabled());

    click("Default");
    click("Yes");
    EXPECT_FALSE(isChecked("graphicsSepiaModeEnabled"));
    EXPECT_FALSE(game->Brondel().Cursor.isIdleTimerEnabled());
}

TEST_F(SettingsScreenTest, TwoRowsOfTheScreenFlashesAgree) {
    open("settings", {.files = {{"game/config/settings.cfg", R"({"settings": [{"category": "|graphics|",
        "name": "|SCREEN FLASHES|", "id": "graphicsScreenFlashesEnabled", "control": "checkBox", "index": 2}]})"}}});
    press("graphicsScreenFlashesEnabled");
    EXPECT_FALSE(isChecked("graphicsScreenFlashesEnabled", 1));
}

TEST_F(SettingsScreenTest, KeysAloneReachEveryRowAndKeepItInView) {
    open("settings");
    game->moveMouse(reach("audioMuted"));
    for (const menu::Element* control : frontend().getCurrentScreen()->getSelectableElements()) {
        // Down is pressed once for each control that is not a button, so a button has to be passed
        // over without a key press.
        if (control->kind() == menu::Element::Kind::Button)
            continue;
        const Point cursor = game->Brondel().Cursor.getPosition();
        ASSERT_TRUE(control->contentBounds().contains(cursor)) << control->getID();
        // A copy, because setting returns a reference and the key press changes what is stored.
        const Value before = setting(control->getID());
        if (control->getID() == "mouseInvertY") {
            game->pressKey("space");
            EXPECT_NE(setting(control->getID()), before);
        }
        game->pressKey("down");
    }
}

TEST_F(SettingsScreenTest, EveryShippedRowNamesASettingAndOffersItsDefault) {
    start();
    const Value config = game->Brondel().Utilities.decodeJsonFile("game/config/settings.cfg");
    const std::string defaults = game->engine().files.read("settings.ini").value();
    std::set<std::string> listed;
    for (const menu::SettingRow& row : menu::loadSettingRows(game->context(), config)) {
        SCOPED_TRACE(row.id);
        EXPECT_TRUE(listed.insert(row.id).second) << "listed twice";
        EXPECT_THAT(defaults, testing::HasSubstr(row.id + ":"));
        if (row.control != menu::SettingRow::Control::Slider)
            continue;
        // A default that clamp would change lies outside its slider's range. A range that lists
        // its values must also contain the default.
        EXPECT_EQ(row.range.clamp(setting(row.id)), setting(row.id));
        EXPECT_TRUE(row.range.isNumeric() || row.range.find(setting(row.id)));
    }
}

TEST(SliderRange, StepsStopAtTheEndsExceptAmongColours) {
    const char* sizes = R"({"values": [1024, {"value": 1280, "display": "|Auto|"}, 1600]})";
    const char* colours = R"({"values": [[1, 0, 0], [0, 1, 0], [0, 0, 1]], "colours": true})";
    // A null range ends at 1 and steps by 0.05. In a list, the step goes to the neighbour and
    // stops at the end, and the unlisted 7 leads to 1024. Colours go round, so one step back from
    // the first gives the last.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"null", "0.1", 1, "0.15"},        {"null", "1", 1, "1"},    {sizes, "1024", 1, "1280"},
        {sizes, "1600", 1, "1600"},        {sizes, "7", -1, "1024"}, {colours, "[1,0,0]", -1, "[0,0,1]"},
        {colours, "[0,0,1]", 1, "[1,0,0]"}};
    for (const auto& [range, value, direction, expected] : cases)
        EXPECT_EQ(menu::SliderRange::parse(Value::parse(range)).step(Value::parse(value), direction).toJson(),
                  expected);

    // next goes round even where step stops.
    EXPECT_EQ(menu::SliderRange::parse(Value::parse(sizes)).next(1600), 1024);
    // 0.3 of the way from 1 to 40 is 1 + 0.3 * 39 = 12.7, which goes to the nearest whole step,
    // 13.
    EXPECT_EQ((menu::SliderRange{.min = 1, .max = 40, .increment = 1}.atFraction(0.3f)), 13);
}

} // namespace
} // namespace test
