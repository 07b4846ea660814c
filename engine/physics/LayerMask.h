#pragma once
// Layer masks by name: bit n of a mask selects layer n of the project's layer table.
#include <initializer_list>
#include <string>
#include <string_view>

namespace ff {

class LayerMask {
public:
    static constexpr int kEverything = -1;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // "" for an unused number.
    static std::string LayerToName(int layer);
    // The mask of the named layers; an unknown name is logged and adds nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    static bool Contains(int mask, int layer) { return layer >= 0 && layer < 32 && ((mask >> layer) & 1); }
};

}  // namespace ff
