#pragma once
// Lets an interface image take touches only inside the visible shape of its sprite instead of its
// whole rectangle. Shapes are traced once per sprite and shared by every filter.
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/SpriteMeshTriangles.h"

namespace ff {

class SpriteMeshRaycastFilter : public Component, public ICanvasRaycastFilter {
public:
    Ref<RectTransform> targetRect;  // taken from this object on first use
    Ref<Image> targetImage;         // taken from this object on first use
    // This filter's shape, set on first use and kept even when the image shows another sprite.
    std::shared_ptr<const SpriteMeshTriangles> cachedShape;

    bool IsRaycastLocationValid(Vec2 screenPoint, Camera* eventCamera) override;

    // Sprite -> shape, for the whole run. Keyed by the sprite's ownership, so a sprite freed and
    // another made at its address never share an entry.
    using ShapeCache = std::map<std::weak_ptr<Sprite>, std::shared_ptr<const SpriteMeshTriangles>,
                                std::owner_less<std::weak_ptr<Sprite>>>;
    static ShapeCache& shapeCache();

private:
    bool ToLocal(Vec2 screenPoint, Vec2& local) const;
    const SpriteMeshTriangles& Shape(const std::shared_ptr<Sprite>& sprite);
};

}  // namespace ff
