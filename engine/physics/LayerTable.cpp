/*
 * Loads layer names and the collision matrix from JSON and answers lookups on them. A file is
 * read, parsed and checked into a temporary table, which replaces the current one only after the
 * last check has passed. The names have to be complete before the noCollision pairs are read,
 * since those refer to layers by name. The project table is built on first use and is read-only
 * afterwards.
 */
#include "engine/physics/LayerTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

LayerTable::LayerTable() {
    names[0] = "Default";
    // All 32 bits set: each layer collides with every layer, itself included.
    collides.fill(0xFFFFFFFFu);
}

int LayerTable::NameToLayer(std::string_view name) const {
    // Unused slots hold "", so an empty name would otherwise match the first of them.
    if (name.empty()) return -1;
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[i] == name) return i;
    }
    return -1;
}

bool LayerTable::Collides(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return false;
    // For b = 3 the row moves right by three places, which leaves layer 3's bit lowest.
    return (collides[a] >> b) & 1u;
}

void LayerTable::SetCollides(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return;
    // Both rows are written to keep the matrix symmetric; with a == b the same bit is simply
    // written twice.
    if (collide) {
        collides[a] |= 1u << b;
        collides[b] |= 1u << a;
    } else {
        collides[a] &= ~(1u << b);
        collides[b] &= ~(1u << a);
    }
}

bool LayerTable::Parse(std::string_view json, std::string_view sourceName) {
    std::string problem;
    const std::optional<nlohmann::json> read = DataFile::ParseJson(json, problem);
    if (!read) {
        Log::Error("Layer table ", sourceName, " ", problem);
        return false;
    }
    const nlohmann::json& root = *read;
    if (!root.is_object() || !root.contains("layers") || !root["layers"].is_array()) {
        Log::Error("Layer table ", sourceName, ": not a JSON object with a \"layers\" array");
        return false;
    }
    // Begins with every pair colliding, so the file lists only the exceptions.
    LayerTable parsed;
    // Clears the constructor's "Default" too, or the file's own entry for layer 0 would be
    // rejected as a duplicate.
    parsed.names.fill("");
    for (const auto& entry : root["layers"]) {
        if (!entry.is_object() || !entry.contains("number") || !entry["number"].is_number_integer() ||
            !entry.contains("name") || !entry["name"].is_string()) {
            Log::Error("Layer table ", sourceName, ": a layer needs an integer \"number\" and a \"name\"");
            return false;
        }
        // Kept at 64 bits so that 4294967296 fails the range check instead of wrapping to 0.
        const int64_t number = entry["number"].get<int64_t>();
        std::string name = entry["name"].get<std::string>();
        if (number < 0 || number >= kLayerCount || name.empty()) {
            Log::Error("Layer table ", sourceName, ": layer \"", name, "\" has number ", number,
                       " outside 0..31 or an empty name");
            return false;
        }
        if (!parsed.names[number].empty() || parsed.NameToLayer(name) >= 0) {
            Log::Error("Layer table ", sourceName, ": layer number ", number, " or name \"", name,
                       "\" is used twice");
            return false;
        }
        parsed.names[number] = name;
    }
    // This also rejects a file without a layer 0, because that name is still "".
    if (parsed.names[0] != "Default") {
        Log::Error("Layer table ", sourceName, ": layer 0 must be \"Default\"");
        return false;
    }
    // The key is optional; without it all layers collide.
    if (root.contains("noCollision")) {
        if (!root["noCollision"].is_array()) {
            Log::Error("Layer table ", sourceName, ": \"noCollision\" must be an array of name pairs");
            return false;
        }
        for (const auto& pair : root["noCollision"]) {
            if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
                Log::Error("Layer table ", sourceName, ": every \"noCollision\" entry is a pair of names");
                return false;
            }
            int a = parsed.NameToLayer(pair[0].get<std::string>());
            int b = parsed.NameToLayer(pair[1].get<std::string>());
            if (a < 0 || b < 0) {
                Log::Error("Layer table ", sourceName, ": \"noCollision\" names an unknown layer (",
                           pair[0].get<std::string>(), ", ", pair[1].get<std::string>(), ")");
                return false;
            }
            // A pair may name one layer twice, which stops that layer from colliding with itself.
            parsed.SetCollides(a, b, false);
        }
    }
    *this = parsed;
    return true;
}

bool LayerTable::LoadFile(const std::string& path) {
    std::string problem;
    const std::optional<std::string> text = DataFile::Read(path, problem);
    if (!text) {
        Log::Error("Layer table ", path, " ", problem);
        return false;
    }
    return Parse(*text, path);
}

const LayerTable& LayerTable::Project() {
    // A function-local static is initialised once, on the first call, even if several threads
    // arrive together.
    static const LayerTable table = [] {
        LayerTable loaded;
        const std::string path = "assets/physics/layers.json";
        // A failed load leaves the constructor's state in place, so the table returned is still
        // usable.
        if (!loaded.LoadFile(path)) {
            Log::Error("Layer table ", path, " could not be loaded; only \"Default\" exists");
        }
        return loaded;
    }();
    return table;
}

}  // namespace ff
