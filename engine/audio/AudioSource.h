#pragma once
// A sound source on a GameObject. Copies made by Instantiate take the settings (clip, volume,
// pitch, loop) and start stopped, so a template object can stamp out fresh sources. A source
// stops when it is disabled or its object is deactivated, and falls silent when destroyed.
#include "engine/audio/Voice.h"
#include "engine/core/Component.h"

namespace ff {

class AudioSource : public Component {
public:
    void SetClip(AudioClipPtr value) { voice.SetClip(std::move(value)); }
    const AudioClipPtr& clip() const { return voice.clip(); }
    void SetVolume(float value) { voice.SetVolume(value); }  // 0..1
    float volume() const { return voice.volume(); }
    void SetPitch(float value) { voice.SetPitch(value); }  // playback speed, -3..3
    float pitch() const { return voice.pitch(); }
    void SetLoop(bool value) { voice.SetLoop(value); }
    bool loop() const { return voice.loop(); }
    // Play position in seconds of the clip.
    void SetTime(float seconds) { voice.SetTime(seconds); }
    float time() const { return voice.time(); }

    // A source that is disabled or on an inactive object logs and does not play.
    void Play();
    void Stop() { voice.Stop(); }
    void Pause() { voice.Pause(); }
    void UnPause() { voice.UnPause(); }
    bool isPlaying() const { return voice.isPlaying(); }
    // Seconds of real time the clip takes at the current pitch: a slower clip lasts longer.
    float playSeconds() const { return voice.PlaySeconds(); }
    VoiceState state() const { return voice.state(); }

    void Awake() override;
    void OnDisable() override { voice.Stop(); }

private:
    Voice voice;
};

}  // namespace ff
