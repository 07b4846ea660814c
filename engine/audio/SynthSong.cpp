/*
 * Sums pattern lengths over the playing order: repeats count again, unknown names add nothing.
 */
#include "engine/audio/SynthSong.h"

namespace ff {

int SynthSongDef::TotalSteps() const {
    int total = 0;
    for (const auto& name : order) {
        auto found = patterns.find(name);
        if (found != patterns.end()) total += found->second.length;
    }
    return total;
}

}  // namespace ff
