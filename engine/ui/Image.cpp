/*
 * Draws a sprite or plain colour as one quad, or as a triangle fan for a partial radial fill, and
 * tests points against the sprite's alpha. Draw and HitTest both start from DrawnRect, so what is
 * seen and what is hit share the same proportions. Positions stay in the object's local frame
 * until the helpers map them to screen pixels, and the same local points give the texture
 * coordinates.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/ui/RectTransform.h"

namespace ff {

namespace {

// The point where a ray from the centre at `degrees` leaves the rectangle.
Vec2 BoundaryPoint(const Rect& r, float degrees) {
    Vec2 direction{std::cos(degrees * kDeg2Rad), std::sin(degrees * kDeg2Rad)};
    float halfWidth = r.width * 0.5f, halfHeight = r.height * 0.5f;
    // A ray almost parallel to a pair of sides gets a huge distance to them, so the other pair
    // decides and nothing is divided by zero. In a 100 by 50 rectangle at 0 degrees, tx is 50 and
    // the point is the middle of the right side.
    float tx = std::fabs(direction.x) > 1e-6f ? halfWidth / std::fabs(direction.x) : 1e30f;
    float ty = std::fabs(direction.y) > 1e-6f ? halfHeight / std::fabs(direction.y) : 1e30f;
    return r.Center() + direction * std::min(tx, ty);
}

Vec2 UvAt(const Rect& r, const Rect& uv, Vec2 p) {
    // An empty side maps to the start of the uv range instead of dividing by zero.
    float u = r.width > 0 ? (p.x - r.x) / r.width : 0.0f;
    float v = r.height > 0 ? (p.y - r.y) / r.height : 0.0f;
    return {uv.x + u * uv.width, uv.y + v * uv.height};
}

void DrawRect(Texture* texture, const Affine2& toScreen, const Rect& r, const Rect& uv, Color color) {
    Vec2 corners[4] = {toScreen.Apply({r.x, r.y}), toScreen.Apply({r.x + r.width, r.y}),
                       toScreen.Apply({r.x + r.width, r.y + r.height}),
                       toScreen.Apply({r.x, r.y + r.height})};
    Graphics::DrawQuad(texture, corners, uv, color);
}

void DrawRadial(Texture* texture, const Affine2& toScreen, const Rect& r, const Rect& uv, Color color,
                float amount, int origin, bool clockwise) {
    // Indexed by fillOrigin: bottom, right, top, left. With y up, angles grow counter-clockwise,
    // so a clockwise sweep is negative.
    static const float kStartAngles[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
    float start = kStartAngles[std::clamp(origin, 0, 3)];
    float sweep = 360.0f * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    float cornerAngles[4];
    for (int i = 0; i < 4; ++i) {
        Vec2 corner{i % 3 == 0 ? r.x : r.x + r.width, i < 2 ? r.y : r.y + r.height};
        Vec2 d = corner - r.Center();
        cornerAngles[i] = std::atan2(d.y, d.x) * kRad2Deg;
    }
    // Corners inside the sweep keep the filled outline exact; between them the edges are straight.
    std::vector<float> inside;
    for (float corner : cornerAngles) {
        // Degrees from the start to the corner, measured in the sweep's direction; adding 720
        // keeps fmod's input positive. In a square filled clockwise from the bottom (-90), the
        // lower left corner at -135 gives 45, so a quarter fill (90) includes it.
        float along = std::fmod((corner - start) * (clockwise ? -1.0f : 1.0f) + 720.0f, 360.0f);
        if (along > 0.0f && along < std::fabs(sweep)) inside.push_back(along);
    }
    // The fan needs its outline points in sweep order, or its triangles would overlap.
    std::sort(inside.begin(), inside.end());
    for (float along : inside) angles.push_back(start + along * (clockwise ? -1.0f : 1.0f));
    angles.push_back(start + sweep);
    std::vector<Vertex2D> vertices{{toScreen.Apply(r.Center()), UvAt(r, uv, r.Center()), color}};
    for (float angle : angles) {
        Vec2 p = BoundaryPoint(r, angle);
        vertices.push_back({toScreen.Apply(p), UvAt(r, uv, p), color});
    }
    std::vector<int> indices;
    // Vertex 0 is the centre; every neighbouring pair of outline points makes one triangle with
    // it.
    for (int i = 1; i + 1 < static_cast<int>(vertices.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    Graphics::DrawMesh(texture, vertices, indices);
}

}  // namespace

Rect Image::DrawnRect() const {
    RectTransform* rect = rectTransform();
    if (!rect) return {};
    Rect r = rect->rect();
    if (!preserveProportions || !sprite || sprite->rect.height <= 0 || r.height <= 0) return r;
    float ratio = sprite->rect.width / sprite->rect.height;
    Vec2 centre = r.Center();
    // A rectangle too wide for the sprite loses width, otherwise height, about the same centre: a
    // square sprite in 200 by 100 covers the middle 100 by 100.
    if (r.width / r.height > ratio)
        r.width = r.height * ratio;
    else
        r.height = r.width / ratio;
    return {centre.x - r.width * 0.5f, centre.y - r.height * 0.5f, r.width, r.height};
}

void Image::Draw(const UiDrawContext& context) {
    Rect r = DrawnRect();
    Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    Texture* texture = sprite ? sprite->texture.get() : nullptr;
    Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f || r.width <= 0 || r.height <= 0) return;
    float amount = type == Type::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    if (amount <= 0.0f) return;
    // A full radial fill skips the fan and is drawn as the plain quad below.
    if (amount < 1.0f && fillMethod == FillMethod::Radial360) {
        DrawRadial(texture, context.localToScreen, r, uv, tint, amount, fillOrigin, fillClockwise);
        return;
    }
    if (amount < 1.0f) {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // References pick the axis to cut. The rectangle and the uv range are cut by the same
        // share, so the sprite is cropped, not squeezed.
        float& position = horizontal ? r.x : r.y;
        float& size = horizontal ? r.width : r.height;
        float& uvPosition = horizontal ? uv.x : uv.y;
        float& uvSize = horizontal ? uv.width : uv.height;
        // The shift uses the full size, so it must come before the shrinking: width 200 at amount
        // 0.25 moves x by 150 and leaves 50.
        if (fillOrigin == 1) {
            position += size * (1.0f - amount);
            uvPosition += uvSize * (1.0f - amount);
        }
        size *= amount;
        uvSize *= amount;
    }
    DrawRect(texture, context.localToScreen, r, uv, tint);
}

bool Image::HitTest(Vec2 localPoint) const {
    if (!Graphic::HitTest(localPoint)) return false;
    if (alphaHitTestMinimumThreshold <= 0.0f || !sprite || !sprite->texture) return true;
    Rect r = DrawnRect();
    // The bands that preserveProportions leaves empty do not hit when the alpha test is on.
    if (!r.Contains(localPoint)) return false;
    Vec2 uv = UvAt(r, sprite->uvRect(), localPoint);
    return sprite->texture->AlphaAt(uv.x, uv.y) >= alphaHitTestMinimumThreshold;
}

}  // namespace ff
