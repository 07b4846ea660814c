/*
 * Mirrors voices onto OpenAL sources. ApplyTransport restarts a source from the voice's state and
 * time, and calls ApplySettings, which also serves alone for changes that need no restart. Buffers
 * are filled when a clip first plays, then shared by the sources that play it. The calls act on
 * the current context, so TryOpen comes first.
 */
#include "engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

namespace ff {

namespace {
// OpenAL refuses a pitch of 0 or below; a voice standing still is paused by its own state.
constexpr float kMinAlPitch = 0.01f;
}  // namespace

OpenAlOutput* OpenAlOutput::TryOpen() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return new OpenAlOutput(device, context);
}

OpenAlOutput::OpenAlOutput(void* device_, void* context_) : device(device_), context(context_) {}

OpenAlOutput::~OpenAlOutput() {
    // Buffers go while the context is still current; sources must be deleted before, since OpenAL
    // refuses to delete a buffer still attached to one.
    for (auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context));
    alcCloseDevice(static_cast<ALCdevice*>(device));
}

uint32_t OpenAlOutput::CreateSource() {
    ALuint source = 0;
    // Clears any older error, so the check below sees only the result of alGenSources.
    alGetError();
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return 0;
    // Sounds are not placed in the world: every source plays at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    return source;
}

void OpenAlOutput::DeleteSource(uint32_t source) {
    ALuint name = source;
    alSourceStop(name);
    // Detaches the buffer, so that it can be deleted later.
    alSourcei(name, AL_BUFFER, 0);
    alDeleteSources(1, &name);
}

void OpenAlOutput::ApplySettings(uint32_t source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.volume());
    // Only the size of the pitch is passed on: -2 gives 2, and 0 gives 0.01.
    alSourcef(source, AL_PITCH, std::max(std::fabs(voice.pitch()), kMinAlPitch));
    alSourcei(source, AL_LOOPING, voice.loop() ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::ApplyTransport(uint32_t source, const Voice& voice, bool silent) {
    // OpenAL rejects a new buffer on a playing or paused source, so stopping comes first.
    alSourceStop(source);
    if (silent || voice.state() == VoiceState::Stopped || !voice.clip()) {
        alSourcei(source, AL_BUFFER, 0);
        return;
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(*voice.clip())));
    ApplySettings(source, voice);
    alSourcef(source, AL_SEC_OFFSET, voice.time());
    alSourcePlay(source);
    // Playing and then pausing leaves the source paused at the voice's position, not merely
    // stopped.
    if (voice.state() == VoiceState::Paused) alSourcePause(source);
}

uint32_t OpenAlOutput::BufferFor(const AudioClip& clip) {
    auto found = buffers.find(&clip);
    if (found != buffers.end()) return found->second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // Renders a lazy clip here if no one has yet, which may take a while.
    const auto& pcm = clip.samples();
    alBufferData(buffer, AL_FORMAT_MONO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(int16_t)),
                 clip.frequency());
    buffers.emplace(&clip, buffer);
    return buffer;
}

void OpenAlOutput::ForgetClip(const AudioClip* clip) {
    auto found = buffers.find(clip);
    if (found == buffers.end()) return;
    alDeleteBuffers(1, &found->second);
    buffers.erase(found);
}

void OpenAlOutput::SetListenerPosition(Vec2 position) {
    alListener3f(AL_POSITION, position.x, position.y, 0.0f);
}

}  // namespace ff
