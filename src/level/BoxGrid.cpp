/*
 * Registers each box's number in every grid cell its rectangle reaches, so Overlapping tests only
 * the boxes listed in the cells of the asked rectangle. Both sides must go through the same
 * CellsOf and Key, or boxes are not found.
 */
#include "src/level/BoxGrid.h"

#include <algorithm>
#include <cmath>

namespace ff {

BoxGrid::CellRange BoxGrid::CellsOf(const Rect& box) const {
    // floor rather than a bare cast keeps cells equal in size below zero: -5 with cellSize 10
    // gives -1, where a cast would give 0.
    auto cell = [&](float at) { return static_cast<int64_t>(std::floor(at / cellSize)); };
    return {cell(box.x), cell(box.y), cell(box.x + box.width), cell(box.y + box.height)};
}

uint64_t BoxGrid::Key(int64_t column, int64_t row) {
    // The row is cut to 32 bits so that a negative one does not spill its sign bits into the
    // column's half.
    return (static_cast<uint64_t>(column) << 32) ^ static_cast<uint32_t>(row);
}

void BoxGrid::Add(const Rect& box) {
    const int number = static_cast<int>(boxes.size());
    boxes.push_back(box);
    const CellRange range = CellsOf(box);
    for (int64_t column = range.left; column <= range.right; ++column) {
        for (int64_t row = range.bottom; row <= range.top; ++row) cells[Key(column, row)].push_back(number);
    }
}

std::vector<int> BoxGrid::Overlapping(const Rect& box) const {
    std::vector<int> found;
    const CellRange range = CellsOf(box);
    for (int64_t column = range.left; column <= range.right; ++column) {
        for (int64_t row = range.bottom; row <= range.top; ++row) {
            auto cell = cells.find(Key(column, row));
            if (cell == cells.end()) continue;
            for (int number : cell->second) {
                if (boxes[number].Overlaps(box)) found.push_back(number);
            }
        }
    }
    // A box sharing several cells with the query is found once per cell; unique drops only
    // adjacent repeats, so sorting comes first.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace ff
