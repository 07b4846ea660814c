#pragma once
// The profiler overlay of the debug builds: as ProfilerRecorder, but while the game is paused or
// slowed (time scale not 1) it shows the refresh rate in place of the measured rate.
#include "src/frame/ProfilerRecorder.h"

namespace ff {

class ProfilerDebugger : public ProfilerRecorder {
protected:
    int ShownRate() const override;
};

}  // namespace ff
