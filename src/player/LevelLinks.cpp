#include "src/player/LevelLinks.h"

#include <utility>

#include "src/frame/AssetLoader.h"
#include "src/level/LevelHooks.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/level/WeaponsUI.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {
PlayerController* Player() {
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    return holder ? holder->ActivePlayer.Get() : nullptr;
}
}  // namespace

// ---- stage progression ----

bool LevelLinks::HasProgression() {
    return LevelProgression::Instance() != nullptr;
}

int LevelLinks::StageIndex() {
    LevelProgression* progression = LevelProgression::Instance();
    return progression ? progression->CurrentStage() : 0;
}

int LevelLinks::StageCount() {
    LevelProgression* progression = LevelProgression::Instance();
    return progression ? progression->StageCount() : 0;
}

bool LevelLinks::StageEnded() {
    LevelProgression* progression = LevelProgression::Instance();
    return progression && progression->StageEnded();
}

float LevelLinks::StageCameraSize(int stage) {
    LevelProgression* progression = LevelProgression::Instance();
    if (!progression || stage < 0 || stage >= progression->StageCount()) return 0.0f;
    return progression->StageAt(stage).cameraSize;
}

bool LevelLinks::CanFollowProjectile() {
    LevelProgression* progression = LevelProgression::Instance();
    return !progression || progression->CanFollowProjectile();
}

bool LevelLinks::SecondStageActive() {
    LevelProgression* progression = LevelProgression::Instance();
    if (!progression || progression->StageCount() < 2) return false;
    const Ref<GameObject>& objects = progression->StageAt(1).stageParent;
    return objects && objects->activeInHierarchy();
}

// ---- level interface ----

void LevelLinks::ShowHand() {
    if (LevelUI* hud = LevelUI::Instance()) hud->ShowHand();
}
void LevelLinks::HideHand() {
    if (LevelUI* hud = LevelUI::Instance()) hud->HideHand();
}
void LevelLinks::ShowTrajectory() {
    if (LevelUI* hud = LevelUI::Instance()) hud->ShowTrajectory();
}
void LevelLinks::HideTrajectory() {
    if (LevelUI* hud = LevelUI::Instance()) hud->HideTrajectory();
}
void LevelLinks::HasShot() {
    if (LevelUI* hud = LevelUI::Instance()) hud->HasShot();
}

// ---- weapon bar ----

void LevelLinks::ShakeWeapon(const WeaponRef& weapon) {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->ShakeWeapon(weapon);
}
void LevelLinks::DisableWeaponButtons() {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->DisableWeaponBtns();
}
void LevelLinks::EnableWeaponButtons() {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->EnableWeaponBtns();
}
void LevelLinks::SetMinigunShooting(bool value) {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->SetMinigunShooting(value);
}
void LevelLinks::SetPlayerMoving(bool value) {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->SetPlayerMoving(value);
}
void LevelLinks::SetPlayerVictory(bool value) {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->SetPlayerVictory(value);
}
void LevelLinks::ResetWeapons() {
    if (WeaponsUI* bar = WeaponsUI::Instance()) bar->ResetWeapons();
}

// ---- end panel, skills, loader, damage kit ----

bool LevelLinks::EndPanelWaiting() {
    const auto& shown = LevelHooks::Get().endPanelShown;
    return shown && !shown();
}

bool LevelLinks::IsAimAssistOn() {
    return false;
}
void LevelLinks::SwitchOffAimAssist() {}

void LevelLinks::LoadAimData() {
    if (LevelLoader* loader = LevelLoader::Instance()) loader->LoadAimData();
}

void LevelLinks::SpawnReviveBlast(Vec2 position) {
    AssetLoader::GetPooledObject(PooledObjectType::KillerRadius)
        .ContinueWith([position](GameObject* const& radius) {
            if (!radius) return;
            GameObject* copy = Instantiate(radius, position, 0.0f);
            if (auto* killer = copy->GetComponent<KillerRadius>())
                killer->Setup(3.8f, DamageKind::Regular, 0);
            copy->SetActive(true);
        });
}

// ---- what the level flow asks of the player and the camera ----

