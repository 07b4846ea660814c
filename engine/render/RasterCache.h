#pragma once
// Pictures decoded from image files, kept across scene loads so that a level loaded again does
// not rasterise its art again. Keyed by the file and the raster scale; an entry whose file holds
// other bytes since is decoded afresh, and the least recently used entries go once the cache
// holds more than its budget of pixel bytes.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/render/Bitmap.h"

namespace ff {

class RasterCache {
public:
    static constexpr size_t kDefaultBudgetBytes = size_t{256} << 20;

    // The picture of `file` at `scale`: a copy of the kept decode, else what `decode` gives (kept
    // when it is not empty; an empty result, a file that could not be read, is asked again next time).
    static Bitmap Get(const std::string& file, float scale, const std::function<Bitmap()>& decode);
    static void SetBudget(size_t bytes);
    static void Clear();
    static size_t Bytes();
    // Decodes done through Get since start-up (tests and benchmarks read it).
    static size_t DecodeCount();
};

}  // namespace ff
