// The robot giant's template: a heavy holder with wide feet, the cut-out figure (two legs, the
// body with its visor, the shield arm behind the shield and the sword arm over the body) facing left toward the
// player, the shield of three plates held before it, the sword in the back hand, the spark
// pictures at the joints, the fragments its burst shows, its body colliders and the attack probe
// ahead of it. Robot units: the feet on y = 0, about 5.6 tall.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/AttackPlayerTrigger.h"
#include "src/enemies/EnemyRig.h"
#include "src/vehicles/RobotBoss.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kFeetSize{2.2f, 0.3f};
// With auto mass, weight is density times area, so the feet weigh 2.2 x 0.3 x 800 = 528 against
// 2.4 x 2.6 x 5 = 31.2 for the torso area. Nearly all of the robot's weight therefore sits at the
// ground.
constexpr float kFeetDensity = 800.0f;
constexpr float kBodyDensity = 5.0f;
constexpr float kPieceDensity = 2.0f;
constexpr Vec2 kLegPivot{0.5f, 0.95f};
constexpr Vec2 kArmPivot{0.5f, 0.94f};
constexpr Vec2 kHandOnArm{0.0f, -1.6f};
constexpr int kSwordDamage = 30;
constexpr float kPlateHeight = 1.15f;

// Higher values are drawn in front. The sword lies just under its arm so that the arm covers the
// grip, and the three plates use 650 to 652, which must stay below the sparks.
enum Order {
    kBackLegOrder = 240,
    kBodyOrder = 300,
    kFrontLegOrder = 320,
    kShieldArmOrder = 500,
    kSwordOrder = 530,
    kSwordArmOrder = 540,
    kShieldOrder = 650,
    kSparkOrder = 700,
    kMarkOrder = 950
};

std::string Art(const char* name) {
    return std::string("robot/") + name;
}

template <class Shape>
Shape* HitArea(Transform* parent, RobotBoss& robot, const char* name, Vec2 position) {
    GameObject* area = Part(name, parent, position, "", {}, 0);
    area->tag = "Enemy";
    area->layer = LayerMask::NameToLayer("enemy");
    auto* shape = area->AddComponent<Shape>();
    shape->SetDensity(kBodyDensity);
    // Links the area to the robot it belongs to, since the area is an object of its own and holds
    // no health. The caller still has to size the returned shape.
    area->AddComponent<BodyPart>()->parent = &robot;
    return shape;
}

// A box outline that wakes only when its piece is set free.
BoxCollider2D* LooseOutline(GameObject& piece, Vec2 size) {
    auto* box = piece.AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetDensity(kPieceDensity);
    box->SetEnabled(false);
    return box;
}

// A body out of the simulation until the burst throws it.
Rigidbody2D* LooseBody(GameObject& piece) {
    auto* weight = piece.AddComponent<Rigidbody2D>();
    weight->SetUseAutoMass(true);
    // Left in the simulation, the part would fall or be pushed about instead of following its
    // parent through the animation.
    weight->SetSimulated(false);
    return weight;
}

// A part of the figure that the burst throws with the rest.
GameObject* ThrownPart(RobotBoss& robot, const char* name, Transform* parent, Vec2 at, const char* art,
                       Vec2 pivot, int order, Vec2 size) {
    GameObject* part = Part(name, parent, at, Art(art), pivot, order);
    // The body and the outline go into separate lists, and Explode walks both: allRBs to free and
    // wake the bodies, colls to make the outlines solid. A part missing from either would be
    // thrown only halfway.
    robot.allRBs.emplace_back(LooseBody(*part));
    robot.colls.emplace_back(LooseOutline(*part, size));
    return part;
}

