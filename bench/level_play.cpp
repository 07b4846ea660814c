// The game as it ships, booted headless with rendering on a fresh save and played by the scripted
// player. Level 10 is played through and into again by the end panel's restart: the CPU time of
// the median and 99th percentile of its frames and of the frames that load it (the first load,
// whose art is new to the process, and the reload), each beside its budget (a 120 Hz frame is
// 8.3 ms). Pictures decode in the background and the first frame after a load waits for those it
// draws, so the first load is also given with that next frame, in CPU and in wall-clock time. The island's heaviest level (the most structure pieces in one stage) is played through:
// the CPU time of its most destructive second (the second of game time whose frames cost the
// most), its mean and its worst frame beside the same budget. Frames are timed from their input
// to their end, so the scripted player's own shot search between frames is left out.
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
#include "engine/time/Time.h"
#include "src/frame/GameBoot.h"
#include "src/frame/SceneTable.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelList.h"
#include "src/level/ScriptedPlayer.h"
#include "src/progress/PlayerProgress.h"

namespace {

constexpr int kLevel = 10;
constexpr int kShotBudget = 7;
constexpr int kHeavyShotBudget = 12;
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

double WallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Times every frame; a frame that builds the level scene is a load, the frames after the first
// load, while recording, are the level's.
class FrameProbe final : public ff::EngineSystem {
public:
    struct Load {
        double cpuMs = 0.0;
        double withNextCpuMs = 0.0;   // the load and the frame after it
        double withNextWallMs = 0.0;
    };

    bool recording = false;
    std::vector<Load> loads;  // in order
    std::vector<double> levelFrames;
    std::vector<double> levelFrameSeconds;  // game time of each level frame

