/*
 * Creates the rig's two kinds of node as UI objects, pictures and empty joints, both anchored to
 * the parent's centre so that positions count from there.
 */
#include "src/player/UiFigureRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace ff::UiFigureRig {

namespace {
constexpr Vec2 kCentre{0.5f, 0.5f};
}  // namespace

Image* Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art, Vec2 pivot) {
    RectTransform* rect = CreateUIObject(name, parent);
    rect->SetAnchors(kCentre, kCentre);
    // The same pivot goes to the rectangle and to the sprite, so the picture turns about the point
    // it was drawn around.
    rect->SetPivot(pivot);
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->raycastTarget = false;
    if (!art.empty()) {
        image->sprite = Sprite::Load(std::string("assets/art/player/") + art + ".svg", Sprite::kAuthoredPixelsPerUnit,
                                     pivot, kUnitScale / Sprite::kAuthoredPixelsPerUnit);
    }
    // Without art, or when it fails to load, the part still gets a 0.8 x 0.8 unit box.
    rect->SetSizeDelta(image->sprite ? image->sprite->size() : Vec2{0.8f, 0.8f});
    rect->SetAnchoredPosition(position);
    return image;
}

Transform* Joint(const std::string& name, Transform* parent, Vec2 position) {
    RectTransform* rect = CreateUIObject(name, parent);
    rect->SetAnchors(kCentre, kCentre);
    // A zero size leaves children anchored at the centre exactly on the joint.
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition(position);
    return rect->transform();
}

}  // namespace ff::UiFigureRig
