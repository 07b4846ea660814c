/*
 * Loads pictures by name and turns the alpha of two of them into stamp shapes for cutting. A
 * missing sprite comes back as null, so callers must check it, whereas an unreadable stamp picture
 * is replaced by an engine shape.
 */
#include "src/projectiles/ProjectileArt.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace ff {

namespace {

// The picture's alpha as a stamp (rows from the bottom), or the fallback when it cannot be read.
StampShape StampFromPicture(const std::string& name, const StampShape& fallback) {
    Bitmap picture = Bitmap::Load(ProjectileArt::kFolder + name + ".svg");
    if (picture.empty()) {
        Log::Warning("Stamp picture \"", name, "\" missing; using the engine's shape");
        return fallback;
    }
    const int width = picture.width(), height = picture.height();
    std::vector<uint8_t> alpha(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Picture rows count from the top and stamp rows from the bottom, so the rows are
            // flipped: at height 4, picture row 0 goes to stamp row 4 - 1 - 0 = 3.
            alpha[static_cast<size_t>(height - 1 - y) * width + x] = AlphaOf(picture.At(x, y));
        }
    }
    return StampShape(width, height, std::move(alpha));
}

}  // namespace

std::shared_ptr<Sprite> ProjectileArt::Load(const std::string& name, Vec2 pivot) {
    std::shared_ptr<Sprite> sprite =
        Sprite::Load(kFolder + name + ".svg", Sprite::kAuthoredPixelsPerUnit, pivot);
    if (!sprite) Log::Error("Projectile picture \"", name, "\" missing");
    return sprite;
}

const StampShape& ProjectileArt::Crater() {
    // Built on the first call and kept, so a fallback chosen then stays for the whole run.
    static const StampShape shape = StampFromPicture("crater_stamp", StampShape::Crater());
    return shape;
}

const StampShape& ProjectileArt::MetalHole() {
    static const StampShape shape = StampFromPicture("metal_hole_stamp", StampShape::Hole());
    return shape;
}

}  // namespace ff
