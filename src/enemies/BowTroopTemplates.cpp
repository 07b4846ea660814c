// The archer's and the crossbowman's templates: the goblin rig with an aiming group at the
// shoulder that the animator's "Aim" blend turns (15 degrees up at Aim 0, 75 at Aim 1, so 45
// halfway through the aimed range), and each kind's weapon in it.
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "src/enemies/BowLine.h"
#include "src/enemies/CrossbowmanController.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/enemies/GretchinArcher.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kStraightArmPivot{0.125f, 0.5f};
constexpr Vec2 kShoulder{0.03f, 0.44f};
constexpr float kRestAim = -70.0f;  // degrees: the weapon held low before the alert
// A sleeper keeps its bow in front, across its lap; awake it goes behind the body until the alert.
constexpr int kSleeperBowOrder = 450;
constexpr int kSleeperStringOrder = 440;

// Tuning that reaches the player: misses fall well short (18 to 27 degrees up), aimed shots leave
// at 39 to 51 degrees, where the reach speed (force 0) lands them within a step of the target.
void AimTuning(BowTroop& troop) {
    // Elevation is 15 + 60 * Aim: a miss at 0.05 leaves at 18 degrees, an aimed shot at 0.6 at 51.
    // These lines overwrite what the troop held, so a kind that differs sets its own values
    // afterwards.
    troop.minMissShots = 1;
    troop.maxMissShots = 2;
    troop.minMissAngle = 0.05f;
    troop.maxMissAngle = 0.2f;
    troop.minAimAngle = 0.4f;
    troop.maxAimAngle = 0.6f;
    // With 0, LaunchForce works out the impulse that reaches the player from a 45 degree launch,
    // which is Aim 0.5, the middle of 0.4 to 0.6.
    troop.force = 0.0f;
}

// Hands the rig's objects to a controller already on the figure. Run it once per troop: bodyparts
// is appended to, so a second run would list each collider twice.
void AttachTroop(EnemyRig::Figure& rig, BowTroop& troop) {
    EnemyRig::Attach(rig, troop);
    troop.alertMark = rig.alertMark;
    troop.sleepEffect = rig.sleepEffect;
    troop.woodBlock = EnemyRig::WoodBlock(rig);
    for (Collider2D* collider : rig.bodyColliders) troop.bodyparts.emplace_back(collider);
}

LineRenderer* BowString(Transform* bow) {
    GameObject* string = Part("string", bow, {}, "", {}, 0);
    auto* line = string->AddComponent<LineRenderer>();
    line->startWidth = line->endWidth = 0.03f;
    line->startColor = line->endColor = Color::FromHex("#e8dcc0");
    line->sortingOrder = kSleeperStringOrder;
    return line;
}
}  // namespace

void EnemyTemplates::BuildArcher(GameObject& root) {
    EnemyRig::Figure rig =
        EnemyRig::BuildGoblin(root, {"archer", {0.5f, 0.048f}, "hood", {0.5f, 0.118f}, {0.06f, 0.33f}});
    Part("quiver", rig.torso, {-0.17f, 0.50f}, "archer/quiver", {0.46f, 0.818f}, 140, 20.0f);

    Transform* aim = Part("aim", rig.torso, kShoulder, "", {}, 0, kRestAim)->transform();
    Part("armBow", aim, {}, "common/arm_straight", kStraightArmPivot, 140);
    // The bow's own turn cancels the group's at rest: -70 + 70 = 0, so the bow stands upright
    // against the torso although the group points down.
    GameObject* bow =
        Part("bow", aim, {0.34f, 0.0f}, "archer/bow", {0.4545f, 0.5f}, kSleeperBowOrder, -kRestAim);
    auto* bowOutline = bow->AddComponent<PolygonCollider2D>();
    bowOutline->SetPoints({{-0.12f, -0.47f}, {0.14f, -0.1f}, {0.14f, 0.1f}, {-0.12f, 0.47f}});
    bowOutline->SetEnabled(false);
    Transform* top = Part("top", bow->transform(), {-0.094f, 0.44f}, "", {}, 0)->transform();
    Transform* bottom = Part("bottom", bow->transform(), {-0.094f, -0.44f}, "", {}, 0)->transform();
    Transform* midRest = Part("midRest", bow->transform(), {-0.094f, 0.0f}, "", {}, 0)->transform();
    // mid starts exactly on midRest but is a transform of its own, so pulling the string through
    // mid leaves midRest marking the resting place.
    Transform* mid = Part("mid", bow->transform(), {-0.094f, 0.0f}, "", {}, 0)->transform();
    LineRenderer* string = BowString(bow->transform());
    auto* bowLine = string->gameObject()->AddComponent<BowLine>();
    bowLine->lr = string;
    bowLine->top = top;
    bowLine->mid = mid;
    bowLine->bottom = bottom;

    Transform* drawArm =
        Part("drawArm", aim, {-0.074f, 0.0f}, "common/arm_draw", {0.133f, 0.5f}, 530)->transform();
    // With the bow in line with the aim group, the hand lies on the resting string: -0.074 + 0.32
    // = 0.246 for the hand, 0.34 - 0.094 = 0.246 for the string. Moving the bow, the arm or the
    // string alone breaks that match.
    Transform* hand = Part("hand", drawArm, {0.32f, 0.0f}, "", {}, 0)->transform();
    GameObject* nocked = Part("arrow", hand, {}, "archer/arrow", {1.0f, 0.5f}, 1210);
    nocked->GetComponent<SpriteRenderer>()->flipX = true;
    auto* nockedBox = nocked->AddComponent<BoxCollider2D>();
    nockedBox->SetSize({0.8f, 0.1f});
    nockedBox->SetOffset({0.4f, 0.0f});
    nockedBox->SetEnabled(false);
    nocked->SetActive(false);

    EnemyRig::AddAnimator(rig, "archer");
    auto* archer = rig.figure->AddComponent<GretchinArcher>();
    AttachTroop(rig, *archer);
    AimTuning(*archer);
    archer->playerDamageMain = 10;
    archer->arrowTemplate = ProjectileTemplates::kArrow;
    archer->arrowSpawnPosition = Part("arrowSpawnPosition", aim, {0.30f, 0.0f}, "", {}, 0)->transform();
    // At the same height as the spawn point and 0.4 further along the group's x axis, so the
    // direction between the two is the group's own, at whatever angle it has turned to.
    archer->arrowSpawnRotation = Part("arrowSpawnRotation", aim, {0.70f, 0.0f}, "", {}, 0)->transform();
    archer->arrow = nocked;
    archer->midStringPoint = mid;
    archer->midOiginalPosition = midRest;
    archer->hand = hand;
    archer->bowline = string;
    archer->bowsprite = bow->GetComponent<SpriteRenderer>();
    bow->layer = LayerMask::NameToLayer("enemyHand");
    archer->enemyHands.emplace_back(bow);
}