namespace {
// Set while this side speaks for the player or the camera; a stand-in already installed (tests of
// the level flow) keeps the hooks.
bool platformConnected = false;
bool cameraConnected = false;
}  // namespace

void LevelLinks::ConnectPlatform() {
    LevelHooks& hooks = LevelHooks::Get();
    if (hooks.playerExists) return;
    platformConnected = true;
    hooks.playerExists = [] { return Player() != nullptr; };
    hooks.playerIsDead = [] { return Player() && Player()->Health().IsDead(); };
    hooks.playerHealthPoints = [] { return Player() ? Player()->Health().HealthPoints() : 0; };
    hooks.activateVictoryAnim = [](bool restore) {
        if (PlayerController* player = Player()) player->ActivateVictoryAnim(restore);
    };
    hooks.setPlayerGodMode = [](bool on) {
        if (PlayerController* player = Player()) player->Health().SetGodMode(on);
    };
    hooks.resetShooting = [] {
        if (PlayerController* player = Player()) player->Aiming().ResetShooting();
    };
    hooks.setAimData = [](const RemoteAimingData& aim) {
        if (PlayerController* player = Player()) {
            player->SetAimData(aim.Min, aim.Max, aim.Speed, aim.PointsAmount, aim.DisplayLast);
        }
    };
    hooks.setPlayerWeapons = [](const std::vector<WeaponRef>& weapons) {
        if (PlayerController* player = Player()) player->Rack().SetWeapons(weapons);
    };
    hooks.changePlayerWeapon = [](const WeaponRef& weapon, bool preview) {
        if (PlayerController* player = Player()) player->Rack().ChangeWeapon(weapon, preview);
    };
    hooks.onPlayerInPosition = [](LevelHooks::Action action) {
        PlayerController* player = Player();
        return player ? player->inPosition.Subscribe(std::move(action)) : Subscription{};
    };
    hooks.onShotFired = [](std::function<void(const WeaponRef&)> action) {
        PlayerController* player = Player();
        if (!player) return Subscription{};
        return player->shotFired.Subscribe(
            [action = std::move(action)](const WeaponRef& weapon, Projectile*) { action(weapon); });
    };
    hooks.onPlayerRespawned = [](LevelHooks::Action action) {
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        return holder ? holder->respawnPlayer.Subscribe(std::move(action)) : Subscription{};
    };
    hooks.jumpToNextIsland = [] {
        if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->JumpToNextIsland();
    };
    hooks.respawnInitiated = [] {
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        return holder && holder->respawnInitiated;
    };
    hooks.hasRespawned = [] {
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        return holder && holder->hasRespawned;
    };
    hooks.hideSpeechInstantly = [] {
        if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->HideSpeechInstantly();
    };
}

void LevelLinks::DisconnectPlatform() {
    if (!std::exchange(platformConnected, false)) return;
    LevelHooks& hooks = LevelHooks::Get();
    hooks.playerExists = nullptr;
    hooks.playerIsDead = nullptr;
    hooks.playerHealthPoints = nullptr;
    hooks.activateVictoryAnim = nullptr;
    hooks.setPlayerGodMode = nullptr;
    hooks.resetShooting = nullptr;
    hooks.setAimData = nullptr;
    hooks.setPlayerWeapons = nullptr;
    hooks.changePlayerWeapon = nullptr;
    hooks.onPlayerInPosition = nullptr;
    hooks.onShotFired = nullptr;
    hooks.onPlayerRespawned = nullptr;
    hooks.jumpToNextIsland = nullptr;
    hooks.respawnInitiated = nullptr;
    hooks.hasRespawned = nullptr;
    hooks.hideSpeechInstantly = nullptr;
}

void LevelLinks::ConnectCamera() {
    if (LevelHooks::Get().moveCamera) return;
    cameraConnected = true;
    LevelHooks::Get().moveCamera = [](float x, float size, int stage, LevelHooks::Action onComplete) {
        if (CameraController* camera = CameraController::Instance()) {
            camera->MoveCamera(x, size, stage, std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    };
}

void LevelLinks::DisconnectCamera() {
    if (std::exchange(cameraConnected, false)) LevelHooks::Get().moveCamera = nullptr;
}

}  // namespace ff
