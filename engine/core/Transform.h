#pragma once
// Transform: position (world units), rotation (degrees, counter-clockwise) and scale of an
// object relative to its parent. A negative x scale mirrors the object and its children.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ff {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 FromTRS(Vec2 position, float degrees, Vec2 scale);
    Affine2 operator*(const Affine2& o) const;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    Affine2 Inverse() const;
};

class Transform final : public Component {
public:
    Vec2 localPosition() const { return localPos; }
    void SetLocalPosition(Vec2 value);
    Vec2 position() const;
    void SetPosition(Vec2 value);

    float localRotation() const { return localAngle; }
    void SetLocalRotation(float degrees);
    float rotation() const;
    void SetRotation(float degrees);

    Vec2 localScale() const { return localScl; }
    void SetLocalScale(Vec2 value);
    // Product of the scales up the hierarchy (exact while no ancestor is both rotated and
    // non-uniformly scaled, which the game never does).
    Vec2 lossyScale() const;

    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root() const;
    const std::vector<Transform*>& children() const { return childList; }
    int childCount() const { return static_cast<int>(childList.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Finds a descendant by a path of child names ("Arm/Hand"); a plain name looks at children only.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;

    Affine2 localToWorld() const;
    Affine2 worldToLocal() const { return localToWorld().Inverse(); }
    Vec2 TransformPoint(Vec2 p) const { return localToWorld().Apply(p); }
    Vec2 InverseTransformPoint(Vec2 p) const { return worldToLocal().Apply(p); }
    Vec2 TransformDirection(Vec2 v) const;
    Vec2 InverseTransformDirection(Vec2 v) const;
    Vec2 right() const { return TransformDirection({1, 0}); }
    Vec2 up() const { return TransformDirection({0, 1}); }
    // True when the world transform is mirrored (an odd number of negative scales above).
    bool IsMirrored() const { return localToWorld().Determinant() < 0; }

    // Grows whenever this transform or one of its ancestors changed; lets systems skip syncing.
    uint64_t changeVersion() const;
    // Changes whenever a child joins or leaves, the children change order, or a child gains or
    // loses a component; never the same for two such changes.
    uint64_t childrenVersion() const { return childrenStamp; }

private:
    friend class GameObject;
    friend class ObjectRegistry;
    void Touch();

    Vec2 localPos{};
    float localAngle = 0.0f;
    Vec2 localScl{1, 1};
    Transform* parentTransform = nullptr;
    std::vector<Transform*> childList;
    uint64_t version = 0;
    uint64_t childrenStamp = 0;
};

}  // namespace ff
