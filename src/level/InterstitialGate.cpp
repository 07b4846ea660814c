/*
 * Runs a scene change through a chain of early refusals: the first rule that matches says no, and
 * a change no rule catches may show the advertisement. The rules weigh the pair of scenes and the
 * passed level count, and the last one asks storage and progress about a chest.
 */
#include "src/level/InterstitialGate.h"

#include "src/frame/ScenesLoader.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
int PassedLevels() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}
}  // namespace

bool InterstitialGate::ShouldShowInterstitial(int fromScene, int toScene) {
    // Unsigned, so a negative index is not one of the start-up or menu scenes.
    if (static_cast<unsigned>(fromScene) <= static_cast<unsigned>(ScenesLoader::Main_Menu_Index))
        return false;
    const int passed = PassedLevels();
    if (passed == 0) return false;
    const bool levelToMap =
        fromScene == ScenesLoader::Level_Scene_Index && toScene == ScenesLoader::Level_Map_Index;
    // Leaving a level for the map is refused at one and at three passed levels; at two the change
    // goes on to the checks below.
    if (levelToMap && (passed == 1 || passed == 3)) return false;
    if (fromScene == ScenesLoader::Shop_Scene_Index && toScene == ScenesLoader::Level_Map_Index &&
        passed == 3) {
        return false;
    }
    if (toScene == ScenesLoader::Shop_Scene_Index || toScene == ScenesLoader::Level_Scene_Index ||
        toScene == ScenesLoader::World_Map_Index) {
        return false;
    }
    if (toScene == ScenesLoader::Level_Map_Index && IsLevelChestWaiting()) return false;
    return true;
}

bool InterstitialGate::IsLevelChestWaiting() {
    if (!Storage::GetBool(SaveKeys::ContinueAfterLevel)) return false;
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return false;
    const auto& chests = progress->LevelChests();
    auto chest = chests.find(Storage::GetInt(SaveKeys::LastLevel));
    // A level with no entry has no chest, and an entry counts as waiting while its value is false.
    return chest != chests.end() && !chest->second;
}

}  // namespace ff
