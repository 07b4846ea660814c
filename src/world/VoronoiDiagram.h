#pragma once
// Voronoi cells and Delaunay triangles of a set of 2D points inside a plot rectangle. The
// sprite fragmenter shatters outlines along either of them.
#include <vector>

#include "engine/core/Math.h"
#include "src/world/DelaunayTriangle.h"

namespace ff {

class VoronoiDiagram {
public:
    struct Site {
        Vec2 coord;
        unsigned index = 0;  // position of the point in the caller's list
    };

    // Points equal to an earlier one are skipped (the first keeps its index), and so are points
    // that are not finite, so site indices can have gaps.
    VoronoiDiagram(const std::vector<Vec2>& points, Rect plotBounds);

    // Sorted by y, then x: the order mesh vertices and triangle site positions refer to.
    const std::vector<Site>& Sites() const { return sites; }

    // In the order Fortune's sweep meets them; none when all sites lie on one line.
    const std::vector<DelaunayTriangle>& Triangles() const { return triangles; }

    // One cell per site, in site order: counter-clockwise, clipped to the plot rectangle. A cell
    // that misses the rectangle is empty, and with fewer than two sites every cell is empty.
    std::vector<std::vector<Vec2>> Regions() const;

private:
    std::vector<Vec2> Region(int site) const;

    std::vector<Site> sites;
    std::vector<DelaunayTriangle> triangles;
    Rect plotBounds;
};

}  // namespace ff
