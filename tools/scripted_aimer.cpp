// Plays levels headless with the scripted player, one after the other on one fresh save, as a new
// player would: prints a line per level (won or not, shots, stages, rating, the wallet after it)
// and, with --verbose, every shot. Level numbers 1 to 10 are the first island's levels.
//   scripted_aimer [FIRST [LAST]] [--budget SHOTS] [--verbose] [--screenshots FOLDER]
// Exits with 1 when a level was not won.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneTable.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/StartUpHooks.h"
#include "src/level/LevelProgression.h"
#include "src/level/ScriptedAimer.h"
#include "src/level/ScriptedAimerScene.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AdsManager.h"

namespace {

constexpr int kIslandLevels = 10;
constexpr double kLevelTimeLimit = 900.0;  // s of virtual real time

struct Options {
    int first = 1;
    int last = kIslandLevels;
    int budget = 7;
    bool verbose = false;
    std::string screenshots;
};

bool ReadInt(const char* text, int& value) {
    const char* end = text + std::strlen(text);
    auto [rest, error] = std::from_chars(text, end, value);
    return error == std::errc() && rest == end;
}

bool Parse(int argc, char** argv, Options& options) {
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--budget" && i + 1 < argc) {
            if (!ReadInt(argv[++i], options.budget)) return false;
        } else if (arg == "--screenshots" && i + 1 < argc) {
            options.screenshots = argv[++i];
        } else if (positional == 0 && ReadInt(argv[i], options.first)) {
            options.last = options.first;
            ++positional;
        } else if (positional == 1 && ReadInt(argv[i], options.last)) {
            ++positional;
        } else {
            return false;
        }
    }
    return options.first >= 1 && options.last >= options.first;
}

bool RunUntil(const std::function<bool()>& condition, double seconds) {
    const double end = ff::Time::realtimeSinceStartup() + seconds;
    while (!condition()) {
        if (ff::Time::realtimeSinceStartup() >= end) return false;
        ff::Engine::RunFrame();
    }
    return true;
}

ff::PlayerController* Player() {
    ff::PlayerDynamicHolder* holder = ff::PlayerDynamicHolder::Instance();
    return holder ? holder->ActivePlayer.Get() : nullptr;
}

void Screenshot(const Options& options, const std::string& name) {
    if (options.screenshots.empty()) return;
    ff::RenderSystem::RequestScreenshot((std::filesystem::path(options.screenshots) / name).string());
    ff::Engine::RunFrame();
}

// The services and progress a level needs, as the start-up leaves them.
ff::PlayerProgress* StartGame() {
    ff::Engine::Init({.headless = true, .seed = 7});
    ff::UiSystem::Install();
    ff::StartUpHooks::Install();
    ff::SceneTable::RegisterAll();
    ff::ScriptedAimerScene::Register();
    ff::RoutineHost::CreateIfMissing();
    auto* progress = ff::GameObject::Create("PlayerProgress")->AddComponent<ff::PlayerProgress>();
    progress->initialMaxMana = 10;
    progress->StartInitialize();
    ff::AdsManager::CreateIfMissing();
    ff::RemoteLevelData island;
    for (int level = 1; level <= kIslandLevels; ++level) {
        island.Levels.push_back({"Island 1, level " + std::to_string(level), level, std::to_string(level)});
    }
    ff::GameSession::RemoteLevels = island;
    return progress;
}

bool PlayLevel(int level, const Options& options, ff::PlayerProgress& progress) {
    RunUntil([] { return !ff::ScenesLoader::isChangingScene; }, 15.0);
    // A level played on its own is played by someone who has passed the levels before it.
    if (progress.NumberPassedLevels() < level - 1) progress.SetNumberPassedLevels(level - 1);
    ff::GameSession::CurrentLevel = level;
    ff::ScenesLoader::LoadScene(ff::ScenesLoader::Level_Scene_Index, false);
    if (!RunUntil([] { return !ff::ScenesLoader::isChangingScene && Player() && Player()->canShoot; },
                  30.0)) {
        std::printf("level %d: the gunner never got ready\n", level);
        return false;
    }
    Screenshot(options, "level_" + std::to_string(level) + "_start.png");
    const int stages = ff::LevelProgression::Instance() ? ff::LevelProgression::Instance()->StageCount() : 0;
    ff::ScriptedAimer aimer;
    const ff::LevelRun run = aimer.PlayLevel(options.budget, kLevelTimeLimit);
    RunUntil([] { return false; }, 3.0);  // the payout
    Screenshot(options, "level_" + std::to_string(level) + "_end.png");
    std::printf("level %d: %s, %d shots, %d of %d stages, rate %.2f, %.0f s, wallet %lld gold %lld gems\n",
                level,
                run.won    ? "won"
                : run.lost ? "lost"
                           : "not finished",
                run.shots, run.stagesPassed, stages, run.rate, run.seconds,
                static_cast<long long>(progress.Gold()), static_cast<long long>(progress.Gems()));
    return run.won;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(
            "usage: scripted_aimer [FIRST [LAST]] [--budget SHOTS] [--verbose] [--screenshots FOLDER]\n",
            stderr);
        return 2;
    }
    ff::Log::SetPrintLevel(options.verbose ? ff::LogLevel::Info : ff::LogLevel::Error);
    const auto save =
        std::filesystem::temp_directory_path() / ("fortfall-scripted-aimer-" + std::to_string(getpid()));
    std::filesystem::create_directories(save);
    ff::PreferenceStore::SetDataDirectory(save);
    if (!options.screenshots.empty()) {
        std::filesystem::create_directories(options.screenshots);
        if (!ff::RenderSystem::Install({.headless = true}))
            std::fputs("scripted_aimer: no pictures\n", stderr);
    }
    ff::PlayerProgress* progress = StartGame();
    bool allWon = true;
    for (int level = options.first; level <= options.last; ++level)
        allWon = PlayLevel(level, options, *progress) && allWon;
    ff::Application::quitting.Raise();
    ff::Engine::Shutdown();
    ff::RenderSystem::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    return allWon ? 0 : 1;
}
