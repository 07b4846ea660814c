/*
 * Holds the shared list of tweens and moves them forward by frame time. A tween leaves the list
 * when it reaches its total time, loses its owner or is removed. Update and KillOwnedBy walk a
 * copy of the list, so callbacks may add or remove tweens; one added during Update first advances
 * on the next call.
 */
#include "engine/time/TweenManager.h"

#include <algorithm>
#include <vector>

#include "engine/time/Time.h"
#include "engine/time/TweenCore.h"

namespace ff {

namespace {
std::vector<std::shared_ptr<TweenCore>> tweens;
}

void TweenManager::Add(const std::shared_ptr<TweenCore>& core) { tweens.push_back(core); }

void TweenManager::Remove(const std::shared_ptr<TweenCore>& core) { std::erase(tweens, core); }

void TweenManager::Update() {
    auto snapshot = tweens;
    for (auto& core : snapshot) {
        if (core->finished) continue;
        if (core->OwnerGone()) {
            core->finished = true;
            Remove(core);
            continue;
        }
        core->elapsed += core->realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // The clamp makes the last step land on the end: with a total of 1.0 and elapsed 1.03, it
        // shows 1.0.
        core->Goto(std::min(core->elapsed, core->TotalTime()));
        if (core->onUpdate) core->onUpdate();
        // Tests finished again because onUpdate may have ended the tween.
        if (!core->IsEndless() && core->elapsed >= core->TotalTime() && !core->finished) {
            core->finished = true;
            Remove(core);
            if (core->onComplete && !core->OwnerGone()) core->onComplete();
        }
    }
}

int TweenManager::KillOwnedBy(GameObject* owner, bool complete) {
    int killed = 0;
    auto snapshot = tweens;
    for (auto& core : snapshot) {
        if (core->finished || !core->hasOwner || core->owner.Get() != owner) continue;
        Tween(core).Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenManager::Clear() { tweens.clear(); }

size_t TweenManager::ActiveCount() { return tweens.size(); }

}  // namespace ff