    FrameProbe() {
        loaded = ff::SceneManager::sceneLoaded.Subscribe([this](const ff::SceneInfo& scene) {
            builtLevel = builtLevel || scene.buildIndex == static_cast<int>(ff::SceneIndex::Level);
        });
    }
    void OnInput() override {
        start = ThreadCpuMs();
        startWall = WallMs();
    }
    void OnFrameEnd() override {
        const double spent = ThreadCpuMs() - start;
        const double spentWall = WallMs() - startWall;
        if (afterLoad) {
            loads.back().withNextCpuMs += spent;
            loads.back().withNextWallMs += spentWall;
            afterLoad = false;
        }
        if (builtLevel) {
            loads.push_back({spent, spent, spentWall});
            afterLoad = true;
        } else if (recording) {
            levelFrames.push_back(spent);
            levelFrameSeconds.push_back(ff::Time::deltaTime());
        }
        builtLevel = false;
    }

private:
    double start = 0.0;
    double startWall = 0.0;
    bool builtLevel = false;
    bool afterLoad = false;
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

// The CPU ms of the second of game time whose frames cost the most, and its worst frame.
struct BusiestSecond {
    double totalMs = 0.0;
    double worstFrameMs = 0.0;
    size_t frames = 0;
};

BusiestSecond FindBusiestSecond(const FrameProbe& probe) {
    BusiestSecond busiest;
    size_t first = 0;
    double windowMs = 0.0;
    double windowSeconds = 0.0;
    for (size_t last = 0; last < probe.levelFrames.size(); ++last) {
        windowMs += probe.levelFrames[last];
        windowSeconds += probe.levelFrameSeconds[last];
        while (windowSeconds > 1.0 && first < last) {
            windowMs -= probe.levelFrames[first];
            windowSeconds -= probe.levelFrameSeconds[first];
            ++first;
        }
        if (windowMs > busiest.totalMs) {
            busiest = {windowMs, 0.0, last - first + 1};
            for (size_t i = first; i <= last; ++i) busiest.worstFrameMs = std::max(busiest.worstFrameMs, probe.levelFrames[i]);
        }
    }
    return busiest;
}

// The island level with the most structure pieces in a single stage.
int HeaviestLevel() {
    const std::vector<ff::LevelData>& levels = ff::LevelList::BuiltIn().Levels;
    int heaviest = 1;
    size_t most = 0;
    for (size_t i = 0; i < levels.size(); ++i) {
        ff::LevelIssues issues(ff::LevelList::FileName(levels[i].LevelName));
        std::optional<ff::LevelDef> level =
            ff::LevelFileReader::ReadFile(ff::LevelList::Folder() + "/" + ff::LevelList::FileName(levels[i].LevelName), issues);
        if (!level) continue;
        for (const ff::StageDef& stage : level->stages) {
            if (stage.structures.size() > most) {
                most = stage.structures.size();
                heaviest = static_cast<int>(i) + 1;
            }
        }
    }
    return heaviest;
}

// Boots the game on a fresh save, plays the level through with the probe recording, and, when
// asked, restarts it by the end panel; false when the scripted player never got there.
bool PlayWithRendering(int levelNumber, int shotBudget, bool restart, FrameProbe& probe) {
    ff::Log::SetPrintLevel(ff::LogLevel::Error);
    const auto save = std::filesystem::temp_directory_path() / ("fortfall-bench-level-" + std::to_string(getpid()));
    std::filesystem::create_directories(save);
    ff::PreferenceStore::SetDataDirectory(save);
    ff::Engine::Init({.headless = true, .seed = 7});
    ff::Engine::AddSystem(&probe);  // first, so its input mark comes before the interface's
    ff::RenderSystem::Install({.headless = true});
    ff::GameBoot::Start();
    ff::ScriptedPlayer player;
    player.ReachMenu();
    if (ff::PlayerProgress* progress = ff::PlayerProgress::Instance()) progress->SetNumberPassedLevels(levelNumber - 1);
    bool reached = player.ReachLevel();
    probe.recording = true;
    if (reached) player.PlayLevel(shotBudget, kLevelTimeLimit);
    probe.recording = false;
    if (reached && restart) reached = player.LeaveEndPanel(ff::EndPanelExit::Restart) && player.ReachLevel();
    ff::Engine::Shutdown();
    ff::Graphics::Shutdown();
    ff::TextureCache::Clear();
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    return reached;
}

void LevelTenPlayedWithRendering(benchmark::State& state) {
    FrameProbe probe;
    bool reached = false;
    for (auto _ : state) reached = PlayWithRendering(kLevel, kShotBudget, true, probe);
    if (!reached || probe.loads.size() < 2) {
        state.SkipWithError("the scripted player never reached the level, or never again");
        return;
    }
    const double median = Percentile(probe.levelFrames, 0.5);
    const double p99 = Percentile(probe.levelFrames, 0.99);
    state.counters["frames"] = static_cast<double>(probe.levelFrames.size());
    state.counters["median_ms"] = median;
    state.counters["p99_ms"] = p99;
    const FrameProbe::Load& first = probe.loads[0];
    state.counters["first_load_ms"] = first.cpuMs;
    state.counters["first_load_and_next_ms"] = first.withNextCpuMs;
    state.counters["first_load_and_next_wall_ms"] = first.withNextWallMs;
    state.counters["reload_ms"] = probe.loads[1].cpuMs;
    state.SetLabel("CPU ms: median frame " + Fixed(median) + " (budget " + Fixed(kMedianBudgetMs) + "), p99 frame " +
                   Fixed(p99) + " (budget " + Fixed(kP99BudgetMs) + "), first load frame " + Fixed(first.cpuMs) +
                   ", reload frame " + Fixed(probe.loads[1].cpuMs) + " (budget " + Fixed(kLoadBudgetMs) +
                   "); first load with its next frame " + Fixed(first.withNextCpuMs) + " CPU, " +
                   Fixed(first.withNextWallMs) + " wall");
}
BENCHMARK(LevelTenPlayedWithRendering)->Iterations(1)->Unit(benchmark::kMillisecond);

void HeaviestLevelsMostDestructiveSecond(benchmark::State& state) {
    const int level = HeaviestLevel();
    FrameProbe probe;
    bool reached = false;
    for (auto _ : state) reached = PlayWithRendering(level, kHeavyShotBudget, false, probe);
    if (!reached || probe.levelFrames.empty()) {
        state.SkipWithError("the scripted player never reached the level");
        return;
    }
    const BusiestSecond busiest = FindBusiestSecond(probe);
    const double mean = busiest.totalMs / static_cast<double>(std::max<size_t>(1, busiest.frames));
    state.counters["level"] = level;
    state.counters["busiest_second_mean_ms"] = mean;
    state.counters["busiest_second_worst_ms"] = busiest.worstFrameMs;
    state.SetLabel("level " + std::to_string(level) + ", CPU ms in its most destructive second: mean frame " +
                   Fixed(mean) + ", worst frame " + Fixed(busiest.worstFrameMs) + " (budget " + Fixed(kP99BudgetMs) +
                   "), " + Fixed(busiest.totalMs) + " in all over " + std::to_string(busiest.frames) + " frames");
}
BENCHMARK(HeaviestLevelsMostDestructiveSecond)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
