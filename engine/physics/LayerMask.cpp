/*
 * Answers layer-name questions from the project's layer table and combines named layers into bit
 * masks.
 */
#include "engine/physics/LayerMask.h"

#include "engine/core/Log.h"
#include "engine/physics/LayerTable.h"

namespace ff {

int LayerMask::NameToLayer(std::string_view name) {
    return LayerTable::Project().NameToLayer(name);
}

std::string LayerMask::LayerToName(int layer) {
    // Keeps the index below inside the names array.
    if (layer < 0 || layer >= LayerTable::kLayerCount) return "";
    return LayerTable::Project().names[layer];
}

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    unsigned mask = 0;
    for (std::string_view name : layerNames) {
        int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("LayerMask::GetMask: no layer named \"", name, "\"");
            continue;
        }
        // Layers 0 and 3 give 1 | 8 = 9; the unsigned shift also covers layer 31.
        mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

}  // namespace ff
