#pragma once
// The Level scene's loader. When it is created it picks the current level's entry (from the
// remote level list when it names a built-in level, else from the built-in list), loads that
// level's data asset, instantiates its battlefield and hands the aiming values to the player.
// The load is synchronous: when creation returns, the level exists. A level that cannot be
// loaded sends the player back to the level map instead of leaving an empty battlefield.
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "src/level/LevelAsset.h"
#include "src/progress/RemoteData.h"

namespace ff {

class LevelLoader : public Component {
public:
    Ref<GameObject> CurrentLevelPrefab;
    std::optional<RemoteAimingData> defaultAimData = RemoteAimingData{};
    std::optional<RemoteLevelData> defaultLevelData;
    std::string currentLevelName;
    std::optional<LevelSO> loadedLevelAsset;
    int levelNumber = 0;

    // The scene's loader, found on first use and cached.
    static LevelLoader* Instance();

    void LoadLevelAsset();
    void LoadAimData();
    // The load from the asset key onward for a given LevelName.
    void LoadLevelByName(const std::string& levelName);
    void BackToLevelMap();
    void OpenShop();
    void RestartLevel();
    void LoadLevel(int level);
    // True when no level could be loaded and the level map is being shown again.
    bool IsReturningToLevelMap() const { return returningToLevelMap; }

    void Awake() override;
    void OnDestroy() override;

private:
    const LevelData* ChooseEntry() const;
    void ReturnToLevelMap();

    bool returningToLevelMap = false;
    static inline Ref<LevelLoader> cached;
};

}  // namespace ff
