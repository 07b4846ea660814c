/*
 * Turns a ground definition into a level object whose picture is painted in code, texel by texel,
 * with no art file. Build creates and places the object, has Paint draw it, then moves the bitmap
 * either into a texture on a box-collider block or into a destructible sprite. Paint takes its
 * colours from TonesOf and its speckles from Hash and keeps no state, so the same kind and size
 * give the same picture.
 */
#include "src/level/LevelGround.h"

#include <cstdint>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/terrain/DestructibleSprite.h"
#include "engine/terrain/DestructibleSpriteRenderer.h"

namespace ff {

namespace {
const Pixel32 kOutline = PackColor(Color::FromHex("#2b2118"));

// A fixed pseudo-random value per texel, so a level always looks the same.
uint32_t Hash(int x, int y) {
    // Unsigned arithmetic wraps on overflow, so large products still give a defined value; in
    // signed int they would not.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

struct Tones {
    Pixel32 top;  // the surface band (grass, the slab's edge)
    Pixel32 base;
    Pixel32 shade;  // the lower part
    Pixel32 grit;  // pebbles
    float topBand;  // units
};

// Concrete and indestructible ground have no top band, so they show no surface strip. Their grit
// equals their shade, so pebbles show only against the base colour of the upper part.
Tones TonesOf(GroundKind kind) {
    switch (kind) {
        case GroundKind::Concrete:
            return {PackColor(Color::FromHex("#a39e93")), PackColor(Color::FromHex("#a39e93")),
                    PackColor(Color::FromHex("#7c776d")), PackColor(Color::FromHex("#7c776d")), 0.0f};
        case GroundKind::Indestructible:
            return {PackColor(Color::FromHex("#5e4634")), PackColor(Color::FromHex("#5e4634")),
                    PackColor(Color::FromHex("#4a372a")), PackColor(Color::FromHex("#4a372a")), 0.0f};
        case GroundKind::Destructible:
            break;
    }
    return {PackColor(Color::FromHex("#6dbb45")), PackColor(Color::FromHex("#8b5a2b")),
            PackColor(Color::FromHex("#744a23")), PackColor(Color::FromHex("#5e4634")), 0.6f};
}
}  // namespace

Bitmap LevelGround::Paint(GroundKind kind, Vec2 size) {
    // Even a sliver gets one texel: 0.02 units * 16 rounds to 0 and is raised to 1.
    const int width = std::max(1, Mathf::RoundToInt(size.x * kTexelsPerUnit));
    const int height = std::max(1, Mathf::RoundToInt(size.y * kTexelsPerUnit));
    const Tones tones = TonesOf(kind);
    const int outline = 2;
    const int band = Mathf::RoundToInt(tones.topBand * kTexelsPerUnit);
    const int shadeFrom = height - height * 2 / 5;
    Bitmap picture(width, height);
    // Later tests overwrite earlier ones, so their order sets the priority and the outline wins.
    // Destructible ground 2 units high has 32 rows: outline 0-1, grass 2-11, base 12-19, shade
    // 20-31, with pebbles from row 12 down.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Pixel32 colour = y < shadeFrom ? tones.base : tones.shade;
            if (y < outline + band) colour = tones.top;
            // Dividing by 3 gives each 3 by 3 block one hash, so pebbles are small squares, about
            // one block in 61.
            if (y >= outline + band && Hash(x / 3, y / 3) % 61 == 0) colour = tones.grit;
            // Seams two texels wide repeat every 64 texels, which is 4 units, starting at column
            // 0.
            if (kind == GroundKind::Concrete && x % Mathf::RoundToInt(4 * kTexelsPerUnit) < 2)
                colour = tones.shade;
            if (y < outline) colour = kOutline;
            picture.At(x, y) = colour;
        }
    }
    return picture;
}

GameObject* LevelGround::Build(const GroundDef& ground, Transform* parent) {
    const Vec2 size{ground.rect.width, ground.rect.height};
    GameObject* piece =
        GameObject::Create(ground.kind == GroundKind::Concrete         ? "Concrete"
                           : ground.kind == GroundKind::Indestructible ? "IndestructibleGround"
                                                                       : "Ground",
                           parent);
    piece->tag = "Ground";
    piece->layer = LayerMask::NameToLayer(ground.kind == GroundKind::Concrete ? "Concrete" : "Ground");
    piece->transform()->SetPosition(ground.rect.Center());
    Bitmap picture = Paint(ground.kind, size);

    if (ground.kind == GroundKind::Indestructible) {
        piece->AddComponent<BoxCollider2D>()->SetSize(size);
        auto* renderer = piece->AddComponent<SpriteRenderer>();
        auto texture = std::make_shared<Texture>(std::move(picture));
        // The size comes from the texture because picture has been moved from. A centre pivot and
        // the scale used by Paint make the sprite cover the collider, to within texel rounding.
        renderer->sprite = Sprite::Create(
            texture, {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())},
            {0.5f, 0.5f}, kTexelsPerUnit);
        return piece;
    }
    auto* sprite = piece->AddComponent<DestructibleSprite>();
    sprite->def.texelsPerUnit = kTexelsPerUnit;
    sprite->SetPicture(std::move(picture));
    piece->AddComponent<DestructibleSpriteRenderer>();
    return piece;
}

}  // namespace ff
