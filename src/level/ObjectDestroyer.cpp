/*
 * Sets up a trigger wall as a pooled template and removes the dynamic bodies that touch it.
 * RegisterTemplate builds the object's parts, and OnTriggerEnter2D sorts what comes in: exempt
 * tags first, then bodies that aren't dynamic, then enemies, and whatever remains is destroyed.
 */
#include "src/level/ObjectDestroyer.h"

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/PooledObjectType.h"

namespace ff {

void ObjectDestroyer::RegisterTemplate() {
    const std::string key = ToString(PooledObjectType::ObjectDestroyer);
    // A second call finds the key and returns, so the template is registered once.
    if (Templates::Has(key)) return;
    Templates::Register(key, [](GameObject& root) {
        root.tag = kTag;
        root.layer = LayerMask::NameToLayer("Triggers");
        root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
        auto* wall = root.AddComponent<BoxCollider2D>();
        wall->SetSize({kWidth, kHeight});
        wall->SetIsTrigger(true);
        root.AddComponent<ObjectDestroyer>();
    });
}

void ObjectDestroyer::OnTriggerEnter2D(Collider2D* other) {
    // The skills' planes and rocks fly in from beyond the battlefield's edges and end by themselves.
    if (!other || other->CompareTag("Player1") || other->CompareTag(kSkillStrikeTag)) return;
    Rigidbody2D* body = other->attachedRigidbody();
    // Static and kinematic bodies stay, which also keeps two of these walls from destroying each
    // other, as their own bodies are kinematic.
    if (!body || body->bodyType() != RigidbodyType2D::Dynamic) return;
    if (EnemyController* enemy = EnemyController::FromCollider(other)) {
        // An enemy is never destroyed here: a living one goes through Die, with its own centre
        // passed for both points, and a dead one is left as it is.
        if (!enemy->isDead) {
            const Vec2 at = enemy->CenterPoint();
            enemy->Die(at, at, false, false);
        }
        return;
    }
    // The body's object is destroyed, not the collider's, so an object whose collider sits on a
    // child goes as a whole.
    Destroy(body->gameObject());
}

}  // namespace ff
