#pragma once
// A one-shot push carried by effect templates: doExplosion moves the object and, at the next
// physics step, pushes every body in the circle away with a force that falls from `force` at the
// centre to 0 at the rim, plus an optional upward share. A body at the very centre has no
// direction and gets no sideways push; bodies whose centre lies outside are never pulled.
#include "engine/core/GameObject.h"

namespace ff {

class ExplosionForce : public Component {
public:
    float force = 50.0f;         // N at the centre
    float radius = 5.0f;         // units
    float upliftModifer = 5.0f;  // the upward share is (1 - upliftModifer / radius) x force

    // Moves the object to the local position and starts the push.
    void doExplosion(Vec2 localPosition);

    // The push (N) on a body whose position is bodyPosition; the upward share not included.
    Vec2 PushOn(Vec2 bodyPosition) const;
    Vec2 Uplift() const;

private:
    Routine Push();
};

}  // namespace ff
