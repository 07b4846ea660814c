#pragma once
// The project's physics layers: up to 32 named layers and which pairs of them collide.
// Loaded from assets/physics/layers.json; the physics world copies the collision matrix at start.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ff {

struct LayerTable {
    static constexpr int kLayerCount = 32;

    std::array<std::string, kLayerCount> names;  // "" for an unused number
    // collides[a] bit b set: layers a and b make contacts. Always symmetric.
    std::array<uint32_t, kLayerCount> collides;

    LayerTable();  // only "Default" at 0, every pair collides

    int NameToLayer(std::string_view name) const;  // -1 when no layer has that name
    bool Collides(int a, int b) const;
    void SetCollides(int a, int b, bool collide);

    // Parses the JSON text of a layer file. Bad input leaves *this unchanged, logs and returns false.
    bool Parse(std::string_view json, std::string_view sourceName);
    bool LoadFile(const std::string& path);

    // The project table, loaded on first use from assets/physics/layers.json (relative to the
    // working directory, else to the source tree). A missing or bad file logs and gives the default.
    static const LayerTable& Project();
};

}  // namespace ff
