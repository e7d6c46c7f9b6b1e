#pragma once

#include "mivra/frontend/screens/Page.hpp"
#include "mivra/frontend/screens/SettingRows.hpp"

namespace mivra::menu {

class ScrollView;

/// A scrolling list of the player's settings. A change takes effect at once, and is written when the screen is left,
/// by whichever way.
class SettingsScreen final : public Page {
public:
    SettingsScreen(platform::Display& display, const Context& context, Value config)
        : Page(display, context, "settings", "|Settings|"), _config(std::move(config)) {}

    /// Makes the list anew from the settings in force.
    void refresh();
    void toggleAdvancedSettings();
    bool isAdvancedShowing() const { return _isAdvancedShowing; }
    /// Changes a setting between two announcements.
    void set(const std::string& key, const Value& value, bool dontSave);

private:
    void build() override;
    void onShow(const Value& params) override;
    void onHide() override;
    void onDestroy() override;

    const char* advancedCaption() const { return _isAdvancedShowing ? "|Hide Advanced|" : "|Show Advanced|"; }
    void addRule(float from, float to, float ruleY);
    void keepClearOfVersionLabel();
    Element& addControl(const SettingRow& row);
    void onCheckBox(const WidgetEvent& event);
    void onSlider(const WidgetEvent& event);
    void setCheckBoxes(std::string_view key, bool isChecked);
    void keepInView(const std::string& poiID);

    Value _config;
    std::vector<SettingRow> _rows;
    bool _isAdvancedShowing = false;
    Owned<ScrollView> _list;
    Handle<Button> _toggleAdvanced;
    std::vector<Subscription> _subscriptions;
};

} // namespace mivra::menu
