#pragma once
#include "engine/core/Math.h"

namespace ff {

// Channel-wise product: how a tint colours a picture.
constexpr Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace ff
