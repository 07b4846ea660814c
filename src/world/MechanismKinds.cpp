/*
 * Turns level file placements into game objects and tells LevelObjectKinds which builder and
 * tuning keys belong to each kind name. A builder receives the placement and a parent, assembles
 * the picture, body and collider, then adds the component that gives the object its behaviour.
 * Chest and bone share one prop helper, while barrel and box share a builder of their own that
 * differs by a flag. Tuning values are read last, straight into the fields of the finished
 * component. Spawnable templates are registered separately from the level kinds.
 */
#include "src/world/MechanismKinds.h"

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/PlacementTuning.h"
#include "src/world/Bone.h"
#include "src/world/CagedMage.h"
#include "src/world/Chest.h"
#include "src/world/ExplosiveBarrel.h"
#include "src/world/FollowConnection.h"
#include "src/world/Fuse.h"
#include "src/world/HangingLantern.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr ValueRange kFlag{0.0f, 1.0f};
constexpr ValueRange kDamage{0.0f, 100.0f};
constexpr ValueRange kRadius{0.0f, 20.0f};         // units; a stage is about 64 wide
constexpr ValueRange kForce{0.0f, 5000.0f};        // N
constexpr ValueRange kHoleSize{0.0f, 40.0f};       // units
constexpr ValueRange kScorch{0.0f, 3.0f};          // ScorchType
constexpr ValueRange kBurningSpeed{0.001f, 0.2f};  // units per physics step: 0.05 to 10 units/s
// Starts at 1, so the range leaves no room for a cannon with zero health.
constexpr ValueRange kHits{1.0f, 50.0f};
constexpr int kBarrelOrder = 2;     // over structures and their pieces
constexpr float kChestMass = 5.0f;  // kg

// A prop's object: its picture and a box-shaped polygon collider on a body, at the placement.
GameObject* PropObject(const char* name, const char* picture, Vec2 size, const PlacedObjectDef& placement,
                       Transform* parent) {
    GameObject* object = GameObject::Create(name, parent);
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    object->transform()->SetPosition(placement.position);
    object->transform()->SetRotation(placement.rotation);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(picture);
    look->sortingOrder = kBarrelOrder;
    object->AddComponent<Rigidbody2D>();
    object->AddComponent<PolygonCollider2D>()->SetPoints(MechanismKinds::BoxOutline(size));
    return object;
}

// The names must match those TuneBarrel reads, so a new tuning value has to be added in both
// places. The list is filled during static initialization, and RegisterLevelKinds must not run
// before that.
const std::vector<TuningKey> kBarrelKeys = {
    {"playerDamage", kDamage},     {"penetrateConcrete", kFlag}, {"destructionRadius", kRadius},
    {"killerRadius", kRadius},     {"blastRadius", kRadius},     {"blastForce", kForce},
    {"groundHoleSize", kHoleSize}, {"metalHoleSize", kHoleSize}, {"scorchType", kScorch},
};

void TuneBarrel(const PlacementTuning& tuning, ExplosiveBarrel& barrel) {
    tuning.Read("playerDamage", barrel.playerDamage);
    tuning.Read("penetrateConcrete", barrel.penetrateConcrete);
    tuning.Read("destructionRadius", barrel.destructionRadius);
    tuning.Read("killerRadius", barrel.killerRadius);
    tuning.Read("blastRadius", barrel.blastRadius);
    tuning.Read("blastForce", barrel.blastForce);
    tuning.Read("groundHoleSize", barrel.groundHoleSize);
    tuning.Read("metalHoleSize", barrel.metalHoleSize);
    // An enum field goes through ReadEnum, which also gets the number of RandomOrNothing. If
    // ScorchType grows, check this argument together with the upper bound of kScorch.
    tuning.ReadEnum("scorchType", barrel.scorchType, static_cast<int>(ScorchType::RandomOrNothing));
}
}  // namespace

