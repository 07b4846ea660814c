/*
 * Passes requests from the reward screens on to the controller of the current scene. Nothing is
 * stored here: each call asks for the scene again and checks that its controller exists, so a call
 * in a scene without one has no effect. Menu calls go to the scene's controller, while ad timer
 * calls go to LevelUI in a level and to the scene's free gold button elsewhere.
 */
#include "src/shop/SceneMenus.h"

#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelUI.h"
#include "src/menus/LevelMapManager.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/WorldMapManager.h"
#include "src/shop/CrystalsMenuController.h"
#include "src/shop/ShopManager.h"

namespace ff::SceneMenus {

namespace {
// The level scene falls to the default and gives null, so both callers deal with it before they
// come here. Null also means that the scene's controller is absent or has no button set.
FreeGoldAdButton* SceneAdButton() {
    switch (ScenesLoader::CurrentScene()) {
        case ScenesLoader::Main_Menu_Index:
            return MainMenuController::Instance() ? MainMenuController::Instance()->adButton.Get() : nullptr;
        case ScenesLoader::Level_Map_Index:
            return LevelMapManager::Instance() ? LevelMapManager::Instance()->adsBtn.Get() : nullptr;
        case ScenesLoader::World_Map_Index:
            return WorldMapManager::Instance() ? WorldMapManager::Instance()->adButton.Get() : nullptr;
        case ScenesLoader::Shop_Scene_Index:
            return ShopManager::Instance() ? ShopManager::Instance()->adsBtn.Get() : nullptr;
        default:
            return nullptr;
    }
}
}  // namespace

// Handles the same four scenes as HideMenu. Keep the two in step, or a menu hidden on the way into
// a popup would not come back. The world map has an ad button but no menu case, so there both
// calls do nothing.
void ShowMenu() {
    switch (ScenesLoader::CurrentScene()) {
        case ScenesLoader::Main_Menu_Index:
            if (MainMenuController* menu = MainMenuController::Instance()) menu->ShowMenu(nullptr);
            break;
        case ScenesLoader::Level_Map_Index:
            if (LevelMapManager* map = LevelMapManager::Instance()) map->ShowMenu(nullptr);
            break;
        case ScenesLoader::Level_Scene_Index:
            if (LevelUI* hud = LevelUI::Instance()) hud->ShowMenu(nullptr);
            break;
        case ScenesLoader::Shop_Scene_Index:
            if (ShopManager* shop = ShopManager::Instance()) shop->ShowMenu(nullptr);
            break;
        default:
            break;
    }
}

void HideMenu() {
    switch (ScenesLoader::CurrentScene()) {
        case ScenesLoader::Main_Menu_Index:
            if (MainMenuController* menu = MainMenuController::Instance()) menu->HideMenu(nullptr);
            break;
        case ScenesLoader::Level_Map_Index:
            if (LevelMapManager* map = LevelMapManager::Instance()) map->HideMenu(nullptr);
            break;
        case ScenesLoader::Level_Scene_Index:
            if (LevelUI* hud = LevelUI::Instance()) hud->HideMenu(nullptr);
            break;
        case ScenesLoader::Shop_Scene_Index:
            if (ShopManager* shop = ShopManager::Instance()) shop->HideMenu(nullptr);
            break;
        default:
            break;
    }
}

void OpenCrystalsShop() {
    SoundManager::PlayButtonClick();
    HideMenu();
    if (CrystalsMenuController* shop = CrystalsMenuController::Instance()) shop->OpenPopup(true, nullptr);
}

void ActivateAdTimer() {
    if (ScenesLoader::CurrentScene() == ScenesLoader::Level_Scene_Index) {
        if (LevelUI* hud = LevelUI::Instance()) hud->ActivateAdTimer();
        // Returns even when there is no LevelUI, so a level never goes on to look for a button.
        return;
    }
    if (FreeGoldAdButton* button = SceneAdButton()) button->ActivateAdTimer();
}

// False means either that the timer is not running or that there is nothing to ask. In a level the
// answer is a field of LevelUI, elsewhere a method of the button.
bool AdTimerRunning() {
    if (ScenesLoader::CurrentScene() == ScenesLoader::Level_Scene_Index) {
        LevelUI* hud = LevelUI::Instance();
        return hud && hud->activateTimer;
    }
    FreeGoldAdButton* button = SceneAdButton();
    return button && button->activateTimer();
}

}  // namespace ff::SceneMenus
