#pragma once
// The component on every projectile template. The shot spawner and the strike choosers make a
// copy, activate it and launch it once with Shoot; from then on the shot flies under physics and
// ends on its own. Every end raises projectileDisabled, once per shot (from its enable to its
// first end), so a shot that leaves the play area while its explosion loads is not reported twice
// (the tutorial shot gate and the player's next shot wait for it). The base ends a shot only when
// it leaves the vertical play area; kinds add their impacts.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/projectiles/ShotFlight.h"
#include "src/projectiles/TrailEffect.h"

namespace ff {

class Projectile : public Component {
public:
    static constexpr float kLowestY = -50.0f;   // units; a shot below this has left the play area
    static constexpr float kHighestY = 180.0f;  // units; and above this

    bool penetrateConcrete = false;  // concrete craters are cut at full size instead of 0.55 of it
    Event<> projectileDisabled;

    // Sets the body's velocity to direction x speed (units/s), component by component; the
    // direction is not normalised here.
    virtual void Shoot(Vec2 direction, float speed);
    bool hasEnded() const { return ended; }
    // How this shot's body flies (its gravity scale and drag) and where its flight ends, readable
    // on a template, which never wakes: by default where the circle collider on its own object
    // first touches a surface, as a kind that casts that circle along each step ends.
    virtual ShotFlight Flight() const;

    void Awake() override;
    void Update() override;
    void OnEnable() override;
    // Clears the trail, so a shot enabled again starts without the old streak.
    void OnDisable() override;
    // Something outside took the shot (a shield absorbed it): it ends as every end does, once.
    void Absorb() { NotifyEnded(); }

protected:
    // The cached body, looked up again when it is missing.
    Rigidbody2D* Body();
    // Deactivates the object and raises projectileDisabled.
    void EndShot();
    // Raises projectileDisabled unless this shot has ended already (a kind that ends its shot in
    // its own way).
    void NotifyEnded();
    // Turns the object to point along its body's velocity (rockets point where they fly); a shot at
    // rest keeps its heading.
    void PointAlongFlight();
    // The world radius (units) of the circle collider on the object; 0 without one.
    static float CircleRadius(const GameObject* object);

private:
    Ref<Rigidbody2D> body;
    Ref<TrailEffect> trail;  // the first trail on the object or its children; may be absent
    bool ended = false;
};

}  // namespace ff
