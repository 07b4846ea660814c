#pragma once
// Island indices of the maps: 0 to 3 on the world map, 0 and 1 with a level map. A stored or
// passed index outside its range is island 0, with a log line.
#include <string_view>

namespace ff::IslandIndex {

inline constexpr int kWorldMapIslands = 4;
inline constexpr int kIslandsWithLevelMap = 2;
inline constexpr int kLevelsPerIsland = 50;

int Checked(int index, int count, std::string_view what);
// "CurrentIsland", checked against the islands with a level map.
int Stored();

}  // namespace ff::IslandIndex
