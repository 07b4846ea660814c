#pragma once
// A headless engine with a private save folder and a frozen clock, and the player's progress as
// the initialisation scene creates it (capacity 10 mana).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "tests/progress/StorageFixture.h"

namespace ff::test {

class ProgressFixture : public StorageFixture {
protected:
    static constexpr int64_t kMinute = 60 * Clock::kTicksPerSecond;

    void SetUp() override {
        StorageFixture::SetUp();
        GameSession::Reset();
        Engine::Init({});
        SceneManager::ClearScenes();
    }
    void TearDown() override {
        Engine::Shutdown();
        SceneManager::ClearScenes();
        Time::SetTimeScale(1.0f);
        GameSession::Reset();
        StorageFixture::TearDown();
    }

    PlayerProgress* Launch() {
        auto* progress = GameObject::Create("Progress")->AddComponent<PlayerProgress>();
        progress->initialMaxMana = 10;
        progress->StartInitialize();
        return progress;
    }
    // Quits: the progress is destroyed and the save written to disk.
    void Quit() {
        Engine::Shutdown();
        Storage::SaveAndFlush();
        Restart();
    }
    // The next start after Quit.
    PlayerProgress* Start() {
        Engine::Init({});
        return Launch();
    }
    PlayerProgress* Relaunch() {
        Quit();
        return Start();
    }
};

}  // namespace ff::test
