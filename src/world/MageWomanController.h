#pragma once
// The rescue objective of one level: a mage shut in a frost cage beside a frost cannon. While the
// cannon stands, a hit cracks the cage and the crack heals; once the cannon has been shot apart,
// three hits open the cage and free the mage: the cage's pieces fly off and dissolve, a blast goes
// off, the camera zooms in on her and back out. The cage counts as one enemy of its stage through
// a placeholder enemy, so freeing her clears the stage like a kill. It answers the level flow's
// questions about the mage while it lives.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Task.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/Singleton.h"
#include "src/level/LevelRescueActors.h"

namespace ff {

class Collider2D;

class MageWomanController : public Singleton<MageWomanController> {
public:
    static constexpr int kCageStages = 3;
    static constexpr float kHealDelay = 0.2f, kHealSeconds = 1.0f;  // s
    static constexpr float kZoomOffsetX = 23.6f, kZoomY = -4.6f, kZoomSize = 9.0f, kZoomSeconds = 1.0f;
    static constexpr float kZoomBackAfter = 8.5f, kZoomBackSize = 20.0f;  // s, units
    static constexpr float kSpinLow = 360.0f, kSpinHigh = 720.0f;         // degrees per second

    std::vector<Ref<SpriteRenderer>> cageSprites;     // 0: intact, 1: first crack, 2: second crack
    Ref<Animator> womanAnim;                          // the mage figure; trigger "free"
    Ref<GameObject> canonAnim;                        // the frost cannon figure
    Ref<ParticleSystem> frost;                        // the cannon's frost beam
    std::vector<Ref<PolygonCollider2D>> cannonParts;  // loose parts, disabled while it stands
    Ref<ParticleSystem> foundation, flash;            // played when the mage is freed
    int cageHealth = kCageStages;
    int cannonHealth = 3;
    std::vector<Ref<Rigidbody2D>> explodableParts;  // the cage's pieces, released when she is freed

    // The mage that owns the collider ("FrostCage" or "FrostCannon"), or null.
    static MageWomanController* FromCollider(const Collider2D* collider);

    void DamageCage();
    void DamageCannon();
    // For a rescue level played again after it was won: the mage and the cannon are gone.
    void RemoveObjects();

    bool cannonDestroyed() const { return isCannonDestroyed; }
    bool isFreed() const { return freed; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // The level flow's view of the mage while this controller lives.
    struct Actors final : LevelRescueActors {
        MageWomanController* mage = nullptr;
        bool MageExists() const override { return mage != nullptr; }
        bool MageAnimationSet() const override { return mage && mage->womanAnim; }
        void RemoveMageObjects() override { mage->RemoveObjects(); }
    };

    void ShowCrack(int crackSprite);
    void Heal(int crackSprite);
    void StopHealing();
    void BreakCannon();
    Task<> FreeMage(Ref<MageWomanController> self);

    Ref<FakeEnemyController> placeholder;
    bool isCannonDestroyed = false;
    bool freed = false;
    std::vector<Tween> healing;
    Actors actors;
    ProviderToken actorsLink;
};

}  // namespace ff
