/*
 * Connects the gunner's side and the rest of the level in both directions. Going out, the static
 * links look up a level service at the time of the call and pass a question or notice on. Coming
 * back, two adapters without fields, PlatformLink and CameraLink, implement the level flow's
 * LevelPlayer and LevelCamera by forwarding to the current figure, its holder or the camera
 * controller. They are registered through ProvidePlayer and ProvideCamera, whose tokens the caller
 * must keep.
 */
#include "src/player/LevelLinks.h"

#include <functional>
#include <utility>
#include <vector>

#include "src/frame/AssetLoader.h"
#include "src/frame/SceneReference.h"
#include "src/level/LevelCamera.h"
#include "src/level/LevelEndPanel.h"
#include "src/level/LevelLoader.h"
#include "src/level/LevelPlayer.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/level/WeaponsUI.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/SkillActivator.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {
PlayerController* Player() {
    return PlayerDynamicHolder::Gunner();
}

// The gunner also stands on the main menu's platform, where there is no weapon bar to tell.
template <class Use>
void OnWeaponBar(Use&& use) {
    if (WeaponsUI* bar = IfPresent<WeaponsUI>()) use(*bar);
}
}  // namespace

// ---- stage progression ----

bool LevelLinks::HasProgression() {
    // Tells a level at stage 0 from no level at all, since StageIndex reads 0 in both cases.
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
    // The index counts from 0 and is checked before StageAt: with three stages, 0 to 2 are looked
    // up, while -1 and 3 give 0.
    if (!progression || stage < 0 || stage >= progression->StageCount()) return 0.0f;
    return progression->StageAt(stage).cameraSize;
}

bool LevelLinks::CanFollowProjectile() {
    LevelProgression* progression = LevelProgression::Instance();
    // Without a progression nothing forbids following a shot, so this is the one stage question
    // whose default is true.
    return !progression || progression->CanFollowProjectile();
}

bool LevelLinks::SecondStageActive() {
    LevelProgression* progression = LevelProgression::Instance();
    // The count is checked first because index 1 exists only from two stages on.
    if (!progression || progression->StageCount() < 2) return false;
    const Ref<GameObject>& objects = progression->StageAt(1).stageParent;
    // Asks for the state in the hierarchy, so an active stage under an inactive parent still
    // counts as not active.
    return objects && objects->activeInHierarchy();
}

// ---- level interface ----

void LevelLinks::ShowHand() {
    Required<LevelUI>([&](LevelUI& hud) { hud.ShowHand(); });
}
void LevelLinks::HideHand() {
    Required<LevelUI>([&](LevelUI& hud) { hud.HideHand(); });
}
void LevelLinks::ShowTrajectory() {
    Required<LevelUI>([&](LevelUI& hud) { hud.ShowTrajectory(); });
}
void LevelLinks::HideTrajectory() {
    Required<LevelUI>([&](LevelUI& hud) { hud.HideTrajectory(); });
}
void LevelLinks::HasShot() {
    Required<LevelUI>([&](LevelUI& hud) { hud.HasShot(); });
}

// ---- weapon bar ----

void LevelLinks::ShakeWeapon(const WeaponRef& weapon) {
    OnWeaponBar([&](WeaponsUI& bar) { bar.ShakeWeapon(weapon); });
}
void LevelLinks::DisableWeaponButtons() {
    OnWeaponBar([&](WeaponsUI& bar) { bar.DisableWeaponBtns(); });
}
void LevelLinks::EnableWeaponButtons() {
    OnWeaponBar([&](WeaponsUI& bar) { bar.EnableWeaponBtns(); });
}
void LevelLinks::SetMinigunShooting(bool value) {
    OnWeaponBar([&](WeaponsUI& bar) { bar.SetMinigunShooting(value); });
}
void LevelLinks::SetPlayerMoving(bool value) {
    OnWeaponBar([&](WeaponsUI& bar) { bar.SetPlayerMoving(value); });
}
void LevelLinks::SetPlayerVictory(bool value) {
    OnWeaponBar([&](WeaponsUI& bar) { bar.SetPlayerVictory(value); });
}
void LevelLinks::ResetWeapons() {
    OnWeaponBar([&](WeaponsUI& bar) { bar.ResetWeapons(); });
}

// ---- end panel, skills, loader, damage kit ----

bool LevelLinks::EndPanelWaiting() {
    const LevelEndPanel* panel = Provider<LevelEndPanel>::Current();
    // False covers two cases, no panel at all and a panel already shown; a caller cannot tell them
    // apart from this.
    return panel && !panel->Shown();
}

bool LevelLinks::IsAimAssistOn() {
    SkillActivator* activator = SkillActivator::Instance();
    return activator && activator->isAimAssistOn;
}
void LevelLinks::SwitchOffAimAssist() {
    if (SkillActivator* activator = SkillActivator::Instance()) activator->SwitchOffAimAssist();
}

