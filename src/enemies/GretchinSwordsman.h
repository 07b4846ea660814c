#pragma once
// The goblin swordsman: it idles or chats until alerted, then runs left toward the player's side
// (its holder is its parent; running moves the holder), strikes the player when its attack probe
// sees him, switches to throwing spears when its hole probe reports an edge or a hole, may push a
// battering ram, and dies of any hit unless it rides a ram behind protection. Most operations are
// animation events called by its clips; the code drives the figure through the animator's "state"
// and the bools "isTalking" and "playerShoots".
//
// Implemented in GretchinSwordsman.cpp (life cycle, running, alert, falls, fire, death) and
// GretchinSwordsmanEvents.cpp (the animation events and the throws).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/EnemyDynamicHolder.h"

namespace ff {

class Projectile;

enum class SwordsmanIdleType {
    Looking = 0,
    Stretching = 1,
    Flailing = 2,
    Yawing = 3,
    Standing = 4,
    Talking = 5
};
enum class SwordsmanLevelState { Free = 0, InPosition = 1, RunToPosition = 2 };
enum class SwordsmanState {
    idle = 0,
    run1 = 1,
    run2 = 2,
    attack1 = 3,
    attack2 = 4,
    jumpDown = 5,
    jumpAttack = 6,
    falling = 7,
    victory1 = 8,
    victory2 = 9,
    victory3 = 10,
    alert1 = 11,
    alert2 = 12,
    alert3 = 13,
    pullSpear = 14,
    throwSpear = 15,
    pushRam = 16,
    talking1 = 17,
    talking2 = 18,
    looseFooting = 19,
    jump = 20,
    idleLooking = 21,
    idleStretching = 22,
    idleFlailing = 23,
    idleYawing = 24,
    idleStanding = 25,
    scared1 = 26,
    scared2 = 27,
    scared3 = 28,
};

class GretchinSwordsman : public EnemyController, public IFallingEnemy, public IMeleeEnemy {
public:
    using IdleType = SwordsmanIdleType;
    using LevelState = SwordsmanLevelState;
    using State = SwordsmanState;

    static constexpr float kThrowForceMin = 20.0f;  // the thrown sword's speed factor
    static constexpr float kThrowForceMax = 40.0f;
    static constexpr Vec2 kThrowDirection{-0.5f, 0.5f};
    static constexpr float kPredictStep = 0.02f;  // s
    static constexpr int kPredictSteps = 160;
    static constexpr float kSpearTurn = -23.0f;  // degrees at the spear's spawn
    static constexpr Vec2 kSpearDirection{-0.7f, 0.3f};
    static constexpr float kScaredDelay = 0.2f;   // s after the player's shot
    static constexpr float kDropDelayMin = 0.1f;  // s after death
    static constexpr float kDropDelayMax = 0.3f;
    static constexpr float kDroppedRemoveDelay = 8.0f;  // s
    static constexpr int kDroppedOrder = -5;
    static constexpr int kSwordBehindOrder = -1000;
    static constexpr int kSwordFrontOrder = 900;

    IdleType idleType = IdleType::Looking;
    LevelState levelState = LevelState::Free;
    bool disableScaredAnimation = false;
    int minMissShots = 0;
    int maxMissShots = 0;
    float minMissForce = 80.0f;  // N*s of a spear throw
    float maxMissForce = 80.0f;
    float minForce = 80.0f;
    float maxForce = 120.0f;
    Ref<GameObject> ram;  // the battering ram it pushes, or none
    Ref<GameObject> sword;
    Ref<GameObject> spear;
    float speed = 0.0f;         // units/s of running
    std::string swordTemplate;  // template keys of the thrown weapons
    std::string spearTemplate;
    std::vector<Ref<GameObject>> bodyParts;  // objects whose layer follows running and standing
    Ref<GameObject> alertMark;
    Ref<Transform> spearSpawnPosition;
    Ref<Transform> spearSpawnPosition2;  // no behaviour
    std::vector<Ref<Collider2D>> bodyparts;
    Ref<GameObject> triggers;  // the probes
    Ref<Transform> obstacle;   // where RunToPosition ends
    bool playerShoots = false;
    bool hasProtection = false;
    Ref<EnemyDynamicHolder> holder;

    GretchinSwordsman();

    void DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                     DamageKind kind) override;
    void Die(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric) override;
    void BodyContactChild(const Collision2D& contact) override;
    void BodyParticleHitChild(GameObject* particles) override;
    void Alert() override;
    void FreeFall() override;
    void LooseFooting() override;
    void Jump() override;
    void AttackPlayer() override;
    void ThrowWeapon() override;

    // The battering ram's entries.
    void AbandonRam(bool throwWeapon);
    void PushRam();

    // Animation events.
    void Alerted();
    void ReAlert();
    void Talking();
    void DamagePlayer();
    void Throw();
    void SpawnWeapon();
    void ShowWeapon();
    void HideSword();
    void ThrowSpear();
    void IgnoreCollision();
    void StopIgnoreCollision();
    void Launch();
    // Clip events carry no arguments: DoInvertOn/Off and EnableTriggers/DisableTriggers call these.
    void DoInvert(bool faceRight);
    void EnableDisableTriggers(bool shown);
    void ToggleAttack();

    State state() const { return animState; }
    bool isAlerted() const { return alerted; }
    bool inThrowMode() const { return throwMode; }
    int missShots() const { return missShotCount; }
    // The spear impulse of the next throw (miss range while throwCount <= missShots); counts the throw.
    float NextSpearForce();

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void DoInvertOn() { DoInvert(true); }
    void DoInvertOff() { DoInvert(false); }
    void EnableTriggers() { EnableDisableTriggers(true); }
    void DisableTriggers() { EnableDisableTriggers(false); }
    void SetInitialState();
    void SetLayer(const char* layerName);
    void RunStep();
    void OnPlayerShot(Projectile* projectile);
    void ScaredSound();
    void DropWeapons();
    Rigidbody2D* HolderBody() const;
    void RandomState(State first, State last);
    void Face(bool left);
    bool FacesLeft() const;

    Ref<Animator> animator;
    bool talking = false;
    int throwCount = 1;
    int missShotCount = 0;
    State animState = State::idle;
    Ref<AudioSource> talkSound;
    bool burnt = false;
    bool victory = false;
    bool alerted = false;
    bool throwMode = false;
    bool onRam = false;
    Ref<SpriteRenderer> swordSprite;
    float flightTime = 0.0f;
    Subscription shotListener;
    Subscription projectileEndListener;
};

}  // namespace ff
