#pragma once
// Marks the spear pieces of the strike planes' templates; it has no behaviour.
#include "engine/core/GameObject.h"

namespace ff {

class SpearController : public Component {};

}  // namespace ff
