#pragma once
// The tower tank: the war wagon with a telescoping tower of three storeys, each with its own
// cannon and points. At its stop point the storeys rise one by one and the guns come out; within
// each cooldown the top cannon fires at half, the middle one at three quarters and the bottom one
// at the end. Hits are routed by height to the door or a storey; a storey that falls takes those
// above it, and the bottom one's fall collapses the tower: no more shots, and the crew panics.
#include <array>
#include <vector>

#include "src/vehicles/TankBase.h"

namespace ff {

class TowerTank : public TankBase {
public:
    static constexpr int kCannons = 3;  // 0 top, 1 middle, 2 bottom
    static constexpr float kDefaultDistance = 55.0f;
    static constexpr float kDefaultEscapeDelay = 4.0f;
    static constexpr float kStoreyRise = 0.6f;  // s for each storey and each gun
    static constexpr std::array<float, kCannons> kBaseRiseDelay{2.0f, 1.4f, 0.8f};  // s, by cannon
    static constexpr float kTopShare = 0.5f;      // of the cooldown, when the top cannon fires
    static constexpr float kMiddleShare = 0.75f;  // when the middle one fires
    static constexpr float kStoreyPause = 0.3f;   // s between the death's storey explosions
    static constexpr int kSparksUsed = 5;

    struct Storey {
        Ref<GameObject> object;  // the part that rises; destroyed when the storey blows
        std::vector<Ref<Rigidbody2D>> rbs;
        std::vector<Ref<Collider2D>> colls;
        std::vector<Ref<Rigidbody2D>> explodableParts;
        Vec2 raisePosition;  // local, when raised
        bool destroyed = false;
    };

    int topTowerHP = 2;
    int midTowerHP = 2;
    int bottomTowerHP = 2;
    std::array<std::vector<int>, kCannons> hitProbabilities{std::vector<int>{100}, {100}, {100}};

    // Scene references, set by the template; arrays by cannon index.
    std::array<Ref<Transform>, kCannons> sectionLines;  // door | bottom | middle | top, from below
    std::array<Ref<Transform>, kCannons> projSpawnPositions;
    std::array<Ref<Transform>, kCannons> cannonsBase;
    std::array<Ref<Transform>, kCannons> cannons;
    std::array<Storey, kCannons> storeys;  // by cannon index: 0 top, 1 middle, 2 bottom
    std::vector<Ref<Rigidbody2D>> baseRBs;
    std::vector<Ref<Collider2D>> baseColls;
    std::vector<Ref<Rigidbody2D>> baseExplodableParts;
    Ref<GameObject> baseWood;
    std::array<Ref<ParticleSystem>, kCannons> shootsFX;
    std::array<Ref<ParticleSystem>, kCannons> explosionsFX;  // by storey
    Ref<ParticleSystem> baseExplosionFX;
    std::vector<Ref<ParticleSystem>> electricityFX;

    TowerTank();

    bool storeyDestroyed(int cannon) const { return storeys[static_cast<size_t>(cannon)].destroyed; }
    bool towerCollapsed() const { return isTowerCollapsed; }
    int shotNumber(int cannon) const { return shotNumbers[static_cast<size_t>(cannon)]; }

protected:
    PooledObjectType RepairedType() const override { return PooledObjectType::TowerTankBoss; }
    int BossHearts() const override { return topTowerHP + midTowerHP + bottomTowerHP + doorHP + 2; }
    float FirstShootTimer() const override { return 0.0f; }
    bool PanicDue() const override { return isDoorDestroyed || isTowerCollapsed; }
    bool CanRaiseCannon() const override { return !isTowerCollapsed; }
    void RaiseCannon() override;
    void TickShootTimer() override;
    void RouteDamage(float sourceHeight) override;
    void BurnDamage() override;
    Routine DeathRoutine() override;
    int DoorPictureAt(int points) const override;
    Transform* FirstMuzzle() const override { return projSpawnPositions[0].Get(); }

private:
    void RaiseGun(int cannon);
    void Shoot(int cannon);
    float LineHeight(int line) const;
    void TopPoint();
    void MiddlePoint();
    void BottomPoint();
    void ExplodeStorey(int cannon);
    void ExplodeBase();

    bool isTowerCollapsed = false;
    bool topFiredThisCycle = false;
    bool midFiredThisCycle = false;
    std::array<int, kCannons> shotNumbers{1, 1, 1};
};

}  // namespace ff
