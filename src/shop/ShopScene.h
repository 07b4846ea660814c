#pragma once
// Builds the Shop scene: the player's figure on its platform before the shop building and its
// sign, the shop canvas with the four main buttons, the inventory panel with one grid per item
// kind and the side panels with the equipment slots, the "More Gold" button on the sign, the
// tutorial hints, the money display with the money shop, and the curtain.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace ff {

class ShopScene {
public:
    static constexpr const char* kWeaponsButtonName = "WeaponsBtn";
    static constexpr const char* kArmorsButtonName = "ArmorsBtn";
    static constexpr const char* kSkillsButtonName = "SkillsBtn";
    static constexpr const char* kBackButtonName = "BackBtn";

    static void BuildScene();
    // A world picture by its path under assets/art/, rasterised at the display's density.
    static std::shared_ptr<Sprite> Art(const std::string& path);
};

}  // namespace ff
