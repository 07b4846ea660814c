/*
 * Draws the line by projecting its points to screen pixels, working out a width and colour for
 * each, and handing the lists to Graphics. Render needs two passes, because a point's share of the
 * length is known only once the total is. Bounds are worked out separately, in world units.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Tint.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace ff {

void LineRenderer::SetPosition(int index, Vec2 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vec2 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec2{};
}

Vec2 LineRenderer::ToWorld(Vec2 point) const {
    return useWorldSpace ? point : transform()->TransformPoint(point);
}

void LineRenderer::Render(const RenderContext& context) {
    size_t n = positions.size();
    if (n < 2) return;
    std::vector<Vec2> points(n);
    std::vector<float> distances(n, 0.0f);
    for (size_t i = 0; i < n; ++i) {
        points[i] = context.ToScreen(ToWorld(positions[i]));
        if (i > 0) distances[i] = distances[i - 1] + Vec2::Distance(points[i - 1], points[i]);
    }
    float total = distances.back();
    std::vector<float> widths(n);
    std::vector<Color> colors(n);
    Color tint = Color::White();
    std::shared_ptr<Texture> unused;
    // With no source texture, only the tint comes back changed; no variant is made, so the
    // keep-alive pointer stays empty.
    activeMaterial().Prepare(nullptr, tint, unused);
    for (size_t i = 0; i < n; ++i) {
        // Points at 0, 30 and 100 pixels along get t = 0, 0.3 and 1. When all points coincide, the
        // index spreads t instead of dividing by zero. A loop's closing segment is not counted, so
        // it blends from the end values back to the start.
        float t = total > 0 ? distances[i] / total : static_cast<float>(i) / static_cast<float>(n - 1);
        widths[i] = Mathf::LerpUnclamped(startWidth, endWidth, t) * context.pixelsPerUnit();
        Color c =
            colorGradient.keys.empty() ? Color::Lerp(startColor, endColor, t) : colorGradient.Evaluate(t);
        colors[i] = Tint(c, tint);
    }
    Graphics::DrawPolyline(points, widths, colors, loop);
}

Rect LineRenderer::bounds() const {
    if (positions.empty()) return {};
    Vec2 lo = ToWorld(positions.front()), hi = lo;
    for (const Vec2& p : positions) {
        Vec2 w = ToWorld(p);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
    }
    // Half the wider end is added on every side: widths 0.2 and 0.6 pad by 0.3.
    float pad = std::max(startWidth, endWidth) * 0.5f;
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + pad * 2, hi.y - lo.y + pad * 2};
}

}  // namespace ff
