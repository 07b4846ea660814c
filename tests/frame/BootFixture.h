#pragma once
// The whole start-up, headless, from the boot scene through the game's own scene table, over the
// services' stand-ins: which scenes it passes, and when.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "src/frame/Localizations.h"
#include "src/frame/SceneTable.h"
#include "src/frame/StartScene.h"
#include "tests/services/ServicesFixture.h"

namespace ff::test {

struct BootRun {
    std::vector<std::string> scenes;   // in load order
    std::map<std::string, int> frame;  // frame at which each scene was built
    double initSceneRealTime = 0.0;
    double finalRealTime = 0.0;
    bool ended = false;

    const std::string& Final() const { return scenes.back(); }
    int FramesInInitScene() const { return frame.at(Final()) - frame.at("InitScene"); }
};

class BootFixture : public ServicesFixture {
protected:
    static constexpr int kMaxBootFrames = 20000;  // far beyond every time-out at 120 frames per second

    // Opens the boot scene; the scene loads are recorded in `run` from here on.
    void StartBoot() {
        run = {};
        SceneTable::RegisterAll();
        loads = SceneManager::sceneLoaded.Subscribe([this](const SceneInfo& info) {
            run.scenes.push_back(info.name);
            run.frame[info.name] = Time::frameCount();
            if (info.name == "InitScene") run.initSceneRealTime = Time::realtimeSinceStartup();
        });
        SceneManager::LoadScene(StartScene::kSceneIndex);
    }
    // Runs frames until `done` holds; false when the frame budget ran out first.
    static bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < kMaxBootFrames; ++i) {
            if (done()) return true;
            Engine::RunFrame();
        }
        return done();
    }
    // Runs on until the first menu (or the intro) is up and its scene change has ended.
    BootRun FinishBoot() {
        run.ended = RunUntil([] {
            const std::string active = SceneManager::GetActiveScene().name;
            return (active == "MainMenu" || active == "Intro") && Time::timeScale() == 1.0f;
        });
        run.finalRealTime = Time::realtimeSinceStartup();
        return run;
    }
    BootRun Boot() {
        StartBoot();
        return FinishBoot();
    }
    // A boot in another locale chooses that language; the tests after it expect English.
    static void RestoreEnglish() {
        Localizations::SetLanguageCode("en_US");
        Localizations::SetCurrentLanguage(Language::en_US);
        Localizations::LoadTables(Language::en_US);
    }

    BootRun run;

private:
    Subscription loads;
};

}  // namespace ff::test
