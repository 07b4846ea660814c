/*
 * Keeps two records of position in step: the anchored position and the Transform's local position,
 * which a tween may move on its own. writtenPosition holds the local position last accounted for
 * here, so a difference from it is an outside move that belongs to the anchored position. Setters
 * change the anchoring at once, while localRect changes only in Place and SetRootRect.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutPass.h"

namespace ff {

Vec2 RectTransform::anchoredPosition() const {
    Vec2 position = anchoring.anchoredPosition;
    if (placed) position += transform()->localPosition() - writtenPosition;
    return position;
}

void RectTransform::AbsorbTransformMove() {
    if (!placed) return;
    Vec2 current = transform()->localPosition();
    // With writtenPosition.x at 100 and the Transform tweened to 120, an anchored x of 10 becomes
    // 30; storing the current position next keeps the 20 from being added twice.
    anchoring.anchoredPosition += current - writtenPosition;
    writtenPosition = current;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchoring.anchorMin = min;
    anchoring.anchorMax = max;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    AbsorbTransformMove();
    Vec2 delta = value - anchoring.anchoredPosition;
    anchoring.anchoredPosition = value;
    // Before the first Place only the anchoring is stored; afterwards both records shift by the
    // same delta, so the move shows without waiting for a pass.
    if (placed) {
        writtenPosition += delta;
        transform()->SetLocalPosition(writtenPosition);
    }
}

Vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vec2::Scale(anchoring.sizeDelta, anchoring.pivot);
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vec2::Scale(anchoring.sizeDelta, Vec2{1, 1} - anchoring.pivot);
}

void RectTransform::SetOffsetMin(Vec2 value) {
    Vec2 delta = value - offsetMin();
    anchoring.sizeDelta -= delta;
    // The opposite edge stays put: with pivot 0.5, size 100 and position 0, a new minimum of -30
    // gives delta 20, size 80 and position 10, so the maximum is still 50.
    SetAnchoredPosition(anchoredPosition() + Vec2::Scale(delta, Vec2{1, 1} - anchoring.pivot));
}

void RectTransform::SetOffsetMax(Vec2 value) {
    Vec2 delta = value - offsetMax();
    anchoring.sizeDelta += delta;
    SetAnchoredPosition(anchoredPosition() + Vec2::Scale(delta, anchoring.pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Vec2 parentSize;
    if (Transform* parent = transform()->parent()) {
        if (auto* parentRect = parent->GetComponent<RectTransform>())
            parentSize = {parentRect->rect().width, parentRect->rect().height};
    }
    // A parent 400 wide with anchors at 0.25 and 0.75 spans 200, so a size of 300 stores a
    // sizeDelta of 100.
    Vec2 anchorSpan = Vec2::Scale(parentSize, anchoring.anchorMax - anchoring.anchorMin);
    if (axis == 0)
        anchoring.sizeDelta.x = size - anchorSpan.x;
    else
        anchoring.sizeDelta.y = size - anchorSpan.y;
}

void RectTransform::GetWorldCorners(Vec2 (&corners)[4]) const {
    const Rect& r = localRect;
    Vec2 local[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    Affine2 toWorld = transform()->localToWorld();
    for (int i = 0; i < 4; ++i) corners[i] = toWorld.Apply(local[i]);
}

void RectTransform::Place(const Rect& parentRect) {
    // Must run first, or a tween's move since the last pass would be overwritten below.
    AbsorbTransformMove();
    RectPlacement placement = LayoutMath::PlaceRect(parentRect, anchoring);
    localRect = placement.rect;
    if (!placed || transform()->localPosition() != placement.pivotPosition)
        transform()->SetLocalPosition(placement.pivotPosition);
    writtenPosition = placement.pivotPosition;
    placed = true;
}

void RectTransform::OnEnable() {
    LayoutPass::CatchUp(*this);
}

void RectTransform::SetRootRect(Rect rect) {
    localRect = rect;
    anchoring.sizeDelta = {rect.width, rect.height};
}

RectTransform* CreateUIObject(const std::string& name, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    return object->AddComponent<RectTransform>();
}

}  // namespace ff
