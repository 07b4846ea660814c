#pragma once
// The fade curtain every scene carries. Covering the screen stops game time; lifting it restarts
// game time and ends a scene change. Each new scene's curtain becomes Instance when created.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/time/Task.h"
#include "src/menus/ToggleCanvasGroup.h"

namespace ff {

class FadeManager : public Component {
public:
    static FadeManager* Instance() { return instance.Get(); }

    Ref<ToggleCanvasGroup> curtainGroup;  // on a child, so hiding it keeps the manager running
    bool isInited = false;

    static inline Event<> OnFadeIn;
    static inline Event<> OnFadeOut;

    // Covers the screen over seconds of real time, stops game time, and runs the callback
    // seconds + 0.05 s later.
    static void FadeIn(std::function<void()> callback, float seconds);
    // Lifts the curtain over seconds of real time; game time runs again at once.
    static void FadeOut(float seconds);
    // FadeOut after 5 frames counted on the owner.
    static void FadeOutDelayed(Component* owner, float seconds);
    // Stops time, waits for the task, then lifts the curtain in 0.075 s. A task that ends with
    // false (failed) leaves the curtain and the stopped time as they are.
    static void FadeOutOutAfterTask(Task<bool> task);
    static void SetTimeScale(int scale);

    // The curtain's caption ("LoadingText") in the font family given (kept when none), then its
    // text "LOADING" of the current language (default "Loading...").
    void TranslateLoadingText(const std::optional<std::string>& font);

    // Builds a curtain (full-screen canvas with its group) on a new object of the running scene.
    static FadeManager* CreateForScene();

    void Awake() override;
    // Waits for the current language's font, then translates the caption and sets isInited.
    void Start() override;
    void OnDestroy() override;

private:
    static inline Ref<FadeManager> instance;
    void ShowCurtain(bool visible);
};

}  // namespace ff
