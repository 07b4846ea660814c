/*
 * Draws into a caller's pixel buffer along two paths. DrawUpright handles axis-aligned copies by
 * working out one texel column per pixel column and one row per pixel row, then looking them up.
 * DrawTriangles takes vertices in threes and scans each triangle row by row, finding the covered
 * span and handing it to the cheapest loop that gives the right result: a texel copy, a solid fill
 * or a general per-pixel blend. Both paths share Blend and limit their writes with the target's
 * clip rectangle.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ff {

namespace {

// Divides by 255 without a division, rounding down, for products up to 255 * 255: 65025 gives
// (65025 + 1 + 254) >> 8 = 255, and 254 gives 0.
inline uint32_t Div255(uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}

struct Channels {
    float a, r, g, b;
};

Channels ChannelsOf(Pixel32 p) {
    return {static_cast<float>(p >> 24), static_cast<float>((p >> 16) & 0xff),
            static_cast<float>((p >> 8) & 0xff), static_cast<float>(p & 0xff)};
}

// Edge function: positive when p is left of a->b in y-down pixel space for clockwise triangles.
inline float Edge(Vec2 a, Vec2 b, Vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Top-left rule for a triangle wound so that every edge function is positive inside.
inline bool IsTopLeft(Vec2 a, Vec2 b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    // With this winding a top edge runs to the right at constant y, and a left edge runs upwards,
    // which is a negative dy because y grows downwards.
    return (dy == 0.0f && dx > 0.0f) || dy < 0.0f;
}

// The source colour is not premultiplied; sa weights it here. Alpha blending of sa 128 over an
// opaque pixel gives an alpha of 128 + 127 = 255, so opaque targets stay opaque. Additive blending
// saturates at 255 and leaves the target's alpha as it was.
inline void Blend(Pixel32& dst, uint32_t sa, uint32_t sr, uint32_t sg, uint32_t sb, BlendMode blend) {
    uint32_t d = dst;
    uint32_t da = d >> 24, dr = (d >> 16) & 0xff, dg = (d >> 8) & 0xff, db = d & 0xff;
    if (blend == BlendMode::Additive) {
        dr = std::min<uint32_t>(255, dr + Div255(sr * sa));
        dg = std::min<uint32_t>(255, dg + Div255(sg * sa));
        db = std::min<uint32_t>(255, db + Div255(sb * sa));
    } else {
        uint32_t inv = 255 - sa;
        dr = Div255(sr * sa + dr * inv);
        dg = Div255(sg * sa + dg * inv);
        db = Div255(sb * sa + db * inv);
        da = sa + Div255(da * inv);
    }
    dst = (da << 24) | (dr << 16) | (dg << 8) | db;
}

// The common sprite case (texture, no tint, alpha blending): opaque texels are copied, clear
// ones skipped, only the edges of the picture blended. Coordinates step in 16.16 fixed point.
void PlainSpan(Pixel32* out, int count, const Pixel32* texels, int tw, int th, float tu, float tv, float du,
               float dv) {
    // Clamping just below the size keeps the index inside the row or column: for 64 texels the
    // largest value is 63.999, whose whole part is 63.
    auto fixed = [](float value, int size) {
        return static_cast<int32_t>(Mathf::Clamp(value, 0.0f, static_cast<float>(size) - 1e-3f) * 65536.0f);
    };
    int32_t fu = fixed(tu, tw), fv = fixed(tv, th);
    float lastU = tu + du * static_cast<float>(count - 1), lastV = tv + dv * static_cast<float>(count - 1);
    // The step comes from the two clamped ends rather than from du, and integer division rounds it
    // towards zero, so no pixel between them can index outside the texture. A single pixel needs
    // no step, and testing for it avoids dividing by zero.
    int32_t fdu = count > 1 ? (fixed(lastU, tw) - fu) / (count - 1) : 0;
    int32_t fdv = count > 1 ? (fixed(lastV, th) - fv) / (count - 1) : 0;
    for (int i = 0; i < count; ++i, fu += fdu, fv += fdv) {
        Pixel32 texel = texels[static_cast<size_t>(fv >> 16) * tw + (fu >> 16)];
        uint32_t alpha = texel >> 24;
        if (alpha == 255) {
            out[i] = texel;
        } else if (alpha != 0) {
            Blend(out[i], alpha, (texel >> 16) & 0xff, (texel >> 8) & 0xff, texel & 0xff, BlendMode::Alpha);
        }
    }
}

// One colour over a span. Long spans grow by copying what is already filled, since the library's
// block copy is far faster than a loop of single pixel stores.
void FillSpan(Pixel32* out, int count, Pixel32 value) {
    constexpr int kSeed = 16;
    const int seeded = std::min(count, kSeed);
    for (int i = 0; i < seeded; ++i) out[i] = value;
    for (int filled = seeded; filled < count;) {
        // Each copy doubles the filled part until the rest is shorter: 100 pixels grow 16, 32, 64,
        // then 36 more. Never copying more than is filled keeps source and destination apart, as
        // memcpy requires.
        const int copied = std::min(filled, count - filled);
        std::memcpy(out + filled, out, static_cast<size_t>(copied) * sizeof(Pixel32));
        filled += copied;
    }
}

// A value interpolated over the triangle: value(x, y) = atOrigin + dx * x + dy * y.
struct Plane {
    float atOrigin = 0, dx = 0, dy = 0;

    // inverseArea is one over the Edge value of the three points, which is twice the triangle's
    // area. For (0,0), (4,0), (0,4) with values 0, 8, 0 that value is 16, so dx = 8 * 4 / 16 = 2
    // and dy = 0, and At(2, 0) gives 4.
    static Plane Through(const Vec2 (&p)[3], const float (&value)[3], float inverseArea) {
        // Barycentric gradients of a triangle with positive area in y-down space.
        float dx = ((value[1] - value[0]) * (p[2].y - p[0].y) - (value[2] - value[0]) * (p[1].y - p[0].y)) *
                   inverseArea;
        float dy = ((value[2] - value[0]) * (p[1].x - p[0].x) - (value[1] - value[0]) * (p[2].x - p[0].x)) *
                   inverseArea;
        return {value[0] - dx * p[0].x - dy * p[0].y, dx, dy};
    }
    float At(float x, float y) const { return atOrigin + dx * x + dy * y; }
};

void DrawTriangle(const RasterTarget& t, const Bitmap* texture, RasterVertex v0, RasterVertex v1,
                  RasterVertex v2, BlendMode blend) {
    float area = Edge(v0.position, v1.position, v2.position);
    // Slivers are dropped because the gradients divide by this value.
    if (std::fabs(area) < 1e-6f) return;
    // Swapping two vertices reverses the winding, so the inside test below works for triangles
    // given in either direction.
    if (area < 0) {
        std::swap(v1, v2);
        area = -area;
    }
    const Vec2 p[3] = {v0.position, v1.position, v2.position};
    // The box is half-open and cut to the clip rectangle, which is what limits the writes. It has
    // to lie within the buffer, since the target's width and height are not consulted here.
    int y0 = std::max(t.clipY0, Mathf::FloorToInt(std::min({p[0].y, p[1].y, p[2].y})));
    int y1 = std::min(t.clipY1, Mathf::CeilToInt(std::max({p[0].y, p[1].y, p[2].y})));
    int xMin = std::max(t.clipX0, Mathf::FloorToInt(std::min({p[0].x, p[1].x, p[2].x})));
    int xMax = std::min(t.clipX1, Mathf::CeilToInt(std::max({p[0].x, p[1].x, p[2].x})));
    if (xMin >= xMax || y0 >= y1) return;

    // Edge i runs from[i] -> to[i]; inside, every edge function is positive (or 0 on a top or left edge).
    const Vec2 from[3] = {p[1], p[2], p[0]}, to[3] = {p[2], p[0], p[1]};
    bool topLeft[3];
    for (int i = 0; i < 3; ++i) topLeft[i] = IsTopLeft(from[i], to[i]);
    // A pixel centre exactly on an edge gives 0. Two neighbours wound alike run their shared edge
    // in opposite directions, so it is a top or left edge for just one of them, and that one draws
    // the pixel.
    auto inside = [&](float x, float y) {
        for (int i = 0; i < 3; ++i) {
            float w = Edge(from[i], to[i], {x, y});
            if (w < 0 || (w == 0 && !topLeft[i])) return false;
        }
        return true;
    };

    float inverseArea = 1.0f / area;
    const RasterVertex* v[3] = {&v0, &v1, &v2};
    // Without a texture a 1 by 1 size keeps the coordinate planes computable; the null texels
    // pointer is what later switches sampling off.
    int tw = texture != nullptr ? texture->width() : 1, th = texture != nullptr ? texture->height() : 1;
    const Pixel32* texels = texture != nullptr ? texture->pixels().data() : nullptr;
    auto plane = [&](auto value) {
        float values[3] = {value(*v[0]), value(*v[1]), value(*v[2])};
        return Plane::Through(p, values, inverseArea);
    };
    // u and w are scaled to texels, not 0 to 1, so their dx is the texel step per screen pixel.
    Plane u = plane([&](const RasterVertex& r) { return r.uv.x * static_cast<float>(tw); });
    Plane w = plane([&](const RasterVertex& r) { return r.uv.y * static_cast<float>(th); });
    bool uniform = v0.color == v1.color && v1.color == v2.color;
    Channels c0 = ChannelsOf(v0.color);
    Plane ca = plane([](const RasterVertex& r) { return ChannelsOf(r.color).a; });
    Plane cr = plane([](const RasterVertex& r) { return ChannelsOf(r.color).r; });
    Plane cg = plane([](const RasterVertex& r) { return ChannelsOf(r.color).g; });
    Plane cb = plane([](const RasterVertex& r) { return ChannelsOf(r.color).b; });
    // True when the colour varies with y alone, which lets a row of a vertical gradient be filled
    // as one colour.
    const bool rowConstant = ca.dx == 0.0f && cr.dx == 0.0f && cg.dx == 0.0f && cb.dx == 0.0f;

    for (int y = y0; y < y1; ++y) {
        float cy = static_cast<float>(y) + 0.5f;
        // The row's span from the edges it crosses, widened by a pixel and tested exactly at its ends.
        float left = static_cast<float>(xMin), right = static_cast<float>(xMax);
        for (int i = 0; i < 3; ++i) {
            float dy = to[i].y - from[i].y;
            // A horizontal edge has no single crossing with the row, so the other edges and the
            // box set the span.
            if (dy == 0) continue;
            float cross = from[i].x + (cy - from[i].y) * (to[i].x - from[i].x) / dy;
            if (dy < 0) left = std::max(left, cross - 1.0f);  // inside lies to the right of an upward edge
            if (dy > 0) right = std::min(right, cross + 1.0f);
        }
        int x0 = std::max(xMin, Mathf::FloorToInt(left)), x1 = std::min(xMax, Mathf::CeilToInt(right));
        while (x0 < x1 && !inside(static_cast<float>(x0) + 0.5f, cy)) ++x0;
        while (x1 > x0 && !inside(static_cast<float>(x1) - 0.5f, cy)) --x1;
        if (x0 >= x1) continue;

        // Colours and texture coordinates are taken at the centre of the first covered pixel, the
        // same point the coverage test uses.
        float cx = static_cast<float>(x0) + 0.5f;
        float tu = u.At(cx, cy), tv = w.At(cx, cy);
        Channels k = uniform ? c0 : Channels{ca.At(cx, cy), cr.At(cx, cy), cg.At(cx, cy), cb.At(cx, cy)};
        Pixel32* row = t.pixels + static_cast<size_t>(y) * t.stride;
        uint32_t ka = static_cast<uint32_t>(k.a + 0.5f), kr = static_cast<uint32_t>(k.r + 0.5f);
        uint32_t kg = static_cast<uint32_t>(k.g + 0.5f), kb = static_cast<uint32_t>(k.b + 0.5f);
        // The AND of four values up to 255 is 255 just when each of them is 255, that is, for an
        // opaque white multiplier.
        bool plain = texels != nullptr && uniform && blend == BlendMode::Alpha && (ka & kr & kg & kb) == 255;
        if (plain) {
            PlainSpan(row + x0, x1 - x0, texels, tw, th, tu, tv, u.dx, w.dx);
            continue;
        }
        // An untextured row whose colour does not change along it (a plain fill, a vertical
        // gradient such as the sky) and is opaque covers what is there: one colour for the span.
        if (texels == nullptr && blend == BlendMode::Alpha && ka == 255 && (uniform || rowConstant)) {
            FillSpan(row + x0, x1 - x0, (255u << 24) | (kr << 16) | (kg << 8) | kb);
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            uint32_t sa = 255, sr = 255, sg = 255, sb = 255;
            if (texels != nullptr) {
                // Interpolated coordinates can reach the texture's far edge or drift past it as
                // the steps add up, so both indices are clamped to the picture.
                int tx = std::clamp(static_cast<int>(tu), 0, tw - 1);
                int ty = std::clamp(static_cast<int>(tv), 0, th - 1);
                Pixel32 texel = texels[static_cast<size_t>(ty) * tw + tx];
                sa = texel >> 24;
                sr = (texel >> 16) & 0xff;
                sg = (texel >> 8) & 0xff;
                sb = texel & 0xff;
            }
            if (!uniform) {
                ka = static_cast<uint32_t>(k.a + 0.5f);
                kr = static_cast<uint32_t>(k.r + 0.5f);
                kg = static_cast<uint32_t>(k.g + 0.5f);
                kb = static_cast<uint32_t>(k.b + 0.5f);
                // Stepped after the channels were read, so the first pixel gets the colour
                // evaluated at its own centre.
                k = {k.a + ca.dx, k.r + cr.dx, k.g + cg.dx, k.b + cb.dx};
            }
            sa = Div255(sa * ka);
            // At zero alpha either blend mode would leave the pixel unchanged, so the work is
            // skipped.
            if (sa != 0) Blend(row[x], sa, Div255(sr * kr), Div255(sg * kg), Div255(sb * kb), blend);
            tu += u.dx;
            tv += w.dx;
        }
    }
}

// Texel column or row per destination pixel over [first, last) of a destination span of `span`
// pixels that shows `count` texels from `origin`: 16.16 steps from the middle of the first pixel.
void PickTexels(std::vector<int>& picks, int first, int last, int span, int origin, int count,
                bool mirrored) {
    // For 4 texels over 8 pixels the step is 32768, half a texel, and the picks are 0, 0, 1, 1, 2,
    // 2, 3, 3, or the reverse when mirrored. The caller has ruled out a zero span, and 64-bit
    // arithmetic keeps the products from overflowing.
    const uint64_t step = (static_cast<uint64_t>(count) << 16) / static_cast<uint64_t>(span);
    picks.clear();
    for (int i = first; i < last; ++i) {
        int texel = static_cast<int>((step / 2 + step * static_cast<uint64_t>(i)) >> 16);
        texel = std::min(texel, count - 1);
        picks.push_back(origin + (mirrored ? count - 1 - texel : texel));
    }
}

}  // namespace

void SoftwareRasterizer::DrawUpright(const RasterTarget& target, const Bitmap& texture,
                                     const UprightCopy& asked, BlendMode blend) {
    if (target.pixels == nullptr || texture.empty()) return;
    // As SDL does: the source is cut to the picture and what is left fills the whole destination.
    UprightCopy copy = asked;
    copy.sourceX = std::max(asked.sourceX, 0);
    copy.sourceY = std::max(asked.sourceY, 0);
    // A source from -2 with width 10 on a picture 6 wide becomes 0 with width min(8, 6) - 0 = 6.
    // One wholly outside ends at zero or less and is rejected below.
    copy.sourceWidth = std::min(asked.sourceX + asked.sourceWidth, texture.width()) - copy.sourceX;
    copy.sourceHeight = std::min(asked.sourceY + asked.sourceHeight, texture.height()) - copy.sourceY;
    if (copy.sourceWidth <= 0 || copy.sourceHeight <= 0 || copy.destinationWidth <= 0 ||
        copy.destinationHeight <= 0)
        return;
    const int x0 = std::max(target.clipX0, copy.destinationX);
    const int x1 = std::min(target.clipX1, copy.destinationX + copy.destinationWidth);
    const int y0 = std::max(target.clipY0, copy.destinationY);
    const int y1 = std::min(target.clipY1, copy.destinationY + copy.destinationHeight);
    if (x0 >= x1 || y0 >= y1) return;
    // Kept per thread so that the storage is reused between draws without being shared across
    // threads; PickTexels clears them first.
    static thread_local std::vector<int> columns, rows;
    // The range counts from the destination's own left edge, not from the clip, so a partly
    // clipped picture shows the same texels in its visible pixels as it would unclipped.
    PickTexels(columns, x0 - copy.destinationX, x1 - copy.destinationX, copy.destinationWidth, copy.sourceX,
               copy.sourceWidth, copy.flipX);
    PickTexels(rows, y0 - copy.destinationY, y1 - copy.destinationY, copy.destinationHeight, copy.sourceY,
               copy.sourceHeight, copy.flipY);
    const uint32_t ka = copy.tint >> 24, kr = (copy.tint >> 16) & 0xff, kg = (copy.tint >> 8) & 0xff,
                   kb = copy.tint & 0xff;
    const bool plain = blend == BlendMode::Alpha && copy.tint == 0xffffffffu;
    const int count = x1 - x0;
    for (int y = y0; y < y1; ++y) {
        // rows starts at the first visible row, hence the y - y0; columns is indexed from x0 in
        // the same way, and out already points there.
        const Pixel32* texels = texture.pixels().data() + static_cast<size_t>(rows[y - y0]) * texture.width();
        Pixel32* out = target.pixels + static_cast<size_t>(y) * target.stride + x0;
        if (plain) {
            for (int i = 0; i < count; ++i) {
                const Pixel32 texel = texels[columns[i]];
                const uint32_t alpha = texel >> 24;
                if (alpha == 255) {
                    out[i] = texel;
                } else if (alpha != 0) {
                    Blend(out[i], alpha, (texel >> 16) & 0xff, (texel >> 8) & 0xff, texel & 0xff, blend);
                }
            }
            continue;
        }
        for (int i = 0; i < count; ++i) {
            const Pixel32 texel = texels[columns[i]];
            const uint32_t sa = Div255((texel >> 24) * ka);
            if (sa == 0) continue;
            Blend(out[i], sa, Div255(((texel >> 16) & 0xff) * kr), Div255(((texel >> 8) & 0xff) * kg),
                  Div255((texel & 0xff) * kb), blend);
        }
    }
}

void SoftwareRasterizer::DrawTriangles(const RasterTarget& target, const Bitmap* texture,
                                       std::span<const RasterVertex> vertices, std::span<const int> indices,
                                       BlendMode blend) {
    if (target.pixels == nullptr || (texture != nullptr && texture->empty())) return;
    auto vertex = [&](size_t i) -> const RasterVertex* {
        // An empty index list means the vertices are used in order. A negative index turns into a
        // huge size_t, so the one comparison below rejects it too, and a triangle with a rejected
        // vertex is skipped.
        size_t index = indices.empty() ? i : static_cast<size_t>(indices[i]);
        return index < vertices.size() ? &vertices[index] : nullptr;
    };
    size_t count = indices.empty() ? vertices.size() : indices.size();
    // An incomplete last group is ignored: 7 indices draw two triangles. Testing i + 2 also avoids
    // subtracting from an unsigned count that may be 0.
    for (size_t i = 0; i + 2 < count; i += 3) {
        const RasterVertex *a = vertex(i), *b = vertex(i + 1), *c = vertex(i + 2);
        if (a && b && c) DrawTriangle(target, texture, *a, *b, *c, blend);
    }
}

}  // namespace ff
