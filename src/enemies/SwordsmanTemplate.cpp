// The swordsman's template: the goblin rig with hanging arms, a curved sword in the near hand, a
// spear shown by the throwing clips, and its two probes: the attack box ahead and the hole probe
// on an arm hinged to the holder, 3 units ahead at the feet.
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/AttackPlayerTrigger.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/EnemyStaticWeapon.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/enemies/HoleCheckerTrigger.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {
using EnemyRig::Part;

// Serves twice: it places the probe ahead of the feet, and negated it becomes the hinge anchor.
// The two must stay equal and opposite, or the arm no longer turns about the feet.
constexpr float kProbeReach = 3.0f;    // units ahead of the feet
constexpr float kProbeRadius = 0.12f;  // units
constexpr float kProbeMass = 0.2f;     // kg, light against the 40 kg holder

// A held weapon's colliders wait switched off until it is dropped.
void DroppableWeapon(GameObject& weapon, std::vector<Vec2> outline, Vec2 boxSize, Vec2 boxOffset) {
    // The same layer as the thrown blade and the hole probe, so a change to its collision rules
    // reaches all of them.
    weapon.layer = LayerMask::NameToLayer("enemyHand");
    auto* polygon = weapon.AddComponent<PolygonCollider2D>();
    polygon->SetPoints(std::move(outline));
    polygon->SetEnabled(false);
    auto* box = weapon.AddComponent<BoxCollider2D>();
    box->SetSize(boxSize);
    box->SetOffset(boxOffset);
    box->SetEnabled(false);
    weapon.AddComponent<EnemyStaticWeapon>()->SetEnabled(false);
}

// Needs the finished rig and the swordsman component. Both probes keep a raw pointer to the
// swordsman as their enemy, and the hinge needs the holder's Rigidbody2D.
void Probes(EnemyRig::Figure& rig, GretchinSwordsman& swordsman) {
    GameObject* triggers = Part("triggers", rig.figure->transform(), {}, "", {}, 0);
    triggers->layer = LayerMask::NameToLayer("Triggers");
    GameObject* attack = Part("attackTrigger", triggers->transform(), {0.6f, 0.7f}, "", {}, 0);
    auto* box = attack->AddComponent<BoxCollider2D>();
    // Centred on its object at (0.6, 0.7), the box spans 0.25 to 0.95 ahead and 0.05 to 1.35 up,
    // so it starts just in front of the figure and clears the ground.
    box->SetSize({0.7f, 1.3f});
    box->SetIsTrigger(true);
    attack->AddComponent<AttackPlayerTrigger>()->enemy = &swordsman;

    GameObject* probe = Part("holeProbe", triggers->transform(), {kProbeReach, 0.0f}, "", {}, 0);
    probe->layer = LayerMask::NameToLayer("enemyHand");
    // The probe has a body of its own, so it can swing up and down on the hinge while the holder
    // walks. As a plain child it would keep a fixed height.
    auto* body = probe->AddComponent<Rigidbody2D>();
    body->SetMass(kProbeMass);
    auto* wheel = probe->AddComponent<CircleCollider2D>();
    wheel->SetRadius(kProbeRadius);
    // Raised by its own radius, the circle has its lowest point at 0.12 - 0.12 = 0, level with the
    // feet.
    wheel->SetOffset({0.0f, kProbeRadius});
    // Without friction the circle slides over the ground and does not drag on the holder.
    wheel->SetFriction(0.0f);
    auto* hinge = probe->AddComponent<HingeJoint2D>();
    hinge->SetConnectedBody(rig.holder->GetComponent<Rigidbody2D>());
    // The anchor is in the probe's own space: the probe sits at x = 3 and the anchor at -3, so the
    // pivot falls at 3 - 3 = 0, the origin of the triggers object.
    hinge->SetAnchor({-kProbeReach, 0.0f});
    probe->AddComponent<HoleCheckerTrigger>()->enemy = &swordsman;
    swordsman.triggers = triggers;
}
}  // namespace

// The order matters: the near arm comes first because both weapons hang from its hand, and the
// swordsman component comes before the probes because they point back to it.
void EnemyTemplates::BuildSwordsman(GameObject& root) {
    EnemyRig::Figure rig = EnemyRig::BuildGoblin(
        root, {"swordsman", {0.5f, 0.048f}, "helmet", {0.478f, 0.143f}, {0.05f, 0.42f}});
    EnemyRig::HangingArm("armB", rig.torso, {-0.06f, 0.44f}, 150);
    Transform* hand = EnemyRig::HangingArm("armF", rig.torso, {0.07f, 0.42f}, 500);
    GameObject* sword = Part("sword", hand, {}, "swordsman/sword", {0.283f, 0.109f}, 520, -80.0f);
    DroppableWeapon(*sword, {{-0.08f, -0.05f}, {0.2f, 0.5f}, {0.3f, 0.62f}, {0.05f, 0.1f}}, {0.3f, 0.1f},
                    {0.0f, 0.02f});
    GameObject* spear = Part("spear", hand, {}, "swordsman/spear", {0.406f, 0.5f}, 515, 90.0f);
    DroppableWeapon(*spear, {{-0.8f, -0.05f}, {1.2f, -0.06f}, {1.2f, 0.06f}, {-0.8f, 0.05f}}, {1.9f, 0.08f},
                    {0.2f, 0.0f});
    // The tip is a child of the spear, so it turns with it. At 1.17 it lies just inside the
    // outline's far end at 1.2.
    spear->GetComponent<EnemyStaticWeapon>()->arrowHead =
        Part("tip", spear->transform(), {1.17f, 0.0f}, "", {}, 0)->transform();
    spear->SetActive(false);

    EnemyRig::AddAnimator(rig, "swordsman");
    auto* swordsman = rig.figure->AddComponent<GretchinSwordsman>();
    EnemyRig::Attach(rig, *swordsman);
    swordsman->alertMark = rig.alertMark;
    // Fills two lists whose names differ only in one capital: bodyparts takes the colliders,
    // bodyParts their objects.
    for (Collider2D* collider : rig.bodyColliders) {
        swordsman->bodyparts.emplace_back(collider);
        swordsman->bodyParts.emplace_back(collider->gameObject());
    }
    // The figure joins the objects only, so bodyParts ends one longer than bodyparts.
    swordsman->bodyParts.emplace_back(rig.figure);
    swordsman->sword = sword;
    swordsman->spear = spear;
    swordsman->swordTemplate = kSword;
    swordsman->spearTemplate = ProjectileTemplates::kSpear;
    // A child of the figure and not of the hand, so the arm's swing does not move the spawn point.
    swordsman->spearSpawnPosition =
        Part("spearSpawnPosition", rig.figure->transform(), {0.35f, 1.15f}, "", {}, 0)->transform();
    swordsman->speed = 2.5f;
    swordsman->playerDamageMain = 15;
    swordsman->playerDamageSecondary = 10;
    swordsman->minMissShots = 1;
    swordsman->maxMissShots = 1;
    Probes(rig, *swordsman);
    rig.sleepEffect->SetActive(false);  // the swordsman never sleeps
}

}  // namespace ff
