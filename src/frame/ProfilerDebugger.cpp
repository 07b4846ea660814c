/*
 * Supplies the first number of the readout that the inherited Update builds; the smoothing there
 * goes on whichever rate is shown.
 */
#include "src/frame/ProfilerDebugger.h"

#include "engine/time/Time.h"
#include "src/frame/DiagnosticsFrameRate.h"

namespace ff {

int ProfilerDebugger::ShownRate() const {
    return Time::timeScale() == 1.0f ? ProfilerRecorder::ShownRate() : DiagnosticsFrameRate::RefreshRate();
}

}  // namespace ff
