#pragma once
// The generator of a power network: while it runs its red light glows; pushed more than a unit
// from where it started, or reached by an explosion's killer radius (or hit by the player's cannon
// ball), it breaks: generatorBroken switches off everything its cables feed, and its pieces spin
// off and dissolve.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Collider2D;

class PowerGenerator : public Component {
public:
    static constexpr const char* kTag = "Generator";
    static constexpr float kBreakingShift = 1.0f;      // units from the start, in x or in y
    static constexpr float kPieceSpin = 540.0f;        // degrees per second
    static constexpr float kDissolveDelayLow = 2.0f;   // s
    static constexpr float kDissolveDelayHigh = 4.0f;  // s
    static constexpr float kDissolveSeconds = 2.0f;

    Ref<GameObject> redLight;  // shown while it runs
    bool isBroken = false;
    Event<> generatorBroken;

    PowerGenerator();

    // The generator that owns the collider (on its object or above it), or null.
    static PowerGenerator* FromCollider(const Collider2D* collider);

    // Breaks it, once.
    void BreakGenerator();

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    void DestroySelf();

    Vec2 startPosition;
    std::vector<Ref<GameObject>> pieces;  // the picture's parts, which fly apart at the break
};

}  // namespace ff
