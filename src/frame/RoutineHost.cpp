/*
 * Runs timed waits as coroutines and keeps one host object alive across scenes to carry them. The
 * button and action routines both hand their wait to one helper, which picks the real or the
 * scaled clock. The host registers itself in Awake, stops its coroutines at each scene load and
 * gives up the registration when destroyed.
 */
#include "src/frame/RoutineHost.h"

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"

namespace ff {

RoutineHost* RoutineHost::CreateIfMissing() {
    if (Instance()) return Instance();
    GameObject* object = GameObject::Create("RoutineHost");
    return object->AddComponent<RoutineHost>();
}

void RoutineHost::Awake() {
    // A second host removes its whole object and returns before it can register or subscribe.
    if (Instance() && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    sceneLoaded = SceneManager::sceneLoaded.Subscribe([this](const SceneInfo&) { StopAllCoroutines(); });
}

void RoutineHost::OnDestroy() {
    // A destroyed duplicate must leave the real host registered.
    if (instance.Get() == this) instance.Reset();
}

Routine RoutineHost::WaitForRealSeconds(float delay) {
    double end = Time::realtimeSinceStartup() + delay;
    while (Time::realtimeSinceStartup() < end) co_await NextFrame();
}

namespace {
Routine Wait(float time, bool independentUpdate) {
    if (independentUpdate) {
        co_await RoutineHost::WaitForRealSeconds(time);
    } else {
        co_await WaitForSeconds(time);
    }
}
}  // namespace

Routine RoutineHost::ReactivatButton(Button* button, float time, bool independentUpdate) {
    Ref<Button> handle = button;
    if (handle) handle->interactable = false;
    co_await Wait(time, independentUpdate);
    // The button may be destroyed during the wait, so the handle is tested again.
    if (handle) handle->interactable = true;
}

Routine RoutineHost::Invoke(std::function<void()> action, float time, bool independentUpdate) {
    co_await Wait(time, independentUpdate);
    action();
}

}  // namespace ff
