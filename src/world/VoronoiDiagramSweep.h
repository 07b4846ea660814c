#pragma once
// Fortune's sweep-line pass of VoronoiDiagram: a bucketed event queue and a hashed beach line
// of bisector half-edges. It reports the Delaunay triangle of every circle event it meets.
#include <vector>

#include "src/world/DelaunayTriangle.h"

namespace ff {

class VoronoiDiagramSweep {
public:
    struct Point {
        double x = 0.0;
        double y = 0.0;
    };

    // sites: finite, pairwise distinct, sorted by y, then x. Triangles name sites by position.
    static std::vector<DelaunayTriangle> Triangulate(const std::vector<Point>& sites);
};

}  // namespace ff
