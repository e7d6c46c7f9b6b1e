/*
 * Builds a slider from a box, a bar, a text and two arrows, and turns presses on them into values.
 * Each change goes through setValue, which bounds the value by the range, redraws and, unless
 * silent, reports it. A press starts in beginPress, is followed by continuePress while its events
 * fall inside the slider, and ends in endPress. The box answers throughout the press for numbers
 * but only on release for list entries.
 */
#include "mivra/frontend/elements/Slider.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/ui/Overlays.hpp"

namespace mivra::menu {

namespace {

/// In slider heights.
constexpr float arrowWidth = 1.3f;
constexpr float arrowHeight = 1.1f;
constexpr float boxWidth = 5 * arrowWidth;

constexpr float gap = 2.5f;
constexpr float boxOpacity = 0.25f;
constexpr float barOpacity = 0.75f;
// The least scale of the bar, so that a fraction of 0 leaves a sliver and not a scale of zero.
constexpr float emptyBarScale = 0.001f;

} // namespace

Slider::Slider(platform::Display& display, Screen& screen, Params params)
    : Element(display, screen, Kind::Slider, std::move(params.id), std::move(params.listener)),
      _range(std::move(params.range)),
      _bar(add<platform::Rect>(Size{boxWidth, 1} * params.size)),
      _box(add<platform::Rect>(_bar.size())),
      _text(addText(*this, {.font = params.font})),
      _incrementer(addArrow(1, params.size)),
      _decrementer(addArrow(-1, params.size)) {
    // For a size of 10 the arrow is 13 wide and the box 65, so the box is centred at -(13 + 65) /
    // 2 - 2.5 = -41.5. Its right edge is then at -9, which leaves the gap of 2.5 before the
    // arrow's edge at -6.5.
    _box.x = _text.x = -(arrowWidth + boxWidth) * params.size / 2 - gap;
    _box.strokeWidth = 1;
    // Anchored at the box's left edge, so that a change of xScale moves only the right end.
    _bar.anchorX = 0;
    _bar.x = _box.x - _box.width() / 2;
    _bar.isVisible = _range.isNumeric() || _range.hasColours;
    _decrementer.outline.x = _decrementer.marker.x = 2 * _box.x;

    // The second UUID keeps the names apart when two sliders have the same id.
    const std::string suffix = idOrUUID() + "-" + getUUID();
    registerPointOfInterest(_incrementer.outline, "slider-increment-" + suffix);
    registerPointOfInterest(_decrementer.outline, "slider-decrement-" + suffix);
    // Silent, since the first value is bounded and drawn but is no change that the listener should
    // hear of.
    setValue(params.value, true);
}

Slider::Arrow Slider::addArrow(int direction, float size) {
    // The sign of the direction mirrors the triangle: at size 10 the tip lies at 6.5 for 1 and at
    // -6.5 for -1, with the other two corners on the opposite side.
    const float tip = float(direction) * arrowWidth * size / 2;
    const std::vector<Point> corners{{tip, 0}, {-tip, arrowHeight * size / 2}, {-tip, -arrowHeight * size / 2}};
    const Arrow arrow{direction, add<platform::Polygon>(corners), add<platform::Polygon>(corners)};
    arrow.outline.fillColour.a = 0;
    arrow.outline.strokeWidth = 1;
    arrow.marker.setScale(0.5f);
    arrow.marker.isVisible = false;
    return arrow;
}

void Slider::setValue(const Value& value, bool silent) {
    _value = _range.clamp(value);
    showValue();
    if (!silent)
        report(WidgetEvent::Phase::ValueChanged, _value);
}

void Slider::showValue() {
    const Colour ink = style().ink();
    _bar.fillColour = ink.withAlpha(barOpacity);
    _box.fillColour = ink.withAlpha(boxOpacity);
    _text.fillColour = _range.hasColours ? Colour::grey(0) : ink;
    if (_range.isNumeric())
        _bar.xScale = std::max(_range.fractionOf(_value), emptyBarScale);
    else
        _text.setText(valueText());
    // A value that does not give a colour leaves the box in the ink set above.
    if (const auto colour = _range.hasColours ? brondel::Colour::from(_value) : std::nullopt)
        _box.fillColour = ui::inColourMode(*this, *colour).withAlpha(barOpacity);
}

// An entry's own display text comes first, then the value's text split into words, then a plain
// number. Only the first two are translated.
std::string Slider::valueText() const {
    if (const SliderRange::Entry* entry = _range.find(_value); entry && entry->display)
        return mivra.language->translate(*entry->display);
    if (_value.isText())
        return mivra.language->translate(brondel::Utilities::splitCamelCase(_value.text()));
    return _value.isNumber() ? _value.toString() : "";
}

void Slider::update(float) {
    _box.strokeColour = style().ink(isHighlighted());
    for (Arrow* arrow : {&_incrementer, &_decrementer}) {
        const bool isUnderCursor =
            Brondel.Cursor.isEnabled() && arrow->outline.contentBounds().contains(Brondel.Cursor.getPosition());
        arrow->outline.strokeColour = arrow->marker.fillColour = style().ink(isUnderCursor);
    }
}

bool Slider::input(const PointerEvent& event) {
    Element::input(event);
    // This holds during a press too, so a release outside the slider never steps an arrow.
    if (!isVisible || !contentBounds().contains(event.position))
        return false;
    if (event.phase == ButtonState::JustPressed)
        beginPress(event.position);
    else if (_isPressed)
        continuePress(event);
    return true;
}

void Slider::beginPress(Point position) {
    _isPressed = true;
    for (Arrow* arrow : {&_incrementer, &_decrementer})
        if (arrow->outline.contentBounds().contains(position)) {
            _pressedArrow = arrow;
            arrow->marker.isVisible = true;
        }
    report(WidgetEvent::Phase::Pressed);
}

void Slider::continuePress(const PointerEvent& event) {
    const bool isRelease = event.phase == ButtonState::JustReleased;
    if (const Bounds box = _box.contentBounds(); box.contains(event.position)) {
        // A number follows the pointer: 13 into a box 65 wide is a fraction of 0.2. A list moves
        // on by one entry, and only on release, or each event of a drag would skip another.
        if (_range.isNumeric())
            setValue(_range.atFraction((event.position.x - box.xMin) / box.width()));
        else if (isRelease)
            setValue(_range.next(_value));
    }
    if (!isRelease)
        return;
    // The step belongs to the arrow on which the press began and waits for the release, so a long
    // hold gives a single step.
    if (_pressedArrow)
        setValue(_range.step(_value, _pressedArrow->direction));
    endPress();
}

void Slider::endPress() {
    _pressedArrow = nullptr;
    _incrementer.marker.isVisible = _decrementer.marker.isVisible = false;
    // The flag is cleared before the report, so a second call, or one made from within the
    // listener, reports nothing more.
    if (std::exchange(_isPressed, false))
        report(WidgetEvent::Phase::Released);
}

} // namespace mivra::menu
