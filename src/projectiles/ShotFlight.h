#pragma once
// How a shot flies and where its flight ends, as its template builds it: what the aiming preview
// simulates, so the dots lie on the path the spawned shot then takes.
namespace ff {

struct ShotFlight {
    // How a shot notices the surface it ends on.
    enum class Impact {
        // Where its impact circle first touches a surface (at radius 0, where its centre's path
        // meets one): the shot casts the circle along every physics step.
        FirstTouch,
        // Where its centre's path crosses a surface, or else at the end of the physics step after
        // one that ended with its impact circle, a trigger, touching a surface: the physics
        // reports a trigger's first touch only once the next step has moved it on.
        PathOrTrigger,
    };

    float gravityScale = 1.0f;  // times the world's gravity; 0 or less: no gravity
    float drag = 0.0f;          // linear damping of the body, 1/s
    float impactRadius = 0.0f;  // units
    Impact impact = Impact::FirstTouch;
};

}  // namespace ff
