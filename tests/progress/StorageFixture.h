#pragma once
// Every test of the save starts from an empty preference folder of its own, a store that has not
// been initialised, and the clock frozen at a known moment.
#include <gtest/gtest.h>

#include "engine/platform/Clock.h"
#include "engine/platform/PreferenceStore.h"
#include "src/progress/Storage.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff::test {

class StorageFixture : public ::testing::Test {
protected:
    // 2024-03-07 12:00 local time.
    static constexpr int64_t kNow = 638'454'096'000'000'000;

    void SetUp() override {
        PreferenceStore::SetDataDirectory(folder.Path());
        Storage::Reset();
        Clock::SetManual(kNow);
    }
    void TearDown() override {
        Storage::Reset();
        Clock::UseSystemClock();
        PreferenceStore::SetDataDirectory(PreferenceStore::DefaultDataDirectory());
    }

    // Simulates the next start of the game: the file is read again and the store forgets memory.
    void Restart() {
        Storage::Reset();
        PreferenceStore::SetDataDirectory(folder.Path());
    }

    TempDirectory folder;
};

}  // namespace ff::test