std::vector<Vec2> MechanismKinds::BoxOutline(Vec2 size) {
    // Half the size on each side keeps the box centred on the origin: 1.2 by 0.9 gives corners
    // from (-0.6, -0.45) to (0.6, 0.45), starting at the lower left.
    const Vec2 h = size * 0.5f;
    return {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
}

GameObject* MechanismKinds::BuildBarrel(const PlacedObjectDef& placement, Transform* parent, bool isBarrel) {
    GameObject* object = GameObject::Create(isBarrel ? kBarrel : kExplosiveBox, parent);
    // Barrel and box carry the same tag, so code that has to tell them apart needs isBarrel or the
    // object's name.
    object->tag = ExplosiveBarrel::kTag;
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    object->transform()->SetPosition(placement.position);
    object->transform()->SetRotation(placement.rotation);
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(isBarrel ? kBarrelMass : kBoxMass);
    object->AddComponent<BoxCollider2D>()->SetSize(isBarrel ? kBarrelSize : kBoxSize);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(isBarrel ? kBarrelPicture : kBoxPicture);
    look->sortingOrder = kBarrelOrder;
    auto* barrel = object->AddComponent<ExplosiveBarrel>();
    // The flag and the tuned values arrive after AddComponent has returned, so the constructor of
    // ExplosiveBarrel cannot rely on them.
    barrel->isBarrel = isBarrel;
    TuneBarrel(PlacementTuning(placement), *barrel);
    return object;
}

GameObject* MechanismKinds::BuildFuse(const PlacedObjectDef& placement, Transform* parent) {
    std::vector<Vec2> points;
    // Turning each offset before adding the position makes the path pivot on the placement, not on
    // the world origin. With position (10, 2) and a half turn, offset (3, 1) becomes (-3, -1) and
    // the point lands at (7, 1).
    for (Vec2 offset : placement.path)
        points.push_back(placement.position + Vec2::Rotate(offset, placement.rotation));
    // The points already contain the placement's position and rotation, so neither is set on the
    // fuse itself.
    Fuse* fuse = Fuse::Create(points, parent);
    PlacementTuning(placement).Read("burningSpeed", fuse->burningSpeed);
    return fuse->gameObject();
}

GameObject* MechanismKinds::BuildChest(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* chest = PropObject(kChest, "assets/art/mechanisms/chest.svg", kChestSize, placement, parent);
    chest->tag = Chest::kTag;
    // PropObject leaves the mass at the body's default, so each prop that needs its own weight
    // sets it afterwards.
    chest->GetComponent<Rigidbody2D>()->SetMass(kChestMass);
    chest->AddComponent<Chest>();
    return chest;
}

GameObject* MechanismKinds::BuildBone(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* bone = PropObject(kBone, "assets/art/mechanisms/bone.svg", kBoneSize, placement, parent);
    // Kinematic keeps the bone from falling under gravity, and the trigger lets bodies pass
    // through while still reporting the overlap.
    bone->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    bone->GetComponent<PolygonCollider2D>()->SetIsTrigger(true);
    bone->AddComponent<Bone>();
    return bone;
}

void MechanismKinds::RegisterTemplates() {
    const std::string gear = ToString(PooledObjectType::ConnectionGear);
    // The check makes a second call do nothing. BuildTemplate is handed over as a function and is
    // not run here.
    if (!Templates::Has(gear)) Templates::Register(gear, FollowConnection::BuildTemplate);
}

void MechanismKinds::RegisterLevelKinds() {
    // Of the props, only the fuse passes a fourth value, the cap of 32 on its path points.
    LevelObjectKinds::Register(LevelObjectCategory::Prop,
                               {kFuse, {{"burningSpeed", kBurningSpeed}}, BuildFuse, kMaxFusePoints});
    LevelObjectKinds::Register(LevelObjectCategory::Prop,
                               {CagedMage::kKind, {{"cannonHealth", kHits}}, CagedMage::Build});
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kChest, {}, BuildChest});
    LevelObjectKinds::Register(LevelObjectCategory::Prop, {kBone, {}, BuildBone});
    LevelObjectKinds::Register(LevelObjectCategory::Prop,
                               {HangingLantern::kKind, {{"bracket", kFlag}}, HangingLantern::Build});
    // BuildBarrel takes a third argument that the other builders lack, so a lambda supplies it. It
    // captures isBarrel by value because the loop variable is gone by the time a level is built.
    for (bool isBarrel : {true, false}) {
        LevelObjectKinds::Register(LevelObjectCategory::Barrel,
                                   {isBarrel ? kBarrel : kExplosiveBox, kBarrelKeys,
                                    [isBarrel](const PlacedObjectDef& placement, Transform* parent) {
                                        return BuildBarrel(placement, parent, isBarrel);
                                    }});
    }
}

}  // namespace ff
