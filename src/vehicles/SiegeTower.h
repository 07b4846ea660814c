#pragma once
// The siege tower: a wooden tower on wheels, driven by an engine at its foot, with a hammer on an
// arm and a crew of a cannoneer and two archers standing in it. Once alerted it rolls left toward
// the player; with the player in reach it slows to a tenth of its speed and swings the hammer,
// which kills the player during the crushing part of each swing (KillPlayerTrigger), smashes the
// wood and stone it meets and kills other enemies in its way. Only hits on the engine hurt it, at
// most maxDamagePerSecond points per one-second window; at zero hit points the engine bursts 2 s
// later. Its fourteen wooden pieces are structures of their own: as they are shot away the rest
// collapses by fixed rules (SiegeTowerCollapse.cpp) and the archers lose their cover. On a boss
// stage its hit points are the boss heart bar.
#include <array>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"
#include "engine/time/Task.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/GretchinArcher.h"
#include "src/enemies/GretchinCannoneer.h"
#include "src/vehicles/CartSound.h"

namespace ff {

enum class HammerState { up = 0, down = 1, clearObstacle = 2, attackPlayer = 3 };

class SiegeTower : public EnemyController, public IMeleeEnemy {
public:
    static constexpr int kPieces = 14;
    static constexpr int kHammerLayer = 1;
    static constexpr float kKillWindowStart = 0.33f;  // of the crushing swing, exclusive
    static constexpr float kKillWindowEnd = 0.46f;
    static constexpr float kCycleStartTolerance = 0.01f;  // of a swing, where a wound-back swing ends
    static constexpr float kMoveStartDelay = 0.6f;        // s from the first smoke to the rolling
    static constexpr float kDamageWindow = 1.0f;          // s
    static constexpr float kExposeDelay = 1.0f;           // s from losing piece 5 to the archers' exposure
    static constexpr float kExplodeDelay = 2.0f;          // s from death to the engine's burst
    static constexpr int kDamagedEngineHp = 2;            // hit points at which the engine smokes
    static constexpr float kCrushSpeedFactor = 0.1f;      // of the speed, while the hammer swings
    static constexpr float kCrushWheelSpeed = 0.1f;
    static constexpr float kShieldSlowSpeed = 0.01f;  // "Hammer_Speed" as a shield meets the swing
    static constexpr float kShieldHold = 1.0f;        // s at each stage of the shield stop
    static constexpr float kShieldLateBlock = 0.5f;   // s a shield met after the blow blocks a new stop
    static constexpr Vec2 kBurstOffset{0.0f, 10.0f};  // from the engine to the burst's centre
    static constexpr Vec2 kSecondBlastOffset{2.0f, 0.0f};
    static constexpr float kBurstRadius = 8.0f;
    static constexpr int kBurstMetalDamage = 300;
    static constexpr float kBlastRadius = 7.0f;
    static constexpr int kBlastForce = 800;
    static constexpr float kBlastLifetime = 0.14f;
    static constexpr float kFastSpin = 1000.0f;  // degrees/s, the most the first engine parts turn
    static constexpr float kSlowSpin = 50.0f;    // degrees/s, the most the others turn
    static constexpr int kFastSpinningParts = 8;
    static constexpr float kExplosionScale = 2.0f;

    // Tuning, each required of a placement.
    int hp = 0;
    float speed = 0.0f;  // units/s of the rolling
    int maxDamagePerSecond = 0;

    // Scene references, set by the template.
    Ref<GretchinCannoneer> cannoneer;
    Ref<GretchinArcher> archerTop;
    Ref<GretchinArcher> archerBottom;
    std::array<Ref<Rigidbody2D>, kPieces> destroyables;  // the wooden pieces, each an Explodable
    std::vector<Ref<Rigidbody2D>> engineParts;           // thrown off when the engine bursts
    Ref<Transform> midGear;
    Ref<Collider2D> midCol;        // the floor the bottom archer stands on
    Ref<Collider2D> bottomCol;     // the floor the cannoneer stands on
    Ref<SpriteRenderer> engineSr;  // its bounds are the only place a hit counts
    Ref<SpriteRenderer> shadow;
    Ref<Transform> engineTr;
    Ref<ParticleSystem> idleSmoke;
    Ref<ParticleSystem> reactSmoke;
    Ref<ParticleSystem> engineDeath;
    Ref<ParticleSystem> engineDamaged;  // its object stays inactive until the engine is nearly gone
    Ref<ParticleSystem> hammerDebris;
    Ref<Animator> wheelsAnim;
    bool wheelsMoving = false;
    bool isHammerStopped = false;  // while an energy shield holds the hammer back

    SiegeTower();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void Alert() override;
    void AttackPlayer() override;
    void ThrowWeapon() override {}
    void DestroyObstacle();
    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    // The damage step: amount points from a hit whose source is at position; ignoreZone lets a
    // hit outside the engine count.
    void ReceiveDamage(int amount, Vec2 position, bool ignoreZone);

    // Animation events.
    void GetSmoke();
    void ShakeCamera();

    void StartMoving();
    void Stop();
    void Move();

    // True while the hammer layer plays its crushing swing inside the kill window. The window is
    // taken on each swing's own part of the clip time, so every swing of the looping clip kills.
    bool CanKillPlayer() const;
    // The energy shield's hold on the hammer: started by the hammer's trigger.
    static Routine StopHammer(Ref<SiegeTower> tower);

    // The collapse rules, run every frame for the tower's whole life.
    void UpdateCollapse();

    HammerState hammer() const { return hammerState; }
    bool alerted() const { return isAlerted; }
    bool victorious() const { return inVictory; }
    bool canTakeDamageNow() const { return canTakeDamage; }
    bool topCollapsedNow() const { return topCollapsed; }
    bool pieceFallenAt(int index) const { return pieceFallen[static_cast<size_t>(index)]; }
    bool engineExploded() const { return hasExploded; }
    // Where a shot should land to cost a point: the engine's face toward the player, high enough that
    // a flat shot does not graze the ground before it.
    Vec2 EnginePoint() const;
    Animator* animator() const { return towerAnimator.Get(); }
    // The hammer layer's normalized time (whole swings plus the part of the current one).
    float HammerTime() const;

private:
    void EnterVictory();
    void RaiseHammer();
    void ResetDamageWindow();
    void ExposeArchers();
    void ExplodeEngine();
    void SetWheelSpeed(float value);
    void Trigger(const char* name);
    bool InsideEngine(Vec2 position) const;
    bool IsHammerCycleStart(float cycleStart) const;
    static Task<> ExplodeTask(Ref<SiegeTower> tower);

    // The collapse rules' view of the pieces.
    bool PieceGone(int index) const;
    bool PieceMissing(int index) const;  // piece 13 in the rules that leave its collider out
    bool PieceLoose(int index) const;    // missing or already falling
    void DropPiece(int index);

    Ref<Animator> towerAnimator;
    HammerState hammerState = HammerState::up;
    std::array<Ref<Collider2D>, kPieces> pieceColliders;
    std::array<bool, kPieces> pieceFallen{};
    std::vector<Subscription> listeners;
    bool topCollapsed = false;
    bool fullyCollapsed = false;
    bool archersExposed = false;
    bool canTakeDamage = false;
    bool hasExploded = false;
    bool countedLive = false;  // among the towers that keep the obstacle hook set
    bool isAlerted = false;
    bool inVictory = false;
    int damageInWindow = 0;
    float crushSpeed = 0.0f;
    CartSound cartSound;
};

}  // namespace ff
