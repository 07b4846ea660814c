// The interface's layout pass in a battle: level 10 reached headless on a fresh save by the
// scripted player, then its HUD laid out while battle objects come and go between passes (as
// debris, sparks and shots do every frame), and while nothing else changes. The figure is the CPU
// time of one pass over every canvas; the game runs it twice a frame (before the pointer is read
// and before drawing).
#include <benchmark/benchmark.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "src/frame/GameBoot.h"
#include "src/level/ScriptedPlayer.h"
#include "src/progress/PlayerProgress.h"

namespace {

constexpr int kLevel = 10;
constexpr int kPasses = 2000;

double ThreadCpuUs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) * 1e-3;
}

class LevelHud {
public:
    LevelHud() {
        ff::Log::SetPrintLevel(ff::LogLevel::Error);
        std::filesystem::create_directories(save);
        ff::PreferenceStore::SetDataDirectory(save);
        ff::Engine::Init({.headless = true, .seed = 7});
        ff::GameBoot::Start();
        ff::ScriptedPlayer player;
        player.ReachMenu();
        if (ff::PlayerProgress* progress = ff::PlayerProgress::Instance())
            progress->SetNumberPassedLevels(kLevel - 1);
        reached = player.ReachLevel();
    }
    ~LevelHud() {
        ff::Engine::Shutdown();
        std::error_code ignored;
        std::filesystem::remove_all(save, ignored);
    }

    bool reached = false;

private:
    std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("fortfall-bench-interface-" + std::to_string(getpid()));
};

// Microseconds of CPU per layout pass; `churn` adds and destroys a battle object before each.
double PassMicroseconds(bool churn) {
    double spent = 0.0;
    for (int i = 0; i < kPasses; ++i) {
        if (churn) ff::Destroy(ff::GameObject::Create("Debris"));
        const double start = ThreadCpuUs();
        ff::Canvas::ForceUpdateCanvases();
        spent += ThreadCpuUs() - start;
        if (churn && i % 50 == 0) ff::Engine::RunFrame();  // the destroys take effect
    }
    return spent / kPasses;
}

void LevelTenHudLayoutPass(benchmark::State& state) {
    LevelHud hud;
    if (!hud.reached) {
        state.SkipWithError("the scripted player never reached the level");
        return;
    }
    double battle = 0.0, still = 0.0;
    for (auto _ : state) {
        battle = PassMicroseconds(true);
        still = PassMicroseconds(false);
    }
    state.counters["battle_pass_us"] = battle;
    state.counters["still_pass_us"] = still;
    char label[160];
    std::snprintf(label, sizeof label,
                  "CPU us per layout pass: %.2f while battle objects come and go, %.2f while nothing changes",
                  battle, still);
    state.SetLabel(label);
}
BENCHMARK(LevelTenHudLayoutPass)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
