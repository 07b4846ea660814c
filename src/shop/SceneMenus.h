#pragma once
// The money shop's router to the menu of the scene it is in: the main menu, the shop, the level map, the
// world map or the level's HUD, by the current scene index. Outside those scenes, and for a
// scene whose menu is absent, every call does nothing.
namespace ff::SceneMenus {

void ShowMenu();
void HideMenu();
// Click, the scene's menu hidden, the money shop opened over it.
void OpenCrystalsShop();
// The scene's free-gold cooldown starts (stored under "AdTimer"); true while it runs.
void ActivateAdTimer();
bool AdTimerRunning();

}  // namespace ff::SceneMenus
