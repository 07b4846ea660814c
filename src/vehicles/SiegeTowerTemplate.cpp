// The siege tower's template, drawn facing left toward the player: a wooden chassis on two wheels
// with the engine before the front wheel, three storeys of wooden pieces (structures that break
// like any other) set back behind a front porch on each floor, where the crew stands: the
// cannoneer with his field gun on the base deck, one archer on the middle floor and one on the
// top floor. The hammer hangs on an arm from the middle floor's front end, with its gear at the
// pivot, and the roof carries the lightning rod. Tower units: the wheels on y = 0.
#include <cmath>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/AttackPlayerTrigger.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/EnemyTemplates.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/vehicles/KillPlayerTrigger.h"
#include "src/vehicles/SiegeTower.h"
#include "src/vehicles/TankEffects.h"
#include "src/vehicles/VehicleKinds.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
using EnemyRig::Part;

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr float kWheelRadius = 0.9f;
struct WheelSpot {
    const char* name;
    float x;
};
constexpr WheelSpot kWheels[] = {{"wheelFront", -2.2f}, {"wheelBack", 1.6f}};
constexpr Vec2 kEngineAt{-4.1f, 1.3f};
constexpr Vec2 kEngineSize{1.8f, 1.6f};
constexpr float kEngineZoneInset = 0.25f;  // units the engine's collider sits inside its picture
constexpr Vec2 kHammerPivot{-3.6f, 6.0f};
constexpr float kArmLength = 5.4f;
constexpr float kRaisedArm = -80.0f;  // degrees; 0 points the arm at the player
constexpr Vec2 kHeadSize{1.2f, 1.6f};
constexpr Vec2 kReachAt{-7.0f, 2.5f};  // the attack probe, where the hammer lands
constexpr Vec2 kReachSize{2.5f, 5.0f};
constexpr float kPartDensity = 2.0f;

enum Order {
    kShadowOrder = -20,
    kChassisOrder = 40,
    kRodOrder = 60,
    kEngineOrder = 400,
    kChimneyOrder = 390,
    kWheelOrder = 420,
    kArmOrder = 700,
    kHeadOrder = 710,
    kGearOrder = 720,
};

// The fourteen pieces, by the index the collapse rules use.
struct PieceLook {
    StructureShape shape;
    Vec2 size;
    Vec2 at;
    float rotation;
};
const PieceLook kPieceLooks[SiegeTower::kPieces] = {
    {StructureShape::Triangle, {4.0f, 1.6f}, {0.95f, 12.4f}, 0.0f},  // 0 roof
    {StructureShape::Pillar, {0.5f, 2.2f}, {-0.4f, 10.5f}, 0.0f},    // 1 top front post
    {StructureShape::Beam, {6.2f, 0.5f}, {-0.5f, 9.15f}, 0.0f},      // 2 top floor
    {StructureShape::Pillar, {0.5f, 2.2f}, {2.3f, 10.5f}, 0.0f},     // 3 top back post
    {StructureShape::Block, {0.8f, 0.8f}, {1.5f, 9.8f}, 0.0f},       // 4 top crate
    {StructureShape::Pillar, {0.5f, 2.8f}, {-0.4f, 7.5f}, 0.0f},     // 5 middle front post
    {StructureShape::Pillar, {0.5f, 2.8f}, {2.3f, 7.5f}, 0.0f},      // 6 middle back post
    {StructureShape::Beam, {6.2f, 0.5f}, {-0.5f, 5.85f}, 0.0f},      // 7 middle floor
    {StructureShape::Block, {1.0f, 1.0f}, {1.5f, 6.6f}, 0.0f},       // 8 middle crate
    {StructureShape::Pillar, {0.5f, 3.0f}, {-0.4f, 4.1f}, 0.0f},     // 9 lower front post
    {StructureShape::Pillar, {0.5f, 3.0f}, {2.3f, 4.1f}, 0.0f},      // 10 lower back post
    {StructureShape::Plank, {3.6f, 0.25f}, {0.95f, 4.1f}, 53.7f},    // 11 brace
    {StructureShape::Plank, {3.6f, 0.25f}, {0.95f, 4.1f}, -53.7f},   // 12 brace
    {StructureShape::Beam, {6.2f, 0.5f}, {-0.5f, 2.35f}, 0.0f},      // 13 base deck
};
constexpr Vec2 kBottomFloorAt{-0.5f, 2.35f};
constexpr Vec2 kMiddleFloorAt{-0.5f, 5.85f};
constexpr Vec2 kFloorSize{6.2f, 0.5f};
constexpr Vec2 kCannoneerAt{-1.6f, 2.6f};
constexpr Vec2 kArcherBottomAt{-2.2f, 6.1f};
constexpr Vec2 kArcherTopAt{-2.2f, 9.4f};

