// Boot to the first interactive frame: the game started headless through GameBoot on the save of
// a player who has answered the consent question and seen the intro (a first run does both), frames
// run until the first screen offers a usable battle button. Each boot runs in a fresh child process, so every
// one pays for what a real start pays for once (the sound bank, the templates, the first scene); the median
// of several is printed with its goal. The figure is the process's CPU time, which a loaded machine does not
// inflate; the wall-clock time is printed beside it.
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "src/frame/GameBoot.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/ScriptedPlayer.h"

namespace {

constexpr int kBoots = 5;
constexpr int kFrameLimit = 2000;
constexpr double kGoalMs = 300.0;

struct BootTimes {
    double cpuMs = -1.0;
    double wallMs = -1.0;
    int frames = 0;
};

double ProcessCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The main menu's battle button (a placeholder screen's play button stands for it).
bool Interactive() {
    return ff::ScriptedPlayer::UsableButton("BattleBtn") != nullptr ||
           ff::ScriptedPlayer::UsableButton("PlayBtn") != nullptr;
}

void Quit() {
    ff::Application::quitting.Raise();
    ff::Engine::Shutdown();
}

// The first run on the save: consent answered, the intro passed into level 1 (a first run opens
// the intro, a later one the main menu), quit.
BootTimes AnswerConsent(const std::filesystem::path& save) {
    ff::Log::SetPrintLevel(ff::LogLevel::Error);
    ff::PreferenceStore::SetDataDirectory(save);
    ff::Engine::Init({.headless = true, .seed = 7});
    BootTimes times;
    ff::ScriptedPlayer player;
    bool passed = ff::GameBoot::Start() && player.ReachMenu();
    if (passed && ff::ScriptedPlayer::SettledScene() == ff::ScenesLoader::Intro_Scene_Index)
        passed = player.ReachLevel();
    if (passed) times.cpuMs = times.wallMs = 0.0;
    Quit();
    return times;
}

// One boot in this process; the times stay negative when no screen became interactive.
BootTimes BootOnce(const std::filesystem::path& save) {
    ff::Log::SetPrintLevel(ff::LogLevel::Error);
    ff::PreferenceStore::SetDataDirectory(save);
    BootTimes times;
    const double cpuStart = ProcessCpuMs();
    const auto wallStart = std::chrono::steady_clock::now();
    ff::Engine::Init({.headless = true, .seed = 7});
    if (ff::GameBoot::Start()) {
        while (times.frames < kFrameLimit && !Interactive()) {
            ff::Engine::RunFrame();
            ++times.frames;
        }
        if (Interactive()) {
            times.cpuMs = ProcessCpuMs() - cpuStart;
            times.wallMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
                    .count();
        }
    }
    Quit();
    return times;
}

template <class Run>
BootTimes InChild(Run&& run) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        BootTimes times = run();
        ssize_t written = write(channel[1], &times, sizeof times);
        _exit(written == sizeof times ? 0 : 1);
    }
    close(channel[1]);
    BootTimes times;
    if (child < 0 || read(channel[0], &times, sizeof times) != sizeof times) times = {};
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return times;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main() {
    const auto save =
        std::filesystem::temp_directory_path() / ("fortfall-bench-boot-" + std::to_string(getpid()));
    std::filesystem::create_directories(save);
    struct RemoveSave {
        std::filesystem::path path;
        ~RemoveSave() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
    } removeSave{save};
    if (InChild([&] { return AnswerConsent(save); }).cpuMs < 0) {
        std::printf("the first run never reached a menu\n");
        return 1;
    }
    std::vector<double> cpu, wall;
    int frames = 0;
    for (int i = 0; i < kBoots; ++i) {
        BootTimes times = InChild([&] { return BootOnce(save); });
        if (times.cpuMs < 0) {
            std::printf("boot %d: the first screen never became interactive\n", i + 1);
            return 1;
        }
        std::printf("boot %d: %.0f ms CPU, %.0f ms wall, %d frames\n", i + 1, times.cpuMs, times.wallMs,
                    times.frames);
        cpu.push_back(times.cpuMs);
        wall.push_back(times.wallMs);
        frames = times.frames;
    }
    const double median = Median(cpu);
    std::printf(
        "boot to the first interactive frame: %.0f ms CPU (goal <= %.0f ms) %s; %.0f ms wall; %d frames\n",
        median, kGoalMs, median <= kGoalMs ? "met" : "MISSED", Median(wall), frames);
    return 0;
}
