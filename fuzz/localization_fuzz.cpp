// A localisation resource read both as a text table and as an outfit table.
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/frame/LocalizationReader.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes = fuzz::Text(data, size);
    TextTable texts;
    LocalizationReader::ReadTexts(bytes, "Localization_fuzz.xml", texts);
    OutfitTable outfits;
    LocalizationReader::ReadOutfits(bytes, "OutfitsLocalizations_fuzz.xml", outfits);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateXml(data, size, maxSize, seed);
}
