#pragma once
// A short trigger of contact explosions: for 0.04 s it deletes the loose metal fragments it
// touches (whole metal pieces, which still carry their Explodable, are left alone) and opens the
// chests it touches; then it switches its object off.
#include "engine/core/GameObject.h"

namespace ff {

class ImpactDestroyer : public Component {
public:
    static constexpr float kLifetime = 0.04f;  // s

    ImpactDestroyer();

    void Deactivate();

    void OnEnable() override;
    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace ff
