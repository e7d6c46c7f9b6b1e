/*
 * Runs the part that the mini-puzzles share: touch, judgement, shapes and the checks on their
 * entries. `touch` follows one finger and hands its points to the virtual methods of the concrete
 * puzzle, whose attempt ends in `onComplete` or `onFail`. Both lead to `finish`, which lets just
 * the first verdict through, plays its sound and fades the group; the end of the fade calls
 * `close`, which tells the host.
 */
#include "mivra/libs/ovrisk/Puzzle.hpp"

#include "mivra/libs/ovrisk/Params.hpp"
#include "mivra/libs/ovrisk/PuzzleList.hpp"
#include "platform/Engine.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/system/Window.hpp"

#include <algorithm>

namespace ovrisk {

namespace {

using platform::TouchPhase;
using platform::Value;

constexpr Colour ink = Colour::grey(0);
constexpr Colour shadow = Colour::grey(0, 0.25f);
constexpr double fadeTime = 500;
constexpr float borderWidth = 5;

} // namespace

Puzzle::Puzzle(platform::Display& display, const Setup& setup)
    : Group(display),
      setup(setup),
      _onCompleteSound(setup.engine.mixer.loadSound(assetPath("audio/onComplete.wav"))),
      _onFailSound(setup.engine.mixer.loadSound(assetPath("audio/onFail.wav"))),
      _onSelectSound(setup.engine.mixer.loadSound(assetPath("audio/onSelect.wav"))) {}

void Puzzle::touch(const platform::TouchEvent& event) {
    const Point point = contentToLocal(event.position);
    // A second finger that begins on a piece takes the focus over, and the first one's later
    // events are then ignored.
    if (event.phase == TouchPhase::Began && isOnPiece(point))
        _focusedTouch = event.id;
    if (_isJudged || _focusedTouch != event.id)
        return;

    setup.host.onPuzzleInteraction();
    if (event.phase == TouchPhase::Began) {
        onTouchBegan(point);
    } else if (event.phase == TouchPhase::Moved) {
        onTouchMoved(point);
    } else {
        // Any phase besides Began and Moved ends the touch.
        _focusedTouch.reset();
        onTouchEnded(point);
    }
}

void Puzzle::onComplete() {
    // Must ask before `finish` sets the flag: a late success after a failure isn't recorded.
    if (!_isJudged)
        PuzzleList::markSolved(setup.engine.files, setup.index);
    finish(_onCompleteSound);
}

void Puzzle::onFail() {
    finish(_onFailSound);
}

void Puzzle::finish(const platform::SoundHandle& sound) {
    // The puzzle and the idle timer can both judge; the second verdict stops here, with no sound
    // and no second close.
    if (std::exchange(_isJudged, true))
        return;
    setup.engine.mixer.play(sound);
    setup.engine.scheduler.to(*this, {.time = fadeTime, .alpha = faint, .onComplete = [this] { close(); }});
}

void Puzzle::close() {
    if (const std::string& system = setup.engine.system.platform;
        system == "linux" || system == "macos" || system == "win32")
        setup.engine.window.setMouseCursorVisible(false);
    // Hidden before the host is told, since the splash refuses to hide while its puzzle is
    // visible.
    isVisible = false;
    setup.host.onPuzzleClosed();
}

void Puzzle::playSelectSound() {
    setup.engine.mixer.play(_onSelectSound);
}

// `width` is a circle's diameter or a square's side.
platform::Group& Puzzle::addFigure(platform::Group& parent, Outline outline, float width, float strokeWidth,
                                   Point deeperShadow) {
    return addShadowed(
        parent, ink, shadow, shadowOffset() + deeperShadow, [&](platform::Group & pair) -> auto& {
            auto& figure = outline == Outline::Circle
                               ? static_cast<platform::Shape&>(pair.add<platform::Circle>(width / 2))
                               : pair.add<platform::Rect>(Size{width, width});
            // Set inside the callback because `addShadowed` looks at the stroke right afterwards
            // to decide whether to fill.
            figure.strokeWidth = strokeWidth;
            return figure;
        });
}

platform::Group& Puzzle::addBar(platform::Group& parent, Size size, float rotation) {
    return addShadowed(
        parent, ink, shadow, shadowOffset(), [&](platform::Group & pair) -> auto& {
            auto& bar = pair.add<platform::Rect>(size);
            bar.rotation = rotation;
            return bar;
        });
}

void Puzzle::createBorder(Size size) {
    addShadowed(
        *this, ink, shadow, shadowOffset() * 2, [&](platform::Group & pair) -> auto& {
            auto& border = pair.add<platform::Rect>(size, borderWidth);
            border.strokeWidth = borderWidth;
            return border;
        });
}

std::optional<int> Puzzle::countFrom(const Value& value, int max) {
    const int count = value.integer();
    // The comparison turns away fractions such as 2.5, which equal no int.
    return value == count && count >= 1 && count <= max ? std::optional(count) : std::nullopt;
}

// [3, 1, 3] fails at the second 3, and an empty list gives nothing either.
std::optional<std::vector<int>> Puzzle::orderFrom(const Value& list, int max) {
    std::vector<int> order;
    for (const Value& element : list.list()) {
        const auto number = countFrom(element, max);
        if (!number || std::ranges::count(order, *number) > 0)
            return {};
        order.push_back(*number);
    }
    return order.empty() ? std::nullopt : std::optional(order);
}

std::optional<std::vector<int>> Puzzle::anglesFrom(const Value& list, int count, int max) {
    if (std::ssize(list.list()) != count)
        return {};
    std::vector<int> angles;
    for (const Value& element : list.list()) {
        const int angle = angles.emplace_back(element.integer());
        // -90 % 90 is 0 too, so negatives need their own test.
        if (element != angle || angle < 0 || angle > max || angle % 90 != 0)
            return {};
    }
    return angles;
}

} // namespace ovrisk
