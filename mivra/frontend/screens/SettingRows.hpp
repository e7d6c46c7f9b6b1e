#pragma once

#include "mivra/frontend/elements/SliderRange.hpp"

namespace mivra::menu {

/// One line of the settings screen.
struct SettingRow {
    enum class Control { None, CheckBox, Slider };

    /// Both are marked texts. A name that ends in "*" needs the game to be started again.
    std::string name;
    std::string category;
    /// The setting's key.
    std::string id;
    Control control = Control::None;
    SliderRange range = {};
    /// For a setting that has no value.
    Value value = {};
    std::optional<int> index = {};
    bool isAdvanced = false;
    bool hideOnMobile = false;
    bool hideOnDesktop = false;
    bool hideOnConsole = false;
    bool hideOnReleaseBuild = false;
};

/// The built-in rows and then those of "settings.cfg", without the ones that this device or build hides. A range
/// whose `values` is "windowWidths" or "windowHeights" offers the usual sizes of a window.
std::vector<SettingRow> loadSettingRows(const Context& context, const Value& config);

} // namespace mivra::menu
