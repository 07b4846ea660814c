#pragma once
// Advances all tweens once a frame (after routines and delayed calls, before LateUpdate).
#include <cstddef>
#include <memory>

namespace ff {

struct TweenCore;
class GameObject;

class TweenManager {
public:
    static void Add(const std::shared_ptr<TweenCore>& core);
    static void Remove(const std::shared_ptr<TweenCore>& core);
    static void Update();
    static int KillOwnedBy(GameObject* owner, bool complete);
    static void Clear();
    static size_t ActiveCount();
};

}  // namespace ff
