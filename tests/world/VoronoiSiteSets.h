/*
 * Supplies named point lists with a plot rectangle each, so that different tests run over the same
 * inputs. SiteSets builds a fixed table, fills in its two grids by position and then appends
 * random sets from RandomPoints. The seeds are fixed, so repeated calls return the same points.
 */
#pragma once
// Site sets shared by the Voronoi and Delaunay tables, degenerate ones included.
#include <random>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ff::test {

struct SiteSet {
    std::string name;
    std::vector<Vec2> points;
    Rect plot{-1, -1, 2, 2};
    // Also true for the sets with fewer than three points.
    bool collinear = false;  // no triangle can exist
};

inline std::vector<Vec2> RandomPoints(unsigned seed, int count, float snap = 0.0f) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    std::vector<Vec2> points;
    for (int i = 0; i < count; ++i) {
        Vec2 p{u(rng), u(rng)};
        // Snapping to 0.25 leaves nine values per axis, so 40 points often share a row or column
        // and can coincide; 0.3 becomes 0.25. A snap of 0 keeps the raw values.
        if (snap > 0) p = {std::round(p.x / snap) * snap, std::round(p.y / snap) * snap};
        points.push_back(p);
    }
    return points;
}

inline std::vector<SiteSet> SiteSets() {
    std::vector<SiteSet> sets{
        {"empty", {}, {-1, -1, 2, 2}, true},
        {"one", {{0.2f, 0.3f}}, {-1, -1, 2, 2}, true},
        {"two stacked near the top", {{0, 0.8f}, {0, 0.9f}}, {-1, -1, 2, 2}, true},
        {"two side by side", {{-0.1f, 0.5f}, {0.7f, 0.5f}}, {-1, -1, 2, 2}, true},
        {"three", {{0, 0}, {1, 0}, {0, 1}}},
        {"duplicates", {{0, 0}, {0.5f, 0}, {0, 0}, {0.5f, 0.5f}, {0.5f, 0}}},
        {"horizontal line", {{-0.8f, 0}, {0.6f, 0}, {-0.3f, 0}, {0.1f, 0}}, {-1, -1, 2, 2}, true},
        {"vertical line", {{0.2f, 0.5f}, {0.2f, -0.9f}, {0.2f, -0.4f}}, {-1, -1, 2, 2}, true},
        {"diagonal line", {{-0.5f, -0.5f}, {0, 0}, {0.5f, 0.5f}, {0.9f, 0.9f}}, {-1, -1, 2, 2}, true},
        {"collinear with one off the line", {{-0.5f, 0}, {0, 0}, {0.5f, 0}, {0, 0.7f}}},
        {"box corners on the border", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
        {"box corners and centre", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {0, 0}}},
        {"grid 3x3", {}},
        {"grid 5x4", {}},
        {"site outside the plot", {{0, 0}, {5, 5}, {0.5f, -0.5f}}},
        {"plank", {{-2, -0.25f}, {-2, 0.25f}, {2, 0.25f}, {2, -0.25f}}, {-2, -0.25f, 4, 0.5f}},
    };
    for (float x : {-0.5f, 0.0f, 0.5f}) {
        // The index is the position of "grid 3x3" in the table above; an entry inserted before it
        // would shift both grid indices.
        for (float y : {-0.5f, 0.0f, 0.5f}) sets[12].points.push_back({x, y});
    }
    for (int i = 0; i < 5; ++i) {
        // Five columns from -0.8 to 0.8 and four rows from -0.6 to 0.6.
        for (int j = 0; j < 4; ++j) sets[13].points.push_back({-0.8f + 0.4f * i, -0.6f + 0.4f * j});
    }
    for (unsigned seed = 1; seed <= 6; ++seed) {
        sets.push_back({"random " + std::to_string(seed), RandomPoints(seed, 30)});
        // The offset gives the snapped sets seeds 101 to 106, so they are not rounded copies of
        // the plain ones.
        sets.push_back({"snapped random " + std::to_string(seed), RandomPoints(seed + 100, 40, 0.25f)});
    }
    return sets;
}

}  // namespace ff::test
