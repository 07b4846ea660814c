// A level list file (levels.json) read by the level list.
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/level/LevelList.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A fresh issue list for each input, so that nothing found in one run carries over to the
    // next.
    LevelIssues issues(LevelList::kListFile);
    LevelList::ReadEntries(fuzz::WriteScratchFile(data, size, ".json"), issues);
    // The text is dropped; the call is there to run the message formatting on issues raised by odd
    // input.
    for (const LevelIssue& issue : issues.All()) issue.Describe();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
