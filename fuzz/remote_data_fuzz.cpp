// One remote record text read as each of the records the remote configuration supplies: the level
// list (checked against the built-in levels), the aiming values and the weapon variant.
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/level/LevelList.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/RemoteData.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    RemoteLevelData::Parse(text, LevelList::IsBuiltInLevel);
    RemoteAimingData::Parse(text);
    if (const auto weapon = RemoteWeaponData::Parse(text, CatalogueAssets::kWeaponVariantCount))
        weapon->ToJson();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
