/*
 * Drives the shopkeeper by one state value that Update hands to the animator each frame. The other
 * methods change that value, play a sound, move the camera or work the speech bubble, and
 * animation events and delayed calls reach them by name. Free starts the release, which then runs
 * on timers.
 */
#include "src/shop/ShopKeeper.h"

#include "engine/core/Random.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"
#include "src/player/CameraController.h"

namespace ff {

// The Invoke calls below use these names too, so a name changed here must change there as well.
ShopKeeper::ShopKeeper() {
    BindMethod("ChangeState", &ShopKeeper::ChangeState);
    BindMethod("OpenCage", &ShopKeeper::OpenCage);
    BindMethod("OpenSound", &ShopKeeper::OpenSound);
    BindMethod("SayHelp", &ShopKeeper::SayHelp);
    BindMethod("SaySaveMe", &ShopKeeper::SaySaveMe);
    BindMethod("CloseSpeech", &ShopKeeper::CloseSpeech);
    BindMethod("OpenStep", &ShopKeeper::OpenStep);
    BindMethod("ZoomBack", &ShopKeeper::ZoomBack);
    BindMethod("MetalHit", &ShopKeeper::MetalHit);
}

void ShopKeeper::Update() {
    if (auto* animator = GetComponent<Animator>()) animator->SetInteger("state", static_cast<int>(state));
}

void ShopKeeper::ChangeState() {
    // Once freed he picks no more moves, so a late clip event cannot replace the opening state.
    // The draw starts at 1, which leaves out idle.
    if (freed) return;
    state = static_cast<ShopKeeperState>(Random::Range(1, 4));
}

void ShopKeeper::OpenSound() {
    SoundManager::PlayIfPresent(AudioEventType::Open_Door);
}

void ShopKeeper::Say(const char* id, const char* fallback) {
    if (!text || !speechBox) return;
    UIEffects::PanelOpenTransition(speechBox.Get(), 1);
    LocalizationText::SetTextNow(id, fallback, text.Get());
    Invoke("CloseSpeech", kSpeechSeconds);
}

void ShopKeeper::CloseSpeech() {
    if (speechBox) UIEffects::PanelCloseTransition(speechBox.Get(), 1);
}

void ShopKeeper::Free() {
    // Seconds after the call: 0 for the zoom and the lock sound, 0.4 for the opening state, 0.4 +
    // 0.5 = 0.9 for the metal hit, 4 for the camera's way back.
    Invoke("OpenStep", kOpenDelay);
    if (CameraController* camera = CameraController::Instance())
        camera->ZoomPosition(kZoomPosition, kZoomSize, kZoomSeconds, 0.0f);
    Invoke("ZoomBack", kZoomBackDelay);
    SoundManager::PlayIfPresent(AudioEventType::Unlock_Locker);
}

void ShopKeeper::OpenStep() {
    state = ShopKeeperState::openCage;
    freed = true;
    Invoke("MetalHit", kMetalHitDelay);
}

void ShopKeeper::MetalHit() {
    SoundManager::PlayIfPresent(AudioEventType::Metal_Hit);
}

void ShopKeeper::ZoomBack() {
    if (CameraController* camera = CameraController::Instance())
        camera->ZoomPosition(kZoomBackPosition, kZoomBackSize, kZoomSeconds, 0.0f);
}

}  // namespace ff
