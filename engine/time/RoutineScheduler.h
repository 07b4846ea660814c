#pragma once
// Runs the started routines at their points of the frame (see Engine.h for the order).
#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace ff {

class RoutineScheduler {
public:
    enum class Phase { Update, EndOfFrame, FixedStep };

    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(const RoutineHandle& handle);
    static void StopAllOwnedBy(Component* owner);
    static void Run(Phase phase);
    static void Clear();
    static size_t RunningCount();

private:
    static void Sweep();
};

}  // namespace ff
