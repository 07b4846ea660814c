#pragma once
// Tweens: values animated over time, each owned by a GameObject and killed with it.
//
//   Tweens::Move(transform, {3, 0}, 0.5f).SetEase(Ease::OutBack).OnComplete([] { ... });
//   Tweens::To(owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.3f).SetUpdate(true);
//
// A tween captures its start value when its delay has passed. Real-time tweens (SetUpdate(true))
// run on while the time scale is 0.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Ease.h"

namespace ff {

class GameObject;
class Transform;

enum class LoopType { Restart, Yoyo };

struct TweenCore;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core_) : core(std::move(core_)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: the number of plays, -1 for endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool realtime);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);

    // Stops the tween where it is; with complete, jumps to the end and runs its completion.
    void Kill(bool complete = false);
    bool IsActive() const;
    float Duration() const;  // one play, without delay
    bool IsValid() const { return static_cast<bool>(core); }

private:
    friend class Sequence;
    friend class TweenManager;
    std::shared_ptr<TweenCore> core;
};

// Tweens played one after another (Append) or together (Join, Insert), as one tween.
class Sequence {
public:
    static Sequence Create(GameObject* owner);
    Sequence& Append(Tween tween);
    Sequence& Join(Tween tween);
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Tween AsTween() const { return Tween(core); }
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool realtime);
    Sequence& OnComplete(std::function<void()> callback);
    void Kill(bool complete = false) { AsTween().Kill(complete); }

private:
    std::shared_ptr<TweenCore> core;
    float lastStart = 0.0f;
};

namespace Tweens {
Tween To(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float seconds);
Tween To(GameObject* owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
         float seconds);
Tween To(GameObject* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float seconds);

Tween Move(Transform* target, Vec2 end, float seconds);
Tween MoveX(Transform* target, float end, float seconds);
Tween MoveY(Transform* target, float end, float seconds);
Tween LocalMove(Transform* target, Vec2 end, float seconds);
Tween Scale(Transform* target, Vec2 end, float seconds);
Tween Scale(Transform* target, float end, float seconds);
Tween Rotate(Transform* target, float endDegrees, float seconds);
Tween LocalRotate(Transform* target, float endDegrees, float seconds);
// Springs away by punch and back to where it was, vibrato oscillations, elasticity 0..1.
Tween PunchPosition(Transform* target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchScale(Transform* target, Vec2 punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform* target, float punch, float seconds, int vibrato = 10, float elasticity = 1.0f);
// Random offsets up to strength, fading out, back to the start at the end.
Tween ShakePosition(Transform* target, float seconds, Vec2 strength, int vibrato = 10);
Tween ShakeRotation(Transform* target, float seconds, float strength, int vibrato = 10);
// Arcs to end with numJumps hops of height jumpPower.
Tween Jump(Transform* target, Vec2 end, float jumpPower, int numJumps, float seconds);
// A timer: runs the callback after seconds (owned, so it dies with its object).
Tween DelayedCall(GameObject* owner, float seconds, std::function<void()> callback);

// Kills every tween owned by the object; returns how many.
int Kill(GameObject* owner, bool complete = false);
}  // namespace Tweens

}  // namespace ff
