#pragma once
// Item pictures by their catalogue key ("items/weapons/bazooka" is assets/art/items/weapons/bazooka.svg).
// An empty key or a picture not drawn yet gives none, and the caller keeps what it shows.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace ff {

class ItemSprites {
public:
    static constexpr const char* kDefaultProjectile = "hud/projectile_default";

    // rasterScale: texture pixels per authored pixel, for pictures shown larger than drawn (0: the
    // screen's default density).
    static std::shared_ptr<Sprite> Load(const std::string& key, Vec2 pivot = {0.5f, 0.5f}, float rasterScale = 0.0f);
    // A projectile's picture, or the plain rocket while its own is not drawn yet.
    static std::shared_ptr<Sprite> LoadProjectile(const std::string& key);
};

}  // namespace ff
