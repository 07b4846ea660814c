// The interstitial rule by the scene being left, the target and the levels passed.
#include "src/level/InterstitialGate.h"

#include "src/frame/ScenesLoader.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "tests/services/ServicesFixture.h"

namespace ff {
namespace {

// Checks the gate with real saved progress: each case writes a save, restarts the game on it, lets
// PlayerProgress load it and then asks about one scene change. The gate weighs the scene being
// left, the scene being entered, the number of levels passed and whether a level chest is waiting
// on the map.
constexpr int kInit = ScenesLoader::Init_Scene_Index;
constexpr int kMenu = ScenesLoader::Main_Menu_Index;
constexpr int kShop = ScenesLoader::Shop_Scene_Index;
constexpr int kMap = ScenesLoader::Level_Map_Index;
constexpr int kLevel = ScenesLoader::Level_Scene_Index;
constexpr int kWorld = ScenesLoader::World_Map_Index;

class InterstitialGateTest : public test::ServicesFixture {
protected:
    // The player's progress as the boot loads it, with passed levels and the map-chest keys.
    void Progress(int passed, bool continueAfterLevel = false, int lastLevel = 0) {
        // The save outlives the restart, so all three keys are written every time; otherwise a
        // chest from an earlier call would still count. PlayerProgress is created last because it
        // reads the save when it initialises.
        Restart();
        Saved([&] {
            Storage::SetInt(SaveKeys::PassedLevels, passed);
            Storage::SetBool(SaveKeys::ContinueAfterLevel, continueAfterLevel);
            Storage::SetInt(SaveKeys::LastLevel, lastLevel);
        });
        GameObject::Create("PlayerProgress")->AddComponent<PlayerProgress>()->StartInitialize();
    }
};

TEST_F(InterstitialGateTest, AnswersByScenesAndProgress) {
    // The level count is no plain threshold: going from level to map, 2 passed shows an
    // interstitial, 3 does not and 4 does again. Rows with 20 passed that expect false are decided
    // by the scenes, since the count is high enough. A negative index for the scene being left
    // does not block the interstitial.
    const struct {
        const char* name;
        int passed;
        int from;
        int to;
        bool show;
    } cases[] = {
        {"level to map after the first win", 1, kLevel, kMap, false},
        {"level to map after the second win", 2, kLevel, kMap, true},
        {"level to map with 3 passed", 3, kLevel, kMap, false},
        {"level to map with 4 passed", 4, kLevel, kMap, true},
        {"shop to map with 3 passed", 3, kShop, kMap, false},
        {"shop to map with 5 passed", 5, kShop, kMap, true},
        {"main menu to map", 20, kMenu, kMap, false},
        {"initialisation scene", 20, kInit, kMenu, false},
        {"negative index", 20, -1, kMap, true},
        {"level restart", 20, kLevel, kLevel, false},
        {"map to level", 20, kMap, kLevel, false},
        {"to the shop", 20, kMap, kShop, false},
        {"to the world map", 20, kMap, kWorld, false},
        {"world map to map", 10, kWorld, kMap, true},
        {"level to main menu", 10, kLevel, kMenu, true},
        {"nothing passed", 0, kLevel, kMenu, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Progress(row.passed);
        EXPECT_EQ(InterstitialGate::ShouldShowInterstitial(row.from, row.to), row.show);
    }
}

TEST_F(InterstitialGateTest, AWaitingLevelChestKeepsTheMapFreeOfInterstitials) {
    Progress(10, true, 5);  // the reward tables hold a chest after level 5
    EXPECT_TRUE(InterstitialGate::IsLevelChestWaiting());
    EXPECT_FALSE(InterstitialGate::ShouldShowInterstitial(kLevel, kMap));
    // The chest holds back only the way to the map; leaving the same level for the main menu still
    // shows one.
    EXPECT_TRUE(InterstitialGate::ShouldShowInterstitial(kLevel, kMenu));

    Progress(10, true, 7);  // no chest after level 7
    EXPECT_FALSE(InterstitialGate::IsLevelChestWaiting());
    // Level 5 has a chest, but without the continue flag it is not waiting: both conditions are
    // needed.
    Progress(10, false, 5);
    EXPECT_FALSE(InterstitialGate::IsLevelChestWaiting());

    // The save on disk still holds 10 passed levels, but no PlayerProgress has loaded it, so the
    // gate must cope with the object being absent.
    Restart();
    EXPECT_FALSE(InterstitialGate::IsLevelChestWaiting()) << "no progress, no chest";
    EXPECT_FALSE(InterstitialGate::ShouldShowInterstitial(kLevel, kMap)) << "no progress, no level passed";
}

}  // namespace
}  // namespace ff
