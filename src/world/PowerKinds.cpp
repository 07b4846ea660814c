/*
 * Builds the power network's level objects from their placements and registers each builder under
 * its kind name. Most builders start from PlacedRoot, add colliders, components and pictures, and
 * then wire the child objects into the component's fields. Tuning is read into fields or locals
 * that already hold their defaults, so a default has to be written before the Read that may
 * replace it. Path points are offsets from the placement, and WorldPath turns them into world
 * points before a cable or rope is laid.
 */
#include "src/world/PowerKinds.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/world/Cable.h"
#include "src/world/FanController.h"
#include "src/world/PowerGenerator.h"
#include "src/world/Rope.h"
#include "src/world/SimpleFanMechanism.h"
#include "src/world/StructureFactory.h"
#include "src/world/TurretController.h"
#include "src/world/TurretPart.h"

namespace ff {

namespace {
constexpr const char* kArt = "assets/art/mechanisms/";
constexpr int kMachineOrder = 2;  // with the barrels, over structures
constexpr int kWindOrder = 1;
constexpr int kLightOrder = 3;
constexpr float kDefaultK1 = 0.35f;  // units/s per step: 17.5 units/s^2 at the fan
constexpr float kDefaultK2 = 0.2f;   // 1/units: it balances gravity about 3 units up
constexpr ValueRange kFlag{0.0f, 1.0f};
constexpr ValueRange kAreaSide{0.5f, 40.0f};     // units
constexpr ValueRange kBlow{-5.0f, 5.0f};         // units/s per physics step
constexpr ValueRange kFalloff{0.0f, 10.0f};      // 1/units
constexpr ValueRange kAngle{-180.0f, 360.0f};    // degrees
constexpr ValueRange kTurnSpeed{0.1f, 20.0f};    // degrees per physics step
// The fan figure above implies 50 physics steps a second (0.35 * 50 = 17.5), so the top speed of
// 95 units/s moves a bullet 1.9 units per step.
constexpr ValueRange kBulletSpeed{1.0f, 95.0f};  // units/s: a physics step carries under 2 units
constexpr ValueRange kDeviation{0.0f, 100.0f};   // percent
constexpr ValueRange kVolley{1.0f, 50.0f};
constexpr ValueRange kSeconds{0.0f, 120.0f};
constexpr ValueRange kRopeForce{-50.0f, 50.0f};  // units/s^2
constexpr ValueRange kKick{-10.0f, 10.0f};       // units

// The position is relative to the parent, so the picture moves, turns and mirrors with it. Callers
// pass an order only for what must lie behind the machine (wind) or in front of it (blades,
// barrel, lights).
GameObject* Picture(const char* name, const std::string& file, Vec2 localPosition, Transform* parent,
                    int order = kMachineOrder) {
    GameObject* object = GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(localPosition);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(kArt + file);
    look->sortingOrder = order;
    return object;
}

GameObject* PlacedRoot(const char* name, const PlacedObjectDef& placement, Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    // Position and rotation are set as world values after parenting, which matches the world
    // points that WorldPath computes from the same placement.
    object->transform()->SetPosition(placement.position);
    object->transform()->SetRotation(placement.rotation);
    return object;
}

// Offsets turn with the placement before they are added: at position (5, 2) and rotation 180, the
// offset (1, 0) becomes (4, 2). An empty path gives an empty result.
std::vector<Vec2> WorldPath(const PlacedObjectDef& placement) {
    std::vector<Vec2> points;
    for (Vec2 offset : placement.path)
        points.push_back(placement.position + Vec2::Rotate(offset, placement.rotation));
    return points;
}

// A machine's own cable, laid along its path, as its child.
void AddOwnCable(const PlacedObjectDef& placement, GameObject& machine) {
    // A path is optional for a machine; one with too few points simply adds no cable. Being a
    // child matters, because PoweredDevice::CollectCables looks for cables among the device's
    // children.
    if (placement.path.size() >= LevelObjectKind::kMinPathPoints)
        Cable::Create(WorldPath(placement), machine.transform());
}

// The names must match the strings that FanObject and BuildFan pass to Read. A key added in one
// place needs its partner in the other.
const std::vector<TuningKey> kFanKeys = {{"width", kAreaSide}, {"height", kAreaSide}, {"Const", kBlow},
                                         {"K1", kBlow},        {"K2", kFalloff},      {"pulling", kFlag},
                                         {"powered", kFlag}};
// There is no "pulling" or "powered" here because BuildSimpleFan reads neither: its wind is built
// pushing and it gets no cable.
const std::vector<TuningKey> kSimpleFanKeys = {
    {"width", kAreaSide}, {"height", kAreaSide}, {"Const", kBlow}, {"K1", kBlow}, {"K2", kFalloff}};
const std::vector<TuningKey> kTurretKeys = {{"minAngle", kAngle},           {"maxAngle", kAngle},
                                            {"rotationSpeed", kTurnSpeed},  {"bulletFlySpeed", kBulletSpeed},
                                            {"deviationSize", kDeviation},  {"volleySize", kVolley},
                                            {"delayBeforeAlert", kSeconds}, {"coolDown", kSeconds}};
const std::vector<TuningKey> kRopeKeys = {
    {"released", kFlag}, {"forceX", kRopeForce}, {"forceY", kRopeForce}, {"kickX", kKick}, {"kickY", kKick}};
// A fan's object: its trigger area of the tuned size above it, tagged for the aim preview, and
// the assembled fan with its housing.
GameObject* FanObject(const char* name, const PlacedObjectDef& placement, Transform* parent, Vec2& area,
                      GameObject*& assembly) {
    GameObject* object = PlacedRoot(name, placement, parent);
    object->tag = FanController::kTag;
    PlacementTuning tuning(placement);
    // The caller passes area in holding the default size and gets the tuned one back, which it
    // needs again to size the wind pictures.
    tuning.Read("width", area.x);
    tuning.Read("height", area.y);
    auto* box = object->AddComponent<BoxCollider2D>();
    box->SetSize(area);
    // Raising the box by half its height puts its lower edge at the fan's origin: a height of 8
    // gives an offset of 4 and covers local y from 0 to 8.
    box->SetOffset({0.0f, area.y * 0.5f});
    box->SetIsTrigger(true);
    assembly = GameObject::Create("Assembled fan", object->transform());
    Picture("Housing", "fan_housing.svg", {0.0f, 0.0f}, assembly->transform());
    return object;
}

GameObject* Wind(const char* name, Vec2 area, bool pushing, Transform* fan) {
    GameObject* wind = Picture(name, "fan_wind.svg", {0.0f, area.y * 0.5f}, fan, kWindOrder);
    // The divisors fit a picture of 2 by 4 units to the trigger area; the default 2.5 by 8 gives a
    // scale of 1.25 by 2.
    wind->transform()->SetLocalScale({area.x / 2.0f, area.y / 4.0f});
    if (!pushing) wind->transform()->SetLocalRotation(180.0f);
    return wind;
}
}  // namespace

GameObject* PowerKinds::BuildGenerator(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* object = PlacedRoot("Power generator", placement, parent);
    object->tag = PowerGenerator::kTag;
    // The body lets the generator be pushed, which is what the shift check in
    // PowerGenerator::FixedUpdate responds to.
    object->AddComponent<Rigidbody2D>()->SetMass(kGeneratorMass);
    object->AddComponent<BoxCollider2D>()->SetSize(kGeneratorSize);
    // Skid and engine are direct children with sprites, so PowerGenerator::Start collects them as
    // the pieces that fly off. The red light is one too, and is told apart only by the redLight
    // reference, which must therefore be set before Start runs.
    Picture("Skid", "generator_base.svg", {0.0f, -0.75f}, object->transform());
    Picture("Engine", "generator_body.svg", {0.0f, 0.25f}, object->transform());
    auto* generator = object->AddComponent<PowerGenerator>();
    generator->redLight =
        Picture("Red light", "red_light.svg", {-0.55f, 0.75f}, object->transform(), kLightOrder);
    return object;
}

GameObject* PowerKinds::BuildCable(const PlacedObjectDef& placement, Transform* parent) {
    // No placed root is needed: the placement's position and rotation are already worked into the
    // world points.
    return Cable::Create(WorldPath(placement), parent)->gameObject();
}

GameObject* PowerKinds::BuildFan(const PlacedObjectDef& placement, Transform* parent) {
    Vec2 area = kFanArea;
    GameObject* assembly = nullptr;
    GameObject* object = FanObject("Fan", placement, parent, area, assembly);
    PlacementTuning tuning(placement);
    auto* fan = object->AddComponent<FanController>();
    // Without tuning a fan floats light things a few units above itself.
    fan->K1 = kDefaultK1;
    fan->K2 = kDefaultK2;
    tuning.Read("Const", fan->Const);
    tuning.Read("K1", fan->K1);
    tuning.Read("K2", fan->K2);
    // The component has no such flag, so the value goes through a local and picks the fan type;
    // without tuning the fan pushes.
    bool pulling = false;
    tuning.Read("pulling", pulling);
    fan->fanType = pulling ? FanType::Pullling : FanType::Pushing;
    tuning.Read("powered", fan->isPowerDriven);

    fan->fanBody = assembly;
    // The lookup relies on the name FanObject gives the housing, so the two must change together.
    fan->fanExplodables.push_back(assembly->transform()->Find("Housing")->gameObject());
    GameObject* blades =
        Picture("Blades", "fan_blades.svg", {0.0f, 0.15f}, assembly->transform(), kLightOrder);
    blades->transform()->SetLocalScale({0.6f, 0.6f});
    fan->blades = blades->transform();
    // Both winds are built whatever the fan type and both start hidden; the component holds a
    // reference to each.
    for (bool pushing : {true, false}) {
        GameObject* wind =
            Wind(pushing ? "Pushing wind" : "Pulling wind", area, pushing, object->transform());
        wind->SetActive(false);
        (pushing ? fan->pushingParticle : fan->pullingParticle) = wind;
    }
    fan->markerSprite = Sprite::Load(std::string(kArt) + "shield_sparkle.svg");
    AddOwnCable(placement, *object);
    return object;
}

GameObject* PowerKinds::BuildSimpleFan(const PlacedObjectDef& placement, Transform* parent) {
    Vec2 area = kFanArea;
    GameObject* assembly = nullptr;
    GameObject* object = FanObject("Simple fan", placement, parent, area, assembly);
    auto* fan = object->AddComponent<SimpleFanMechanism>();
    fan->K1 = kDefaultK1;
    fan->K2 = kDefaultK2;
    PlacementTuning tuning(placement);
    tuning.Read("Const", fan->Const);
    tuning.Read("K1", fan->K1);
    tuning.Read("K2", fan->K2);
    Picture("Blades", "fan_blades.svg", {0.0f, 0.15f}, assembly->transform(), kLightOrder)
        ->transform()
        ->SetLocalScale({0.6f, 0.6f});
    // Unlike the winds in BuildFan, this one stays active from the start and no component field
    // refers to it.
    Wind("Wind", area, true, object->transform());
    return object;
}

GameObject* PowerKinds::BuildTurret(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* object = PlacedRoot("Turret", placement, parent);
    object->tag = TurretController::kTag;
    // The parts below are laid out for a turret facing left, with the muzzle at negative x.
    // Mirroring the root turns the whole layout round, so facing right needs no second set of
    // offsets.
    object->transform()->SetLocalScale({placement.facingLeft ? 1.0f : -1.0f, 1.0f});
    object->AddComponent<BoxCollider2D>()->SetSize(kTurretSize);
    auto* turret = object->AddComponent<TurretController>();
    PlacementTuning tuning(placement);
    tuning.Read("minAngle", turret->minAngle);
    tuning.Read("maxAngle", turret->maxAngle);
    tuning.Read("rotationSpeed", turret->rotationSpeed);
    tuning.Read("bulletFlySpeed", turret->bulletFlySpeed);
    tuning.Read("deviationSize", turret->deviationSize);
    tuning.Read("volleySize", turret->volleySize);
    tuning.Read("delayBeforeAlert", turret->delayBeforeAlert);
    tuning.Read("coolDown", turret->coolDown);

    GameObject* body = GameObject::Create("Body", object->transform());
    turret->body = body;
    turret->baseExplodableParts.push_back(
        Picture("Mount", "turret_base.svg", {0.0f, 0.0f}, body->transform()));
    GameObject* gun = GameObject::Create("Gun", object->transform());
    // The gun is an empty pivot 0.1 units above the mount's centre. Barrel and shooting point hang
    // from it, so turning this one transform swings both.
    gun->transform()->SetLocalPosition({0.0f, 0.1f});
    turret->gun = gun->transform();
    // The barrel's picture turns about its breech (46 px right of the picture's centre).
    turret->gunExplodableParts.push_back(
        Picture("Barrel", "turret_gun.svg", {-0.72f, 0.0f}, gun->transform(), kLightOrder));
    GameObject* muzzle = GameObject::Create("Shooting point", gun->transform());
    muzzle->transform()->SetLocalPosition({-1.95f, 0.0f});
    turret->shootingPoint = muzzle->transform();
    // The flash lies 0.35 units beyond the shooting point, at -1.95 - 0.35 = -2.3 from the gun's
    // pivot.
    turret->shootFX =
        Picture("Muzzle flash", "muzzle_flash.svg", {-0.35f, 0.0f}, muzzle->transform(), kLightOrder);
    turret->shootFX->SetActive(false);
    // Parented to the root and not to the gun, so the light stays put while the barrel turns; the
    // extra order step draws it over the barrel.
    turret->redLight =
        Picture("Red light", "red_light.svg", {0.55f, 0.35f}, object->transform(), kLightOrder + 1);
    turret->redLight->SetActive(false);
    AddOwnCable(placement, *object);
    return object;
}

GameObject* PowerKinds::BuildRope(const PlacedObjectDef& placement, Transform* parent) {
    // The path must hold at least one point, since front and back are taken from it below.
    const std::vector<Vec2> ends = WorldPath(placement);
    GameObject* object = PlacedRoot("Rope", placement, parent);
    auto* rope = object->AddComponent<Rope>();
    GameObject* start = GameObject::Create("Start", object->transform());
    start->transform()->SetPosition(ends.front());
    GameObject* end = GameObject::Create("End", object->transform());
    end->transform()->SetPosition(ends.back());
    rope->startPoint = start->transform();
    rope->endPoint = end->transform();
    PlacementTuning tuning(placement);
    bool released = false;
    tuning.Read("released", released);
    // The key has the opposite sense of the field, so a rope without tuning is static.
    rope->isStatic = !released;
    tuning.Read("forceX", rope->force.x);
    tuning.Read("forceY", rope->force.y);
    tuning.Read("kickX", rope->initialDynamicPosition.x);
    tuning.Read("kickY", rope->initialDynamicPosition.y);
    rope->line = object->AddComponent<LineRenderer>();
    rope->line->startColor = rope->line->endColor = Color::FromHex("#8a5528");
    rope->line->sortingOrder = kMachineOrder;
    // The line is laid along the path at once, in the same world points that place the two ends.
    rope->line->SetPositions(ends);
    return object;
}

// Kinds that use a path also pass its largest point count. Fan and turret alone pass the final
// true; they are also the two whose builders accept a missing path, while BuildCable and BuildRope
// use theirs unconditionally.
void PowerKinds::RegisterLevelKinds() {
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kGenerator, {}, BuildGenerator});
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kCable, {}, BuildCable, kMaxCablePoints});
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kFan, kFanKeys, BuildFan, kMaxCablePoints, true});
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kSimpleFan, kSimpleFanKeys, BuildSimpleFan});
    LevelObjectKinds::Register(LevelObjectCategory::Prop,
                               {kTurret, kTurretKeys, BuildTurret, kMaxCablePoints, true});
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kRope, kRopeKeys, BuildRope, 2});
}

}  // namespace ff
