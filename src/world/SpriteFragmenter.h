#pragma once
// Cuts a sprite's collider outline into fragments along Delaunay triangles or Voronoi cells.
// Plain geometry: whoever builds the piece objects (mesh, collider, body) reads the fragments.
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

// What a shatter reads from its source object, in the source's local frame at unit scale and
// no rotation.
struct FragmentSource {
    // Collider paths, filled even-odd. Structures have one: path 0 of their polygon collider, or
    // the corners of their box collider from SpriteFragmenter::BoxOutline.
    std::vector<std::vector<Vec2>> outline;
    Rect spriteRect;          // local rectangle the sprite's texture covers
    Rect uvRect{0, 0, 1, 1};  // the sprite's texture coordinates: minimum and size
};

struct Fragment {
    Vec2 centroid;               // the piece's origin in the source frame: mean of its points
    std::vector<Vec2> outline;   // counter-clockwise collider path relative to the centroid;
                                 // also the mesh vertices
    std::vector<int> triangles;  // mesh triangles, 3 indices into outline each, counter-clockwise
    std::vector<Vec2> uvs;       // one per outline point
    float area = 0.0f;           // of the outline, square units
};

class SpriteFragmenter {
public:
    // Pieces along the Delaunay triangles of the outline's points plus extraPoints random ones
    // (all at the origin with zeroPoints). Each sub-shatter step shatters every piece again with
    // random points; only the last generation is returned.
    static std::vector<Fragment> ShatterIntoTriangles(const FragmentSource& source, int extraPoints,
                                                      int subshatterSteps, bool zeroPoints,
                                                      std::mt19937& rng);

    // Pieces along the Voronoi cells of the outline's points plus extraPoints random ones.
    static std::vector<Fragment> ShatterIntoVoronoiCells(const FragmentSource& source, int extraPoints,
                                                         int subshatterSteps, std::mt19937& rng);

    // The outline of a box collider: offset is its centre, size its width and height.
    static std::vector<Vec2> BoxOutline(Vec2 offset, Vec2 size);
};

}  // namespace ff
