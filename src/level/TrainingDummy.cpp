/*
 * Assembles one enemy-tagged object from a level placement: pose and scale first, then body,
 * collider, controller and sprite. The optional tuning map can change the size; without it the
 * figure keeps its default measures.
 */
#include "src/level/TrainingDummy.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/EnemyController.h"

namespace ff {

namespace {
float TuningOr(const PlacedObjectDef& placement, const char* key, float fallback) {
    auto found = placement.tuning.find(key);
    return found == placement.tuning.end() ? fallback : found->second;
}
}  // namespace

GameObject* TrainingDummy::Build(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* dummy = GameObject::Create(kKind, parent);
    dummy->tag = "Enemy";
    dummy->layer = LayerMask::NameToLayer("enemy");
    Transform* transform = dummy->transform();
    transform->SetPosition(placement.position);
    transform->SetRotation(placement.rotation);
    const float facing = placement.facingLeft ? 1.0f : -1.0f;  // the picture faces left
    // The scale is relative to the default size: a tuned width of 2.4 gives 2.4 / 1.2 = 2. The x
    // factor is negative for a dummy facing right, which mirrors the picture.
    transform->SetLocalScale({facing * TuningOr(placement, "width", kWidth) / kWidth,
                              TuningOr(placement, "height", kHeight) / kHeight});

    auto* body = dummy->AddComponent<Rigidbody2D>();
    body->SetFreezeRotation(true);
    body->SetMass(40.0f);
    // The collider gets the default size, not the tuned one; tuning enters only through the
    // transform's scale.
    dummy->AddComponent<BoxCollider2D>()->SetSize({kWidth, kHeight});
    dummy->AddComponent<FakeEnemyController>();
    auto* picture = dummy->AddComponent<SpriteRenderer>();
    picture->sprite = Sprite::Load(kPicture);
    picture->sortingOrder = 10;
    return dummy;
}

}  // namespace ff
