/*
 * Keeps four event subscriptions in one process-wide Hooks object, which Install fills and
 * Uninstall empties; three of them save the store and the fourth runs once.
 */
#include "src/frame/StartUpHooks.h"

#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "src/frame/Localizations.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
struct Hooks {
    Subscription quit;
    Subscription focus;
    Subscription sceneLoaded;
    Subscription firstScene;
};

Hooks& Installed() {
    static Hooks hooks;
    return hooks;
}

void SaveStore() {
    if (Storage::IsInitialized()) Storage::SaveAndFlush();
}
}  // namespace

void StartUpHooks::Install() {
    Hooks& hooks = Installed();
    // An active quit subscription stands for the whole set.
    if (hooks.quit.IsActive()) return;
    Storage::Init();
    hooks.quit = Application::quitting.Subscribe(SaveStore);
    hooks.focus = Application::focusChanged.Subscribe([](bool focused) {
        if (!focused) SaveStore();
    });
    hooks.sceneLoaded = SceneManager::sceneLoaded.Subscribe([](const SceneInfo&) { SaveStore(); });
    hooks.firstScene = SceneManager::sceneLoaded.Subscribe([](const SceneInfo&) {
        // Drops itself first, so later scene loads do not initialise the localisation again.
        Installed().firstScene.Unsubscribe();
        Localizations::Init();
    });
}

void StartUpHooks::Uninstall() {
    // Leaves quit inactive, so a later Install wires everything again.
    Installed() = {};
}

}  // namespace ff
