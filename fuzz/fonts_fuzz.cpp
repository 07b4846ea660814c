// A font table read by the font library, then used the way a label uses it: a line of text laid out
// in the default family, which opens its font and falls back where a glyph is missing.
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRenderer.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FontLibrary::Load(fuzz::WriteScratchFile(data, size, ".json"));
    for (const std::string& name : FontLibrary::FamilyNames()) FontLibrary::Find(name);
    TextLayout::Lines("Fortfall 1.0", TextStyle{});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
