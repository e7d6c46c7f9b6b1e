/*
 * Lays framed cells out around the puzzle's centre, draws a border round them and tells which cell
 * a point hits. Derived puzzles build on it: they put their own figures into cell(number) and pass
 * touches through cellAt.
 */
#include "mivra/libs/ovrisk/puzzles/Grid.hpp"

#include <algorithm>

namespace ovrisk {

namespace {

constexpr float frameStroke = 2;
constexpr float gap = 10;

/// A quarter more than the cells, but never so little that it would touch them.
float borderAround(float extent) {
    // The quarter takes over once the extent passes 80: a single cell of 22 gets a border of 42,
    // four in a row, 118 long, get 147.5.
    return std::max(extent * 1.25f, extent + 2 * gap);
}

} // namespace

std::optional<Grid::Layout> Grid::Layout::from(const platform::Value& entry) {
    const auto rows = countFrom(entry["rows"]);
    const auto columns = countFrom(entry["columns"]);
    return rows && columns ? std::optional(Layout{*rows, *columns}) : std::nullopt;
}

Grid::Grid(platform::Display& display, const Setup& setup, Layout layout, Outline frame) : Puzzle(display, setup) {
    constexpr float pitch = cellSize + gap;
    // The distance from the first cell's centre to the last one's. Taking half of it off each
    // position centres the grid: three columns stand at -32, 0 and 32.
    const Point last = Point{float(layout.columns - 1), float(layout.rows - 1)} * pitch;
    for (int row = 0; row < layout.rows; ++row)
        for (int column = 0; column < layout.columns; ++column) {
            auto& cell = *_cells.emplace_back(add<platform::Group>());
            cell.setPosition(Point{float(column), float(row)} * pitch - last / 2);
            addFigure(cell, frame, cellSize - frameStroke, frameStroke);
        }
    createBorder({borderAround(last.x + cellSize), borderAround(last.y + cellSize)});
}

std::optional<int> Grid::cellAt(Point point) const {
    // Cells are 32 apart and 22 wide, so their circles cannot overlap and the first match is the
    // only one.
    for (int number = 0; number < std::ssize(_cells); ++number)
        if (pointInCircle(point, cell(number).position(), cellSize / 2))
            return number;
    return {};
}

bool Grid::isOnPiece(Point point) const {
    return std::ranges::any_of(_cells, [&](const auto& cell) {
        // The full square, unlike in cellAt: a cell's corner is on the piece but hits nothing.
        return Bounds::around(cell->position(), {cellSize, cellSize}).contains(point);
    });
}

} // namespace ovrisk
