#pragma once
// The project's sorting layers, back to front, from assets/render/sorting_layers.json.
#include <string>
#include <vector>

namespace ff {

class SortingLayers {
public:
    static constexpr const char* kTablePath = "assets/render/sorting_layers.json";

    // Position of the layer back to front; an unknown name is logged once and sorts as "Default".
    static int IndexOf(const std::string& name);
    static const std::vector<std::string>& Names();
    static bool Load(const std::string& path = kTablePath);
};

}  // namespace ff
