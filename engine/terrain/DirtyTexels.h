#pragma once
// Rectangles of texels that changed since they were last looked at. Past a few dozen they are
// merged into their bounds, so that keeping track never costs more than looking at them.
#include <vector>

#include "engine/terrain/TexelRect.h"

namespace ff {

class DirtyTexels {
public:
    void Add(const TexelRect& rect) {
        if (rect.IsEmpty()) return;
        rects.push_back(rect);
        if (rects.size() <= kMaxRects) return;
        TexelRect bounds;
        for (const TexelRect& r : rects) bounds = TexelRect::Union(bounds, r);
        rects.assign(1, bounds);
    }
    void Clear() { rects.clear(); }
    const std::vector<TexelRect>& Rects() const { return rects; }

private:
    static constexpr size_t kMaxRects = 32;
    std::vector<TexelRect> rects;
};

}  // namespace ff
