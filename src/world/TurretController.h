#pragma once
// A powered machine-gun turret. It wakes delayBeforeAlert after the level starts or when the
// player attacks, sweeps its gun between minAngle and maxAngle and, coolDown after its last volley,
// looks along the barrel with a ray that sees only the player; on sight it fires a volley of
// volleySize bullets. It stops for good when its feed is cut or its generator breaks, calms down
// while the player is dead, and can be shot apart.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"
#include "src/world/MachineWreck.h"
#include "src/world/PoweredDevice.h"

namespace ff {

class TurretController : public PoweredDevice {
public:
    static constexpr const char* kTag = "Turret";
    static constexpr float kLookDistance = 1000.0f;  // units
    static constexpr float kLockToShot = 0.5f;       // s from sighting to the first bullet
    static constexpr float kResetDelay = 1.0f;       // s after the volley
    static constexpr float kRecoil = 0.4f;           // units the gun kicks back
    static constexpr float kRecoilSeconds = 0.1f;    // each way
    static constexpr float kTurnBackAngle = 240.0f;  // degrees: the far side of the sweep
    static constexpr float kSubscribeDelay = 0.5f;   // s after start until the player's events are heard

    float minAngle = -54.0f;       // degrees
    float maxAngle = 90.0f;        // degrees
    float rotationSpeed = 1.0f;    // degrees per physics step
    float bulletFlySpeed = 30.0f;  // units/s
    float deviationSize = 0.0f;    // percent of the shot direction
    int volleySize = 3;
    float delayBeforeAlert = 6.0f;  // s
    float coolDown = 3.0f;          // s
    Ref<Transform> gun;             // turns about its own origin
    Ref<Transform> shootingPoint;   // the muzzle
    Ref<GameObject> redLight;       // shown while awake and powered
    Ref<GameObject> shootFX;        // the muzzle flash
    Ref<GameObject> body;
    std::vector<Ref<GameObject>> baseExplodableParts, gunExplodableParts;

    TurretController();

    void Alert();
    // One step of a volley.
    void Shoot();
    void Reset();
    void Deactivate() override;
    // Shoots the turret apart once; with a blast circle, the parts it lies on go with the blast.
    void DestroyTurret(const std::optional<BlastCircle>& blast = std::nullopt);

    bool isAlerted() const { return alerted; }
    bool isTargetLocked() const { return targetLocked; }
    bool isDestroyed() const { return destroyed; }
    int shots() const { return shotsFired; }
    int facing() const { return facingSign; }
    // Where the barrel points, in world space (unit length).
    Vec2 AimDirection() const;

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void SubscribeToPlayerEvents();
    void Sweep();
    bool SeesPlayer() const;
    Task<> FireBulletTask(Ref<TurretController> self);
    void Recoil();

    bool destroyed = false;
    bool sweepingUp = true;
    bool targetLocked = false;
    bool alerted = false;
    int facingSign = 1;
    int shotsFired = 0;
    float alertTimer = 0.0f;
    float coolDownTimer = 0.0f;
    Subscription attackedListener, respawnListener;
};

}  // namespace ff
