/*
 * Turns a list of setting rows into labels and controls, and carries what the player does with
 * them into the stored settings. The rows are loaded once when the screen is built; refresh() then
 * makes the visible list from them, and runs again on each show and each time the advanced rows
 * are toggled. Check boxes and sliders report back through their listeners, which store the value
 * without saving it and then apply it. Saving waits until the screen hides or the system suspends
 * the game. The event subscriptions live in one vector, filled on show and emptied on hide or
 * destruction.
 */
#include "mivra/frontend/screens/SettingsScreen.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/elements/Button.hpp"
#include "mivra/frontend/elements/CheckBox.hpp"
#include "mivra/frontend/elements/ScrollView.hpp"
#include "mivra/frontend/elements/Slider.hpp"
#include "mivra/frontend/screens/SettingEffects.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Language.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra::menu {

namespace {

// The width of the label column, which also decides where the controls stand. See refresh() for
// the choice between the two.
constexpr float wideLabel = 200;
constexpr float narrowLabel = 150;
constexpr float controlInset = 50;
constexpr float controlSize = 15;
constexpr float rowHeight = 23;
// Added above each category heading except the first.
constexpr float categoryGap = 14;
constexpr float dyslexicFactor = 0.65f;
/// A control that is reached by keys is kept this far inside the screen.
constexpr float viewMargin = 45;
/// Between the list and what stands beside it.
constexpr float sideGap = 8;

} // namespace

void SettingsScreen::build() {
    Page::build();
    // The rows stay the same for the life of the screen. refresh() reads the values again but not
    // the rows, so it must not run before this.
    _rows = loadSettingRows(*this, _config);

    auto& note = newElement<Label>({.text = "|* requires game reload.|", .font = style().font("screenTitle") * 0.35f});
    note.placeTopLeft({left(), title().bottom()});

    const Font font = style().font("button");
    // The caption follows _isAdvancedShowing, so the button shows what a press would do and not
    // the present state.
    _toggleAdvanced = newElement<Button>(
        Button::leftAligned("toggleAdvanced", advancedCaption(), font * 0.75f, [this] { toggleAdvancedSettings(); }));
    _toggleAdvanced->placeLeft(left(), note.bottom() + 20);

    newElement<Button>(Button::leftAligned("reset", "|Default|", font, [this] {
        mivra.frontend->showPopup("resetSettings");
    })).placeLeft(backButton().right() + 10, backButton().y);
}

// The list is made anew on each show, so that it takes in settings that changed while the screen
// was away.
void SettingsScreen::onShow(const Value&) {
    refresh();
    // A forced jump is one that keepInView() sent itself. Answering it would send another, without
    // end.
    _subscriptions.push_back(engine.events.on<Event>([this](const Event& event) {
        if (event.is(Event::Type::Input, Event::Phase::PoiJump) && !event.wasForced)
            keepInView(event.id);
    }));
    // The controls store their changes with dontSave set. A suspended game may be ended by the
    // system before onHide() runs, so the changes are written here too.
    _subscriptions.push_back(engine.events.on<platform::SystemEvent>([this](platform::SystemEvent event) {
        if (event == platform::SystemEvent::Suspend)
            Brondel.Settings.save();
    }));
}

// The listeners go here, so that the next onShow() does not add a second set beside them.
void SettingsScreen::onHide() {
    Page::onHide();
    _subscriptions.clear();
    Brondel.Settings.save();
    mivra.hud->reload();
}

// The listeners capture this, so they are dropped first, also where the screen is destroyed
// without having been hidden.
void SettingsScreen::onDestroy() {
    _subscriptions.clear();
    Page::onDestroy();
}

// The flag has to turn before the caption is asked for, since advancedCaption() reads it.
void SettingsScreen::toggleAdvancedSettings() {
    _isAdvancedShowing = !_isAdvancedShowing;
    _toggleAdvanced->setText(mivra.language->translate(advancedCaption()));
    // The two captions can differ in width, so the button is set by its left edge again; its
    // height on the screen is kept.
    _toggleAdvanced->placeLeft(left(), _toggleAdvanced->y);
    refresh();
}

