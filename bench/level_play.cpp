// The game as it ships, booted headless with rendering on a fresh save and played by the scripted
// player into level 10, through it, and into it again by the end panel's restart. Reports the CPU
// time of the median and 99th percentile of the level's frames and of the frames that load it (the
// first load, whose art is new to the process, and the reload), each beside its budget (a 120 Hz
// frame is 8.3 ms). Frames are timed from their input to their end, so the scripted player's own
// shot search between frames is left out.
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/frame/GameBoot.h"
#include "src/frame/SceneTable.h"
#include "src/level/ScriptedPlayer.h"
#include "src/progress/PlayerProgress.h"

namespace {

constexpr int kLevel = 10;
constexpr int kShotBudget = 7;
constexpr double kLevelTimeLimit = 900.0;  // s of game time
constexpr double kMedianBudgetMs = 4.0;
constexpr double kP99BudgetMs = 8.3;
constexpr double kLoadBudgetMs = 60.0;

// CPU time of this thread alone: on a shared machine, time spent waiting for a core is not ours.
double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Times every frame; a frame that builds the level scene is a load, the frames after the first
// load, while recording, are the level's.
class FrameProbe final : public ff::EngineSystem {
public:
    bool recording = false;
    std::vector<double> loads;  // ms, in order
    std::vector<double> levelFrames;

    FrameProbe() {
        loaded = ff::SceneManager::sceneLoaded.Subscribe([this](const ff::SceneInfo& scene) {
            builtLevel = builtLevel || scene.buildIndex == static_cast<int>(ff::SceneIndex::Level);
        });
    }
    void OnInput() override { start = ThreadCpuMs(); }
    void OnFrameEnd() override {
        const double spent = ThreadCpuMs() - start;
        if (builtLevel) {
            loads.push_back(spent);
        } else if (recording) {
            levelFrames.push_back(spent);
        }
        builtLevel = false;
    }

private:
    double start = 0.0;
    bool builtLevel = false;
    ff::Subscription loaded;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())));
    return values[index];
}

std::string Fixed(double value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    return std::string(text, written.ptr);
}

void LevelTenPlayedWithRendering(benchmark::State& state) {
    ff::Log::SetPrintLevel(ff::LogLevel::Error);
    const auto save = std::filesystem::temp_directory_path() / ("fortfall-bench-level-" + std::to_string(getpid()));
    std::filesystem::create_directories(save);
    ff::PreferenceStore::SetDataDirectory(save);
    FrameProbe probe;
    bool reached = false;
    for (auto _ : state) {
        ff::Engine::Init({.headless = true, .seed = 7});
        ff::Engine::AddSystem(&probe);  // first, so its input mark comes before the interface's
        ff::RenderSystem::Install({.headless = true});
        ff::GameBoot::Start();
        ff::ScriptedPlayer player;
        player.ReachMenu();
        if (ff::PlayerProgress* progress = ff::PlayerProgress::Instance())
            progress->SetNumberPassedLevels(kLevel - 1);
        reached = player.ReachLevel();
        probe.recording = true;
        if (reached) player.PlayLevel(kShotBudget, kLevelTimeLimit);
        probe.recording = false;
        if (reached) reached = player.LeaveEndPanel(ff::EndPanelExit::Restart) && player.ReachLevel();
        ff::Engine::Shutdown();
        ff::Graphics::Shutdown();
        ff::TextureCache::Clear();
    }
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    if (!reached || probe.loads.size() < 2) {
        state.SkipWithError("the scripted player never reached the level, or never again");
        return;
    }
    const double median = Percentile(probe.levelFrames, 0.5);
    const double p99 = Percentile(probe.levelFrames, 0.99);
    state.counters["frames"] = static_cast<double>(probe.levelFrames.size());
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    state.counters["first_load_ms"] = probe.loads[0];
    state.counters["reload_ms"] = probe.loads[1];
    state.SetLabel("CPU ms: median frame " + Fixed(median) + " (budget " + Fixed(kMedianBudgetMs) + "), p99 frame " +
                   Fixed(p99) + " (budget " + Fixed(kP99BudgetMs) + "), first load frame " + Fixed(probe.loads[0]) +
                   ", reload frame " + Fixed(probe.loads[1]) + " (budget " + Fixed(kLoadBudgetMs) + ")");
}
BENCHMARK(LevelTenPlayedWithRendering)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
