#pragma once
// The initialisation scene's component: fixes the number rules, signs in to game services when
// consented, caps the frame rate, keeps the screen awake, brings up the sound service, waits for
// the first remote-configuration fetch to end, brings up the player's progress, and preloads the
// main menu (or the intro on the very first run) behind a loading bar that grows by 10 a frame.
// The preloaded scene is activated once the bar is full, the load is ready and the curtain is
// ready, so no earlier than the 11th frame. Every wait has an end.
#include <memory>

#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "src/frame/Singleton.h"

namespace ff {

// The loading bar: a value kept within 0..maxValue, shown by a filled image.
struct LoadingBar {
    float value = 0.0f;
    float maxValue = 100.0f;  // must reach 100: activation waits for the value 100
    Ref<Image> fill;

    void SetValue(float newValue);
};

class InitScene : public Singleton<InitScene> {
public:
    static constexpr float kFullBar = 100.0f;
    static constexpr float kBarStepPerFrame = 10.0f;
    static constexpr int kDefaultFpsLimit = 120;
    // Stored frame-rate caps outside this range are replaced by the default (and stored again).
    static constexpr int kMinFpsLimit = 15;
    static constexpr int kMaxFpsLimit = 480;

    // The initialisation scene: the sound service, the player's progress, the services, the
    // curtain, the loading bar and this component.
    static void BuildScene();

    LoadingBar loadingSlider;
    float readinessTimeoutSeconds = 10.0f;  // s of real time for the sound service and the progress
    float curtainTimeoutSeconds = 1.0f;     // s of real time the full bar waits for the curtain's text

    // The stored "FPS_Limit", or the default (then stored) when absent or out of range.
    static int ReadFrameRateLimit();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Routine InitGame();
    static int ChooseFirstScene();
    void Preload(int sceneIndex);
    bool CurtainReady();

    std::shared_ptr<AsyncOperation> preload;
    double barFullAt = -1.0;
    bool curtainWaitOver = false;
};

}  // namespace ff
