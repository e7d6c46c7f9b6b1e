/*
 * Draws nested outlines round the puzzle's centre and records the order in which a moving touch
 * makes them vanish. Config::from turns away unusable entries, so the constructor can draw from
 * its config at once. Each move looks for the ring under the point and hands it to select, which
 * hides it and appends its number. Once that list is as long as the required sequence, the two are
 * compared as a whole.
 */
#include "mivra/libs/ovrisk/puzzles/Concentric.hpp"

namespace ovrisk {

namespace {

constexpr float ringWidth = 10;
constexpr float borderMargin = 20;

} // namespace

std::optional<Concentric::Config> Concentric::Config::from(const platform::Value& entry) {
    const std::string shape = entry["shape"].text();
    const auto rings = countFrom(entry["rings"]);
    const auto order = orderFrom(entry["requiredSequence"], rings.value_or(0));
    if (!order || (shape != "circle" && shape != "rectangle"))
        return {};
    return Config{shape == "circle" ? Outline::Circle : Outline::Square, *rings, *order};
}

Concentric::Concentric(platform::Display& display, const Setup& setup, Config config)
    : Puzzle(display, setup), _config(std::move(config)) {
    for (int ring = 1; ring <= _config.rings; ++ring)
        _rings.emplace_back(addFigure(*this, _config.shape, outerWidth(ring) - ringWidth, ringWidth, {0.5f, 0.5f}));
    const float border = outerWidth(_config.rings) + borderMargin;
    createBorder({border, border});
}

float Concentric::outerWidth(int ring) const {
    // Circles grow by 40 per ring and squares by 30: two circles are 40 and 80 wide, two squares
    // 35 and 65.
    return ringWidth * (_config.shape == Outline::Circle ? 4 * float(ring) : 3 * float(ring) + 0.5f);
}

bool Concentric::isWithin(int ring, Point point) const {
    const float width = outerWidth(ring);
    return _config.shape == Outline::Circle ? pointInCircle(point, {}, width / 2)
                                            : Bounds::around({}, {width, width}).contains(point);
}

bool Concentric::isOnPiece(Point point) const {
    // A square even for circles, so its corners count as on the piece though no ring is hit there.
    const float width = outerWidth(_config.rings);
    return Bounds::around({}, {width, width}).contains(point);
}

void Concentric::onTouchMoved(Point point) {
    // Inner rings go first, because a point inside ring 1 is inside the larger ones too. A hidden
    // ring still matches here, so touching its place does not select the next one out.
    for (int ring = 1; ring <= _config.rings; ++ring)
        if (isWithin(ring, point))
            return select(ring);
}

/// A touch stops the idle timer, and rings that are left half done would hold the splash for ever.
void Concentric::onTouchEnded(Point) {
    setup.host.startPuzzleHideTimer();
}

void Concentric::select(int ring) {
    // The exchange tests and hides in one step, so a ring enters the list once however many moves
    // fall on it.
    if (!std::exchange(_rings[ring - 1]->isVisible, false))
        return;
    playSelectSound();
    _selected.push_back(ring);
    if (_selected.size() == _config.requiredSequence.size())
        judge(_selected == _config.requiredSequence);
}

} // namespace ovrisk
