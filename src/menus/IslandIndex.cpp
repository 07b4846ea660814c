/*
 * Replaces an island index outside its range with 0 and logs it, so callers can index with the
 * result.
 */
#include "src/menus/IslandIndex.h"

#include "engine/core/Log.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"

namespace ff::IslandIndex {

// count is exclusive: with a count of 2, index 2 gives 0.
int Checked(int index, int count, std::string_view what) {
    if (index >= 0 && index < count) return index;
    Log::Warning(what, ": island ", index, " is not one of 0 to ", count - 1, "; showing island 0");
    return 0;
}

int Stored() {
    return Checked(Storage::GetInt(SaveKeys::CurrentIsland), kIslandsWithLevelMap, SaveKeys::CurrentIsland);
}

}  // namespace ff::IslandIndex
