#pragma once
// Renders lazy clips on one background thread, in the order asked, so that long ones are ready
// before they are played. Only the clips' own render locks are shared with the main thread. The
// worker hands each finished clip back instead of dropping it: a clip's destruction talks to the
// sound output, which belongs to the main thread.
#include <vector>

#include "engine/audio/AudioClip.h"

namespace ff {

class AudioClipWorker {
public:
    // Queues the clips not yet rendered; an output leaves them silent until they are ready.
    static void Render(const std::vector<AudioClipPtr>& clips);
    // Main thread: lets go of the clips finished since the last call; true when there were any.
    static bool CollectFinished();
    // Blocks until every queued clip is rendered.
    static void WaitIdle();
};

}  // namespace ff
