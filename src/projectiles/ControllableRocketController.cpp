/*
 * Levels the rotation before the base class's own disable handling runs.
 */
#include "src/projectiles/ControllableRocketController.h"

namespace ff {

void ControllableRocketController::OnDisable() {
    transform()->SetRotation(0.0f);
    SteerableRocket::OnDisable();
}

}  // namespace ff
