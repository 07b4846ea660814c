#pragma once
// The grey look of an offer whose advertisement is not loaded yet: the same picture in grey levels.
#include <memory>

#include "engine/render/Sprite.h"

namespace ff {

// Null for a null or texture-less picture; the copy is named "<name> (grey)".
std::shared_ptr<Sprite> GreyLookOf(const std::shared_ptr<Sprite>& sprite);

}  // namespace ff
