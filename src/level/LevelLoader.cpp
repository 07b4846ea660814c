/*
 * Brings up the battlefield of the current level as soon as the component wakes. Awake takes the
 * level number from GameSession, ChooseEntry turns it into a list entry, and LoadLevelByName loads
 * and instantiates the asset and passes on the aiming values. A missing entry or asset ends in
 * ReturnToLevelMap. Changing level goes through GameSession::CurrentLevel and a scene restart,
 * which runs Awake again.
 */
#include "src/level/LevelLoader.h"

#include "engine/core/Log.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/LevelList.h"
#include "src/level/LevelPlayer.h"
#include "src/progress/GameSession.h"
#include "src/world/StoneBarricade.h"

namespace ff {

namespace {
Routine LoadLevelMapOnceSettled() {
    // A change still under way (this scene's own curtain) would ignore the request.
    co_await WaitWhile{[] { return ScenesLoader::isChangingScene; }};
    ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, false);
}
}  // namespace

LevelLoader* LevelLoader::Instance() {
    if (!cached) cached = GameObject::FindObjectOfType<LevelLoader>();
    return cached.Get();
}

void LevelLoader::Awake() {
    levelNumber = GameSession::CurrentLevel;
    LoadLevelAsset();
}

const LevelData* LevelLoader::ChooseEntry() const {
    // Level 1 is index 0; a level number of 0 or less has no entry.
    const int index = levelNumber - 1;
    if (index < 0) return nullptr;
    const auto& remote = GameSession::RemoteLevels;
    // The remote entry is judged on its own: when it names no built-in level, the default entry at
    // the same index steps in.
    if (remote && index < static_cast<int>(remote->Levels.size()) &&
        LevelList::IsBuiltInLevel(remote->Levels[static_cast<size_t>(index)].LevelName)) {
        return &remote->Levels[static_cast<size_t>(index)];
    }
    if (defaultLevelData && index < static_cast<int>(defaultLevelData->Levels.size())) {
        return &defaultLevelData->Levels[static_cast<size_t>(index)];
    }
    return nullptr;
}

void LevelLoader::LoadLevelAsset() {
    const LevelData* entry = ChooseEntry();
    if (!entry) {
        Log::Warning("Missing default level data for current level index");
        ReturnToLevelMap();
        return;
    }
    currentLevelName = entry->LevelName;
    LoadLevelByName(currentLevelName);
}

void LevelLoader::LoadLevelByName(const std::string& levelName) {
    StoneBarricade::ResetLifePoints();
    std::optional<LevelSO> asset = LevelAsset::Load(LevelList::AssetKey(levelName));
    if (asset) {
        // The previous asset is released once its successor has loaded, so a failed load leaves
        // loadedLevelAsset as it was.
        if (loadedLevelAsset) LevelAsset::Release(*loadedLevelAsset);
        loadedLevelAsset = asset;
        CurrentLevelPrefab = ff::Instantiate(asset->LevelPrefab);
    }
    // Aiming values go out even when the asset failed to load.
    LoadAimData();
    if (!asset) {
        Log::Warning("Level \"", levelName, "\" could not be loaded; showing the level map again");
        ReturnToLevelMap();
    }
}

void LevelLoader::LoadAimData() {
    RemoteAimingData aim;
    if (GameSession::RemoteAiming) {
        aim = *GameSession::RemoteAiming;
    } else if (defaultAimData) {
        aim = *defaultAimData;
    } else {
        Log::Warning("Missing default aim data. Setting hardcoded values: 20, 39.9, 3.3, 12");
        aim = {20.0f, 39.9f, 3.3f, 12, true};
    }
    if (LevelPlayer* player = Provider<LevelPlayer>::Current()) player->SetAimData(aim);
}

void LevelLoader::ReturnToLevelMap() {
    // The flag stays set for the life of this loader, so repeated failures start one routine.
    if (returningToLevelMap) return;
    returningToLevelMap = true;
    StartCoroutine(LoadLevelMapOnceSettled());
}

void LevelLoader::BackToLevelMap() {
    ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, true);
}

void LevelLoader::OpenShop() {
    ScenesLoader::LoadScene(ScenesLoader::Shop_Scene_Index, true);
}

void LevelLoader::RestartLevel() {
    ScenesLoader::RestartScene(true);
}

void LevelLoader::LoadLevel(int level) {
    // Must be set before the restart, because the new scene's loader reads it in Awake.
    GameSession::CurrentLevel = level;
    ScenesLoader::RestartScene(true);
}

void LevelLoader::OnDestroy() {
    if (loadedLevelAsset) LevelAsset::Release(*loadedLevelAsset);
    loadedLevelAsset.reset();
    // Another loader may already be cached; its entry has to stay.
    if (cached.Get() == this) cached.Reset();
}

}  // namespace ff
