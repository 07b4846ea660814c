#pragma once
// Keeps a joint between two structures honest: when the connected structure breaks (its body is
// gone), the joint goes too instead of pinning this structure to the empty air where it was.
// A structure that breaks itself takes its joints with it.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Joint2D.h"

namespace ff {

class StructureConnection : public Component {
public:
    Ref<Joint2D> joint;

    void FixedUpdate() override;
};

}  // namespace ff