void AddShield(GameObject& figure, RobotBoss& robot) {
    GameObject* shield = Part("shield", figure.transform(), {-1.75f, 0.7f}, "", {}, 0);
    for (int i = 0; i < 3; ++i) {
        // The name is also the picture's name, so the first plate shows robot/shield_plate_1.
        // Plates stand on their lower edge at heights 0, 1.15 and 2.3, which brings the top of the
        // shield to 3.45.
        const std::string name = "shield_plate_" + std::to_string(i + 1);
        GameObject* plate = Part(name, shield->transform(), {0.0f, kPlateHeight * static_cast<float>(i)},
                                 Art(name.c_str()), {0.5f, 0.0f}, kShieldOrder + i);
        plate->layer = 0;
        // The plate's origin is its lower edge, so the outline is raised by half its height,
        // 0.575, to cover the picture. It is not added to colls, because DestroyShield wakes it
        // itself.
        LooseOutline(*plate, {1.5f, kPlateHeight})->SetOffset({0.0f, kPlateHeight * 0.5f});
        auto* plateBody = plate->AddComponent<Rigidbody2D>();
        plateBody->SetBodyType(RigidbodyType2D::Kinematic);
        robot.shieldExplodables.emplace_back(plateBody);
    }
    // One box from 0 to 3.4 covers the whole stack and takes the hits while the plates' own
    // outlines sleep. As a child of the shield it disappears with it.
    HitArea<BoxCollider2D>(shield->transform(), robot, "ShieldGuard", {0.0f, 1.7f})->SetSize({1.5f, 3.4f});
    robot.shield = shield;
}

void AddSword(Transform* hand, RobotBoss& robot) {
    GameObject* sword = Part("sword", hand, {}, Art("sword"), {0.5f, 0.08f}, kSwordOrder, 90.0f);
    // Drop looks for a polygon outline by type, so a box here would never be woken. The outline
    // stays off while the sword is held, as the blow is dealt by DamagePlayer and not by contact.
    auto* blade = sword->AddComponent<PolygonCollider2D>();
    blade->SetPoints({{-0.2f, 0.3f}, {0.2f, 0.3f}, {0.2f, 3.1f}, {-0.2f, 3.1f}});
    blade->SetEnabled(false);
    sword->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    robot.sword = sword;
}

void AddSparks(Transform* torso, RobotBoss& robot) {
    const Vec2 joints[] = {{-0.7f, 2.3f}, {0.8f, 2.3f}, {0.0f, 2.75f}, {-0.5f, 0.1f}, {0.5f, 0.1f}};
    for (Vec2 joint : joints) {
        GameObject* spark = Part("spark", torso, joint, Art("spark"), {0.5f, 0.5f}, kSparkOrder);
        // Dark until Spark lights the picture, for 0.15 s at a time.
        spark->SetActive(false);
        robot.electricity.emplace_back(spark);
    }
}

void AddFragments(Transform* torso, RobotBoss& robot) {
    struct Fragment {
        const char* art;
        Vec2 at;
        Vec2 size;
    };
    const Fragment fragments[] = {{"debris_head", {0.0f, 3.0f}, {1.1f, 0.8f}},
                                  {"debris_plate", {-0.5f, 1.6f}, {1.2f, 1.0f}},
                                  {"debris_plate", {0.6f, 0.8f}, {1.2f, 1.0f}},
                                  {"debris_gear", {0.0f, 1.3f}, {0.8f, 0.8f}},
                                  {"debris_pipe", {0.4f, 2.2f}, {1.0f, 0.35f}}};
    for (const Fragment& fragment : fragments) {
        // Building a fragment as a thrown part gives it a body and an outline in the shared lists;
        // bodyParts then adds it to those that Explode shows and lets fade. Until then it is
        // inactive and unseen inside the torso.
        GameObject* piece =
            ThrownPart(robot, fragment.art, torso, fragment.at, fragment.art, {0.5f, 0.5f}, kBodyOrder + 1, fragment.size);
        piece->SetActive(false);
        robot.bodyParts.emplace_back(piece);
    }
}
}  // namespace

