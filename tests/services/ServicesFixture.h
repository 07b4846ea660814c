#pragma once
// A headless engine with a private data folder, the outside services' stand-ins installed with
// switches each test may change first, and every static service state back at a fresh start.
// Restart() is the next start of the game: the same data folder, fresh memory.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Time.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/StartUpHooks.h"
#include "src/progress/GameSession.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/ConsentSettings.h"
#include "src/services/GameServicesClient.h"
#include "src/services/LocalAdvertisingSdk.h"
#include "src/services/LocalAnalyticsService.h"
#include "src/services/LocalGameServicesSdk.h"
#include "src/services/LocalRemoteConfigService.h"
#include "src/services/OutsideServices.h"
#include "src/services/RemoteConfigManager.h"
#include "src/services/ServiceComponentsWrapper.h"
#include "src/services/ServiceSettings.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff::test {

class ServicesFixture : public ::testing::Test {
protected:
    LocalAdvertisingDef adsDef;
    LocalRemoteConfigDef remoteDef;
    LocalGameServicesDef gameServicesDef;
    std::shared_ptr<LocalAdvertisingSdk> ads;
    std::shared_ptr<LocalAnalyticsService> analytics;
    std::shared_ptr<LocalRemoteConfigService> remote;
    std::shared_ptr<LocalGameServicesSdk> gameServices;

    void SetUp() override {
        // Answers come back one frame later on the main thread unless a test asks otherwise.
        remoteDef.delivery = {0, false};
        gameServicesDef.delivery = {0, false};
        PreferenceStore::SetDataDirectory(folder.Path());
        DeviceLocale::SetOverride("en_US.UTF-8");
        StartProcess();
    }
    void TearDown() override {
        EndProcess();
        DeviceLocale::SetOverride(std::nullopt);
        PreferenceStore::SetDataDirectory(folder.Path() / "closed");
    }

    // Builds the stand-ins from the switches; call again after changing them.
    void InstallStandIns() {
        ads = std::make_shared<LocalAdvertisingSdk>(adsDef);
        analytics = std::make_shared<LocalAnalyticsService>();
        remote = std::make_shared<LocalRemoteConfigService>(remoteDef);
        gameServices = std::make_shared<LocalGameServicesSdk>(gameServicesDef);
        OutsideServices::Install(std::shared_ptr<AdvertisingSdk>(ads));
        OutsideServices::Install(std::shared_ptr<AnalyticsService>(analytics));
        OutsideServices::Install(std::shared_ptr<RemoteConfigService>(remote));
        OutsideServices::Install(std::shared_ptr<GameServicesSdk>(gameServices));
    }

    // Quits (the save is written) and starts again on the same data folder.
    void Restart() {
        Application::quitting.Raise();
        if (Storage::IsInitialized()) Storage::SaveAndFlush();
        EndProcess();
        PreferenceStore::SetDataDirectory(folder.Path());
        StartProcess();
    }

    // Writes save keys the way an earlier run would have left them, then forgets memory.
    template <class Write>
    void Saved(Write write) {
        Storage::Init();
        write();
        Storage::SaveAndFlush();
        Storage::Reset();
    }

    static void Frames(int count) { Engine::RunFrames(count); }
    static void RealSeconds(double seconds) {
        const double end = Time::realtimeSinceStartup() + seconds;
        while (Time::realtimeSinceStartup() < end) Engine::RunFrame();
    }

    TempDirectory folder;

private:
    void StartProcess() {
        ResetStatics();
        Engine::Init({});
        SceneManager::ClearScenes();
        InstallStandIns();
    }
    void EndProcess() {
        Engine::Shutdown();
        SceneManager::ClearScenes();
        Time::SetTimeScale(1.0f);
        ResetStatics();
        OutsideServices::Reset();
    }
    static void ResetStatics() {
        StartUpHooks::Uninstall();
        ScenesLoader::Reset();
        AdsManager::Reset();
        AnalyticsManager::Reset();
        RemoteConfigManager::Reset();
        ServiceComponentsWrapper::Reset();
        GameServicesClient::Reset();
        GameSession::Reset();
        ServiceSettings::Reset();
        ConsentSettings::Instance() = ConsentSettings{};
        Storage::Reset();
        Application::targetFrameRate = 0;
        Application::keepScreenAwake = false;
    }
};

}  // namespace ff::test