void LevelLinks::LoadAimData() {
    Required<LevelLoader>([&](LevelLoader& loader) { loader.LoadAimData(); });
}

// The template arrives through a continuation, so the blast may appear after this call has
// returned; position is therefore captured by value.
void LevelLinks::SpawnReviveBlast(Vec2 position) {
    AssetLoader::GetPooledObject(PooledObjectType::KillerRadius)
        .ContinueWith([position](GameObject* const& radius) {
            if (!radius) return;
            GameObject* copy = Instantiate(radius, position, 0.0f);
            // Setup comes before SetActive(true), so a copy of an inactive template has its radius
            // by the time it is enabled.
            if (auto* killer = copy->GetComponent<KillerRadius>())
                killer->Setup(3.8f, DamageKind::Regular, 0);
            copy->SetActive(true);
        });
}

// ---- what the level flow asks of the player and the camera ----

namespace {
// Reads the active player and the platform afresh at each call: a revive replaces the figure.
class PlatformLink final : public LevelPlayer {
public:
    bool Exists() const override { return Player() != nullptr; }
    // Without a player this reads false while HealthPoints reads 0, so zero points alone do not
    // mean a death; Exists tells the two apart.
    bool IsDead() const override { return Player() && Player()->Health().IsDead(); }
    int HealthPoints() const override { return Player() ? Player()->Health().HealthPoints() : 0; }
    void ActivateVictoryAnim(bool restore) override {
        if (PlayerController* player = Player()) player->ActivateVictoryAnim(restore);
    }
    void SetGodMode(bool on) override {
        if (PlayerController* player = Player()) player->Health().SetGodMode(on);
    }
    void ResetShooting() override {
        if (PlayerController* player = Player()) player->Aiming().ResetShooting();
    }
    void SetAimData(const RemoteAimingData& aim) override {
        if (PlayerController* player = Player()) {
            player->SetAimData(aim.Min, aim.Max, aim.Speed, aim.PointsAmount, aim.DisplayLast);
        }
    }
    void SetWeapons(const std::vector<WeaponRef>& weapons) override {
        if (PlayerController* player = Player()) player->Rack().SetWeapons(weapons);
    }
    void ChangeWeapon(const WeaponRef& weapon, bool preview) override {
        if (PlayerController* player = Player()) player->Rack().ChangeWeapon(weapon, preview);
    }
    // The subscription belongs to the figure active at this moment, so after a revive the listener
    // must be subscribed again to hear the new one. Without a player it is empty.
    Subscription OnInPosition(std::function<void()> listener) override {
        PlayerController* player = Player();
        return player ? player->inPosition.Subscribe(std::move(listener)) : Subscription{};
    }
    Subscription OnShotFired(std::function<void(const WeaponRef&)> listener) override {
        PlayerController* player = Player();
        if (!player) return Subscription{};
        // The event also carries the projectile, which the level flow's listener does not take, so
        // the wrapper passes on the weapon alone.
        return player->shotFired.Subscribe(
            [listener = std::move(listener)](const WeaponRef& weapon, Projectile*) { listener(weapon); });
    }
    // Listens to the holder instead of the figure, so the subscription does not depend on which
    // figure is active.
    Subscription OnRespawned(std::function<void()> listener) override {
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        return holder ? holder->respawnPlayer.Subscribe(std::move(listener)) : Subscription{};
    }
    void JumpToNextIsland() override {
        Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) { holder.JumpToNextIsland(); });
    }
    bool RespawnInitiated() const override {
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        return holder && holder->respawnInitiated;
    }
    bool HasRespawned() const override {
        PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
        return holder && holder->hasRespawned;
    }
    void HideSpeechInstantly() override {
        Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) { holder.HideSpeechInstantly(); });
    }
};

// Without a camera controller the move is instant.
class CameraLink final : public LevelCamera {
public:
    // The callback is handed to the controller when there is one. Otherwise it is called here,
    // before this method returns, so that a flow waiting for the move still goes on; a caller must
    // be ready for that immediate call.
    void MoveCamera(float x, float size, int stage, std::function<void()> onComplete) override {
        if (CameraController* camera = IfPresent<CameraController>()) {
            camera->MoveCamera(x, size, stage, std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    }
};
}  // namespace

ProviderToken LevelLinks::ProvidePlayer() {
    // Static, so that the adapter still exists after this function returns; having no fields, it
    // can be registered again without a reset.
    static PlatformLink link;
    return Provider<LevelPlayer>::Register(link);
}

ProviderToken LevelLinks::ProvideCamera() {
    static CameraLink link;
    return Provider<LevelCamera>::Register(link);
}

}  // namespace ff
