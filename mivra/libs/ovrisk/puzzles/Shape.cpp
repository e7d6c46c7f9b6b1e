/*
 * Fills each cell with a bar that lies or stands at random and flips the one where a touch ends.
 * Moves only play the sound and stop the fail timer. Each end of a touch compares the whole
 * layout, and either completes the puzzle or starts the timer, which fails it.
 */
#include "mivra/libs/ovrisk/puzzles/Shape.hpp"

#include "platform/Engine.hpp"

#include <random>

namespace ovrisk {

namespace {

constexpr int lying = 0;
constexpr int standing = 90;
constexpr double chanceOfStanding = 0.51;
constexpr Size barSize{14, 4};
/// For how long a wrong layout may be left alone.
constexpr double patience = 3000;

} // namespace

std::optional<Shape::Config> Shape::Config::from(const platform::Value& entry) {
    const auto layout = Layout::from(entry);
    const auto angles = layout ? anglesFrom(entry["requiredSequence"], layout->count(), standing) : std::nullopt;
    return angles ? std::optional(Config{*layout, *angles}) : std::nullopt;
}

Shape::Shape(platform::Display& display, const Setup& setup, Config config)
    : Grid(display, setup, config.layout),
      _requiredAngles(std::move(config.requiredAngles)),
      _angles(_requiredAngles.size()),
      _isSelected(_requiredAngles.size()) {
    // Seeded from the engine, so an equal seed brings back the same starting layout.
    std::mt19937 random(setup.engine.seed);
    for (int number = 0; number < config.layout.count(); ++number) {
        _bars.emplace_back(addBar(cell(number), barSize));
        setAngle(number, std::bernoulli_distribution(chanceOfStanding)(random) ? standing : lying);
    }
}

void Shape::setAngle(int number, int angle) {
    _angles[number] = angle;
    // The parts are turned one by one and not the group, so a shadow keeps its place beside the
    // bar instead of swinging round with it.
    for (platform::DisplayObject* barOrShadow : _bars[number]->children())
        barOrShadow->rotation = float(angle);
}

void Shape::onTouchMoved(Point point) {
    _failTimer.reset();
    // The flag keeps the sound from repeating with every move inside one cell.
    if (const auto hit = cellAt(point); hit && !_isSelected[*hit]) {
        _isSelected[*hit] = true;
        playSelectSound();
    }
}

void Shape::onTouchEnded(Point point) {
    // Only the cell under the final point flips, so a drag across three cells changes just the
    // last.
    if (const auto hit = cellAt(point)) {
        _isSelected[*hit] = false;
        setAngle(*hit, _angles[*hit] == lying ? standing : lying);
    }
    if (_angles == _requiredAngles)
        onComplete();
    else
        _failTimer = setup.engine.scheduler.performWithDelay(patience, [this] { onFail(); });
}

void Shape::onDestroy() {
    // The timer's callback uses this puzzle, so it is dropped before the base class tears down.
    _failTimer.reset();
    Grid::onDestroy();
}

} // namespace ovrisk
