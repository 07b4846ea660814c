#pragma once
// The alpha of a destructible sprite at a fixed texel density: the truth its colliders are traced
// from and its picture is drawn with. Rows run up from the bottom (texel (0, 0) is bottom-left).
#include <cstdint>
#include <vector>

#include "engine/terrain/TexelRect.h"

namespace ff {

class AlphaMask {
public:
    // A texel at or above this alpha is solid: it collides and keeps pieces connected.
    static constexpr uint8_t kSolidAlpha = 128;

    AlphaMask() = default;
    AlphaMask(int width, int height, uint8_t fill = 0);

    int width() const { return w; }
    int height() const { return h; }
    TexelRect Bounds() const { return {0, 0, w, h}; }

    // Outside the mask reads as empty.
    uint8_t At(int x, int y) const { return Inside(x, y) ? data[Index(x, y)] : 0; }
    bool IsSolid(int x, int y) const { return At(x, y) >= kSolidAlpha; }
    // x, y must be inside.
    void Set(int x, int y, uint8_t alpha) { data[Index(x, y)] = alpha; }
    uint8_t* Row(int y) { return data.data() + static_cast<size_t>(y) * w; }
    const uint8_t* Row(int y) const { return data.data() + static_cast<size_t>(y) * w; }

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    int64_t CountSolid() const;
    int64_t CountSolid(const TexelRect& rect) const;
    bool operator==(const AlphaMask&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * w + x; }

    int w = 0;
    int h = 0;
    std::vector<uint8_t> data;
};

}  // namespace ff
