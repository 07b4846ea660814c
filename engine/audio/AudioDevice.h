#pragma once
// The audio device: every live voice, advanced together, and an optional sound output.
// With no output (headless, CI, or no sound card) voices run exactly the same, silently, so game
// logic and tests see the same states either way.
#include "engine/core/Math.h"

namespace ff {

class AudioClip;
class Voice;

struct AudioDeviceDef {
    // Try to open a real output (OpenAL); when false or when opening fails, voices stay silent.
    bool output = true;
};

class AudioDevice {
public:
    // Returns true when a sound output opened; false leaves the silent device in place.
    static bool Open(const AudioDeviceDef& def = {});
    static void Close();
    static bool HasOutput();

    // Advances every playing voice by `seconds` of real time.
    static void Advance(float seconds);
    static int VoiceCount();
    // Where the listener stands (the camera); sources are not positioned, so this only places it.
    static void SetListenerPosition(Vec2 position);

    // Voice and clip bookkeeping, used by Voice and AudioClip only.
    static void Register(Voice* voice);
    static void Unregister(Voice* voice);
    static void SyncSettings(Voice& voice);
    static void SyncTransport(Voice& voice);
    static void ForgetClip(const AudioClip* clip);
};

}  // namespace ff
