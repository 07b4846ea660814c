/*
 * Runs actions later by starting small coroutines on the owner, each of which waits in its own way
 * and then calls the action. The next-frame helper chooses its routine by the time scale, and the
 * paused one calls the helper again, so the choice is made anew each time. The scene-change wait
 * compares against one name shared by its requests.
 */
#include "src/frame/DelayedActions.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

namespace ff {

namespace {
// Shared by every pending after-scene-change request: the latest call's scene name.
std::string recordedSceneName;

Routine AfterSeconds(float seconds, DelayedActions::Action action, bool realtime) {
    if (realtime) {
        co_await WaitForRealSeconds(seconds);
    } else {
        co_await WaitForSeconds(seconds);
    }
    if (action) action();
}

// Calls the action without a test, so InvokeNextFrame must be given one.
Routine AtEndOfFrame(DelayedActions::Action action) {
    co_await EndOfFrame();
    action();
}

Routine RenewAtEndOfFrame(Component* owner, DelayedActions::Action action) {
    co_await EndOfFrame();
    DelayedActions::InvokeNextFrame(owner, std::move(action));
}

Routine AfterFrames(int frames, DelayedActions::Action action) {
    for (int i = 0; i < std::max(1, frames); ++i) co_await EndOfFrame();
    if (action) action();
}

// Looks about once a second of game time, so the action can come up to a second after the change,
// and later still while time is stopped.
Routine AfterSceneChange(DelayedActions::Action action) {
    while (SceneManager::GetActiveScene().name == recordedSceneName) co_await WaitForSeconds(1.0f);
    if (action) action();
}
}  // namespace

RoutineHandle DelayedActions::InvokeAfter(Component* owner, float seconds, Action action, bool realtime) {
    return owner->StartCoroutine(AfterSeconds(seconds, std::move(action), realtime));
}

void DelayedActions::InvokeNextFrame(Component* owner, Action action) {
    if (Time::timeScale() > 0.0f) {
        owner->StartCoroutine(AtEndOfFrame(std::move(action)));
    } else {
        owner->StartCoroutine(RenewAtEndOfFrame(owner, std::move(action)));
    }
}

RoutineHandle DelayedActions::InvokeAfterFrames(Component* owner, int frames, Action action) {
    return owner->StartCoroutine(AfterFrames(frames, std::move(action)));
}

void DelayedActions::InvokeAfterSceneChange(Component* owner, Action action) {
    // Recorded before the routine starts, so its first comparison finds the current scene and
    // waits.
    recordedSceneName = SceneManager::GetActiveScene().name;
    owner->StartCoroutine(AfterSceneChange(std::move(action)));
}

}  // namespace ff
