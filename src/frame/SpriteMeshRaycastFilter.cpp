#include "src/frame/SpriteMeshRaycastFilter.h"

#include "engine/ui/Canvas.h"
#include "src/frame/TriangleMath.h"

namespace ff {

SpriteMeshRaycastFilter::ShapeCache& SpriteMeshRaycastFilter::shapeCache() {
    static ShapeCache cache;
    return cache;
}

bool SpriteMeshRaycastFilter::ToLocal(Vec2 screenPoint, Vec2& local) const {
    Canvas* canvas = targetImage ? targetImage->canvas() : nullptr;
    Affine2 worldToScreen;
    if (!canvas || !canvas->WorldToScreen(worldToScreen)) return false;
    Affine2 localToScreen = worldToScreen * targetRect->transform()->localToWorld();
    if (localToScreen.Determinant() == 0.0f) return false;
    local = localToScreen.Inverse().Apply(screenPoint);
    return true;
}

const SpriteMeshTriangles& SpriteMeshRaycastFilter::Shape(const std::shared_ptr<Sprite>& sprite) {
    if (!cachedShape) {
        ShapeCache& cache = shapeCache();
        auto entry = cache.find(sprite);
        if (entry == cache.end()) {
            entry = cache
                        .emplace(sprite, std::make_shared<const SpriteMeshTriangles>(
                                             SpriteMeshTriangles::FromSprite(*sprite)))
                        .first;
        }
        cachedShape = entry->second;
    }
    return *cachedShape;
}

bool SpriteMeshRaycastFilter::IsRaycastLocationValid(Vec2 screenPoint, Camera*) {
    if (!targetRect) targetRect = GetComponent<RectTransform>();
    if (!targetImage) targetImage = GetComponent<Image>();
    if (!targetRect || !targetImage) return false;
    std::shared_ptr<Sprite> sprite = targetImage->sprite;
    // An image without a sprite is a plain coloured rectangle: all of it is visible.
    if (!sprite) return true;

    Vec2 local;
    if (!ToLocal(screenPoint, local)) return false;
    // The rectangle the picture covers (fitted inside when the image keeps its proportions). The
    // point is taken from its centre into the shape's units, where the picture is 1 high and
    // `ratio` wide; measuring from the centre keeps the shape on the picture for any pivot.
    const Rect drawn = targetImage->DrawnRect();
    if (drawn.width <= 0.0f || drawn.height <= 0.0f || sprite->rect.height <= 0.0f) return false;
    const float ratio = sprite->rect.width / sprite->rect.height;
    const Vec2 offset = local - drawn.Center();
    const Vec2 point{ratio * offset.x / drawn.width, offset.y / drawn.height};

    const SpriteMeshTriangles& shape = Shape(sprite);
    const auto& indices = shape.triangleIndices;
    const auto& vertices = shape.meshVertices;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() ||
            indices[i + 2] >= vertices.size())
            continue;
        if (TriangleMath::PointInTriangle(point, vertices[indices[i]], vertices[indices[i + 1]],
                                          vertices[indices[i + 2]]))
            return true;
    }
    return false;
}

}  // namespace ff
