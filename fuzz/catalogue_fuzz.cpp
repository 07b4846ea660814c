// A catalogue file read as each kind of catalogue: weapons, armours, skills and reward tables.
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/progress/CatalogueLoader.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::WriteScratchFile(data, size, ".json");
    CatalogueLoader::ReadWeapons(path);
    CatalogueLoader::ReadArmors(path);
    CatalogueLoader::ReadSkills(path);
    CatalogueLoader::ReadRewards(path);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
