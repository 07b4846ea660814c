#pragma once
// A uniform grid of boxes for finding which boxes may overlap a given one, so checking every
// structure of a level against its neighbours costs the size of the level, not its square.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class BoxGrid {
public:
    explicit BoxGrid(float cellSize) : cellSize(cellSize) {}

    // Boxes are numbered in the order they are added, from 0.
    void Add(const Rect& box);
    // The numbers of the boxes overlapping `box` (touching counts), each once, ascending.
    std::vector<int> Overlapping(const Rect& box) const;

private:
    struct CellRange {
        int64_t left, bottom, right, top;
    };
    CellRange CellsOf(const Rect& box) const;
    static uint64_t Key(int64_t column, int64_t row);

    float cellSize;
    std::vector<Rect> boxes;
    std::unordered_map<uint64_t, std::vector<int>> cells;
};

}  // namespace ff
