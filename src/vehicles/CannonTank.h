#pragma once
// The cannon tank: the war wagon with one cannon on a wooden tower. At its stop point it raises
// the gun and fires a rocket along a ballistic arc every shootCooldown seconds. A hit whose source
// lies above the section line costs a tower point while the tower stands; every other hit costs a
// door point. The tower gone, it no longer shoots.
#include <vector>

#include "src/vehicles/TankBase.h"

namespace ff {

class CannonTank : public TankBase {
public:
    static constexpr float kFirstShotLead = 0.4f;  // s from the gun's rise to the first shot
    static constexpr float kDefaultDistance = 60.0f;

    int towerHP = 3;

    // Scene references, set by the template.
    Ref<Transform> sectionLine;
    Ref<Transform> projSpawnPosition;
    Ref<Transform> cannonBase;
    Ref<Transform> cannon;
    std::vector<Ref<Rigidbody2D>> topRbs;
    std::vector<Ref<Collider2D>> topColls;
    std::vector<Ref<Rigidbody2D>> bottomRbs;
    std::vector<Ref<Collider2D>> bottomColls;
    std::vector<Ref<Rigidbody2D>> towerExplodableParts;
    std::vector<Ref<Rigidbody2D>> bottomExplodableParts;
    Ref<GameObject> towerTop;
    Ref<GameObject> bottomWood;
    Ref<ParticleSystem> topExplosionFX;
    Ref<ParticleSystem> bottomExplosionFX;
    Ref<ParticleSystem> shootFX;
    std::vector<Ref<ParticleSystem>> electricityFX;

    bool towerDestroyed() const { return isTowerDestroyed; }
    int shotsFired() const { return shotNumber - 1; }

protected:
    PooledObjectType RepairedType() const override { return PooledObjectType::CannonTankBoss; }
    int BossHearts() const override { return towerHP + doorHP + 1; }
    float FirstShootTimer() const override { return shootCooldown - kFirstShotLead; }
    bool PanicDue() const override { return isDoorDestroyed || isTowerDestroyed; }
    bool CanRaiseCannon() const override { return !isTowerDestroyed; }
    void RaiseCannon() override;
    void TickShootTimer() override;
    void RouteDamage(float sourceHeight) override;
    void BurnDamage() override;
    Routine DeathRoutine() override;
    int DoorPictureAt(int points) const override;
    Transform* FirstMuzzle() const override { return projSpawnPosition.Get(); }

private:
    void Shoot();
    void DamageTower();
    void ExplodeTop();
    void ExplodeBottom();

    bool isTowerDestroyed = false;
    int shotNumber = 1;
};

}  // namespace ff
