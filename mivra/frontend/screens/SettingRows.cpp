/*
 * Gathers the rows of the settings screen: first a fixed set, then those the config lists, and
 * finally a pass that removes what should not be seen on this device or build. Config rows go
 * through parseRow, and their slider ranges through parseRange, which can fill in window sizes to
 * suit the display. Built-in and configured rows obey the same hiding rules.
 */
#include "mivra/frontend/screens/SettingRows.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/managers/Build.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>
#include <set>

namespace mivra::menu {

namespace {

using enum SettingRow::Control;

std::vector<SettingRow> builtInRows() {
    const auto hintRow = [](const char* name, const char* id) {
        return SettingRow{.name = name, .category = "|hints|", .id = id, .control = CheckBox, .isAdvanced = true};
    };
    // Hidden on mobile and desktop alike, the stick rows are left for the console.
    const auto stickRow = [](const char* name, const char* id) {
        SettingRow row{name, "|input|", id, Slider, {.min = 1, .max = 40, .increment = 1}};
        row.hideOnMobile = row.hideOnDesktop = true;
        return row;
    };
    // The fields are given by position, in the order name, category, id, control, range, value,
    // index. The screen flashes row passes two empty braces to reach its index of 1.
    return {
        {"|MUTED|", "|audio|", "audioMuted", CheckBox},
        {"|MASTER VOLUME|", "|audio|", "audioMasterVolume", Slider},
        {"|SFX VOLUME|", "|audio|", "audioSfxVolume", Slider},
        {"|MUSIC VOLUME|", "|audio|", "audioMusicVolume", Slider},
        {"|VOICE VOLUME|", "|audio|", "audioVoiceVolume", Slider},
        {"|BACKGROUND VOLUME|", "|audio|", "audioBackgroundVolume", Slider},
        {"|LEFT HANDED OPERATION|", "|accessibility|", "accessibilityLeftHanded", CheckBox},
        {"|ONE HANDED OPERATION|", "|accessibility|", "accessibilityOneHandedOperation", CheckBox},
        {"|OPEN DYSLEXIC FONT*|", "|accessibility|", "accessibilityOpenDyslexicFontEnabled", CheckBox},
        {"|GRAYSCALE MODE|", "|accessibility|", "graphicsGrayscaleModeEnabled", CheckBox},
        {"|SCREEN FLASHES|", "|accessibility|", "graphicsScreenFlashesEnabled", CheckBox, {}, {}, 1},
        hintRow("|HIDE COMPLETED STEPS|", "hintsHideCompletedSteps"),
        hintRow("|HIDE BUTTON IN HUD|", "hintsHideButtonInHud"),
        stickRow("|PRIMARY STICK SENSITIVITY|", "inputPrimaryJoystickSensitivity"),
        stickRow("|SECONDARY STICK SENSITIVITY|", "inputSecondaryJoystickSensitivity"),
    };
}

// The set keeps the sizes sorted and free of duplicates. A detected 1920 only relabels the entry
// that is there already, while 1366 is inserted between 1280 and 1600 with the label.
std::vector<SliderRange::Entry> windowSizes(std::set<int> sizes, int detected) {
    sizes.insert(detected);
    std::vector<SliderRange::Entry> entries;
    for (const int size : sizes) {
        entries.push_back({size});
        if (size == detected)
            entries.back().display = "|Auto Detected - |" + std::to_string(size);
    }
    return entries;
}

SliderRange parseRange(const Value& range, platform::PixelSize display) {
    SliderRange parsed = SliderRange::parse(range);
    // The longer side counts as the width, so a display of 1080 by 1920 pixels still offers 1920
    // for widths and 1080 for heights. The two names refer into the display parameter, which lives
    // until the function returns.
    const auto [shortSide, longSide] = std::minmax(display.width, display.height);
    // The generated sizes replace any entries parsed from the config; other ranges stay as parsed.
    if (range["values"] == "windowWidths")
        parsed.entries = windowSizes({1024, 1280, 1600, 1920, 2560, 3440, 3840}, longSide);
    else if (range["values"] == "windowHeights")
        parsed.entries = windowSizes({768, 900, 1024, 1080, 1200, 1440, 2160}, shortSide);
    return parsed;
}

SettingRow parseRow(const Value& row, platform::PixelSize display) {
    const std::string control = row["control"].text();
    // A control name other than "checkBox" or "slider" gives a row without a control rather than
    // an error.
    return {.name = row["name"].text(),
            .category = row["category"].text(),
            .id = row["id"].text(),
            .control = control == "checkBox" ? CheckBox : (control == "slider" ? Slider : None),
            .range = parseRange(row["range"], display),
            .value = row["value"],
            .index = row["index"] ? std::optional(row["index"].integer()) : std::nullopt,
            .isAdvanced = row["advanced"].boolean(),
            .hideOnMobile = row["hideOnMobile"].boolean(),
            .hideOnDesktop = row["hideOnDesktop"].boolean(),
            .hideOnConsole = row["hideOnConsole"].boolean(),
            .hideOnReleaseBuild = row["hideOnReleaseBuild"].boolean()};
}

bool isHidden(const Context& context, const SettingRow& row) {
    const brondel::Device& device = context.Brondel.Device;
    // The simulator keeps these rows even in a release build, though the device rules below can
    // still hide them.
    if (row.hideOnReleaseBuild && context.mivra.build->isRelease() && !device.isSimulator())
        return true;
    if (device.isMobile())
        return row.hideOnMobile;
    // The console is asked about before the desktop, so its own flag alone decides there. A device
    // that is none of the three kinds hides nothing at this point.
    return device.isNintendoSwitch() ? row.hideOnConsole : device.isDesktop() && row.hideOnDesktop;
}

} // namespace

std::vector<SettingRow> loadSettingRows(const Context& context, const Value& config) {
    std::vector<SettingRow> rows = builtInRows();
    for (const Value& row : config["settings"].list())
        rows.push_back(parseRow(row, context.engine.display.pixelSize()));
    // Filtering waits until both sources are in one list, which otherwise keeps its order:
    // built-in rows, then config rows as written.
    std::erase_if(rows, [&](const SettingRow& row) { return isHidden(context, row); });
    return rows;
}

} // namespace mivra::menu
