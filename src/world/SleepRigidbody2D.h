#pragma once
// Puts its body to sleep as soon as it has rested a little longer than the physics engine's own
// time to sleep, so stacked level objects stop jittering.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class SleepRigidbody2D : public Component {
public:
    bool destroyOnSleep = true;  // remove this component once the body sleeps
    Event<> OnSleep;             // raised when this component puts the body to sleep

    void Awake() override;
    void FixedUpdate() override;

private:
    Ref<Rigidbody2D> body;
    // Physics steps at rest so far; counted rather than summed so that 25 steps of 0.02 s make
    // exactly the 0.5 s of the time to sleep.
    int stillSteps = 0;
};

}  // namespace ff
