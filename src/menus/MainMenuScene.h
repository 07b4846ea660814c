#pragma once
// Builds the main menu scene: the sky and the backdrop, the player's figure on its platform over a
// rock with a glow behind it, and the menu canvas with its buttons, the money display and the
// curtain.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace ff {

class MainMenuScene {
public:
    static constexpr float kCameraSize = 6.0f;  // units: half the visible height
    static constexpr const char* kBattleButtonName = "BattleBtn";
    static constexpr const char* kSettingsButtonName = "SettingsBtn";

    static void BuildScene();
    // A world picture by its path under assets/art/, rasterised for the menu camera's zoom.
    static std::shared_ptr<Sprite> Art(const std::string& fileName);
};

}  // namespace ff