std::string Art(const char* name) {
    return std::string("siegetower/") + name;
}

// A piece the engine's burst throws: a body out of the simulation and an outline that wakes
// with it.
GameObject* EnginePart(SiegeTower& tower, const char* name, Transform* parent, Vec2 at, const char* art,
                       Vec2 pivot, int order, std::vector<Vec2> outline) {
    GameObject* part = Part(name, parent, at, Art(art), pivot, order);
    part->layer = LayerMask::NameToLayer("deadBody");
    auto* body = part->AddComponent<Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetSimulated(false);
    auto* shape = part->AddComponent<PolygonCollider2D>();
    shape->SetPoints(std::move(outline));
    shape->SetDensity(kPartDensity);
    shape->SetEnabled(false);
    tower.engineParts.emplace_back(body);
    return part;
}

std::vector<Vec2> Box(Vec2 size, Vec2 centre = {}) {
    const Vec2 half = size * 0.5f;
    return {centre + Vec2{-half.x, -half.y}, centre + Vec2{half.x, -half.y}, centre + Vec2{half.x, half.y},
            centre + Vec2{-half.x, half.y}};
}

std::vector<Vec2> Octagon(float radius) {
    std::vector<Vec2> points;
    for (int i = 0; i < 8; ++i) {
        const float angle = static_cast<float>(i) * 45.0f * kDeg2Rad;
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// A collider of the tower's frame that damage finds the tower through.
BoxCollider2D* FrameBox(SiegeTower& tower, const char* name, Vec2 at, Vec2 size) {
    GameObject* area = Part(name, tower.transform(), at, "", {}, 0);
    area->tag = "Enemy";
    area->layer = tower.gameObject()->layer;
    area->AddComponent<BodyPart>()->parent = &tower;
    auto* box = area->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

void AddPieces(SiegeTower& tower) {
    for (int i = 0; i < SiegeTower::kPieces; ++i) {
        const PieceLook& look = kPieceLooks[i];
        StructureDef def{StructureMaterial::Wood, look.shape, look.size, look.at, look.rotation};
        def.fractureSeed = static_cast<uint32_t>(101 + i);
        GameObject* piece = BuildStructure(def, tower.transform());
        auto* body = piece->GetComponent<Rigidbody2D>();
        // The pieces ride the tower until the collapse rules let them fall.
        body->SetBodyType(RigidbodyType2D::Kinematic);
        tower.destroyables[static_cast<size_t>(i)] = body;
    }
    // The deck lies under the frame's bottom collider, which carries the cannoneer; its own outline
    // wakes only when the top comes down or the engine bursts.
    if (auto* deck = tower.destroyables[SiegeTower::kPieces - 1]->GetComponent<PolygonCollider2D>())
        deck->SetEnabled(false);
}

// A crew member built by his kind's own template, standing in the tower and facing the player.
GameObject* Crew(SiegeTower& tower, const char* kind, void (*build)(GameObject&), Vec2 at) {
    GameObject* root = GameObject::Create(kind, tower.transform());
    build(*root);
    root->transform()->SetLocalPosition(at);
    root->transform()->Find("Figure")->SetLocalScale({-1.0f, 1.0f});
    return root;
}

template <class Kind>
Kind* CrewMember(GameObject* root) {
    return root->GetComponentInChildren<Kind>(true);
}

void AddCrew(SiegeTower& tower) {
    auto* cannoneer = CrewMember<GretchinCannoneer>(
        Crew(tower, InfantryTemplates::kCannoneer, InfantryTemplates::BuildCannoneer, kCannoneerAt));
    cannoneer->idleType = BowIdleType::Standing;
    tower.cannoneer = cannoneer;
    const Vec2 archers[] = {kArcherTopAt, kArcherBottomAt};
    for (Vec2 at : archers) {
        auto* archer =
            CrewMember<GretchinArcher>(Crew(tower, EnemyTemplates::kArcher, EnemyTemplates::BuildArcher, at));
        archer->idleType = BowIdleType::Standing;
        (at == kArcherTopAt ? tower.archerTop : tower.archerBottom) = archer;
    }
}

void AddEngine(SiegeTower& tower) {
    Transform* at = tower.transform();
    GameObject* engine =
        EnginePart(tower, "engine", at, kEngineAt, "engine", kCentre, kEngineOrder, Box(kEngineSize));
    tower.engineSr = engine->GetComponent<SpriteRenderer>();
    tower.engineTr = engine->transform();
    EnginePart(tower, "chimney", engine->transform(), {-0.3f, 0.75f}, "chimney", {0.5f, 0.0f}, kChimneyOrder,
               Box({0.5f, 1.2f}, {0.0f, 0.6f}));
    FrameBox(tower, "engineZone", kEngineAt, kEngineSize - Vec2{2.0f, 2.0f} * kEngineZoneInset);

    const Vec2 chimneyTop = kEngineAt + Vec2{-0.3f, 2.0f};
    tower.idleSmoke = TankEffects::ExhaustSmoke(at, chimneyTop);
    tower.idleSmoke->playOnAwake = false;
    tower.idleSmoke->Stop(true);
    tower.reactSmoke = TankEffects::PartExplosion(at, chimneyTop, 0.6f);
    tower.engineDeath = TankEffects::Sparks(at, kEngineAt);
    ParticleSystem* damaged = TankEffects::ExhaustSmoke(at, kEngineAt + Vec2{0.3f, 0.6f});
    damaged->gameObject()->SetActive(false);
    tower.engineDamaged = damaged;
}

void AddChassis(SiegeTower& tower) {
    Transform* at = tower.transform();
    EnginePart(tower, "chassis", at, {-0.3f, 1.45f}, "chassis", kCentre, kChassisOrder, Box({6.2f, 1.3f}));
    GameObject* wheels = Part("wheels", at, {}, "", {}, 0);
    for (const WheelSpot& wheel : kWheels)
        EnginePart(tower, wheel.name, wheels->transform(), {wheel.x, kWheelRadius}, "wheel", kCentre,
                   kWheelOrder, Octagon(kWheelRadius));
    tower.wheelsAnim = EnemyRig::AddController(*wheels, "siegetower_wheels");
    tower.shadow = Part("shadow", at, {-0.8f, 0.0f}, Art("shadow"), kCentre, kShadowOrder)
                       ->GetComponent<SpriteRenderer>();
    tower.bottomCol = FrameBox(tower, "bottomCol", kBottomFloorAt, kFloorSize);
    tower.midCol = FrameBox(tower, "midCol", kMiddleFloorAt, kFloorSize);
    const PieceLook& roof = kPieceLooks[0];
    Part("lightningRod", at, roof.at + Vec2{0.0f, roof.size.y * 0.5f - 0.1f}, Art("lightning_rod"),
         {0.5f, 0.0f}, kRodOrder);
}

void AddHammer(SiegeTower& tower) {
    Transform* at = tower.transform();
    // The arm stays on the tower's own body, so that its head's trigger moves with the swing.
    GameObject* arm = Part("hammerArm", at, kHammerPivot, Art("hammer_arm"), {0.955f, 0.5f}, kArmOrder);
    arm->transform()->SetLocalRotation(kRaisedArm);
    GameObject* head =
        Part("hammerHead", arm->transform(), {-kArmLength, 0.0f}, Art("hammer_head"), kCentre, kHeadOrder);
    head->layer = LayerMask::NameToLayer("Triggers");
    auto* blow = head->AddComponent<BoxCollider2D>();
    blow->SetSize(kHeadSize);
    blow->SetIsTrigger(true);
    head->AddComponent<KillPlayerTrigger>()->tower = &tower;
    tower.hammerDebris = TankEffects::PartExplosion(head->transform(), {}, 1.0f);
    tower.midGear = Part("midGear", arm->transform(), {}, Art("gear"), kCentre, kGearOrder)->transform();

    GameObject* reach = Part("attackTrigger", at, kReachAt, "", {}, 0);
    reach->layer = LayerMask::NameToLayer("Triggers");
    auto* probe = reach->AddComponent<BoxCollider2D>();
    probe->SetSize(kReachSize);
    probe->SetIsTrigger(true);
    reach->AddComponent<AttackPlayerTrigger>()->enemy = &tower;
}
}  // namespace

SiegeTower* VehicleKinds::BuildSiegeTower(GameObject& root) {
    root.tag = "SiegeTower";
    root.layer = LayerMask::NameToLayer("enemy");
    root.AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* tower = root.AddComponent<SiegeTower>();
    tower->CenterOfBody = Part("CenterOfBody", root.transform(), {-0.5f, 6.0f}, "", {}, 0)->transform();
    tower->bloodSpawnPosition = tower->CenterOfBody;
    AddChassis(*tower);
    AddEngine(*tower);
    AddPieces(*tower);
    AddCrew(*tower);
    AddHammer(*tower);
    EnemyRig::AddController(root, "siegetower");
    return tower;
}

}  // namespace ff
