// Plays the game headless with the scripted player from its boot on a fresh save, level after
// level as a new player would (consent, intro, the play buttons, the end panel's exits): prints a
// line per level (won or not, shots, stages, rating, the wallet after it) and, with --verbose,
// every shot. Levels 1 to 50 are the first island's (the default run), 51 to 100 the second's, which
// the player reaches through the world map. With --screenshots each level is pictured at its start
// and its end, a boss stage when it is ready (level_<N>_boss.png), and with --first-hit also 2 s
// after its first shot. At the end it prints the wallet
// and the star total beside what the reward table predicts for the results the levels ended with.
//   scripted_aimer [FIRST [LAST]] [--budget SHOTS] [--verbose] [--screenshots FOLDER [--first-hit]]
// Exits with 1 when a level was not won or the accounts differ.
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "src/frame/GameBoot.h"
#include "src/frame/ScenesLoader.h"
#include "src/enemies/EnemyController.h"
#include "src/level/LevelProgression.h"
#include "src/level/RewardLedger.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/level/ScriptedPlayer.h"
#include "src/progress/GameSession.h"
#include "src/progress/CatalogueLoader.h"
#include "src/progress/PlayerProgress.h"

namespace {

constexpr int kIslandLevels = 50;
constexpr double kLevelTimeLimit = 900.0;  // s of virtual real time

struct Options {
    int first = 1;
    int last = kIslandLevels;
    int budget = 7;
    bool verbose = false;
    bool firstHit = false;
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
        } else if (arg == "--first-hit") {
            options.firstHit = true;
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
    return options.first >= 1 && options.last >= options.first && (!options.firstHit || !options.screenshots.empty());
}

// Pictures the next frame the game runs. No frame is run for it, so a run with pictures plays
// exactly as one without.
void RequestPicture(const Options& options, const std::string& name) {
    if (options.screenshots.empty()) return;
    ff::RenderSystem::RequestScreenshot((std::filesystem::path(options.screenshots) / name).string());
}

// With pictures on, a boss stage is pictured once it is ready for its first shot.
ff::ScriptedPlayerDef PlayerFor(const Options& options) {
    ff::ScriptedPlayerDef def;
    if (options.screenshots.empty()) return def;
    def.aim.stageReady = [&options](int) {
        const ff::LevelProgression* progression = ff::LevelProgression::Instance();
        if (progression && progression->IsBossStage())
            RequestPicture(options, "level_" + std::to_string(ff::GameSession::CurrentLevel) + "_boss.png");
    };
    return def;
}

// Fires at the nearest enemy and pictures the stage 2 s later, when the pieces are still flying;
// the shots it took (0 or 1).
int FirstShot(int level, const Options& options) {
    ff::ScriptedAimer aimer;
    const ff::PlayerController* gunner = ff::PlayerDynamicHolder::Gunner();
    const ff::EnemyController* target =
        gunner ? ff::ScriptedAimer::NearestEnemy(gunner->transform()->position()) : nullptr;
    if (!target || !aimer.FireAt(target->transform()->position())) return 0;
    ff::ScriptedPlayer::RunUntil([] { return false; }, 2.0);
    RequestPicture(options, "level_" + std::to_string(level) + "_first_hit.png");
    return 1;
}

// A level played on its own is played by someone who has passed the levels before it.
void PassLevelsBefore(int level) {
    ff::PlayerProgress* progress = ff::PlayerProgress::Instance();
    if (progress && progress->NumberPassedLevels() < level - 1) progress->SetNumberPassedLevels(level - 1);
}

int Stars() {
    const ff::PlayerProgress* progress = ff::PlayerProgress::Instance();
    return progress ? progress->StarsAmount() : 0;
}

bool PlayLevel(int level, const Options& options, ff::ScriptedPlayer& player, ff::RewardLedger& ledger) {
    PassLevelsBefore(level);
    if (!player.ReachLevel()) {
        std::printf("level %d: the gunner never got ready\n", level);
        return false;
    }
    if (ff::GameSession::CurrentLevel != level) {
        std::printf("level %d: the game opened level %d instead\n", level, ff::GameSession::CurrentLevel);
        return false;
    }
    ledger.BeginLevel(level, ff::Wallet::OfPlayer(), ff::RewardLedger::StoredBestRate(level));
    RequestPicture(options, "level_" + std::to_string(level) + "_start.png");
    const int stages = ff::LevelProgression::Instance() ? ff::LevelProgression::Instance()->StageCount() : 0;
    const int firstShots = options.firstHit ? FirstShot(level, options) : 0;
    ff::LevelRun run = player.PlayLevel(options.budget - firstShots, kLevelTimeLimit);
    run.shots += firstShots;
    ff::ScriptedPlayer::RunUntil([] { return false; }, 3.0);  // the payout
    RequestPicture(options, "level_" + std::to_string(level) + "_end.png");
    ledger.EndLevel({level, run.won, run.lost, run.rate, run.stagesPassed, stages}, ff::Wallet::OfPlayer());
    const ff::LedgerEntry& paid = ledger.Entries().back();
    std::printf("level %d: %s, %d shots, %d of %d stages, rate %.2f, %.0f s, wallet %s, paid %s (table %s)\n",
                level,
                run.won    ? "won"
                : run.lost ? "lost"
                           : "not finished",
                run.shots, run.stagesPassed, stages, run.rate, run.seconds, ff::Wallet::OfPlayer().Describe().c_str(),
                paid.paid.Describe().c_str(), paid.predicted.Describe().c_str());
    // On to the next level as a player would: by the end panel when it shows, else by the map,
    // which opens with the next level unlocked.
    PassLevelsBefore(level + 1);
    if (!player.LeaveEndPanel(run.won ? ff::EndPanelExit::NextLevel : ff::EndPanelExit::Map)) {
        ff::ScenesLoader::LoadScene(ff::ScenesLoader::Level_Map_Index, false);
    }
    return run.won;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fputs(
            "usage: scripted_aimer [FIRST [LAST]] [--budget SHOTS] [--verbose] [--screenshots FOLDER "
            "[--first-hit]]\n",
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
    ff::Engine::Init({.headless = true, .seed = 7});
    if (!ff::GameBoot::Start()) return 1;
    ff::ScriptedPlayer player(PlayerFor(options));
    // The save has been read once the first menu (or the intro) is up.
    if (!player.ReachMenu()) std::fputs("scripted_aimer: the first menu never came up\n", stderr);
    // The intro of a fresh save always opens level 1; a later first level is reached from the map.
    if (options.first > 1 && ff::ScriptedPlayer::SettledScene() == ff::ScenesLoader::Intro_Scene_Index &&
        player.ReachLevel()) {
        ff::ScenesLoader::LoadScene(ff::ScenesLoader::Level_Map_Index, false);
    }
    ff::RewardLedger ledger(ff::CatalogueLoader::LoadRewards(ff::RewardLedger::TableFileOfPlayer()),
                            ff::Wallet::OfPlayer(), Stars());
    bool allWon = true;
    for (int level = options.first; level <= options.last; ++level)
        allWon = PlayLevel(level, options, player, ledger) && allWon;
    // The star total is counted again from the stored results when the next screen loads.
    if (!player.ReachMenu()) std::fputs("scripted_aimer: no menu after the last level\n", stderr);
    const ff::Wallet wallet = ff::Wallet::OfPlayer();
    const bool agrees = wallet == ledger.PredictedWallet() && Stars() == ledger.PredictedStars();
    std::printf("run: wallet %s, %d stars; %s predicts %s, %d stars (%s from outside the levels): %s\n",
                wallet.Describe().c_str(), Stars(), ff::RewardLedger::TableFileOfPlayer(),
                ledger.PredictedWallet().Describe().c_str(), ledger.PredictedStars(),
                ledger.Outside().Describe().c_str(), agrees ? "agree" : "DIFFER");
    ff::Application::quitting.Raise();
    ff::Engine::Shutdown();
    ff::RenderSystem::Uninstall();
    std::error_code ignored;
    std::filesystem::remove_all(save, ignored);
    return allWon && agrees ? 0 : 1;
}
