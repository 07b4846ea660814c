#pragma once
// One playing sound: clip, volume, pitch, loop flag and play position. The voice keeps its own
// state and advances by the time the audio device is given, so what plays is known exactly even
// with no sound card (headless runs, tests); when an output is open it mirrors every change.
#include <cstdint>

#include "engine/audio/AudioClip.h"

namespace ff {

enum class VoiceState { Stopped, Playing, Paused };

class Voice {
public:
    Voice();
    // A copy takes the settings (clip, volume, pitch, loop) but starts stopped at position 0.
    Voice(const Voice& other);
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    // Setting a clip stops the voice and rewinds it.
    void SetClip(AudioClipPtr newClip);
    const AudioClipPtr& clip() const { return currentClip; }
    void SetVolume(float value);  // clamped to 0..1
    float volume() const { return gain; }
    // Playback speed factor, clamped to -3..3; a negative pitch plays forwards at its magnitude.
    void SetPitch(float value);
    float pitch() const { return speed; }
    void SetLoop(bool value);
    bool loop() const { return looping; }
    // Play position in seconds of the clip, clamped to the clip (wrapped when looping).
    void SetTime(float seconds);
    float time() const { return position; }

    // Stopped: starts at the current position (0 unless set). Playing or paused: restarts at 0.
    void Play();
    // Stops and rewinds to 0.
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playState == VoiceState::Playing; }
    VoiceState state() const { return playState; }

    // Seconds of real time the whole clip takes at the current pitch (0 without a clip).
    float PlaySeconds() const { return ClipLength() / Rate(); }
    // Moves the play position on by `seconds` of real time; ends a non-looping voice at the clip's end.
    void Advance(float seconds);

private:
    friend class AudioDevice;

    float Rate() const;
    float ClipLength() const;

    AudioClipPtr currentClip;
    float gain = 1.0f;
    float speed = 1.0f;
    bool looping = false;
    float position = 0.0f;
    VoiceState playState = VoiceState::Stopped;
    uint32_t outputSource = 0;  // the output's source name, 0 while none is bound
    bool awaitingClip = false;  // sounding, but its clip is still being rendered by the worker
};

}  // namespace ff
