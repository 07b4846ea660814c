#pragma once
// An in-level chest that an explosion sends flying to the player: it rises and tips over, shakes,
// swells and then shrinks away into the player. It grants nothing itself; the object stays, at
// scale 0. The explosion's impact destroyer reaches it through its collider (tagged "Chest").
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Collider2D;

class Chest : public Component {
public:
    static constexpr const char* kTag = "Chest";
    static constexpr float kRise = 1.0f, kRiseSeconds = 0.8f;  // units, s
    static constexpr float kTip = -20.0f;                      // degrees
    static constexpr float kShakeSeconds = 1.0f, kShakeStrength = 1.0f;
    static constexpr float kSwell = 5.0f, kSwellSeconds = 1.0f;
    static constexpr float kFlySeconds = 1.0f;

    // The chest that owns the collider, or null.
    static Chest* FromCollider(const Collider2D* collider);

    void GetReward();

    void Awake() override;
    void Start() override;

private:
    Ref<Transform> player;
};

}  // namespace ff
