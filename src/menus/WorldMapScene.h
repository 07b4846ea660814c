#pragma once
// Builds the world map scene: the sea, the four islands with their labels, the lock of the second
// island and its hint hand, two groups of clouds, the back and free-gold buttons, the money
// display, the two popups and the curtain.
namespace ff {

class WorldMapScene {
public:
    static void BuildScene();
};

}  // namespace ff
