#pragma once
// Internal state of one tween or sequence; see Tween.h for the public interface.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Ease.h"
#include "engine/time/Tween.h"

namespace ff {

struct TweenCore {
    Ref<GameObject> owner;
    bool hasOwner = false;
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool realtime = false;
    std::function<void()> capture;      // takes the start value
    std::function<void(float)> apply;   // sets the value for eased progress 0..1
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
    float elapsed = 0.0f;
    bool captured = false;
    bool finished = false;  // completed or killed
    bool nested = false;    // driven by a sequence

    struct Child {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
        bool fired = false;
    };
    std::vector<Child> children;

    bool IsEndless() const { return loops < 0; }
    float TotalTime() const {
        return IsEndless() ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
    }
    bool OwnerGone() const { return hasOwner && !owner; }
    // Shows the tween as it is `time` seconds after it started (delay included).
    void Goto(float time);

private:
    void ApplyProgress(float progress);
};

}  // namespace ff
