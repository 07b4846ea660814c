#pragma once
// A napalm bomb carried by the napalm plane: 0.2 to 0.6 s after it is enabled it lets go three
// fire drops, each moving off at 1 unit/s in a random direction, and switches itself off.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class NapalmBombController : public Component {
public:
    static constexpr float kShortestDelay = 0.2f;  // s
    static constexpr float kLongestDelay = 0.6f;   // s
    static constexpr int kDrops = 3;

    Ref<Rigidbody2D> fireDrop;  // template of one drop

    float releaseAfter() const { return releaseDelay; }

    void OnEnable() override;
    void Update() override;

private:
    void Release();

    float fallTimer = 0.0f;
    float releaseDelay = 0.0f;
};

}  // namespace ff
