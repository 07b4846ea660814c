// The cannon tank's template: the wagon with a wooden tower on its roof; in the tower the gun's
// mount and barrel wait lowered until the tank reaches its stop point. The tower sheds wood and
// metal shards when it blows and takes the roof with it.
#include "src/vehicles/CannonTank.h"
#include "src/vehicles/TankEffects.h"
#include "src/vehicles/TankRig.h"
#include "src/vehicles/TankTemplates.h"

namespace ff {

namespace {
constexpr Vec2 kTowerAt{1.6f, TankRig::kRoofTop};
constexpr Vec2 kTowerSize{3.2f, 2.0f};
constexpr Vec2 kBaseLowered{0.0f, 0.9f};  // in the tower
constexpr Vec2 kCannonLowered{0.2f, 1.2f};
constexpr float kElevation = -25.0f;  // degrees: the barrel points up to the left
constexpr Vec2 kMuzzle{-2.6f, 0.0f};  // on the barrel
constexpr int kTowerOrder = 610;
constexpr int kMountOrder = 570;
constexpr int kBarrelOrder = 565;
}  // namespace

void TankTemplates::BuildCannonTank(GameObject& root) {
    auto* tank = root.AddComponent<CannonTank>();
    TankRig::Wagon wagon = TankRig::Build(root, *tank);
    Transform* at = root.transform();

    GameObject* tower = TankRig::Part("towerTop", at, kTowerAt, "tower", {0.5f, 0.0f}, kTowerOrder);
    TankRig::HullBox(tower->transform(), *tank, "HullTower", {0.0f, kTowerSize.y / 2.0f}, kTowerSize);
    tank->towerTop = tower;
    tank->towerExplodableParts =
        TankRig::Debris(tower->transform(), "shard_wood", 4, {0.0f, 1.0f}, {2.6f, 1.4f});
    for (const Ref<Rigidbody2D>& shard :
         TankRig::Debris(tower->transform(), "shard_metal", 2, {0.0f, 1.6f}, {1.6f, 0.4f}))
        tank->towerExplodableParts.push_back(shard);
    Transform* mount = TankRig::Part("cannonBase", tower->transform(), kBaseLowered, "cannon_base",
                                     {0.5f, 0.0f}, kMountOrder)
                           ->transform();
    Transform* barrel = TankRig::Part("cannon", tower->transform(), kCannonLowered, "cannon", {0.75f, 0.5f},
                                      kBarrelOrder, kElevation)
                            ->transform();
    tank->cannonBase = mount;
    tank->cannon = barrel;
    tank->projSpawnPosition = TankRig::Part("projSpawnPosition", barrel, kMuzzle, "", {}, 0)->transform();
    tank->shootFX = TankEffects::MuzzleFlash(tank->projSpawnPosition.Get(), {});
    tank->topExplosionFX = TankEffects::PartExplosion(at, kTowerAt + Vec2{0.0f, 1.0f}, 1.5f);
    tank->bottomExplosionFX = TankEffects::PartExplosion(at, {0.0f, 2.0f}, 3.5f);
    // Entry 1 sits in the tower, so a tank without one skips it.
    for (Vec2 spark : {Vec2{-1.0f, 3.5f}, kTowerAt + Vec2{0.0f, 1.2f}, Vec2{2.8f, 2.6f}})
        tank->electricityFX.emplace_back(TankEffects::Sparks(at, spark));
    tank->raisedBasePosition = {0.0f, 2.05f};
    tank->raisedCannonPosition = {-0.3f, 2.55f};
    tank->sectionLine =
        TankRig::Part("sectionLine", at, {0.0f, TankRig::kSectionLine}, "", {}, 0)->transform();

    tank->topRbs = {wagon.roof};
    tank->topColls = {wagon.roofCollider};
    tank->bottomRbs = wagon.bottomRbs;
    tank->bottomColls = wagon.bottomColls;
    tank->bottomExplodableParts = wagon.bottomDebris;
    tank->bottomWood = wagon.frame;
    tank->burningParts.emplace_back(tower->GetComponent<SpriteRenderer>());

    tank->towerHP = 3;
    tank->doorHP = 3;
    tank->speed = 6.0f;
    tank->fallBackSpeed = 8.0f;
    tank->aim.hitProbabilities = {0, 50, 100};
}

}  // namespace ff
