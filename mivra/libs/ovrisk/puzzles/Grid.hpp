#pragma once

#include "mivra/libs/ovrisk/Puzzle.hpp"

namespace ovrisk {

/// A puzzle of framed cells in rows and columns. Cells are counted from 0, row by row.
class Grid : public Puzzle {
public:
    struct Layout {
        static std::optional<Layout> from(const platform::Value& entry);

        int count() const { return rows * columns; }

        int rows;
        int columns;
    };

protected:
    /// Of a cell, with its frame's stroke.
    static constexpr float cellSize = 22;

    Grid(platform::Display& display, const Setup& setup, Layout layout, Outline frame = Outline::Square);

    platform::Group& cell(int number) const { return *_cells[number]; }
    /// A cell is hit within the circle that fits into it.
    std::optional<int> cellAt(Point point) const;

private:
    bool isOnPiece(Point point) const override;

    std::vector<Handle<platform::Group>> _cells;
};

} // namespace ovrisk
