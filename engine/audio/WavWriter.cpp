/*
 * Joins clips into one sample buffer and writes it as a RIFF/WAVE file, header first. The
 * single-clip overload wraps its argument and calls the list version, which does all the work and
 * reports failures.
 */
#include "engine/audio/WavWriter.h"

#include <cstdint>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace ff {

namespace {
// Writes the low byte first whatever the host's byte order, as WAV requires: 44100 (0xAC44)
// becomes 44 AC 00 00.
void PutU32(std::ofstream& out, uint32_t v) {
    const char bytes[4] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff),
                           static_cast<char>((v >> 16) & 0xff), static_cast<char>((v >> 24) & 0xff)};
    out.write(bytes, 4);
}
void PutU16(std::ofstream& out, uint16_t v) {
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>((v >> 8) & 0xff)};
    out.write(bytes, 2);
}
}  // namespace

bool WriteWav(const AudioClip& clip, const std::string& path) {
    // The empty deleter makes a non-owning pointer, so the caller's clip is not deleted.
    return WriteWav(std::vector<AudioClipPtr>{AudioClipPtr(&clip, [](const AudioClip*) {})}, 0.0f, path);
}

bool WriteWav(const std::vector<AudioClipPtr>& clips, float gapSeconds, const std::string& path) {
    // The first clip must exist because it supplies the sample rate; later null entries add no
    // samples.
    if (clips.empty() || !clips.front()) {
        Log::Error("WAV: nothing to write to ", path);
        return false;
    }
    const int rate = clips.front()->frequency();
    // Half a second at 44100 Hz is 22050 zero samples; a negative gap counts as none.
    const uint32_t gap = static_cast<uint32_t>(std::max(Mathf::RoundToInt(gapSeconds * rate), 0));
    std::vector<int16_t> pcm;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (i > 0) pcm.insert(pcm.end(), gap, 0);
        if (clips[i]) pcm.insert(pcm.end(), clips[i]->samples().begin(), clips[i]->samples().end());
    }
    std::ofstream out(path, std::ios::binary);
    if (!out) {
        Log::Error("WAV: cannot open ", path, " for writing");
        return false;
    }
    const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * sizeof(int16_t));
    out.write("RIFF", 4);
    // Counts everything after this field: 4 bytes for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    PutU32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    PutU32(out, 16);  // format chunk size
    PutU16(out, 1);   // PCM
    PutU16(out, 1);   // mono
    PutU32(out, static_cast<uint32_t>(rate));
    PutU32(out, static_cast<uint32_t>(rate) * 2);  // bytes per second
    PutU16(out, 2);                                // bytes per frame
    PutU16(out, 16);                               // bits per sample
    out.write("data", 4);
    PutU32(out, dataBytes);
    for (int16_t s : pcm) PutU16(out, static_cast<uint16_t>(s));
    // Flushing first brings errors from buffered writes into the stream state tested below.
    out.flush();
    if (!out) {
        Log::Error("WAV: writing ", path, " failed");
        return false;
    }
    return true;
}

}  // namespace ff
