#pragma once
// A sprite: a rectangle of a texture, how many of its pixels make one world unit, and the
// pivot the object's position refers to.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace ff {

class Sprite {
public:
    static constexpr float kAuthoredPixelsPerUnit = 64.0f;  // art is drawn at 64 px per world unit

    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;                                     // texture pixels, origin at the texture's bottom-left
    float pixelsPerUnit = kAuthoredPixelsPerUnit;  // texture pixels per world unit
    Vec2 pivot{0.5f, 0.5f};  // fraction of the rect: (0, 0) bottom-left, (1, 1) top-right

    // The whole picture of an SVG or PNG file. The file is rasterised at `rasterScale` (by
    // default the density the screen needs, see DefaultRasterScale); the world size stays
    // width / pixelsPerUnit of the authored pixels. Null when the file cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path, float pixelsPerUnit = kAuthoredPixelsPerUnit,
                                        Vec2 pivot = {0.5f, 0.5f}, float rasterScale = 0.0f);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot,
                                          float pixelsPerUnit);
    static constexpr float kDefaultCameraSize = 18.0f;  // the battle camera's half height, world units

    // Texture pixels per authored pixel so that art seen through the scene's camera (see
    // SetSceneCameraSize) is drawn at the output's own density, one texture pixel per screen pixel
    // (never above 1).
    static float DefaultRasterScale();
    // The half height in world units of the camera the running scene's art is drawn for. A scene
    // whose camera stays closer than a battle's sets it before it loads its art, so its pictures
    // are rasterised finer instead of magnified. It holds until set again, so a game that sets it
    // for one scene sets it for every scene it builds.
    static void SetSceneCameraSize(float halfHeight);

    Vec2 size() const;    // world units
    Rect bounds() const;  // world units, relative to the pivot
    Rect uvRect() const;  // texture coordinates
};

}  // namespace ff
