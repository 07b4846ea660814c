/*
 * Splits a ring into convex pieces with a limited number of corners. Triangulate cuts the ring
 * into triangles, then DecomposeConvex keeps joining pieces that share an edge while the union
 * stays strictly convex and within the limit. Pieces hold indices into the ring, so shared edges
 * are found by comparing integers, and points are copied out only at the end. The triangles keep
 * the ring's direction, which both the convexity test and the edge search in Merge depend on.
 */
#include "engine/terrain/ConvexDecomposer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace ff {

namespace {

using Piece = std::vector<int>;  // indices into the ring

// True when b lies on the straight way from a to c. The dot product rules out spikes and repeated
// points: (0,0), (2,0), (5,0) gives 2 x 3 = 6, while (0,0), (5,0), (2,0) turns back and gives 5 x
// -3 = -15.
bool IsBetween(OutlinePoint a, OutlinePoint b, OutlinePoint c) {
    int64_t along =
        static_cast<int64_t>(b.x - a.x) * (c.x - b.x) + static_cast<int64_t>(b.y - a.y) * (c.y - b.y);
    return OutlineMath::Orient(a, b, c) == 0 && along > 0;
}

// Ear clipping: each pass removes one corner from `left` and starts over, so a ring of n corners
// yields at most n - 2 triangles. A convex corner must have a positive Orient value, which fixes
// the direction the ring has to run in.
std::vector<Piece> Triangulate(const std::vector<OutlinePoint>& ring) {
    std::vector<int> left(ring.size());
    for (size_t i = 0; i < ring.size(); ++i) left[i] = static_cast<int>(i);
    std::vector<Piece> triangles;
    while (left.size() > 3) {
        size_t m = left.size();
        bool clipped = false;
        for (size_t k = 0; k < m && !clipped; ++k) {
            int ia = left[(k + m - 1) % m], ib = left[k], ic = left[(k + 1) % m];
            OutlinePoint a = ring[ia], b = ring[ib], c = ring[ic];
            int64_t turn = OutlineMath::Orient(a, b, c);
            if (turn == 0 && IsBetween(a, b, c)) {
                // A corner left straight by earlier clips encloses nothing: drop it.
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
                clipped = true;
                continue;
            }
            if (turn <= 0) continue;
            bool empty = true;
            // A corner inside the triangle means that the ring reaches into it, so cutting here
            // would cover area outside the ring. Corners are skipped by index, so another corner
            // at the same position is still tested.
            for (int other : left) {
                if (other == ia || other == ib || other == ic) continue;
                if (OutlineMath::InTriangle(a, b, c, ring[other])) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            triangles.push_back({ia, ib, ic});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(k));
            clipped = true;
        }
        if (!clipped) {
            // Only a ring that is not simple gets here; its remaining part is left out.
            Log::Warning("DecomposeConvex: ring is not simple, ", left.size(), " corners left out");
            // Another pass over the same corners would find nothing either, so the loop would not
            // end without this return. Triangles cut so far are kept.
            return triangles;
        }
    }
    // Earlier clips can leave three corners on one line; such a triangle has no area and is not
    // added.
    if (left.size() == 3 && OutlineMath::Orient(ring[left[0]], ring[left[1]], ring[left[2]]) > 0)
        triangles.push_back(left);
    return triangles;
}

// Removes straight corners; false when what is left is not strictly convex.
bool Tidy(const std::vector<OutlinePoint>& ring, Piece& piece) {
    // Starts again at 0 after a removal because the neighbours have changed. It stops at three
    // corners, leaving a flat triangle for the check below to reject.
    for (size_t k = 0; k < piece.size() && piece.size() > 3;) {
        size_t m = piece.size();
        if (IsBetween(ring[piece[(k + m - 1) % m]], ring[piece[k]], ring[piece[(k + 1) % m]])) {
            piece.erase(piece.begin() + static_cast<std::ptrdiff_t>(k));
            k = 0;
        } else {
            ++k;
        }
    }
    size_t m = piece.size();
    for (size_t k = 0; k < m; ++k) {
        if (OutlineMath::Orient(ring[piece[(k + m - 1) % m]], ring[piece[k]], ring[piece[(k + 1) % m]]) <= 0)
            return false;
    }
    return m >= 3;
}

// The union of p and q when they share an edge (p runs i -> j where q runs j -> i).
bool Merge(const Piece& p, const Piece& q, Piece& merged) {
    for (size_t a = 0; a < p.size(); ++a) {
        int i = p[a], j = p[(a + 1) % p.size()];
        for (size_t b = 0; b < q.size(); ++b) {
            if (q[b] != j || q[(b + 1) % q.size()] != i) continue;
            // For p = {0, 1, 2} and q = {0, 2, 3}, the shared edge is i = 2, j = 0. p is copied
            // from j round to i as 0, 1, 2, then q adds its corners other than j and i, here 3,
            // giving {0, 1, 2, 3} in the same direction.
            merged.clear();
            for (size_t k = 0; k < p.size(); ++k) merged.push_back(p[(a + 1 + k) % p.size()]);  // j ... i
            for (size_t k = 2; k < q.size(); ++k)
                merged.push_back(q[(b + k) % q.size()]);  // after i, before j
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<ConvexPiece> DecomposeConvex(const std::vector<OutlinePoint>& ring, int maxVertices) {
    // A limit below 3 is raised to 3, as no piece can have fewer corners.
    size_t limit = static_cast<size_t>(std::max(3, maxVertices));
    std::vector<Piece> pieces = Triangulate(ring);
    // Greedy: takes the first pair that can be joined and searches again from the start, since the
    // larger piece may now join one that failed before. Each merge shortens the list by one, so
    // the loop ends.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t p = 0; p < pieces.size() && !merged; ++p) {
            for (size_t q = p + 1; q < pieces.size() && !merged; ++q) {
                Piece candidate;
                // The size is tested after Tidy because dropping straight corners can bring a
                // union under the limit: two triangles that form a larger triangle have four
                // corners before and three after.
                if (!Merge(pieces[p], pieces[q], candidate) || !Tidy(ring, candidate) ||
                    candidate.size() > limit)
                    continue;
                pieces[p] = std::move(candidate);
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(q));
                merged = true;
            }
        }
    }
    std::vector<ConvexPiece> out;
    for (Piece& piece : pieces) {
        // Pieces that were never merged are checked here for the first time; merged ones have
        // already passed, and a second pass leaves them as they are.
        if (!Tidy(ring, piece)) continue;
        ConvexPiece points;
        for (int index : piece) points.push_back(ring[index]);
        out.push_back(std::move(points));
    }
    return out;
}

}  // namespace ff
