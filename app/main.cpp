// Fortfall: command line, window or headless, the frame loop.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "app/CommandLine.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/WindowEvents.h"
#include "engine/render/RenderSystem.h"
#include "src/frame/GameBoot.h"
#include "src/frame/SoundBank.h"

namespace {

// The working folder stays where the user started the game, so the paths they give stay relative to
// it; data files are found through AssetPaths instead.
void ReportAssets() {
    // An empty root is only logged, and main carries on either way.
    const std::filesystem::path& root = ff::AssetPaths::Root();
    if (root.empty()) {
        ff::Log::Error("The game's assets folder was not found");
    } else {
        ff::Log::Info("Data files from ", root.string());
    }
}

// Ticks of the steady clock, which differ from one start to the next but do not tell the date.
uint64_t ClockSeed() {
    return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Returns the process's exit code: 2 when the boot fails, 1 when a wanted screenshot was not
// saved, otherwise 0.
int RunGame(const ff::CommandLine& options) {
    ff::EngineOptions engineOptions;
    engineOptions.headless = options.headless;
    // A given seed wins even when it is 0, because the optional is tested and not its value.
    // Without one, headless runs all start from seed 0.
    engineOptions.seed = options.seed.value_or(options.headless ? 0 : ClockSeed());
    ff::Engine::Init(engineOptions);
    ff::GraphicsDef graphics;
    graphics.headless = options.headless;
    if (!ff::RenderSystem::Install(graphics)) ff::Log::Warning("No display: running without pictures");
    if (!ff::GameBoot::Start(options.sceneName)) return 2;

    auto start = std::chrono::steady_clock::now();
    auto secondsSinceStart = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // A negative count never ends the loop; --frames 3 runs frames 0, 1 and 2, and --frames 0 runs
    // none.
    for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        ff::WindowEvents::Pump();
        if (ff::Application::IsQuitRequested()) break;
        // The request goes out before the last counted frame runs: with --frames 3, at frame 2.
        if (!options.screenshotPath.empty() && frame == options.frames - 1) {
            ff::RenderSystem::RequestScreenshot(options.screenshotPath);
        }
        double frameStart = secondsSinceStart();
        ff::Engine::RunFrame(options.headless ? -1.0 : frameStart);
        if (!options.headless && ff::Application::targetFrameRate > 0) {
            // Sleeps for what the frame left of its share: at 60 frames a second, 10 ms of work
            // leaves about 6.7 ms. A frame that overran gives a negative wait and no sleep, and
            // the next one does not make up for it.
            double wait = 1.0 / ff::Application::targetFrameRate - (secondsSinceStart() - frameStart);
            if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        }
    }
    // Raised before Shutdown, so that subscribers still find the engine running. The screenshot's
    // result is likewise read before the render system is uninstalled.
    ff::Application::quitting.Raise();
    bool screenshotFailed = !options.screenshotPath.empty() && !ff::RenderSystem::LastScreenshotSaved();
    if (screenshotFailed) ff::Log::Error("Screenshot ", options.screenshotPath, " was not written");
    ff::Engine::Shutdown();
    ff::RenderSystem::Uninstall();
    return screenshotFailed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    ff::CommandLine options = ff::CommandLine::Parse(argc, argv);
    if (!options.error.empty()) {
        std::fprintf(stderr, "fortfall: %s\n%s", options.error.c_str(), ff::CommandLine::Usage());
        return 2;
    }
    // Tested after the error, so --help next to an unknown option still reports that option and
    // exits with 2.
    if (options.help) {
        std::fputs(ff::CommandLine::Usage(), stdout);
        return 0;
    }
    ReportAssets();
    // Writes the sound and exits before RunGame, so the options for scene, frames and seed have no
    // effect beside --wav.
    if (!options.wavSound.empty()) return ff::WriteSoundWav(options.wavSound, options.wavPath) ? 0 : 1;
    return RunGame(options);
}