// A new list takes the place of the one that _list held, with new labels and controls in it.
// Pointers to the old controls must not be kept across a call.
void SettingsScreen::refresh() {
    applyVolumes(*this);
    _list = newElement<ScrollView>();
    _list->x = engine.display.contentCentre().x;

    const Font font = style().font("setting", dyslexicFactor);
    // Narrow labels are for small screens. With the centre at x = 240, 0.75 * 240 = 180 is below
    // 200 and the labels are 150 wide; with it at 280 the product is 210 and they are 200 wide.
    const float labelWidth = 0.75f * _list->x < wideLabel ? narrowLabel : wideLabel;
    const auto addToList = [this](Element& element, Point position) {
        element.setPosition(position);
        _list->addRow(element);
    };

    // The top category's heading stands at 0 and its rows at 23 and 46. After two rows rowY is 69,
    // so the next heading stands at 69 + 14 = 83 and its first row at 106.
    float rowY = 0;
    // The last row that was shown, not the last one looked at. A category whose rows are all
    // skipped as advanced therefore gets no heading.
    const SettingRow* previous = nullptr;
    for (const SettingRow& row : _rows) {
        if (row.isAdvanced && !_isAdvancedShowing)
            continue;
        // Only neighbours are compared, so the rows of a category must stand together in _rows or
        // its heading appears again.
        if (!previous || previous->category != row.category) {
            rowY += previous ? categoryGap : 0;
            addToList(newElement<Label>({.text = brondel::Utilities::toUpper(mivra.language->translate(row.category)),
                                         .font = font * 1.5f,
                                         .width = labelWidth,
                                         .colour = style().getColours().primary}),
                      {0, rowY});
            rowY += rowHeight;
        }
        addToList(newElement<Label>({.text = row.name, .font = font, .width = labelWidth}), {0, rowY});
        // With labels 200 wide the rule runs from -100 to 200 + 50 + 7.5 = 257.5, which is the
        // right edge of a control of the usual size. It lies on the border between this row and
        // the next.
        addRule(-labelWidth / 2, labelWidth + controlInset + controlSize / 2, rowY + rowHeight / 2);
        Element& control = addControl(row);
        // A wider control that cannot be selected is moved left by half its excess, to end where a
        // small one would. A text 100 wide has an overhang of 42.5; centred at 207.5, it ends at
        // 257.5 like the rule.
        const float overhang = control.isSelectable() ? 0 : (control.width() - controlSize) / 2;
        addToList(control, {labelWidth + controlInset - overhang, rowY});
        rowY += rowHeight;
        previous = &row;
    }
    // Comes last because it measures the list with its rows in place.
    keepClearOfVersionLabel();
}

/// The list passes the corner where the version label stands, at rest and as it scrolls; so it stands left of the
/// label, as far as the buttons on the left leave room.
void SettingsScreen::keepClearOfVersionLabel() {
    const Element* version = getVersionLabel();
    if (!version)
        return;
    const Bounds list = _list->contentBounds();
    const float overlap = list.xMax + sideGap - version->contentBounds().xMin;
    // Also keeps the upper limit of the clamp below from being less than its lower one, which
    // std::clamp does not allow.
    if (overlap <= 0)
        return;
    // Starts from the safe edge, so that a screen with nothing on its left still gives a limit.
    // The controls have the list as parent and are passed over.
    float leftColumn = engine.display.safeBounds().xMin;
    for (const Element* element : getElements())
        if (element->parent() == this && element != _list.get() && element != version)
            leftColumn = std::max(leftColumn, element->contentBounds().xMax);
    // If the list spans 140 to 500 and the label begins at 480, the overlap is 28. With the left
    // column ending at 120 there is room for 140 - 8 - 120 = 12, so the list moves 12. With no
    // room at all it stays where it is.
    _list->x -= std::clamp(list.xMin - sideGap - leftColumn, 0.f, overlap);
}

/// Leads the eye from a label to its control.
void SettingsScreen::addRule(float from, float to, float ruleY) {
    auto& rule = add<platform::Rect>(Size{to - from, 0.5f});
    rule.setPosition({(from + to) / 2, ruleY});
    rule.fillColour = Colour::grey(1, 0.12f);
    _list->addRow(rule);
}

