// A level file read by the level reader and, when it reads, checked by the level validator.
#include "fuzz/FuzzInput.h"
#include "fuzz/NestingMutator.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelValidator.h"

using namespace ff;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    LevelIssues issues("Level_Fuzz.json");
    if (const std::optional<LevelDef> level = LevelFileReader::Parse(fuzz::Text(data, size), issues)) {
        LevelValidator::CheckLayout(*level, issues);
    }
    for (const LevelIssue& issue : issues.All()) issue.Describe();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    return fuzz::MutateJson(data, size, maxSize, seed);
}
