/*
 * Keeps the playback state of one sound and passes changes on to AudioDevice. Setters update the
 * voice first and then sync: clip, position and play state go through SyncTransport, volume, pitch
 * and loop through SyncSettings. Advance moves the position without a sync, except when the clip
 * ends and it calls Stop.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace ff {

namespace {
// Below this speed a voice is treated as standing still; keeps divisions by the rate finite.
constexpr float kMinRate = 1e-4f;
}  // namespace

Voice::Voice() {
    AudioDevice::Register(this);
}

// Position and play state keep their defaults, and the copy registers under its own address.
Voice::Voice(const Voice& other)
    : currentClip(other.currentClip), gain(other.gain), speed(other.speed), looping(other.looping) {
    AudioDevice::Register(this);
}

Voice::~Voice() {
    AudioDevice::Unregister(this);
}

void Voice::SetClip(AudioClipPtr newClip) {
    playState = VoiceState::Stopped;
    position = 0.0f;
    currentClip = std::move(newClip);
    AudioDevice::SyncTransport(*this);
}

void Voice::SetVolume(float value) {
    // The finite check comes first because std::clamp would let NaN through.
    gain = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
    AudioDevice::SyncSettings(*this);
}

void Voice::SetPitch(float value) {
    speed = std::isfinite(value) ? std::clamp(value, -3.0f, 3.0f) : 1.0f;
    AudioDevice::SyncSettings(*this);
}

void Voice::SetLoop(bool value) {
    looping = value;
    AudioDevice::SyncSettings(*this);
}

void Voice::SetTime(float seconds) {
    float length = ClipLength();
    if (!std::isfinite(seconds) || seconds < 0.0f || length <= 0.0f) {
        position = 0.0f;
    } else if (looping) {
        // In a 2 s clip, 5 s becomes 1 s.
        position = std::fmod(seconds, length);
    } else {
        position = std::min(seconds, length);
    }
    AudioDevice::SyncTransport(*this);
}

void Voice::Play() {
    if (!currentClip) return;
    // Only a stopped voice keeps a position chosen with SetTime.
    if (playState != VoiceState::Stopped) position = 0.0f;
    playState = VoiceState::Playing;
    AudioDevice::SyncTransport(*this);
}

void Voice::Stop() {
    playState = VoiceState::Stopped;
    position = 0.0f;
    AudioDevice::SyncTransport(*this);
}

void Voice::Pause() {
    if (playState != VoiceState::Playing) return;
    playState = VoiceState::Paused;
    AudioDevice::SyncTransport(*this);
}

void Voice::UnPause() {
    if (playState != VoiceState::Paused) return;
    playState = VoiceState::Playing;
    AudioDevice::SyncTransport(*this);
}

void Voice::Advance(float seconds) {
    // Written as a negated comparison so that NaN is rejected too.
    if (playState != VoiceState::Playing || !(seconds > 0.0f)) return;
    float length = ClipLength();
    position += seconds * std::fabs(speed);
    if (position < length) return;
    if (looping && length > 0.0f) {
        // Keeps the overshoot, so loops stay in time: 2.1 s in a 2 s clip continues at 0.1 s.
        position = std::fmod(position, length);
        return;
    }
    Stop();
}

float Voice::Rate() const {
    // At pitch 0 a 3 s clip reports about 30000 s instead of dividing by zero.
    return std::max(std::fabs(speed), kMinRate);
}

float Voice::ClipLength() const {
    return currentClip ? currentClip->length() : 0.0f;
}

}  // namespace ff
