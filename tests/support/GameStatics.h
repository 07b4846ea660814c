#pragma once
// What one run of the game leaves in statics, forgotten between the runs a test makes, as a new
// process would start without it.
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/StartUpHooks.h"
#include "src/player/ShootingManager.h"
#include "src/progress/GameSession.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "tests/support/LevelProviders.h"

namespace ff::test {

inline constexpr int kDefaultFrameRate = 60;

inline void ResetGameStatics() {
    StartUpHooks::Uninstall();
    SceneManager::Reset();
    Storage::Reset();
    GameSession::Reset();
    ScenesLoader::Reset();
    AdsManager::Reset();
    AnalyticsManager::Reset();
    ResetLevelProviders();
    ShootingManager::Reset();
    Input::Reset();
    Templates::Clear();
    Time::SetTimeScale(1.0f);
    Application::targetFrameRate = kDefaultFrameRate;  // the start-up sets the stored limit
}

}  // namespace ff::test
