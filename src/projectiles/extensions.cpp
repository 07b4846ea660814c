/*
 * Tolerates null: copyFrom then changes nothing, and isTags answers false, as it does for an empty
 * list.
 */
#include "src/projectiles/extensions.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace ff {

void extensions::copyFrom(Transform* t, const Transform* other) {
    if (!t || !other) return;
    t->SetPosition(other->position());
    t->SetRotation(other->rotation());
    // Unlike position and rotation, scale is copied as a local value, so differently scaled
    // parents still show.
    t->SetLocalScale(other->localScale());
}

bool extensions::isTags(const Collider2D* collider, std::initializer_list<std::string_view> tags) {
    if (!collider) return false;
    for (std::string_view tag : tags) {
        if (collider->CompareTag(tag)) return true;
    }
    return false;
}

}  // namespace ff