// Falls back to the row's own value while nothing is stored under its key. A row without a control
// shows the stored value as text instead, or nothing if there is none.
Element& SettingsScreen::addControl(const SettingRow& row) {
    const Value stored = Brondel.Settings.get(row.id);
    const Value value = stored.isAbsent() ? row.value : stored;
    const Font font = style().font("setting", dyslexicFactor);
    if (row.control == SettingRow::Control::CheckBox)
        return newElement<CheckBox>({.id = row.id,
                                     .index = row.index,
                                     .size = controlSize,
                                     .checked = value,
                                     .listener = std::bind_front(&SettingsScreen::onCheckBox, this)});
    if (row.control == SettingRow::Control::None)
        return newElement<Label>(
            {.text = stored.isAbsent() ? "" : stored.toJson(), .font = font, .width = 100, .align = TextAlign::Right});

    auto& slider = newElement<Slider>({.id = row.id,
                                       .size = controlSize,
                                       .value = value,
                                       .range = row.range,
                                       .font = font * 0.9f,
                                       .listener = std::bind_front(&SettingsScreen::onSlider, this)});
    // True only where nothing was stored and the row's own value was taken.
    if (value != stored)
        slider.setValue(value);
    return slider;
}

// Both events carry the new value. The first goes out before the store and the second after it, so
// the order of these steps is what tells the two phases apart.
void SettingsScreen::set(const std::string& key, const Value& value, bool dontSave) {
    Event event{.type = Event::Type::Setting, .setting = key, .value = value, .dontSave = dontSave};
    event.phase = Event::Phase::Began;
    engine.events.dispatch(event);
    Brondel.Settings.set(key, value, dontSave);
    event.phase = Event::Phase::End;
    engine.events.dispatch(event);
}

void SettingsScreen::onCheckBox(const WidgetEvent& event) {
    if (event.phase != WidgetEvent::Phase::ValueChanged)
        return;
    const bool isOn = event.value.boolean();
    Brondel.Settings.set(event.id, isOn, true);
    // Several boxes can share one key, and this brings the others into line with the one that was
    // pressed.
    setCheckBoxes(event.id, isOn);
    // Colour modes exclude one another. Turning one on turns the rest off, while turning one off
    // leaves the rest alone.
    if (isOn && std::ranges::count(colourModeSettings, event.id))
        for (const std::string_view other : colourModeSettings)
            if (other != event.id) {
                set(std::string(other), false, true);
                // A box that changes here comes back to onCheckBox() with isOn false, so it does
                // not enter this branch again and the chain ends.
                setCheckBoxes(other, false);
            }
    applySetting(*this, event.id);
}

/// A box reports being set, which leads back here; so only those that differ are touched.
void SettingsScreen::setCheckBoxes(std::string_view key, bool isChecked) {
    for (Element* element : getElements())
        if (auto* box = dynamic_cast<CheckBox*>(element); box && box->getID() == key && box->isChecked() != isChecked)
            box->setValue(isChecked);
}

// A change to the value that is already stored is dropped, so it causes neither events nor a
// second applySetting().
void SettingsScreen::onSlider(const WidgetEvent& event) {
    if (event.phase == WidgetEvent::Phase::Released) {
        mivra.frontend->stopAdjustingVolume();
    } else if (event.phase == WidgetEvent::Phase::ValueChanged && event.value != Brondel.Settings.get(event.id)) {
        set(event.id, event.value, true);
        applySetting(*this, event.id);
    }
}

// Scrolls by just as much as brings the point inside the margins. On a screen 320 high the range
// is 45 to 275: a point at 300 scrolls by -25, and one at 100 by 0.
void SettingsScreen::keepInView(const std::string& poiID) {
    for (Element* control : getElements()) {
        const std::optional<Point> before = control->getPOIPosition(poiID);
        if (!before || control->parent() != _list.get())
            continue;
        _list->scrollBy(std::clamp(before->y, viewMargin, engine.display.contentHeight() - viewMargin) - before->y);
        // Read again because the scroll has moved the control. The cursor and the event both need
        // the new place.
        const Point after = *control->getPOIPosition(poiID);
        if (!mivra.shouldCursorBeHidden())
            Brondel.Cursor.setPosition(after);
        // Tells the other listeners where the point now stands. The forced mark is what keeps this
        // screen from reacting to it.
        engine.events.dispatch(Event{.type = Event::Type::Input,
                                     .phase = Event::Phase::PoiJump,
                                     .id = poiID,
                                     .position = after,
                                     .wasForced = true});
    }
}

} // namespace mivra::menu
