#pragma once
// The kill zone: a trigger below or beside the battlefield that takes stray bodies out of play.
// A living enemy that falls in dies (its death reaches the level, so the stage can clear); every
// body that enters is parked, inactive.
#include "engine/core/GameObject.h"

namespace ff {

class MaterialDestroyer : public Component {
public:
    static constexpr Vec2 kParking{-500, -200};

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace ff
