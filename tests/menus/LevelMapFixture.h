#pragma once
// The game from its boot, headless, brought to the level map by a player with some levels passed,
// with probes of the figure and the level panel.
#include <cmath>

#include "src/menus/FollowPath.h"
#include "src/menus/LevelInfoPanel.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/LevelMapPath.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {

inline bool MapPlaced() {
    FollowPath* walker = FollowPath::Instance();
    return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index && walker && walker->isPlaced();
}

// The figure stands still on that island-local level's node.
inline bool StandsOn(int level) {
    FollowPath* walker = FollowPath::Instance();
    LevelMapManager* map = LevelMapManager::Instance();
    if (!walker || !map || walker->isWalking()) return false;
    const Vec2 node = PathOfIsland(map->islandIndex).LevelPosition(level);
    const Vec2 at = walker->Position();
    return std::fabs(at.x - node.x) < 0.01f && std::fabs(at.y - node.y) < 0.01f;
}

inline bool PanelOpen() {
    return LevelInfoPanel::Instance() && LevelInfoPanel::Instance()->isPanelOpen;
}

class LevelMapFixture : public GameRunFixture {
protected:
    void SetUp() override {
        GameRunFixture::SetUp();
        PassFirstRun();
    }
    // A player with that many levels passed opens the map of the stored island.
    void OpenMap(int passed, int island = 0) {
        PlayerProgress* progress = PlayerProgress::Instance();
        progress->SetNumberPassedLevels(passed);
        for (int level = 1; level <= passed; ++level)
            progress->CompleteLevel(level, 0.33f * static_cast<float>(level % 4));
        Storage::SetInt(SaveKeys::CurrentIsland, island);
        ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, false);
        ASSERT_TRUE(Within(20.0, MapPlaced));
    }
    static Button* LevelButton(int global) {
        GameObject* object = GameObject::Find(LevelMapManager::LevelButtonName(global));
        return object ? object->GetComponent<Button>() : nullptr;
    }
};

}  // namespace ff::test
