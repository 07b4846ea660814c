#pragma once
// The giant: it sleeps until alerted, walks toward the player behind a wooden shield, strikes with
// its sword when its attack probe meets the player, switches to throwing axes when told to, and
// takes three hits: the first breaks the shield, the next two cost half of its 100 health each.
// On a boss stage those three hits are the hearts of the boss bar. It rides on an
// OgreDynamicHolder, its parent, which walking moves; most operations are animation events.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class SwordController;

// The animator's "state".
enum class OgreState {
    idle = 0,
    idleSleeping = 1,
    alert = 2,
    walk = 3,
    attackNoShield = 4,
    attack = 5,
    victoryShield = 6,
    victory = 7,
    axeMode = 8,
    shieldAxethrow = 9,
    normalAxeThrow = 10,
    walkShield = 11,
    idleShield = 12,
};

class OgreGretchin : public EnemyController, public IMeleeEnemy {
public:
    static constexpr int kHealth = 100;
    static constexpr int kHitCost = 50;
    static constexpr int kBossHearts = 3;
    static constexpr float kDamageLock = 0.1f;       // s in which a second hit counts as the same
    static constexpr float kShieldLostPause = 1.3f;  // s it stands after losing the shield
    static constexpr float kVictoryReturn = 2.5f;    // s before an interrupted state comes back
    static constexpr float kBurnLock = 5.0f;
    static constexpr float kFireShieldDelay = 3.0f;
    static constexpr float kDropDelayMin = 0.1f;
    static constexpr float kDropDelayMax = 0.3f;
    static constexpr float kWeaponRemoveDelay = 3.0f;
    static constexpr float kPredictStep = 0.015f;  // s
    static constexpr int kPredictSteps = 300;
    static constexpr Vec2 kThrowDirection{-0.8f, 0.3f};
    static constexpr Vec2 kBlowOffset{3.0f, 0.0f};  // from the sword to where the blow lands
    static constexpr float kReachMaxForce = 60.0f;

    // Tuning.
    int minMissShots = 0;
    int maxMissShots = 0;
    float minMissForce = 30.0f;  // axe forces; an aimed range of 0 to 0 means "reach the player"
    float maxMissForce = 44.0f;
    float minForce = 30.0f;
    float maxForce = 44.0f;
    float speed = 1.0f;  // units/s of the walk

    // Scene references.
    Ref<GameObject> sleepEffect;
    Ref<GameObject> woodBlock;
    Ref<GameObject> shield;
    Ref<GameObject> sword;
    Ref<Transform> fakeSword;
    Ref<Transform> fakeAxe;
    std::string swordTemplate;
    std::string axeTemplate;
    Ref<GameObject> alertMark;
    std::vector<Ref<Rigidbody2D>> shieldExplodables;

    OgreGretchin();

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyParticleHitChild(GameObject* particles) override;
    void Alert() override;
    void AttackPlayer() override;
    void ThrowWeapon() override;

    // Animation events.
    void Walk();
    void ReAlert();
    void ToggleAttack();
    void DamagePlayer();
    void ShieldLost();
    void BeginThrowAxe();
    void ThrowAxe();
    void Sleeping();
    void StompSound();

    OgreState state() const { return animState; }
    int health() const { return hp; }
    bool hasShield() const { return !shieldLost; }
    bool alertedNow() const { return alerted; }
    // The axe force of the next throw: a miss range first, then the aimed range.
    float NextAxeForce(Vec2 from);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ReceiveDamage(int amount, bool electric);
    void DestroyShield(DamageKind kind);
    void DestroyShieldRegular();
    void DropWeapons();
    void ReadyForDamage();
    void ClearBurnt();
    void ReturnFromVictory();
    Routine Flicker();
    Transform* Holder() const;

    Ref<Animator> animator;
    OgreState animState = OgreState::idleSleeping;
    int hp = kHealth;
    int throwCount = 1;
    int missShots = 0;
    Ref<SwordController> thrownAxe;
    bool burnt = false;
    bool alerted = false;
    bool victory = false;
    bool damageReady = true;
    bool hasSavedState = false;
    OgreState savedState = OgreState::idle;
    bool frozen = false;
    bool shieldLost = false;
    float sinceShieldLost = 0.0f;
};

}  // namespace ff
