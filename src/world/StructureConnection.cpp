#include "src/world/StructureConnection.h"

#include "engine/physics/Rigidbody2D.h"

namespace ff {

void StructureConnection::FixedUpdate() {
    Joint2D* held = joint.Get();
    if (!held) {
        Destroy(this);
        return;
    }
    if (held->connectedBody()) return;
    held->SetEnabled(false);  // out of the world before this step
    Destroy(held);
    Destroy(this);
}

}  // namespace ff
