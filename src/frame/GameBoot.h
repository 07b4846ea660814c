#pragma once
// How the game starts once the engine (and, when there is one, the renderer) is up: the interface
// system, the scene table, the start-up hooks that open the save, then the first scene. main(),
// the tests and the scripted player all start the game through here, so they play what ships.
#include <string_view>

namespace ff {

class GameBoot {
public:
    // Opens the boot scene, or the scene of the table with that name; false (logged) for a name
    // the table does not hold.
    static bool Start(std::string_view firstSceneName = {});
};

}  // namespace ff
