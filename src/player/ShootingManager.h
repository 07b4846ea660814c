#pragma once
// The player's shot services: the path preview of a coming shot (a fixed-step simulation of a
// point with the shot's start, velocity, gravity and radius that feels working fans and stops
// where the shot would first touch something solid), the spawner that turns one trigger pull
// into the shots its weapon kind calls for, and the two global shot settings.
//
// The preview and the real flight share one rule for the start point and the launch speed
// (ShotStart, LaunchSpeed), the preview flies the body of the projectile's own template (its
// gravity scale, drag and impact rule) and it integrates the way the physics steps a body
// (gravity, then drag, then position, one 0.02 s step at a time), so the dots lie on the path the
// projectile then flies.
#include <functional>
#include <span>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Task.h"
#include "engine/time/Time.h"
#include "src/progress/WeaponsManager.h"
#include "src/projectiles/ShotFlight.h"

namespace ff {

class Projectile;

// Told once per trigger pull, for its main projectile, after the launch, spark and sound.
using ShotCallback = std::function<void(const WeaponRef&, Projectile*)>;

// One shot leaving the spawner: the projectile, where it starts, the normalised direction and the
// speed (units/s) it was shot with, and whether it is the pull's main shot.
struct ShotLaunch {
    Projectile* projectile = nullptr;
    Vec2 position;
    Vec2 direction;
    float speed = 0.0f;
    bool isMain = false;
};

class ShootingManager {
public:
    // Raised as each shot of a pull leaves, right after its projectile was shot.
    static inline Event<const ShotLaunch&> shotLaunched;

    // Cleared while a steered rocket flies; the gunner's ShotGate then holds its shots (SceneBusy).
    static inline bool CanShoot = true;
    // A copy of the player's maximum drag force (units/s); the aim settings overwrite it.
    static inline float maxForce = 39.9f;
    // Highest y of the last simulated path, -1000 when it has no point; a main shot hands the
    // value to the level camera when it is created.
    static inline float lastHighestY = -1000.0f;

    static constexpr float timeStep = Time::kFixedDeltaTime;  // s per simulated physics step
    static constexpr const char* kFanTag = "Fan";
    static constexpr const char* kCableTag = "Cable";
    static constexpr int kMaxVolley = 64;  // bullets of one minigun volley at most

    // Layers that stop a path, and the layer searched for fans.
    static int StopLayerMask();
    static int FanLayerMask();

    // Simulates the flight from start (units) with velocity (units/s), writing one point per
    // physics step from index 0, at most count points and never past the buffer. The path stops
    // where the flight's impact rule ends the shot on any collider of the stop layers that is
    // neither a fan area nor a cable, tested along each step (that point is kept). Colliders under
    // `shooter` never stop it: the player's shots cannot hit the player. quarterStep writes four
    // points per step, along the straight move the body makes in it. Returns the points written
    // and sets lastHighestY.
    static int DrawTrajectory(std::span<Vec2> points, const ShotFlight& flight, Vec2 start, Vec2 velocity,
                              int count, bool quarterStep, const Transform* shooter = nullptr);

    // The speed (units/s) a shot leaves with for a drag force: the force plus the weapon's own;
    // steerable rockets take the maximum force instead of the drag's, the minigun 1.5 times it.
    static float LaunchSpeed(const Weapon& weapon, float dragForce);
    // Where a shot leaves from: the spawn point; the minigun's bullets 2 units behind it.
    static Vec2 ShotStart(const Weapon& weapon, const Transform& spawnPoint);
    static bool IsMinigun(const Weapon& weapon);
    static bool IsSteerable(const Weapon& weapon);

    // One trigger pull: spawns the weapon kind's shots from the spawn point along direction
    // (normalised for each shot) with the force before the weapon's own is added, each projectile
    // turned by rotation (degrees). The task ends with the main projectile's object (after its
    // delay for the mini nuke, the piercing rocket and the minigun), or null when it could not be
    // made. Delays count wall-clock time while the game runs: a shot waits out a pause, and a
    // scene change cancels every pending shot.
    static Task<GameObject*> ShootProjectile(WeaponRef weapon, Ref<Transform> spawnPoint, Vec2 direction,
                                             float force, float rotation, ShotCallback callback);

    // The settings as at start (tests and a fresh level).
    static void Reset();
};

}  // namespace ff
