#pragma once
// The developer's level menu as the Level scene lays it out in debug builds: a small "Dev" button
// under the pause button opens a panel with the levels, restart, weapons, map and back buttons;
// the levels list holds one button per built-in level and a picker that steps the level number.
#include "src/level/MenuController.h"

namespace ff {

class DebugMenuLayout {
public:
    static constexpr int kSortingOrder = 17;  // over the HUD and the offers, under the end panel
    static constexpr int kLevelColumns = 5;

    static MenuController* Build();
    // Builds the menu only where the build is for developers.
    static void AddInDebugBuilds();
};

}  // namespace ff
