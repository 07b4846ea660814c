#pragma once
// Item pictures by their catalogue key ("items/weapons/bazooka" is assets/art/items/weapons/bazooka.svg).
// An empty key or a picture not drawn yet gives none, and the caller keeps what it shows.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace ff {

class ItemSprites {
public:
    static std::shared_ptr<Sprite> Load(const std::string& key);
};

}  // namespace ff
