// The tower tank's template: the wagon with three wooden storeys sunk in its hull, narrower toward
// the top, each with a gun mount and a barrel that come out of its front once it has risen. The
// guns grow smaller toward the top, as do their rockets.
#include "src/vehicles/TankEffects.h"
#include "src/vehicles/TankRig.h"
#include "src/vehicles/TankTemplates.h"
#include "src/vehicles/TowerTank.h"

namespace ff {

namespace {
struct StoreyLook {
    const char* name;
    const char* art;
    Vec2 size;
    Vec2 raised;     // in the tower, on the roof
    float gunScale;  // of the barrel and its mount
    int order;
};
// By cannon index: 0 top, 1 middle, 2 bottom.
const StoreyLook kStoreys[TowerTank::kCannons] = {
    {"topTower", "storey_top", {2.6f, 1.8f}, {-0.45f, 4.2f}, 0.7f, 530},
    {"midTower", "storey_mid", {3.2f, 2.0f}, {-0.25f, 2.2f}, 0.85f, 520},
    {"bottomTower", "storey_bottom", {3.8f, 2.2f}, {0.0f, 0.0f}, 1.0f, 510},
};
constexpr Vec2 kTowerAt{1.3f, TankRig::kRoofTop};
constexpr Vec2 kBaseLowered{0.3f, 0.7f};  // in the storey, hidden behind its front
constexpr Vec2 kCannonLowered{0.5f, 1.0f};
constexpr float kElevation = -25.0f;  // degrees
constexpr Vec2 kMuzzle{-2.6f, 0.0f};
constexpr int kGunBehind = 20;  // sorting orders under the storey's own

void BuildStorey(TowerTank& tank, Transform* tower, int cannon) {
    const StoreyLook& look = kStoreys[cannon];
    const auto index = static_cast<size_t>(cannon);
    GameObject* storey =
        TankRig::Part(look.name, tower, {look.raised.x, -look.size.y}, look.art, {0.5f, 0.0f}, look.order);
    TankRig::HullBox(storey->transform(), tank, "HullStorey", {0.0f, look.size.y / 2.0f}, look.size);
    GameObject* mount = TankRig::Part("cannonBase", storey->transform(), kBaseLowered, "cannon_base",
                                      {0.5f, 0.0f}, look.order - kGunBehind);
    mount->transform()->SetLocalScale({look.gunScale, look.gunScale});
    GameObject* barrel = TankRig::Part("cannon", storey->transform(), kCannonLowered, "cannon", {0.75f, 0.5f},
                                       look.order - kGunBehind - 1, kElevation);
    barrel->transform()->SetLocalScale({look.gunScale, look.gunScale});
    Collider2D* barrelOutline = nullptr;
    Rigidbody2D* barrelBody = TankRig::LoosePiece(*barrel, {3.2f, 0.6f}, {-0.9f, 0.0f}, barrelOutline);

    TowerTank::Storey& piece = tank.storeys[index];
    piece.object = storey;
    piece.rbs = {barrelBody};
    piece.colls = {barrelOutline};
    piece.explodableParts = TankRig::Debris(storey->transform(), "shard_wood", 4, {0.0f, look.size.y / 2.0f},
                                            {look.size.x - 0.6f, look.size.y - 0.6f});
    piece.raisePosition = look.raised;
    tank.cannonsBase[index] = mount->transform();
    tank.cannons[index] = barrel->transform();
    tank.projSpawnPositions[index] =
        TankRig::Part("projSpawnPosition", barrel->transform(), kMuzzle, "", {}, 0)->transform();
    tank.burningParts.emplace_back(storey->GetComponent<SpriteRenderer>());
    tank.shootsFX[index] = TankEffects::MuzzleFlash(tank.projSpawnPositions[index].Get(), {});
    tank.explosionsFX[index] =
        TankEffects::PartExplosion(tower, look.raised + Vec2{0.0f, look.size.y / 2.0f}, 1.5f);
}
}  // namespace

void TankTemplates::BuildTowerTank(GameObject& root) {
    auto* tank = root.AddComponent<TowerTank>();
    TankRig::Wagon wagon = TankRig::Build(root, *tank);
    Transform* at = root.transform();
    Transform* tower = TankRig::Part("tower", at, kTowerAt, "", {}, 0)->transform();
    for (int cannon = 0; cannon < TowerTank::kCannons; ++cannon) BuildStorey(*tank, tower, cannon);
    tank->raisedBasePosition = {-0.9f, 0.55f};
    tank->raisedCannonPosition = {-1.3f, 1.05f};

    const float lines[TowerTank::kCannons] = {TankRig::kSectionLine, TankRig::kRoofTop + kStoreys[2].size.y,
                                              TankRig::kRoofTop + kStoreys[2].size.y + kStoreys[1].size.y};
    for (int line = 0; line < TowerTank::kCannons; ++line)
        tank->sectionLines[static_cast<size_t>(line)] =
            TankRig::Part("sectionLine" + std::to_string(line), at, {0.0f, lines[line]}, "", {}, 0)
                ->transform();

    tank->baseExplosionFX = TankEffects::PartExplosion(at, {0.0f, 2.0f}, 3.5f);
    // By entry: 1 in the top storey, 2 in the bottom one, 4 in the middle one.
    const Vec2 sparks[TowerTank::kSparksUsed] = {{-1.0f, 3.5f},
                                                 kTowerAt + Vec2{-0.45f, 5.1f},
                                                 kTowerAt + Vec2{0.0f, 1.1f},
                                                 {2.8f, 2.6f},
                                                 kTowerAt + Vec2{-0.25f, 3.2f}};
    for (Vec2 spark : sparks) tank->electricityFX.emplace_back(TankEffects::Sparks(at, spark));
    tank->baseRBs = wagon.bottomRbs;
    tank->baseRBs.emplace_back(wagon.roof);
    tank->baseColls = wagon.bottomColls;
    tank->baseColls.emplace_back(wagon.roofCollider);
    tank->baseExplodableParts = wagon.bottomDebris;
    tank->baseWood = wagon.frame;

    tank->topTowerHP = 2;
    tank->midTowerHP = 2;
    tank->bottomTowerHP = 2;
    tank->doorHP = 4;
    tank->speed = 5.0f;
    tank->fallBackSpeed = 7.0f;
    for (std::vector<int>& chances : tank->hitProbabilities) chances = {0, 50, 100};
}

}  // namespace ff
