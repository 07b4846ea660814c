#pragma once
// Where the level map opens and where its figure starts, decided from the stored map keys and
// the player's progress alone, so the choice can be read as a table.
#include "src/menus/IslandIndex.h"

namespace ff {

// Levels on one island's map; an island's global numbers are islandIndex x 50 + 1 to + 50.
using IslandIndex::kLevelsPerIsland;

struct MapPlacementInput {
    int passed = 0;       // highest global level won
    int islandIndex = 0;  // 0 or 1
    int lastLevel = 0;    // "LastLevel": global level of the node the figure last stood on
    bool cont = false;    // "ContinueAfterLevel": a level was just won
    bool comingFromLevel = false;
    bool lastChestWaiting = false;     // the level chest after lastLevel is still closed
    bool playingNextUnlocked = false;  // "IsPlayingNextUnlocked"
};

// Which stored offset scrolls the map, or its far end for a finished island.
enum class MapScroll { PlayerPosition, FarEnd, ProgressNext, Progress };

struct MapStart {
    int startLevel = 1;         // island-local node (1 to 50) the figure is put on
    bool chestWaiting = false;  // it walks on to open the chest after that node
    bool walksOn = false;       // it walks on to the next node by itself
};

// The input as the save and the scene loader hold it now.
MapPlacementInput ReadMapPlacementInput(int islandIndex);

MapScroll ChooseMapScroll(const MapPlacementInput& in);
MapStart ChooseMapStart(const MapPlacementInput& in);

}  // namespace ff
