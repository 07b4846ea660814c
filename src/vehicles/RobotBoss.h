#pragma once
// The walking robot giant: it sleeps until the player's first attack, then walks left toward the
// player behind its shield and swings its sword when the player is in reach. The shield takes the
// first hit and breaks (it stands for 1.3 s before walking on without it); every later accepted
// hit costs a point of health. Hits count at most once per 0.1 s, an electric hit stops it for 1 s
// and fire costs a point at once and breaks the shield 3 s later. At death it powers down for 3 s
// and bursts apart. On a boss stage its health is the boss heart bar. It rides on its holder, the
// parent its walk moves; most operations are animation events of its clips.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "src/enemies/EnemyController.h"

namespace ff {

// The animator's "state".
enum class RobotState {
    idleSleeping = 0,
    idle = 1,
    idleNoShield = 2,
    alert1 = 3,
    alert2 = 4,
    alertNoShield1 = 5,
    alertNoShield2 = 6,
    walk = 7,
    walkNoShield = 8,
    attack1 = 9,
    attack2 = 10,
    attackNoShield1 = 11,
    attackNoShield2 = 12,
    victory = 13,
    victoryNoShield = 14,
};

class RobotBoss : public EnemyController, public IMeleeEnemy {
public:
    static constexpr float kDamageLock = 0.1f;       // s in which a second hit counts as the same
    static constexpr float kStunTime = 1.0f;         // s an electric hit stops it
    static constexpr float kShieldLostPause = 1.3f;  // s it stands after losing the shield
    static constexpr float kFireShieldDelay = 3.0f;  // s from the fire to the shield's break
    static constexpr float kBurnLock = 5.0f;         // s before fire can strike again
    static constexpr float kMoveSoundPause = 0.4f;   // s between two steps of the walking sound
    static constexpr float kMoveSoundResume = 1.5f;  // s of silence after the shield breaks
    static constexpr float kPowerDown = 2.5f;        // s the animation takes to stop at death
    static constexpr float kExplodeDelay = 3.0f;     // s from death to the burst
    static constexpr float kRemoveDelay = 10.0f;     // s from death until it is gone
    static constexpr float kWeaponRemoveDelay = 3.0f;
    static constexpr float kSparkMin = 0.3f;  // s between two sparks of one chain
    static constexpr float kSparkMax = 1.0f;
    static constexpr float kDissolveMin = 2.0f;
    static constexpr float kDissolveMax = 5.0f;
    static constexpr float kBlastRadius = 7.0f;
    static constexpr int kBlastForce = 600;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr Vec2 kBlowOffset{3.0f, 0.0f};  // from the sword to where the blow lands
    static constexpr const char* kLoseShieldTrigger = "loseShield";

    // Tuning, both required of every placement.
    int health = 0;      // hit points, the shield's point included
    float speed = 0.0f;  // units/s of the walk

    // Scene references.
    Ref<GameObject> shield;  // absent once broken
    Ref<GameObject> sword;   // with a body and a polygon outline, solid once dropped
    Ref<GameObject> alertMark;
    std::vector<Ref<Rigidbody2D>> allRBs;  // the body's pieces, thrown by the burst
    std::vector<Ref<Collider2D>> colls;
    Ref<SpriteRenderer> body;  // the intact body, hidden at the burst
    std::vector<Ref<GameObject>> bodyParts;
    std::vector<Ref<GameObject>> electricity;  // spark pictures, each flashed with a shower of sparks
    std::vector<Ref<Rigidbody2D>> shieldExplodables;

    RobotBoss();

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void Alert() override;
    void AttackPlayer() override;
    void ThrowWeapon() override;
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyParticleHitChild(GameObject* particles) override;

    // Animation events.
    void ReAlert();
    void Walk();
    void DamagePlayer();
    void StompSound();

    void DestroyShield(DamageKind kind);
    void ReceiveDamage(int amount);
    void Explode();

    RobotState state() const { return animState; }
    bool hasShield() const { return static_cast<bool>(shield); }
    bool stunned() const { return isStunned; }
    bool alertedNow() const { return isAlerted; }
    bool exploded() const { return hasExploded; }
    int startHealth() const { return initialHealth; }
    int sparkChains() const { return sparkChainCount; }
    // True while this physics step moves it: walking, past the standstill after the shield broke,
    // not stunned and not yet burst.
    bool WalksNow() const;

private:
    void TakeHit(DamageKind kind, bool electric);
    void EndStun();
    void EnableDamage();
    void ResumeMoveSound();
    void ResetBurning();
    void DestroyShieldByFire();
    void PlayAlert();
    void SwapAttack();
    void UpdateMoveSound();
    void StopMoveSound();
    void DropWeapons();
    void SpawnBlastForce();
    void StartSparks();
    void Spark(GameObject* spark);
    void Smoke();
    RobotState WithShield(RobotState shielded, RobotState bare) const { return shield ? shielded : bare; }
    static RobotState EitherOf(RobotState first, RobotState second);
    static Routine SparkRoutine(Ref<RobotBoss> robot);
    Transform* Holder() const;

    Ref<Animator> animator;
    RobotState animState = RobotState::idleSleeping;
    bool isAlerted = false;
    bool inVictory = false;
    bool isStunned = false;
    bool isBurning = false;
    bool hasExploded = false;
    bool canTakeDamage = true;
    float noShieldTimer = 0.0f;
    int initialHealth = 0;
    int sparkChainCount = 0;
    Ref<AudioSource> moveSound;
    bool moveSoundOn = false;
};

}  // namespace ff