void EnemyTemplates::BuildCrossbowman(GameObject& root) {
    EnemyRig::Figure rig =
        EnemyRig::BuildGoblin(root, {"crossbowman", {0.5f, 0.048f}, "hat", {0.5f, 0.214f}, {0.07f, 0.40f}});

    // The crossbow gets no counter-turn of its own, unlike the bow, so at rest it points 35
    // degrees down with this group.
    Transform* aim = Part("aim", rig.torso, {0.03f, 0.42f}, "", {}, 0, -35.0f)->transform();
    Part("armBack", aim, {}, "common/arm_straight", kStraightArmPivot, 140, 8.0f);
    GameObject* crossbow =
        Part("crossbow", aim, {0.30f, -0.02f}, "crossbowman/crossbow", {0.2f, 0.389f}, 510);
    auto* outline = crossbow->AddComponent<PolygonCollider2D>();
    outline->SetPoints({{-0.2f, -0.15f}, {0.85f, -0.15f}, {0.85f, 0.25f}, {-0.2f, 0.1f}});
    outline->SetEnabled(false);
    // Order 530 puts this arm over the crossbow at 510, while the back arm at 140 stays behind it.
    Part("armFront", aim, {0.02f, -0.03f}, "common/arm_straight", kStraightArmPivot, 530, -5.0f);

    EnemyRig::AddAnimator(rig, "crossbowman");
    auto* crossbowman = rig.figure->AddComponent<CrossbowmanController>();
    AttachTroop(rig, *crossbowman);
    AimTuning(*crossbowman);
    // Must follow AimTuning, which has just written 1 and 2 here; set earlier, these values would
    // be lost. A minimum of 0 allows a round with no misses.
    crossbowman->minMissShots = 0;
    crossbowman->maxMissShots = 1;
    crossbowman->idleType = BowIdleType::Looking;
    crossbowman->playerDamageMain = 6;
    crossbowman->deviationSize = 2.0f;
    crossbowman->arrowsToShoot = 3;
    crossbowman->waitAfterShot = 2.5f;
    crossbowman->waitAfterAim = 0.4f;
    crossbowman->arrowTemplate = ProjectileTemplates::kCrossbowBolt;
    Transform* bowAt = crossbow->transform();
    // The bolts stack upward at y 0.29, 0.35 and 0.41 with orders 505 to 507, all behind the
    // crossbow at 510; a sixth bolt would tie with it.
    for (int i = 0; i < 3; ++i) {
        GameObject* bolt =
            Part("bolt" + std::to_string(i), bowAt, {0.36f, 0.29f + 0.06f * static_cast<float>(i)},
                 "crossbowman/bolt", {0.5f, 0.5f}, 505 + i);
        bolt->GetComponent<SpriteRenderer>()->flipX = true;
        bolt->SetActive(false);
        crossbowman->arrowsLoaded.emplace_back(bolt);
    }
    crossbowman->arrowSpawnPosition =
        Part("arrowSpawnPosition", bowAt, {0.80f, 0.12f}, "", {}, 0)->transform();
    // Both points hang on the crossbow, not on the aim group, so shots also follow any turn of the
    // weapon itself. The shared y of 0.12 keeps the line of fire parallel to its x axis.
    crossbowman->arrowSpawnRotation =
        Part("arrowSpawnRotation", bowAt, {1.20f, 0.12f}, "", {}, 0)->transform();
    crossbowman->crossbow = crossbow;
    crossbow->layer = LayerMask::NameToLayer("enemyHand");
    crossbowman->enemyHands.emplace_back(crossbow);
}

}  // namespace ff
