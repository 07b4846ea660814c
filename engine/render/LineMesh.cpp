/*
 * Gives each point two vertices, half its width to either side along the direction from
 * JoinOffset, then stitches neighbouring pairs into two triangles per segment. Point i owns
 * vertices 2i and 2i + 1, an order the index code relies on. Fewer than two points give an empty
 * mesh.
 */
#include "engine/render/LineMesh.h"

namespace ff {

namespace {

template <class T>
T Entry(std::span<const T> values, size_t i, T fallback) {
    if (values.empty()) return fallback;
    return values[std::min(i, values.size() - 1)];
}

// The offset direction at point i: the mitre of the neighbouring segments' normals.
Vec2 JoinOffset(std::span<const Vec2> points, size_t i, bool loop) {
    size_t n = points.size();
    bool hasPrev = loop || i > 0, hasNext = loop || i + 1 < n;
    Vec2 in = hasPrev ? (points[i] - points[(i + n - 1) % n]).Normalized() : Vec2{};
    Vec2 out = hasNext ? (points[(i + 1) % n] - points[i]).Normalized() : Vec2{};
    if (!hasPrev) in = out;
    if (!hasNext) out = in;
    Vec2 normalIn{-in.y, in.x}, normalOut{-out.y, out.x};
    Vec2 mitre = (normalIn + normalOut).Normalized();
    // On an exact reversal the two normals cancel and leave no mitre direction.
    if (mitre.SqrLength() == 0.0f) return normalOut;
    float cosHalf = Vec2::Dot(mitre, normalOut);
    constexpr float kMitreLimit = 2.0f;
    // Dividing by cosHalf keeps the strip's width through a bend: a right-angle turn gives about
    // 1.41. Turns beyond 120 degrees are held at 2.
    return mitre * std::min(kMitreLimit, 1.0f / std::max(cosHalf, 1e-3f));
}

}  // namespace

LineMesh LineMesh::Build(std::span<const Vec2> points, std::span<const float> widths,
                         std::span<const Color> colors, bool loop) {
    LineMesh mesh;
    size_t n = points.size();
    if (n < 2) return mesh;
    loop = loop && n > 2;
    for (size_t i = 0; i < n; ++i) {
        Vec2 offset = JoinOffset(points, i, loop) * (Entry(widths, i, 1.0f) * 0.5f);
        Color color = Entry(colors, i, Color::White());
        mesh.positions.push_back(points[i] + offset);
        mesh.positions.push_back(points[i] - offset);
        mesh.colors.push_back(color);
        mesh.colors.push_back(color);
    }
    size_t segments = loop ? n : n - 1;
    for (size_t s = 0; s < segments; ++s) {
        // The modulo joins a loop's last pair to its first: with four points, s = 3 gives a = 6, b
        // = 0.
        int a = static_cast<int>(s * 2), b = static_cast<int>(((s + 1) % n) * 2);
        mesh.indices.insert(mesh.indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
    return mesh;
}

}  // namespace ff
