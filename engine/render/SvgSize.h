#pragma once
// The size an SVG document declares on its root element, in pixels, read from the text alone so
// that a picture wanted at another scale is rasterised once, at that scale. Only plain numbers
// (no units, no percentages) within the drawable range count; anything else is "unknown", and the
// caller measures the document by rasterising it.
#include <optional>
#include <string>
#include <string_view>

namespace ff {

struct SvgPixelSize {
    int width = 0;
    int height = 0;
};

class SvgSize {
public:
    static constexpr size_t kHeadBytes = 4096;  // how far into the file the root element may start
    static constexpr int kMaxSide = 16384;

    // Whole pixels as the SVG rasteriser sizes the document: each side rounded up.
    static std::optional<SvgPixelSize> FromText(std::string_view text);
    static std::optional<SvgPixelSize> FromFile(const std::string& path);
};

}  // namespace ff
