#pragma once
// The killer radius of the explosive barrel's template: the same behaviour, a kind of its own.
#include "src/projectiles/KillerRadius.h"

namespace ff {

class BarrelKillerRadius : public KillerRadius {};

}  // namespace ff
