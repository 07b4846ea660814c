#pragma once
// The level map scene as the game lays it out: the scrolling island map with its background
// tiles, path, level nodes and walking figure, the footer and the money display over it, the
// edge arrows, and the level panel on a canvas of its own. Art is in assets/art/levelmap.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace ff {

class CanvasGroup;
class LevelInfoPanel;

class LevelMapLayout {
public:
    static constexpr const char* kArtFolder = "assets/art/levelmap/";
    static constexpr int kPanelSortingOrder = 10;

    // The scene table's builder of scene 5.
    static void BuildScene();
    static std::shared_ptr<Sprite> Art(const std::string& fileName);
    // The level panel over the map, opening only while mapMenu is fully shown.
    static LevelInfoPanel* BuildPanel(CanvasGroup* mapMenu);
};

}  // namespace ff
