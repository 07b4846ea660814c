/*
 * Builds tweens and works out their values for a given time. The factories create a shared core,
 * register it with TweenManager and give it two closures, one that reads the start value and one
 * that writes the animated value. Goto turns a time into a loop and a progress, and ApplyProgress
 * either eases and writes that progress or passes it on to the children of a sequence. A child is
 * taken out of the manager, so that only its sequence moves it. Tween and Sequence are thin
 * handles, and copies of them act on the same core.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/time/TweenCore.h"
#include "engine/time/TweenManager.h"

namespace ff {

// The time counts from the start of the delay. With no delay, a duration of 2 and 3 loops, time 5
// gives loop 2 and progress 0.5.
void TweenCore::Goto(float time) {
    if (time < delay) return;
    // The start value is read once, on the first call past the delay, so a tween queued behind
    // another starts from where that one left its target.
    if (!captured) {
        captured = true;
        if (capture) capture();
    }
    float t = time - delay;
    // Goes straight to the end value, as the division below needs a duration above zero.
    if (duration <= 0.0f) {
        ApplyProgress(1.0f);
        return;
    }
    int loopIndex = static_cast<int>(std::floor(t / duration));
    float local = t - static_cast<float>(loopIndex) * duration;
    // Past the last loop the tween holds the end of that loop. With a duration of 2 and 3 loops,
    // time 6 would give loop 3 at progress 0, a jump back to the start; this makes it loop 2 at
    // progress 1.
    if (!IsEndless() && loopIndex >= loops) {
        loopIndex = loops - 1;
        local = duration;
    }
    float progress = local / duration;
    // Odd loops run backwards, so a Yoyo tween with 2 loops ends on its start value.
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) progress = 1.0f - progress;
    ApplyProgress(progress);
}

// A core with children spreads the plain progress over them as seconds; its own ease is used only
// when it has none.
void TweenCore::ApplyProgress(float progress) {
    if (children.empty()) {
        if (apply) apply(EvaluateEase(ease, progress));
        return;
    }
    float at = progress * duration;
    for (auto& child : children) {
        if (at < child.start) continue;
        if (child.callback) {
            // The flag stops the callback from running again on each later update past its start.
            if (!child.fired) {
                child.fired = true;
                child.callback();
            }
            continue;
        }
        if (child.tween->OwnerGone()) continue;
        // The cap leaves a child that has finished at its end value while the rest of the sequence
        // plays on.
        child.tween->Goto(std::min(at - child.start, child.tween->TotalTime()));
    }
}

namespace {
// Registration happens here, before the caller has set the closures, ease or delay.
std::shared_ptr<TweenCore> NewCore(GameObject* owner, float seconds) {
    auto core = std::make_shared<TweenCore>();
    core->owner = owner;
    core->hasOwner = owner != nullptr;
    core->duration = std::max(0.0f, seconds);
    TweenManager::Add(core);
    return core;
}

// Both closures share the start value through a pointer, since it is not known until capture runs.
// The end value is fixed at creation.
template <class V>
Tween Animate(GameObject* owner, std::function<V()> getter, std::function<void(V)> setter, V end, float seconds,
              V (*lerp)(V, V, float)) {
    auto core = NewCore(owner, seconds);
    auto start = std::make_shared<V>();
    core->capture = [start, getter] { *start = getter(); };
    core->apply = [start, setter, end, lerp](float e) { setter(lerp(*start, end, e)); };
    return Tween(core);
}

// Does not clamp t, so an ease that overshoots carries through: from 2 to 6 at 1.25 gives 7.
float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }
Vec2 LerpVec(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color LerpColor(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

// Decaying oscillation used by the punch tweens: 0 at both ends.
float PunchWave(float progress, int vibrato, float elasticity) {
    // The exponent runs from 1 at full elasticity to 3 at none. Halfway through, the swing is thus
    // down to 0.5 or to 0.125.
    float decay = std::pow(1.0f - progress, 1.0f + 2.0f * (1.0f - Mathf::Clamp01(elasticity)));
    // Vibrato counts half waves: 10 gives five swings to each side, with the first peak at
    // progress 0.05.
    return std::sin(progress * static_cast<float>(std::max(1, vibrato)) * kPi) * decay;
}

GameObject* OwnerOf(Transform* t) { return t ? t->gameObject() : nullptr; }
}  // namespace

// Like the other setters, this changes the core shared by all copies of the handle and does
// nothing on an empty one.
Tween& Tween::SetEase(Ease ease) {
    if (core) core->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (core) core->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (core) {
        // Any negative count means endless, and 0 is raised to one play.
        core->loops = loops < 0 ? -1 : std::max(1, loops);
        core->loopType = type;
    }
    return *this;
}
Tween& Tween::SetUpdate(bool realtime) {
    if (core) core->realtime = realtime;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (core) core->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (core) core->onUpdate = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (!core || core->finished) return;
    // Set before the callbacks below, so a Kill from inside one of them returns at once.
    core->finished = true;
    TweenManager::Remove(core);
    if (complete && !core->OwnerGone()) {
        // An endless tween has no end to jump to; it keeps its current value, but its completion
        // still runs.
        if (!core->IsEndless()) core->Goto(core->TotalTime());
        if (core->onComplete) core->onComplete();
    }
}

bool Tween::IsActive() const { return core && !core->finished && !core->OwnerGone(); }

float Tween::Duration() const { return core ? core->duration : 0.0f; }

Sequence Sequence::Create(GameObject* owner) {
    Sequence sequence;
    sequence.core = NewCore(owner, 0.0f);
    sequence.core->ease = Ease::Linear;
    return sequence;
}

// The sequence grows to the latest end of its children. Append a 1 second tween and Join one of 3
// seconds: both start at 0, the duration becomes 3, and the next Append starts there.
Sequence& Sequence::Insert(float atSeconds, Tween tween) {
    if (!tween.core) return *this;
    // Without this the manager would go on advancing the tween by itself as well.
    TweenManager::Remove(tween.core);
    tween.core->nested = true;
    float end = atSeconds + tween.core->TotalTime();
    core->children.push_back({atSeconds, tween.core, {}, false});
    // A child without a finite end does not lengthen the sequence, so a later Append takes no
    // account of it.
    if (std::isfinite(end)) core->duration = std::max(core->duration, end);
    lastStart = atSeconds;
    return *this;
}

Sequence& Sequence::Append(Tween tween) { return Insert(core->duration, std::move(tween)); }

Sequence& Sequence::Join(Tween tween) { return Insert(lastStart, std::move(tween)); }

// Leaves lastStart alone, so a Join after the interval still starts with the last inserted tween.
Sequence& Sequence::AppendInterval(float seconds) {
    core->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    core->children.push_back({core->duration, nullptr, std::move(callback), false});
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType type) {
    // The temporary handle points to the same core, so the setting lands on this sequence.
    AsTween().SetLoops(loops, type);
    return *this;
}
Sequence& Sequence::SetUpdate(bool realtime) {
    AsTween().SetUpdate(realtime);
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> callback) {
    AsTween().OnComplete(std::move(callback));
    return *this;
}

namespace Tweens {

Tween To(GameObject* owner, std::function<float()> getter, std::function<void(float)> setter, float end,
         float seconds) {
    return Animate<float>(owner, std::move(getter), std::move(setter), end, seconds, LerpFloat);
}
Tween To(GameObject* owner, std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 end,
         float seconds) {
    return Animate<Vec2>(owner, std::move(getter), std::move(setter), end, seconds, LerpVec);
}
Tween To(GameObject* owner, std::function<Color()> getter, std::function<void(Color)> setter, Color end,
         float seconds) {
    return Animate<Color>(owner, std::move(getter), std::move(setter), end, seconds, LerpColor);
}

Tween Move(Transform* target, Vec2 end, float seconds) {
    return To(OwnerOf(target), [target] { return target->position(); }, [target](Vec2 p) { target->SetPosition(p); },
              end, seconds);
}
Tween MoveX(Transform* target, float end, float seconds) {
    // Y is read afresh at each step, which lets a MoveX and a MoveY run on one target together.
    return To(OwnerOf(target), [target] { return target->position().x; },
              [target](float x) { target->SetPosition({x, target->position().y}); }, end, seconds);
}
Tween MoveY(Transform* target, float end, float seconds) {
    return To(OwnerOf(target), [target] { return target->position().y; },
              [target](float y) { target->SetPosition({target->position().x, y}); }, end, seconds);
}
Tween LocalMove(Transform* target, Vec2 end, float seconds) {
    return To(OwnerOf(target), [target] { return target->localPosition(); },
              [target](Vec2 p) { target->SetLocalPosition(p); }, end, seconds);
}
Tween Scale(Transform* target, Vec2 end, float seconds) {
    return To(OwnerOf(target), [target] { return target->localScale(); },
              [target](Vec2 s) { target->SetLocalScale(s); }, end, seconds);
}
Tween Scale(Transform* target, float end, float seconds) { return Scale(target, Vec2{end, end}, seconds); }
Tween Rotate(Transform* target, float endDegrees, float seconds) {
    // Interpolates the plain number and does not look for the shorter way: from 350 to 10 it turns
    // back through 340 degrees.
    return To(OwnerOf(target), [target] { return target->rotation(); },
              [target](float r) { target->SetRotation(r); }, endDegrees, seconds);
}
Tween LocalRotate(Transform* target, float endDegrees, float seconds) {
    return To(OwnerOf(target), [target] { return target->localRotation(); },
              [target](float r) { target->SetLocalRotation(r); }, endDegrees, seconds);
}

namespace {
// Each step adds its offset to the captured origin, not to the current value, so offsets never
// pile up and a final offset of 0 restores the origin. Linear ease hands offsetAt the plain
// progress.
template <class V>
Tween Offset(Transform* target, float seconds, std::function<V()> read, std::function<void(V)> write,
             std::function<V(float)> offsetAt, V (*add)(V, V)) {
    auto core = NewCore(OwnerOf(target), seconds);
    core->ease = Ease::Linear;
    auto origin = std::make_shared<V>();
    core->capture = [origin, read] { *origin = read(); };
    core->apply = [origin, write, offsetAt, add](float p) { write(add(*origin, offsetAt(p))); };
    return Tween(core);
}
Vec2 AddVec(Vec2 a, Vec2 b) { return a + b; }
float AddFloat(float a, float b) { return a + b; }
}  // namespace

Tween PunchPosition(Transform* target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Offset<Vec2>(
        target, seconds, [target] { return target->localPosition(); },
        [target](Vec2 p) { target->SetLocalPosition(p); },
        [=](float p) { return punch * PunchWave(p, vibrato, elasticity); }, AddVec);
}
Tween PunchScale(Transform* target, Vec2 punch, float seconds, int vibrato, float elasticity) {
    return Offset<Vec2>(
        target, seconds, [target] { return target->localScale(); }, [target](Vec2 s) { target->SetLocalScale(s); },
        [=](float p) { return punch * PunchWave(p, vibrato, elasticity); }, AddVec);
}
Tween PunchRotation(Transform* target, float punch, float seconds, int vibrato, float elasticity) {
    return Offset<float>(
        target, seconds, [target] { return target->localRotation(); },
        [target](float r) { target->SetLocalRotation(r); },
        [=](float p) { return punch * PunchWave(p, vibrato, elasticity); }, AddFloat);
}
Tween ShakePosition(Transform* target, float seconds, Vec2 strength, int vibrato) {
    (void)vibrato;
    return Offset<Vec2>(
        target, seconds, [target] { return target->localPosition(); },
        [target](Vec2 p) { target->SetLocalPosition(p); },
        [=](float p) {
            // Each step draws a new offset within a shrinking range. Halfway, a strength of 4
            // allows -2 to 2; at the end the range is 0.
            float fade = 1.0f - p;
            return Vec2{Random::Range(-strength.x, strength.x) * fade, Random::Range(-strength.y, strength.y) * fade};
        },
        AddVec);
}
Tween ShakeRotation(Transform* target, float seconds, float strength, int vibrato) {
    (void)vibrato;
    return Offset<float>(
        target, seconds, [target] { return target->localRotation(); },
        [target](float r) { target->SetLocalRotation(r); },
        [=](float p) { return Random::Range(-strength, strength) * (1.0f - p); }, AddFloat);
}

Tween Jump(Transform* target, Vec2 end, float jumpPower, int numJumps, float seconds) {
    auto core = NewCore(OwnerOf(target), seconds);
    core->ease = Ease::Linear;
    auto start = std::make_shared<Vec2>();
    int hops = std::max(1, numJumps);
    core->capture = [start, target] { *start = target->position(); };
    core->apply = [=](float p) {
        float hop = p * static_cast<float>(hops);
        // The fraction is the position within the current hop. With 2 hops, progress 0.75 gives
        // 0.5, the top of the second, where 4 * f * (1 - f) is 1 and the lift equals jumpPower.
        float f = p >= 1.0f ? 0.0f : hop - std::floor(hop);
        Vec2 base = Vec2::Lerp(*start, end, p);
        target->SetPosition({base.x, base.y + jumpPower * 4.0f * f * (1.0f - f)});
    };
    return Tween(core);
}

Tween DelayedCall(GameObject* owner, float seconds, std::function<void()> callback) {
    auto core = NewCore(owner, seconds);
    core->ease = Ease::Linear;
    // The callback sits in the completion slot, so a later OnComplete replaces it, a plain Kill
    // drops it and Kill(true) runs it early.
    core->onComplete = std::move(callback);
    return Tween(core);
}

int Kill(GameObject* owner, bool complete) { return TweenManager::KillOwnedBy(owner, complete); }

}  // namespace Tweens

}  // namespace ff
