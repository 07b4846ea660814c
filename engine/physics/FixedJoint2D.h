#pragma once
#include "engine/physics/Joint2D.h"

namespace ff {

// Holds the two bodies rigidly at the offset and angle they had when the joint was built.
class FixedJoint2D : public Joint2D {};

}  // namespace ff
