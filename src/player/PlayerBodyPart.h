#pragma once
// On each body part collider of the gunner: hands contacts with structure pieces to the player.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class PlayerController;

class PlayerBodyPart : public Component {
public:
    Ref<PlayerController> parent;

    void OnCollisionEnter2D(const Collision2D& collision) override;
};

}  // namespace ff
