#pragma once
// Where the game hears from: put one on the camera. The most recently enabled listener is used.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace ff {

class AudioListener : public Component {
public:
    // The listener in use, or null when none is enabled.
    static AudioListener* Current();

    AudioListener() = default;
    AudioListener(const AudioListener& other) = default;
    ~AudioListener() override;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ff
