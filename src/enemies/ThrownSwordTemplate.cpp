// The swordsman's thrown sword: a spinning trigger blade on the "enemyHand" layer, which the
// enemies and their holders ignore.
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/enemies/SwordController.h"

namespace ff {

namespace {
constexpr int kThrownOrder = 600;
constexpr float kSwordMass = 2.0f;         // kg
constexpr float kTurnOverFlight = 540.0f;  // degrees, a turn and a half
}  // namespace

void EnemyTemplates::BuildSword(GameObject& root) {
    root.layer = LayerMask::NameToLayer("enemyHand");
    auto* picture = root.AddComponent<SpriteRenderer>();
    picture->sprite = EnemyRig::Art("swordsman/sword", {0.4f, 0.4f});
    picture->sortingOrder = kThrownOrder;
    picture->flipX = true;  // thrown to the left, as the mirrored figure holds it
    root.AddComponent<Rigidbody2D>()->SetMass(kSwordMass);
    auto* blade = root.AddComponent<PolygonCollider2D>();
    blade->SetPoints({{-0.25f, -0.3f}, {0.1f, -0.3f}, {0.1f, 0.45f}, {-0.25f, 0.45f}});
    blade->SetIsTrigger(true);
    root.AddComponent<SwordController>()->angle = kTurnOverFlight;
}

}  // namespace ff
