#pragma once
// A diagnostics overlay: the smoothed frame rate beside the screen's refresh rate, and the draw
// calls of the last drawn frame, as "FPS: 60 (60)" over "Draw Calls: 12".
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ff {

class ProfilerRecorder : public Component {
public:
    Ref<Text> value;        // where the readout is shown
    std::string statsText;  // the readout last shown
    float smoothedSeconds = 0.0f;

    void Update() override;

protected:
    // The first number of the readout: the rate, rounded up.
    virtual int ShownRate() const;
};

}  // namespace ff
