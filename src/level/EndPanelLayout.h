#pragma once
// The end panel as the Level scene lays it out: a screen canvas over the HUD holding the panel box
// (title ribbon, star bar with its reward markers, the reward row, the offers, the exit buttons),
// the revive offer, the three small popups and the player figure with its glow, drawn with the art
// in assets/art/endpanel. The level builds the canvas and the EndGamePanel alone; the panel asks
// for the rest when it first opens, so a level load neither makes nor rasterises what most
// battles never show. The EndGamePanel and its popups get their references here and wake once
// all are set (when the outermost build scope ends).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "src/level/EndGamePanel.h"

namespace ff {

class EndPanelLayout {
public:
    static constexpr const char* kArtFolder = "assets/art/endpanel/";
    static constexpr const char* kPoseController = "assets/art/endpanel/figure_poses.json";
    static constexpr int kSortingOrder = 20;           // over the HUD, under the curtain
    static constexpr int kFlyingCoins = 8;

    static EndGamePanel* Build();
    // Everything under the panel, handed to it; the panel calls this when it first opens.
    static void BuildScene(EndGamePanel& panel);
    // A picture of the panel's art folder, rasterised for the interface.
    static std::shared_ptr<Sprite> Art(const std::string& fileName, Vec2 pivot = {0.5f, 0.5f});
};

}  // namespace ff
