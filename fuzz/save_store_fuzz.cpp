// The save entry ("SaveData") as the preference file hands it to the store at boot, then the
// remote weapon record the save keeps, then the same text through the import path.
#include "engine/platform/PreferenceStore.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/progress/GameSession.h"
#include "src/progress/Storage.h"

using namespace ff;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UsePrivateDataFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string entry(fuzz::Text(data, size));
    // A start on a preference file that holds only this entry (and no backup of an earlier input).
    PreferenceStore::DeleteAll();
    PreferenceStore::SetString(Storage::kEntryKey, entry);
    Storage::Reset();
    GameSession::Reset();
    Storage::Init();
    // A fetch that brought nothing: the cached record decides.
    GameSession::ChooseWeaponData("");
    Storage::Save();
    Storage::ImportSaveJson(entry);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
