#pragma once
// The OpenAL Soft output behind AudioDevice: one OpenAL source per voice that sounds, one buffer
// per clip that was played. Only AudioDevice talks to it.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"

namespace ff {

class AudioClip;
class Voice;

class OpenAlOutput {
public:
    // Null when no device or context could be made.
    static OpenAlOutput* TryOpen();
    ~OpenAlOutput();
    OpenAlOutput(const OpenAlOutput&) = delete;
    OpenAlOutput& operator=(const OpenAlOutput&) = delete;

    uint32_t CreateSource();
    void DeleteSource(uint32_t source);
    void ApplySettings(uint32_t source, const Voice& voice);
    // Silent: the voice keeps its source but plays nothing for now.
    void ApplyTransport(uint32_t source, const Voice& voice, bool silent);
    void ForgetClip(const AudioClip* clip);
    void SetListenerPosition(Vec2 position);

private:
    OpenAlOutput(void* device, void* context);
    uint32_t BufferFor(const AudioClip& clip);

    void* device;   // ALCdevice*
    void* context;  // ALCcontext*
    std::unordered_map<const AudioClip*, uint32_t> buffers;
};

}  // namespace ff
