/*
 * Stores only local position, angle and scale, and derives world values by walking up the parents
 * at each request. Setters stamp the transform they change, and changeVersion combines the stamps
 * along the chain so that users of world values can notice a move. Hierarchy edits must keep
 * parentTransform and the parent's childList in step and report the change to ObjectRegistry.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/ObjectRegistry.h"

namespace ff {

namespace {
// Shared by all transforms, so stamps from different objects can be compared: the larger one is
// the later change.
uint64_t versionCounter = 0;

// Cuts the first name off the path: "Panel/Icon" returns "Panel" and leaves "Icon". Without a
// slash it returns everything and leaves the path empty, which ends the loop in Find.
std::string_view NextSegment(std::string_view& path) {
    size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return segment;
}
}  // namespace

Affine2 Affine2::FromTRS(Vec2 position, float degrees, Vec2 scale) {
    float radians = degrees * kDeg2Rad;
    // Scale applies first, then rotation, then translation. (a, b) is the image of the x axis and
    // (c, d) that of the y axis: 90 degrees with scale (2, 1) gives about (0, 2) and (-1, 0).
    float cosine = std::cos(radians), sine = std::sin(radians);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
}

Affine2 Affine2::operator*(const Affine2& o) const {
    // The right operand applies first, which is why localToWorld multiplies parent by local.
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine2 Affine2::Inverse() const {
    float det = Determinant();
    // A flattened matrix has no inverse; this result sends every point to (-tx, -ty) instead of
    // dividing by nearly zero.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, -tx, -ty};
    float inv = 1.0f / det;
    Affine2 r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The offset must be undone in the inverted axes, so the translation goes through the new a to
    // d.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

void Transform::Touch() { version = ++versionCounter; }

void Transform::SetLocalPosition(Vec2 value) {
    localPos = value;
    Touch();
}

Vec2 Transform::position() const {
    return parentTransform ? parentTransform->TransformPoint(localPos) : localPos;
}

void Transform::SetPosition(Vec2 value) {
    SetLocalPosition(parentTransform ? parentTransform->InverseTransformPoint(value) : value);
}

void Transform::SetLocalRotation(float degrees) {
    localAngle = degrees;
    Touch();
}

float Transform::rotation() const {
    if (!parentTransform) return localAngle;
    // A mirrored parent reverses the sense of turning: parent 30 and local 10 give 20, not 40.
    // SetRotation applies the same sign in reverse, so asking for 20 there stores 10 again.
    return parentTransform->rotation() + (parentTransform->IsMirrored() ? -localAngle : localAngle);
}

void Transform::SetRotation(float degrees) {
    if (!parentTransform) {
        SetLocalRotation(degrees);
        return;
    }
    float relative = degrees - parentTransform->rotation();
    SetLocalRotation(parentTransform->IsMirrored() ? -relative : relative);
}

void Transform::SetLocalScale(Vec2 value) {
    localScl = value;
    Touch();
}

Vec2 Transform::lossyScale() const {
    Vec2 scale = localScl;
    // Multiplies per axis and ignores rotation, so skew from a rotated child under an unevenly
    // scaled parent shows only in localToWorld.
    for (Transform* p = parentTransform; p; p = p->parentTransform) scale = Vec2::Scale(scale, p->localScl);
    return scale;
}

Affine2 Transform::localToWorld() const {
    Affine2 local = Affine2::FromTRS(localPos, localAngle, localScl);
    return parentTransform ? parentTransform->localToWorld() * local : local;
}

// Only rotation applies, so scale and position leave the vector's length alone.
Vec2 Transform::TransformDirection(Vec2 v) const { return Vec2::Rotate(v, rotation()); }

Vec2 Transform::InverseTransformDirection(Vec2 v) const { return Vec2::Rotate(v, -rotation()); }

uint64_t Transform::changeVersion() const {
    uint64_t newest = version;
    // Moving a parent does not stamp its children, so the newest stamp on the chain counts: own 5
    // and parent 9 give 9.
    for (Transform* p = parentTransform; p; p = p->parentTransform) newest = std::max(newest, p->version);
    return newest;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform || newParent == this) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // The active state and world values must be read before relinking, because they depend on the
    // old parent.
    bool wasActive = gameObject()->activeInHierarchy();
    Vec2 worldPosition = position();
    float worldRotation = rotation();
    Vec2 worldScale = lossyScale();

    if (parentTransform) std::erase(parentTransform->childList, this);
    ObjectRegistry::NoteChildrenChange(parentTransform);
    parentTransform = newParent;
    if (newParent) newParent->childList.push_back(this);
    ObjectRegistry::NoteChildrenChange(newParent);

    if (worldPositionStays) {
        Vec2 parentScale = newParent ? newParent->lossyScale() : Vec2{1, 1};
        // World scale 6 under a parent scale of 2 becomes local 3. An axis the parent scales to
        // zero keeps the world value, avoiding a division by zero.
        localScl = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                    parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
        SetRotation(worldRotation);
        SetPosition(worldPosition);
    }
    // Needed even when no local value was set, because the new parent alone changes the world
    // transform.
    Touch();
    ObjectRegistry::OnReparented(gameObject(), wasActive);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? childList[static_cast<size_t>(index)] : nullptr;
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    auto& siblings = parentTransform->childList;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& siblings = parentTransform->childList;
    std::erase(siblings, this);
    // The index counts the siblings without this one, so it is the final position: moving A to 1
    // in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    ObjectRegistry::NoteChildrenChange(parentTransform);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parentTransform ? parentTransform->childCount() : 0); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        std::string_view segment = NextSegment(path);
        const Transform* next = nullptr;
        for (Transform* child : current->childList) {
            // Takes the first live match at each level and never backtracks, so a later sibling of
            // the same name is not searched even if only it holds the rest of the path.
            if (!child->gameObject()->IsDestroyed() && child->gameObject()->name == segment) {
                next = child;
                break;
            }
        }
        current = next;
    }
    // An empty path finds nothing rather than this transform.
    return const_cast<Transform*>(current == this ? nullptr : current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parentTransform) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace ff
