#pragma once
// The caged shopkeeper: he waits on the level map while the shop is still locked and calls for
// help from a speech bubble. His animation clips pick his next move and his lines through the
// methods below (bound by name for the clips' events); the level flow frees him.
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/frame/Singleton.h"

namespace ff {

enum class ShopKeeperState { idle = 0, wave = 1, kick = 2, push = 3, openCage = 4 };

class ShopKeeper : public Singleton<ShopKeeper> {
public:
    static constexpr const char* kAnimator = "assets/anim/shopkeeper/controller.json";
    static constexpr float kSpeechSeconds = 2.0f;
    static constexpr float kOpenDelay = 0.4f;
    static constexpr float kMetalHitDelay = 0.5f;
    static constexpr float kZoomBackDelay = 4.0f;
    static constexpr float kZoomSeconds = 1.0f;
    static constexpr Vec2 kZoomPosition{188.4f, -4.3f};
    static constexpr float kZoomSize = 7.0f;
    static constexpr Vec2 kZoomBackPosition{168.0f, 0.0f};
    static constexpr float kZoomBackSize = 18.0f;

    Ref<GameObject> speechBox;
    Ref<Text> text;  // may be absent: then he says nothing

    ShopKeeper();

    ShopKeeperState State() const { return state; }
    bool IsFreed() const { return freed; }

    void Update() override;

    void Free();
    void ChangeState();
    void OpenCage() { state = ShopKeeperState::idle; }
    void OpenSound();
    void SayHelp() { Say("00000089", "Heeeelp!!"); }
    void SaySaveMe() { Say("00000090", "Save Me"); }

private:
    void Say(const char* id, const char* fallback);
    void CloseSpeech();
    void OpenStep();
    void ZoomBack();
    void MetalHit();

    ShopKeeperState state = ShopKeeperState::idle;
    bool freed = false;
};

}  // namespace ff