// Puts the robot on a figure below the root, so the root is the holder that the walk moves and
// death removes. Health and speed are left at 0 here, and the caller must fill them in.
RobotBoss* VehicleKinds::BuildRobotBoss(GameObject& root) {
    root.layer = LayerMask::NameToLayer("holder");
    auto* holderBody = root.AddComponent<Rigidbody2D>();
    holderBody->SetUseAutoMass(true);
    holderBody->SetConstraints(kFreezeRotation);
    auto* feet = root.AddComponent<BoxCollider2D>();
    feet->SetSize(kFeetSize);
    // Half the height upward sets the soles exactly on y = 0, the line the other heights are
    // measured from.
    feet->SetOffset({0.0f, kFeetSize.y * 0.5f});
    feet->SetDensity(kFeetDensity);
    feet->SetFriction(0.8f);

    GameObject* figure = Part("Figure", root.transform(), {}, "", {}, 0);
    figure->tag = "Enemy";
    figure->layer = LayerMask::NameToLayer("enemy");
    auto* robot = figure->AddComponent<RobotBoss>();
    Transform* at = figure->transform();

    // The pivot close to the top edge makes the leg hang and swing from the hip at height 2.
    ThrownPart(*robot, "legB", at, {0.45f, 2.0f}, "leg", kLegPivot, kBackLegOrder, {0.8f, 2.0f});
    ThrownPart(*robot, "legF", at, {-0.45f, 2.0f}, "leg", kLegPivot, kFrontLegOrder, {0.8f, 2.0f});
    // The torso is not a thrown part: at the burst its picture is only switched off, and the
    // fragments inside it fly out instead.
    GameObject* torso = Part("torso", at, {0.0f, 1.9f}, Art("body"), {0.5f, 0.0f}, kBodyOrder);
    robot->body = torso->GetComponent<SpriteRenderer>();
    Transform* chest = torso->transform();
    GameObject* swordArm =
        ThrownPart(*robot, "armB", chest, {0.85f, 1.95f}, "arm", kArmPivot, kSwordArmOrder, {0.5f, 1.7f});
    // The sword hangs from a hand at the lower end of the arm, so it follows the arm's swing with
    // no animation of its own needed here.
    AddSword(Part("hand", swordArm->transform(), kHandOnArm, "", {}, 0)->transform(), *robot);
    ThrownPart(*robot, "armF", chest, {-0.85f, 1.95f}, "arm", kArmPivot, kShieldArmOrder, {0.5f, 1.7f});
    AddShield(*figure, *robot);
    AddSparks(chest, *robot);
    AddFragments(chest, *robot);

    // The torso area spans heights 1.9 to 4.5 and the leg area 0.05 to 1.95, so the two overlap
    // slightly and leave no gap between them.
    HitArea<BoxCollider2D>(at, *robot, "BodyTorso", {0.0f, 3.2f})->SetSize({2.4f, 2.6f});
    HitArea<BoxCollider2D>(at, *robot, "BodyLegs", {0.0f, 1.0f})->SetSize({1.6f, 1.9f});

    GameObject* probes = Part("triggers", at, {}, "", {}, 0);
    probes->layer = LayerMask::NameToLayer("Triggers");
    GameObject* attack = Part("attackTrigger", probes->transform(), {-3.3f, 2.0f}, "", {}, 0);
    auto* reach = attack->AddComponent<BoxCollider2D>();
    // Reaches from x = -4.0 to -2.6, just ahead of the shield's guard, which ends at -2.5. If the
    // shield is moved or widened, this box has to move with it.
    reach->SetSize({1.4f, 3.6f});
    reach->SetIsTrigger(true);
    attack->AddComponent<AttackPlayerTrigger>()->enemy = robot;

    robot->CenterOfBody = Part("CenterOfBody", at, {0.0f, 3.0f}, "", {}, 0)->transform();
    robot->bloodSpawnPosition = robot->CenterOfBody;
    GameObject* mark = Part("alertMark", at, {0.0f, 5.9f}, "common/alert_mark", {0.5f, 0.0f}, kMarkOrder);
    mark->SetActive(false);
    robot->alertMark = mark;
    // Only the torso is listed; while the shield stands, BodyParticleHitChild adds its picture for
    // each fire.
    robot->burningParts = {robot->body};
    robot->playerDamageMain = kSwordDamage;
    EnemyRig::AddController(*figure, "robot");
    return robot;
}

}  // namespace ff
