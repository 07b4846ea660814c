#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipWorker.h"
#include "engine/audio/OpenAlOutput.h"
#include "engine/audio/Voice.h"
#include "engine/core/Log.h"

namespace ff {

namespace {
// Never destroyed: voices and clips held by other statics may unregister during exit.
std::vector<Voice*>& Voices() {
    static auto* voices = new std::vector<Voice*>();
    return *voices;
}
OpenAlOutput* output = nullptr;

}  // namespace

bool AudioDevice::Open(const AudioDeviceDef& def) {
    Close();
    if (def.output) output = OpenAlOutput::TryOpen();
    if (!output) {
        Log::Info("Audio: no sound output opened; sounds play silently");
        return false;
    }
    Log::Info("Audio: sound output opened (OpenAL)");
    for (Voice* voice : Voices()) SyncTransport(*voice);
    return true;
}

void AudioDevice::Close() {
    if (!output) return;
    for (Voice* voice : Voices()) {
        if (voice->outputSource != 0) output->DeleteSource(voice->outputSource);
        voice->outputSource = 0;
    }
    delete output;
    output = nullptr;
}

bool AudioDevice::HasOutput() {
    return output != nullptr;
}

void AudioDevice::Advance(float seconds) {
    AudioClipWorker::CollectFinished();
    for (Voice* voice : Voices()) {
        voice->Advance(seconds);
        // A clip the worker has finished joins in where its voice has got to by now.
        if (voice->awaitingClip && !voice->clip()->AwaitsWorker()) SyncTransport(*voice);
    }
}

int AudioDevice::VoiceCount() {
    return static_cast<int>(Voices().size());
}

void AudioDevice::SetListenerPosition(Vec2 position) {
    if (output) output->SetListenerPosition(position);
}

void AudioDevice::Register(Voice* voice) {
    Voices().push_back(voice);
}

void AudioDevice::Unregister(Voice* voice) {
    auto& voices = Voices();
    voices.erase(std::remove(voices.begin(), voices.end(), voice), voices.end());
    if (output && voice->outputSource != 0) output->DeleteSource(voice->outputSource);
    voice->outputSource = 0;
}

void AudioDevice::SyncSettings(Voice& voice) {
    if (output && voice.outputSource != 0) output->ApplySettings(voice.outputSource, voice);
}

void AudioDevice::SyncTransport(Voice& voice) {
    if (!output) return;
    // Rendering a clip the worker is on would stall the frame: the voice stays silent meanwhile.
    voice.awaitingClip = voice.state() != VoiceState::Stopped && voice.clip() && voice.clip()->AwaitsWorker();
    // A voice takes an output source the first time it sounds and keeps it while it lives.
    if (voice.outputSource == 0 && voice.state() != VoiceState::Stopped)
        voice.outputSource = output->CreateSource();
    if (voice.outputSource != 0) output->ApplyTransport(voice.outputSource, voice, voice.awaitingClip);
}

void AudioDevice::ForgetClip(const AudioClip* clip) {
    if (output) output->ForgetClip(clip);
}

}  // namespace ff
