#pragma once
// Reads a placement's tuning values into fields; a key the placement leaves out keeps the field.
// The level file reader has already checked every value against its kind's range.
#include <algorithm>

#include "engine/core/Math.h"
#include "src/level/LevelDef.h"

namespace ff {

class PlacementTuning {
public:
    explicit PlacementTuning(const PlacedObjectDef& placement_) : placement(placement_) {}

    void Read(const char* key, float& field) const {
        if (const float* value = Find(key)) field = *value;
    }
    void Read(const char* key, int& field) const {
        if (const float* value = Find(key)) field = Mathf::RoundToInt(*value);
    }
    void Read(const char* key, bool& field) const {
        if (const float* value = Find(key)) field = *value != 0.0f;
    }
    template <class Enum>
    void ReadEnum(const char* key, Enum& field, int last) const {
        if (const float* value = Find(key))
            field = static_cast<Enum>(std::clamp(Mathf::RoundToInt(*value), 0, last));
    }

private:
    const float* Find(const char* key) const {
        auto found = placement.tuning.find(key);
        return found == placement.tuning.end() ? nullptr : &found->second;
    }
    const PlacedObjectDef& placement;
};

}  // namespace ff
