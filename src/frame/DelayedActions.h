#pragma once
// Run-later helpers. The owner is the component the routine runs on; the action never runs once
// the owner is gone.
#include <functional>

#include "engine/core/GameObject.h"

namespace ff {

class DelayedActions {
public:
    using Action = std::function<void()>;

    // Waits the seconds (real time when realtime, else game time), then runs the action if any.
    static RoutineHandle InvokeAfter(Component* owner, float seconds, Action action, bool realtime);
    // Runs the action at the end of the frame; while paused the request is renewed every frame
    // and the action runs at the end of the first frame after time runs again.
    static void InvokeNextFrame(Component* owner, Action action);
    // Waits that many ends of frame (0 or less counts as 1), then runs the action if any.
    static RoutineHandle InvokeAfterFrames(Component* owner, int frames, Action action);
    // Runs the action once the active scene's name differs from the one at the latest call. The
    // owner must survive the scene change (the routine host, for instance).
    static void InvokeAfterSceneChange(Component* owner, Action action);
};

}  // namespace ff
