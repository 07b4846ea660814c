#pragma once
// The pictures of the shots and explosions (assets/art/projectiles) and the stamp shapes their
// craters and metal holes are cut with, drawn for the game.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/terrain/StampShape.h"

namespace ff {

class ProjectileArt {
public:
    static constexpr const char* kFolder = "assets/art/projectiles/";

    // The picture of that name (no extension), or null with a log line when it is missing.
    static std::shared_ptr<Sprite> Load(const std::string& name, Vec2 pivot = {0.5f, 0.5f});
    // Made once from the stamp pictures; the engine's own crater and hole when a picture cannot
    // be read.
    static const StampShape& Crater();
    static const StampShape& MetalHole();
};

}  // namespace ff
