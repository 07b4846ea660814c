#include "engine/terrain/MaskStamp.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

bool IsFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

StampPlacement StampPlacement::Rotated(Vec2 centre, float width, float height, float angleDegrees) {
    return {centre, Vec2::Rotate({width, 0.0f}, angleDegrees), Vec2::Rotate({0.0f, height}, angleDegrees)};
}

TexelRect StampPlacement::TexelBounds(const TexelRect& bounds) const {
    if (!IsFinite(centre) || !IsFinite(axisU) || !IsFinite(axisV)) return {};
    Vec2 half{(std::fabs(axisU.x) + std::fabs(axisV.x)) * 0.5f,
              (std::fabs(axisU.y) + std::fabs(axisV.y)) * 0.5f};
    // Texel i is inside when its centre i + 0.5 lies within [min, max]. Clamping to the bounds
    // first keeps huge or far placements from overflowing the integer conversion.
    auto first = [](float low, int lo, int hi) {
        return Mathf::CeilToInt(Mathf::Clamp(low - 0.5f, static_cast<float>(lo), static_cast<float>(hi)));
    };
    auto last = [](float high, int lo, int hi) {
        return Mathf::FloorToInt(
            Mathf::Clamp(high - 0.5f, static_cast<float>(lo - 1), static_cast<float>(hi)));
    };
    TexelRect r{first(centre.x - half.x, bounds.xMin, bounds.xMax),
                first(centre.y - half.y, bounds.yMin, bounds.yMax),
                last(centre.x + half.x, bounds.xMin, bounds.xMax) + 1,
                last(centre.y + half.y, bounds.yMin, bounds.yMax) + 1};
    return TexelRect::Intersect(r, bounds);
}

TexelRect ApplyStamp(AlphaMask& mask, const AlphaMask& original, const StampShape& shape,
                     const StampPlacement& placement, StampMode mode, int64_t* solidChange) {
    float det = Vec2::Cross(placement.axisU, placement.axisV);
    if (shape.empty() || !std::isfinite(det) || std::fabs(det) < 1e-6f) return {};
    TexelRect area = placement.TexelBounds(mask.Bounds());
    bool healing = mode == StampMode::Heal;
    if (healing) area = TexelRect::Intersect(area, original.Bounds());
    // (u, v) of a texel centre p solves p - centre = (u - 0.5) axisU + (v - 0.5) axisV; stepping one
    // texel in x or y adds a constant to both, so each row needs one solve.
    Vec2 du{placement.axisV.y / det, -placement.axisU.y / det};
    Vec2 dv{-placement.axisV.x / det, placement.axisU.x / det};
    TexelRect changed;
    int64_t solidGained = 0;
    for (int y = area.yMin; y < area.yMax; ++y) {
        uint8_t* row = mask.Row(y);
        const uint8_t* originalRow = healing ? original.Row(y) : nullptr;
        Vec2 d = Vec2{area.xMin + 0.5f, y + 0.5f} - placement.centre;
        float u = d.x * du.x + d.y * dv.x + 0.5f;
        float v = d.x * du.y + d.y * dv.y + 0.5f;
        int rowFirst = -1, rowLast = -1;
        for (int x = area.xMin; x < area.xMax; ++x, u += du.x, v += du.y) {
            int before = row[x];
            // Nothing to cut from empty texels, nothing to heal in whole ones (most of a crater
            // on the ground lies in the air or deep in the soil).
            if (healing ? before >= originalRow[x] : before == 0) continue;
            int amount = static_cast<int>(shape.Coverage(u, v) * 255.0f + 0.5f);
            if (amount == 0) continue;
            int after =
                healing ? std::min<int>(originalRow[x], before + amount) : std::max(0, before - amount);
            if (after == before) continue;
            solidGained += (after >= AlphaMask::kSolidAlpha) - (before >= AlphaMask::kSolidAlpha);
            row[x] = static_cast<uint8_t>(after);
            if (rowFirst < 0) rowFirst = x;
            rowLast = x;
        }
        if (rowFirst >= 0) changed = TexelRect::Union(changed, {rowFirst, y, rowLast + 1, y + 1});
    }
    if (solidChange) *solidChange += solidGained;
    return changed;
}

}  // namespace ff
