/*
 * Forwards each collision to the parent's health; without a parent it is ignored.
 */
#include "src/player/PlayerBodyPart.h"

#include "src/player/PlayerController.h"

namespace ff {

void PlayerBodyPart::OnCollisionEnter2D(const Collision2D& collision) {
    if (parent) parent->Health().OnBodyPartHit(collision);
}

}  // namespace ff
