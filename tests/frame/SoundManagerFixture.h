#pragma once
// A running headless engine with the menu, shop and level scenes registered, a save store of its
// own and the routine host, as the boot leaves them; StartService starts the sound service the way
// the initialisation scene does.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneTable.h"
#include "src/frame/SoundManager.h"
#include "src/progress/Storage.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff::test {

class SoundManagerFixture : public ::testing::Test {
protected:
    static constexpr int kMenu = static_cast<int>(SceneIndex::MainMenu);
    static constexpr int kShop = static_cast<int>(SceneIndex::Shop);
    static constexpr int kLevel = static_cast<int>(SceneIndex::Level);

    void SetUp() override {
        PreferenceStore::SetDataDirectory(folder.Path());
        Storage::Reset();
        Engine::Init({.seed = 7});
        for (int index : {kMenu, kShop, kLevel})
            SceneManager::RegisterScene(index, std::string(kSceneNames[index]), {});
        RoutineHost::CreateIfMissing();
        LoadScene(kMenu);
    }
    void TearDown() override {
        Engine::Shutdown();
        SoundManager::levelCamera.Reset();
        Storage::Reset();
        PreferenceStore::SetDataDirectory(folder.Path() / "closed");
    }

    SoundManager* StartService() {
        auto* manager = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        manager->Initialize();
        Engine::RunFrame();  // the music starts at the end of the loading frame
        return manager;
    }
    static void LoadScene(int index) {
        SceneManager::LoadScene(index);
        Engine::RunFrame();
    }
    // An event with one clip of `seconds` at 1000 samples per second and fixed or ranged draws.
    static std::shared_ptr<SimpleAudioEvent> TestEvent(float seconds, RangedFloat pitch = {1.0f, 1.0f},
                                                       RangedFloat volume = {0.6f, 0.6f}) {
        auto event = std::make_shared<SimpleAudioEvent>();
        event->name = "Test";
        event->AudioClips.push_back(std::make_shared<AudioClip>(
            "test", 1000, std::vector<int16_t>(static_cast<size_t>(seconds * 1000), 1000)));
        event->Pitch = pitch;
        event->Volume = volume;
        return event;
    }
    static int EventSourceObjects() {
        int count = 0;
        for (AudioSource* source : GameObject::FindObjectsOfType<AudioSource>(true)) {
            count += source->gameObject()->name == "EventAudioSource(Clone)";
        }
        return count;
    }
    static bool IsOneOf(float value, const float* values, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (std::fabs(value - values[i]) < 1e-3f) return true;
        }
        return false;
    }

    TempDirectory folder;
};

}  // namespace ff::test
