#include "src/menus/MapPlacement.h"

#include "src/frame/ScenesLoader.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff {

MapPlacementInput ReadMapPlacementInput(int islandIndex) {
    MapPlacementInput in;
    PlayerProgress* progress = PlayerProgress::Instance();
    in.passed = progress ? progress->NumberPassedLevels() : 0;
    in.islandIndex = islandIndex;
    in.lastLevel = Storage::GetInt(SaveKeys::LastLevel);
    in.cont = Storage::GetBool(SaveKeys::ContinueAfterLevel);
    in.comingFromLevel = ScenesLoader::IsComingFromLevel;
    if (progress) {
        auto chest = progress->LevelChests().find(in.lastLevel);
        in.lastChestWaiting = chest != progress->LevelChests().end() && !chest->second;
    }
    in.playingNextUnlocked = Storage::GetBool(SaveKeys::IsPlayingNextUnlocked);
    return in;
}

MapScroll ChooseMapScroll(const MapPlacementInput& in) {
    // Back from replaying an older level: the map opens where the figure stood.
    if (in.cont && (in.comingFromLevel || in.lastChestWaiting) && in.passed > in.lastLevel) {
        return MapScroll::PlayerPosition;
    }
    if (in.passed >= in.islandIndex * kLevelsPerIsland + kLevelsPerIsland) return MapScroll::FarEnd;
    if (in.cont && in.playingNextUnlocked) return MapScroll::ProgressNext;
    return MapScroll::Progress;
}

MapStart ChooseMapStart(const MapPlacementInput& in) {
    MapStart start;
    int node = in.passed + 1;
    if (in.lastChestWaiting) {
        if (in.cont) {
            start.chestWaiting = true;
            node = in.lastLevel;
        }
    } else if (in.cont && in.comingFromLevel) {
        node = in.lastLevel;
    }
    const int firstOfIsland = in.islandIndex * kLevelsPerIsland + 1;
    if (node < firstOfIsland) {
        // Level 0 (nothing stored yet) or a level of an earlier island: the island's first node.
        start.startLevel = 1;
    } else if (node > firstOfIsland + kLevelsPerIsland - 1) {
        start.startLevel = kLevelsPerIsland;
    } else {
        start.startLevel = node - firstOfIsland + 1;
    }
    const int global = in.islandIndex * kLevelsPerIsland + start.startLevel;
    // On from a level just won, or on to a chest waiting behind an older node.
    start.walksOn = (in.cont && in.passed == global) || (start.chestWaiting && global < in.passed + 1);
    return start;
}

}  // namespace ff
