/*
 * Shows a symbol on each tile and turns a tile by 90 degrees when it is pressed, until all angles
 * match the required ones. A press starts a tween on the cell, and only when that ends does
 * onTurned record the new angle and compare. The angles and the running turns are kept in lists
 * indexed by cell number, as in the grid.
 */
#include "mivra/libs/ovrisk/puzzles/Pattern.hpp"

#include "platform/Engine.hpp"

#include <cmath>
#include <numbers>

namespace ovrisk {

namespace {

constexpr double turnTime = 125;
constexpr int quarterTurn = 90;

/// One line of a symbol: an upright bar, turned and moved down.
struct Stroke {
    std::string_view symbol;
    float rotation;
    float y = 0;
};

// A symbol is made of all the rows that carry it: "=" has two level bars, 2.5 above and below the
// middle.
constexpr Stroke strokes[] = {{"+", 0},  {"+", 90},   {"-", 90}, {"=", 90, -2.5f}, {"=", 90, 2.5f},
                              {"/", 45}, {"\\", -45}, {"|", 0},  {"x", -45},       {"x", 45}};

} // namespace

std::optional<Pattern::Config> Pattern::Config::from(const platform::Value& entry) {
    const auto layout = Layout::from(entry);
    if (!layout)
        return {};

    Config config{*layout, std::vector<std::string>(layout->count()), std::vector<int>(layout->count())};
    for (int column = 0; column < layout->columns; ++column) {
        // 270 is the largest angle a tile can come to rest at, since onTurned brings 360 back to
        // 0.
        const auto angles = anglesFrom(entry["requiredSequence"].at(column), layout->rows, 3 * quarterTurn);
        if (!angles)
            return {};
        for (int row = 0; row < layout->rows; ++row) {
            // The entry is read by column but cells count by row: with three columns, column 2 of
            // row 1 becomes cell 1 * 3 + 2 = 5.
            config.symbols[row * layout->columns + column] = entry["grid"].at(column).at(row).text();
            config.requiredAngles[row * layout->columns + column] = (*angles)[row];
        }
    }
    return config;
}

// The two later lists take their size from _requiredAngles, so that member must stay declared
// before them. The tiles all start at angle 0.
Pattern::Pattern(platform::Display& display, const Setup& setup, Config config)
    : Grid(display, setup, config.layout),
      _requiredAngles(std::move(config.requiredAngles)),
      _angles(_requiredAngles.size()),
      _turns(_requiredAngles.size()) {
    for (int number = 0; number < config.layout.count(); ++number)
        drawSymbol(cell(number), config.symbols[number]);
}

void Pattern::drawSymbol(platform::Group& tile, std::string_view symbol) {
    // The loop does not stop at a match, as a symbol may need several bars. One that is not in the
    // table leaves just the dot.
    for (const Stroke& stroke : strokes)
        if (stroke.symbol == symbol)
            addBar(tile, Size{0.1f, 0.75f} * cellSize, stroke.rotation).y = stroke.y;
    // A dot marks the tile's top. It stands a little to the left, where no stroke of any symbol passes.
    const float dotAngle = std::numbers::pi_v<float> / 8;
    const float dotDistance = 0.39f * cellSize;
    // Up is negative y, so the dot lands about 3.3 left of the centre and 7.9 above it.
    addFigure(tile, Outline::Circle, 2).setPosition(Point{-std::sin(dotAngle), -std::cos(dotAngle)} * dotDistance);
}

void Pattern::onTouchBegan(Point point) {
    const auto hit = cellAt(point);
    // A tile that is still turning ignores presses, because its recorded angle is the one from
    // before the turn.
    if (!hit || _turns[*hit])
        return;
    playSelectSound();
    _turns[*hit] = setup.engine.scheduler.to(cell(*hit), {.time = turnTime,
                                                          .rotation = float(_angles[*hit] + quarterTurn),
                                                          .onComplete = [this, number = *hit] { onTurned(number); }});
}

void Pattern::onTurned(int number) {
    // After 270 the tween runs on to 360, which is stored and shown as 0. Without the wrap a
    // required angle of 0 could not be met again.
    _angles[number] = (_angles[number] + quarterTurn) % 360;
    cell(number).rotation = float(_angles[number]);
    if (_angles == _requiredAngles)
        onComplete();
    setup.host.startPuzzleHideTimer();
}

/// A press that outlasts its turn has stopped the idle timer again, and the splash would wait for ever.
void Pattern::onTouchEnded(Point) {
    setup.host.startPuzzleHideTimer();
}

} // namespace ovrisk
