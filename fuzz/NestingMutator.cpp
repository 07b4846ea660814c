#include "fuzz/NestingMutator.h"

#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace ff::fuzz {

namespace {
// One mutation in this many nests; the rest are libFuzzer's own.
constexpr unsigned kNestOneIn = 8;
// Deep enough to overflow the fuzzing stack many times over.
constexpr size_t kMaxDepth = 20'000;

using Random = std::minstd_rand;

// Mostly shallow, sometimes very deep: the exponent is uniform, so every depth range gets its turn.
size_t PickDepth(Random& random, size_t maxDepth) {
    if (maxDepth == 0) return 0;
    const unsigned bits = std::uniform_int_distribution<unsigned>(0, 15)(random);
    const size_t ceiling = std::min<size_t>(maxDepth, size_t{1} << bits);
    return std::uniform_int_distribution<size_t>(1, ceiling)(random);
}

// Positions of the text where `accept` holds, one of them at random; npos when there is none.
template <class Accept>
size_t PickPosition(std::string_view text, Random& random, Accept accept) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < text.size(); ++i) {
        if (accept(i)) positions.push_back(i);
    }
    if (positions.empty()) return std::string_view::npos;
    return positions[std::uniform_int_distribution<size_t>(0, positions.size() - 1)(random)];
}

// Where the JSON value starting at `from` ends: the first ',', ']' or '}' outside its brackets.
size_t JsonValueEnd(std::string_view text, size_t from) {
    int depth = 0;
    for (size_t i = from; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '[' || c == '{') ++depth;
        if (depth == 0 && (c == ',' || c == ']' || c == '}')) return i;
        if (c == ']' || c == '}') --depth;
    }
    return text.size();
}

std::string Repeated(std::string_view piece, size_t count) {
    std::string text;
    text.reserve(piece.size() * count);
    for (size_t i = 0; i < count; ++i) text += piece;
    return text;
}

size_t Store(const std::string& text, uint8_t* data, size_t maxSize) {
    const size_t size = std::min(text.size(), maxSize);
    std::memcpy(data, text.data(), size);
    return size;
}

// The value after a ':' or '[' wrapped in arrays: {"Min": 20} becomes {"Min": [[[20]]]}.
size_t NestJson(uint8_t* data, size_t size, size_t maxSize, Random& random) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t anchor =
        PickPosition(text, random, [&](size_t i) { return text[i] == ':' || text[i] == '['; });
    const size_t depth = PickDepth(random, std::min(kMaxDepth, (maxSize - size) / 2));
    if (anchor == std::string_view::npos || depth == 0) return 0;
    const size_t start = anchor + 1;
    const size_t end = JsonValueEnd(text, start);
    std::string nested(text.substr(0, start));
    nested += Repeated("[", depth);
    nested += text.substr(start, end - start);
    nested += Repeated("]", depth);
    nested += text.substr(end);
    return Store(nested, data, maxSize);
}

// Elements opened and closed right after a start tag: <Text ID="a"><a><a></a></a>Hello</Text>.
size_t NestXml(uint8_t* data, size_t size, size_t maxSize, Random& random) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t anchor = PickPosition(text, random, [&](size_t i) {
        if (text[i] != '>' || i == 0 || text[i - 1] == '/' || text[i - 1] == '?') return false;
        const size_t open = text.rfind('<', i);
        return open != std::string_view::npos && open + 1 < i && text[open + 1] != '/' &&
               text[open + 1] != '!';
    });
    constexpr std::string_view kOpen = "<a>";
    constexpr std::string_view kClose = "</a>";
    const size_t depth =
        PickDepth(random, std::min(kMaxDepth, (maxSize - size) / (kOpen.size() + kClose.size())));
    if (anchor == std::string_view::npos || depth == 0) return 0;
    std::string nested(text.substr(0, anchor + 1));
    nested += Repeated(kOpen, depth);
    nested += Repeated(kClose, depth);
    nested += text.substr(anchor + 1);
    return Store(nested, data, maxSize);
}

template <class Nest>
size_t Mutate(uint8_t* data, size_t size, size_t maxSize, unsigned seed, Nest nest) {
    Random random(seed);
    if (size < maxSize && random() % kNestOneIn == 0) {
        if (const size_t nestedSize = nest(data, size, maxSize, random)) return nestedSize;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
}  // namespace

size_t MutateJson(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return Mutate(data, size, maxSize, seed, NestJson);
}

size_t MutateXml(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return Mutate(data, size, maxSize, seed, NestXml);
}

}  // namespace ff::fuzz
