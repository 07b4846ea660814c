/*
 * Turns presses on the level menu's buttons into level changes. Start binds the buttons that are
 * set and keeps their subscriptions in clicks. The presses that restart, load a level or go to the
 * map run as coroutines, which first await CloseLevelMenu, so the panels are hidden and game time
 * runs again before LevelLoader is called. The picker works on typedLevel: StepTypedLevel moves it
 * within the built-in list, and StartTypedLevel passes it to LoadLevelRoutine.
 */
#include "src/level/MenuController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/time/Time.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/LevelList.h"
#include "src/level/LevelLoader.h"

namespace ff {

int MenuController::LevelCount() {
    return static_cast<int>(LevelList::BuiltIn().Levels.size());
}

int MenuController::StepLevel(int level, int step, int count) {
    // An empty list still gives 1, since clamping to 1..0 would be undefined.
    if (count < 1) return 1;
    // The sum is taken in 64 bits so that a large step can't overflow int before the clamp. With
    // 10 levels, 3 and a step of -5 give -2, which becomes 1; 9 and a step of 5 give 14, which
    // becomes 10.
    const long long stepped = static_cast<long long>(level) + step;
    return static_cast<int>(std::clamp<long long>(stepped, 1, count));
}

void MenuController::Start() {
    Ref<MenuController> self(this);
    auto bind = [&](const Ref<Button>& button, std::function<void(MenuController&)> action) {
        if (!button) return;
        // The handler captures the Ref and tests it at each press, so a press that comes after the
        // component is gone does nothing.
        clicks.push_back(button->onClick.Subscribe([self, action] {
            if (self) action(*self);
        }));
    };
    bind(menuBtn, [](MenuController& m) { m.ShowMenu(); });
    bind(levelsBtn, [](MenuController& m) { m.ToggleLevels(); });
    bind(restartBtn, [](MenuController& m) { m.StartCoroutine(m.RestartRoutine()); });
    bind(weaponsBtn, [](MenuController&) {});
    bind(backToMapBtn, [](MenuController& m) { m.StartCoroutine(m.BackToMapRoutine()); });
    bind(backBtn, [](MenuController& m) { m.StartCoroutine(m.CloseLevelMenu()); });
    bind(startLevelButton, [](MenuController& m) { m.StartTypedLevel(); });
    bind(levelDownBtn, [](MenuController& m) { m.StepTypedLevel(-m.stepLevels); });
    bind(levelUpBtn, [](MenuController& m) { m.StepTypedLevel(m.stepLevels); });
    for (size_t i = 0; i < levels.size(); ++i) {
        // Captured by value, so each button keeps its own number: levels[0] loads level 1.
        const int level = static_cast<int>(i) + 1;
        bind(levels[i], [level](MenuController& m) { m.StartCoroutine(m.LoadLevelRoutine(level)); });
    }
    ShowTypedLevel();
}

void MenuController::ShowMenu() {
    if (menu) menu->SetActive(true);
    Time::SetTimeScale(0.0f);
}

void MenuController::ToggleLevels() {
    if (levelsMenu) levelsMenu->SetActive(!levelsMenu->activeSelf());
}

void MenuController::StepTypedLevel(int step) {
    typedLevel = StepLevel(typedLevel, step, LevelCount());
    ShowTypedLevel();
}

void MenuController::ShowTypedLevel() {
    if (inputLevel) inputLevel->text = std::to_string(typedLevel);
}

void MenuController::StartTypedLevel() {
    // The picker falls back to 1 even when the list is empty; there 1 > 0 holds and nothing is
    // loaded.
    if (typedLevel < 1 || typedLevel > LevelCount()) return;
    StartCoroutine(LoadLevelRoutine(typedLevel));
}

Routine MenuController::CloseLevelMenu() {
    if (menu) menu->SetActive(false);
    if (levelsMenu) levelsMenu->SetActive(false);
    // ShowMenu stopped game time; without this line the next level would start frozen.
    Time::SetTimeScale(1.0f);
    co_await EndOfFrame();
}

Routine MenuController::RestartRoutine() {
    Routine close = CloseLevelMenu();
    co_await std::move(close);
    ScenesLoader::SetCurrentScene(ScenesLoader::Level_Scene_Index);
    if (LevelLoader* loader = LevelLoader::Instance()) loader->RestartLevel();
}

Routine MenuController::BackToMapRoutine() {
    Routine close = CloseLevelMenu();
    co_await std::move(close);
    if (LevelLoader* loader = LevelLoader::Instance()) loader->BackToLevelMap();
}

Routine MenuController::LoadLevelRoutine(int level) {
    Routine close = CloseLevelMenu();
    co_await std::move(close);
    ScenesLoader::SetCurrentScene(ScenesLoader::Level_Scene_Index);
    if (LevelLoader* loader = LevelLoader::Instance()) loader->LoadLevel(level);
}

}  // namespace ff
