/*
 * Turns the description of an image sheet into the rectangles of its frames. Frames listed one by
 * one win; the grid is worked out only when there were none.
 */
#include "platform/display/SheetLayout.hpp"

#include "platform/display/Display.hpp"

#include <algorithm>

namespace platform {

ImageSheet parseImageSheet(const Value& entry, const Display& display) {
    ImageSheet sheet{entry["path"].text(), {}};
    const auto addFrame = [&](float x, float y, const Value& size) {
        sheet.frames.push_back({x, y, x + size["width"].real(), y + size["height"].real()});
    };
    for (const Value& frame : entry["frames"].list())
        addFrame(frame["x"].real(), frame["y"].real(), frame);

    const float border = entry["border"].real();
    const Size cell{entry["width"].real() + 2 * border, entry["height"].real() + 2 * border};
    // This also keeps a zero width out of the division below.
    if (!sheet.frames.empty() || cell.width < 1)
        return sheet;
    const float sheetWidth = entry["sheetContentWidth"].real(display.imageSize(sheet.path).value_or(cell).width);
    const int columns = std::max(1, int(sheetWidth / cell.width));
    for (int frame = 0; frame < entry["numFrames"].integer(1); ++frame) {
        const int row = frame / columns;
        // With width 32, border 1 and a sheet 102 wide, cells are 34 wide and columns are 3, so
        // frame 4 lies in row 1, column 1 and starts at x = 35.
        addFrame(float(frame % columns) * cell.width + border, float(row) * cell.height + border, entry);
    }
    return sheet;
}

} // namespace platform
