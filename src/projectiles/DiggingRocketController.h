#pragma once
// The digging rocket: entering ground or concrete it slows to a tenth of its digging speed in its
// direction of travel, turns kinematic and, one step every digInterval (8/speed s when shallow up to
// 16/speed s when vertical), cuts a tunnel while its budget of digging seconds runs down; then it
// explodes like a rocket. Leaving the terrain it flies on at its old velocity and explodes
// explodeTimerOnExit s later unless it is back in the terrain by then; moving from ground into
// concrete it restarts at the concrete speed. Anything it cannot dig (structures, indestructible
// ground) sets it off at once. Digging speeds of 0 or less are refused (with a log line) when the
// rocket is enabled: it then explodes at its first contact, as a plain rocket.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Routine.h"
#include "src/projectiles/BasicRocketController.h"

namespace ff {

class DiggingRocketController : public BasicRocketController {
public:
    enum class DiggingSurface { None = 0, Ground = 1, Concrete = 2 };

    static constexpr float kSpeedFactor = 0.1f;           // of the digging speed while underground
    static constexpr float kUnlimitedDurability = 1000.0f;  // s, for a negative diggingDurability
    static constexpr float kShallowSteps = 8.0f;          // digInterval x speed when level
    static constexpr float kSteepSteps = 16.0f;           // and when vertical
    static constexpr int kDigParticles = 7;

    const StampShape* diggingShape = &StampShape::Crater();
    float diggingDurability = 0.0f;     // s of digging; negative: kUnlimitedDurability
    float groundDiggingSpeed = 0.0f;    // units/s before kSpeedFactor
    float concreteDiggingSpeed = 0.0f;  // units/s before kSpeedFactor
    float explodeTimerOnExit = 0.0f;    // s after leaving the terrain until the exit check
    float digStampSize = 2.0f;          // units, width and height of each tunnel cut

    bool isDigging() const { return digging; }
    bool canDig() const { return digSpeedsValid; }
    float durabilityLeft() const { return durability; }
    float digInterval() const { return interval; }
    DiggingSurface surface() const { return currentSurface; }

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void ExplodeOnHit(Collider2D* other) override;

protected:
    // What differs between the kinds that dig: the dig step's interval x speed when level and when
    // vertical, the budget a negative diggingDurability means, and whether leaving the terrain
    // sets off the exit timer.
    struct DigRules {
        float shallowSteps, steepSteps;
        float unlimitedDurability;
        bool explodesAfterLeaving;
    };
    virtual DigRules Rules() const { return {kShallowSteps, kSteepSteps, kUnlimitedDurability, true}; }
    // The budget one dig step spends.
    virtual float StepCost() const { return interval; }
    // Where each tunnel cut is centred.
    virtual Vec2 DigCentre() { return transform()->position(); }
    // Told when digging starts.
    virtual void OnDigStart() {}

    void OnValidImpact(Collider2D* other) override;
    PooledObjectType DestructionRadiusTemplate() const override;
    bool PlacesRadiusAtImpact() const override { return true; }
    // The rocket's rule for a contact: dig into ground or concrete, explode at anything else.
    void DigOrExplode(Collider2D* other);

    Ref<CircleCollider2D> digCollider;
    float durability = 0.0f;
    float interval = 0.3f;

private:
    void StartDigging(const GameObject* terrain, DiggingSurface kind);
    void StopDigging();
    void DigStep();
    Routine DigRoutine();
    // The ground or concrete piece the dig circle touches or that lies just ahead of the last
    // cut; null when the rocket is in the open.
    GameObject* TerrainHere();
    static DiggingSurface SurfaceOf(const GameObject& terrain);
    static bool IsIndestructible(const GameObject& terrain);
    void SetDiggingLayer(int layer);
    void StopDigSound();

    Ref<AudioSource> digSound;
    Vec2 savedVelocity;
    DiggingSurface currentSurface = DiggingSurface::None;
    int groundMask = 0;
    int projectileLayer = 0;
    int undergroundLayer = 0;
    bool digging = false;
    bool digSpeedsValid = true;
};

}  // namespace ff
