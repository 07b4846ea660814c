/*
 * Carries the gunner from stand to stand, kills it when the platform falls or tips, and puts a new
 * figure in a dead one's place. Each frame the kill rule watches the body; once it strikes,
 * deathTriggered keeps it quiet until ResetDeath. A death in PlayerHealth calls back here to
 * switch the platform's collider off. RespawnPlayer later restores the platform and saves the dead
 * figure's loadout, which CreateRevivedPlayer hands to the new figure. Delayed steps run by name
 * through Invoke, so they depend on the strings bound in the constructor.
 */
#include "src/player/PlayerDynamicHolder.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"
#include "src/player/CameraController.h"
#include "src/player/LevelLinks.h"
#include "src/player/ShootingManager.h"

namespace ff {

namespace {
AudioSource* PlaySound(AudioEventType type) {
    SoundManager* sound = SoundManager::Instance();
    return sound ? sound->PlayEvent(type) : nullptr;
}

GameObject* CreateEffect(const std::string& key, Vec2 position) {
    if (key.empty()) return nullptr;
    GameObject* copy = Templates::Create(key);
    if (copy) copy->transform()->SetPosition(position);
    return copy;
}
}  // namespace

PlayerDynamicHolder* PlayerDynamicHolder::Instance() {
    // An empty cache leads to a new scene search, so the next platform is found after the old one
    // has cleared the cache in OnDestroy.
    if (!cached) cached = GameObject::FindObjectOfType<PlayerDynamicHolder>();
    return cached.Get();
}

PlayerController* PlayerDynamicHolder::Gunner() {
    PlayerDynamicHolder* holder = Instance();
    return holder ? holder->ActivePlayer.Get() : nullptr;
}

PlayerDynamicHolder::PlayerDynamicHolder() {
    BindMethod("ChangePosition", &PlayerDynamicHolder::ChangePosition);
    BindMethod("EndDestroyer", &PlayerDynamicHolder::EndDestroyer);
    BindMethod("CreateRevivedPlayer", &PlayerDynamicHolder::CreateRevivedPlayer);
    BindMethod("PlayRevive2", &PlayerDynamicHolder::PlayRevive2);
    BindMethod("ResetDeath", &PlayerDynamicHolder::ResetDeath);
    BindMethod("OpenSpeech", &PlayerDynamicHolder::OpenSpeech);
    BindMethod("CloseSpeech", &PlayerDynamicHolder::CloseSpeech);
}

void PlayerDynamicHolder::Awake() {
    levelLink = LevelLinks::ProvidePlayer();
}

void PlayerDynamicHolder::Start() {
    standBody = GetComponent<Rigidbody2D>();
    standCollider = GetComponent<BoxCollider2D>();
    // The platform falls and tips; it never slides.
    if (standBody) standBody->SetConstraints(standBody->constraints() | kFreezePositionX);
    Camera* camera = Camera::main();
    if (canvas) canvas->worldCamera = camera;
    if (!ActivePlayer) ActivePlayer = GetComponentInChildren<PlayerController>();
    if (ScenesLoader::CurrentScene() == ScenesLoader::Shop_Scene_Index && camera) {
        // The shop position depends on the screen's shape: at aspect 2 the x is 20 / 2 - 38.2 =
        // -28.2, and a narrower screen moves the platform to the right.
        transform()->SetPosition({20.0f / camera->aspect() - 38.2f, -15.39f});
    }
}

PlayerController::AimObjects PlayerDynamicHolder::AimObjects() const {
    return {dragToShoot, cancelCircle, trajectoryParent, aimAssistTrajectoryParent};
}

void PlayerDynamicHolder::OnDestroy() {
    // The cache may hold another platform, which must stay reachable when this one goes.
    if (cached.Get() == this) cached.Reset();
    levelLink.Reset();
}

void PlayerDynamicHolder::Update() {
    if (!deathTriggered) KillRule();
    KeepReviveSoundsWithPause();
}

void PlayerDynamicHolder::KillRule() {
    if (!standBody) return;
    // Brings the rotation into 0..360, since fmod keeps the sign: -10 becomes 350, outside the
    // default window of 60 to 300, while -90 becomes 270 and counts as tipped over.
    const float angle = std::fmod(std::fmod(transform()->rotation(), 360.0f) + 360.0f, 360.0f);
    if (std::fabs(standBody->velocity().y) > velocityLimit ||
        (angle > minLevelLimit && angle < maxLevelLimit)) {
        HitPlayer();
        // Set even when the hit had no effect, as under god mode; ResetDeath arms the rule again.
        deathTriggered = true;
    }
}

// The flags mark sources paused here, so a sound that had already ended is not resumed. Only a
// time scale of exactly 1 resumes them; slow motion changes nothing.
void PlayerDynamicHolder::KeepReviveSoundsWithPause() {
    auto follow = [](Ref<AudioSource>& source, bool& paused) {
        if (!source) return;
        if (Time::timeScale() == 0.0f && source->isPlaying()) {
            source->Pause();
            paused = true;
        } else if (paused && Time::timeScale() == 1.0f) {
            source->UnPause();
            paused = false;
        }
    };
    follow(reviveSound, reviveSoundPaused);
    follow(reviveSound2, reviveSound2Paused);
}

// ---- stands ----

void PlayerDynamicHolder::JumpToNextIsland() {
    // Once the death has triggered, no move to the next stand is scheduled. The aiming helpers are
    // hidden in either case.
    if (!deathTriggered) {
        if (ActivePlayer) ActivePlayer->Gate().SetCanShoot(false);
        Invoke("ChangePosition", 1.5f);
    }
    if (ActivePlayer) {
        if (trajectoryParent) trajectoryParent->SetActive(false);
        if (aimAssistTrajectoryParent) aimAssistTrajectoryParent->SetActive(false);
        if (dragToShoot) dragToShoot->SetEnabled(false);
    }
    UnfreezeRotation();
}

void PlayerDynamicHolder::ChangePosition() {
    if (PlayerController* player = ActivePlayer.Get()) {
        player->JumpIn();
        player->Health().SetGodMode(true);
    }
    // RespawnPlayer puts the platform back on this stand.
    standIndex += 1;
    SetStandPosition(standIndex);
    if (destroyer) {
        destroyer->SetActive(true);
        Invoke("EndDestroyer", 0.3f);
    }
    UnfreezeRotation();
}

void PlayerDynamicHolder::EndDestroyer() {
    if (destroyer) destroyer->SetActive(false);
}

void PlayerDynamicHolder::SetStandPosition(int index) {
    currentPosition = index;
    // currentPosition takes the index even when no stand has it. The platform then stays where it
    // is, as with index 3 and three positions.
    if (index < 0 || index >= static_cast<int>(positions.size())) return;
    transform()->SetRotation(0.0f);
    transform()->SetPosition(positions[static_cast<size_t>(index)]);
    // A platform put on a new stand starts there at rest.
    if (standBody) {
        standBody->SetVelocity({});
        standBody->SetAngularVelocity(0.0f);
    }
}

void PlayerDynamicHolder::ResetDeath() {
    deathTriggered = false;
}

void PlayerDynamicHolder::FreezeRotation() {
    if (standBody) standBody->SetFreezeRotation(true);
}

void PlayerDynamicHolder::UnfreezeRotation() {
    if (standBody) standBody->SetFreezeRotation(false);
}

void PlayerDynamicHolder::SaveLastWeaponUsed(int slot) {
    lastWeaponUsed = slot;
}

void PlayerDynamicHolder::DisableCollider() {
    if (standCollider) standCollider->SetEnabled(false);
    // The speed is read before the body turns static. The rag-doll gets five times as much, so a
    // fall at 4 units/s throws the parts at 20.
    if (ActivePlayer && standBody) ActivePlayer->Health().TransferVelocity(standBody->velocity() * 5.0f);
    if (standBody) standBody->SetBodyType(RigidbodyType2D::Static);
}

void PlayerDynamicHolder::HitPlayer() {
    if (PlayerController* player = ActivePlayer.Get()) {
        // Deals exactly the points that are left: 7 points take 7 damage and reach 0.
        // ReceiveDamage ignores the hit while the figure is protected or already dead.
        player->Health().ReceiveDamage(player->Health().HealthPoints(), transform()->position(), false);
    }
}

// ---- revival ----

void PlayerDynamicHolder::RespawnPlayer() {
    respawnInitiated = true;
    PlayerController* dead = ActivePlayer.Get();
    if (dead) dead->SetEnabled(false);

    // DisableCollider left the body static and the collider off; both are undone here. The
    // rotation is held as well, so the platform stays upright until UnfreezeRotation.
    if (standBody) standBody->SetBodyType(RigidbodyType2D::Dynamic);
    SetStandPosition(standIndex);
    // SetStandPosition returns before levelling the platform when the index has no stand, so it is
    // levelled here too.
    transform()->SetRotation(0.0f);
    FreezeRotation();
    if (standCollider) standCollider->SetEnabled(true);
    HealGroundUnderStand();
    LevelLinks::ResetWeapons();

    if (dead) {
        // Weapons and dots must be taken from the old figure before it is destroyed;
        // CreateRevivedPlayer reads them 0.1 s later.
        saved.rack = dead->Rack().Save();
        saved.dots = dead->Preview().GetDots();
        Destroy(dead->gameObject());
    }
    reviveSound = PlaySound(AudioEventType::Revive);
    Invoke("CreateRevivedPlayer", 0.1f);
}

void PlayerDynamicHolder::HealGroundUnderStand() {
    StampDef heal;
    heal.shape = shape;
    // The platform must already be back on its stand, because the heal is centred on its present
    // position.
    heal.centre = transform()->position();
    heal.width = heal.height = size;
    heal.angle = Random::Range(0.0f, 90.0f);
    heal.mode = StampMode::Heal;
    heal.layerMask = kGroundLayerMask;
    DestructibleTerrain::Stamp(heal);
}

void PlayerDynamicHolder::CreateRevivedPlayer() {
    // Both timers start before the figure is made, so the kill rule returns after 2 s even when
    // the template yields no player.
    Invoke("PlayRevive2", 0.4f);
    Invoke("ResetDeath", 2.0f);
    GameObject* figure = Templates::Create(playerTemplate);
    auto* player = figure ? figure->GetComponent<PlayerController>() : nullptr;
    if (!player) {
        if (figure) Destroy(figure);
        return;
    }
    figure->transform()->SetParent(transform(), false);
    figure->transform()->SetLocalPosition({});
    Vec2 here = transform()->position();
    if (Camera* camera = Camera::main()) {
        // Starts the rays 2 units above the view: with the camera at y 0 and an orthographic size
        // of 10, that is y 12.
        CreateEffect(skyRays, {here.x, camera->transform()->position().y + camera->orthographicSize + 2.0f});
    }
    CreateEffect(dissolver, here);
    // Gunner() returns the new figure from here on, so listeners of respawnPlayer reach it.
    ActivePlayer = player;

    const WeaponRef& active = saved.rack.activeWeapon;
    // With no active weapon the test stops before the pointer is read and the normal entry is
    // used.
    player->EnterRevived(active && ShootingManager::IsMinigun(*active));
    player->SetAimObjects(AimObjects());
    player->Preview().AdoptDots(saved.dots);

    LevelLinks::LoadAimData();
    player->Health().SetGodMode(true);
    player->Rack().Restore(saved.rack);
    if (LevelLinks::IsAimAssistOn()) player->Rack().ShowScope();
    // Die saves the slot counted from 1, while ShowLauncher gets one less: 3 becomes 2. The first
    // slot shows no launcher here.
    if (lastWeaponUsed == 2 || lastWeaponUsed == 3) player->Rack().ShowLauncher(lastWeaponUsed - 1);
    respawnPlayer.Raise();
    // Set after the event, so listeners still read the value from before this revival.
    hasRespawned = true;
}

void PlayerDynamicHolder::PlayRevive2() {
    reviveSound2 = PlaySound(AudioEventType::Revive2);
}

// ---- popups over the player ----

void PlayerDynamicHolder::AnimateHpLost(int damage) {
    if (!canvas) return;
    GameObject* popup = Templates::Create(heartLost);
    if (!popup) return;
    popup->transform()->SetParent(canvas->transform(), false);
    popup->SetActive(true);
    if (auto* text = popup->GetComponentInChildren<Text>()) text->text = "-" + std::to_string(damage);
    auto* group = popup->GetComponent<CanvasGroup>();
    if (!group) group = popup->AddComponent<CanvasGroup>();
    group->alpha = 1.0f;
    // The tween callbacks hold Refs and test them, since the popup may be gone before the tweens
    // end.
    Ref<CanvasGroup> fading = group;
    // The popup rises 4 units and drifts up to 2 to either side while it fades out, both over 2 s.
    // The end of the move destroys it.
    const Vec2 target = popup->transform()->position() + Vec2{Random::Range(-2.0f, 2.0f), 4.0f};
    Tweens::Move(popup->transform(), target, 2.0f).OnComplete([popup = Ref<GameObject>(popup)] {
        if (popup) Destroy(popup.Get());
    });
    Tweens::To(
        popup, [fading] { return fading ? fading->alpha : 0.0f; },
        [fading](float alpha) {
            if (fading) fading->alpha = alpha;
        },
        0.0f, 2.0f);
}

void PlayerDynamicHolder::ShowNoAmmoSpeech(std::shared_ptr<Sprite> sprite) {
    CameraController* camera = CameraController::Instance();
    if (!ActivePlayer || !camera || camera->isCameraMoving) return;
    // The picture changes even while the bubble is showing; only a second opening is held back
    // below.
    if (projectileImage) projectileImage->sprite = std::move(sprite);
    if (speechShowing || Time::timeScale() <= 0.1f) return;
    // The bubble opens after 0.1 s and starts to close at 1.1 s, about a second of display.
    // speechShowing keeps repeated presses from stacking further pairs of calls.
    Invoke("OpenSpeech", 0.1f);
    Invoke("CloseSpeech", 1.1f);
    speechShowing = true;
}

void PlayerDynamicHolder::OpenSpeech() {
    // Ammunition may have arrived in the 0.1 s since the press; then the bubble stays shut.
    if (!noAmmoSpeechBox || (ActivePlayer && ActivePlayer->Gate().HasAmmo())) return;
    UIEffects::PanelOpenTransition(noAmmoSpeechBox.Get(), 1, 0.0f);
    noAmmoSpeechOpened.Raise();
}

void PlayerDynamicHolder::CloseSpeech() {
    // A bubble that never opened, or was hidden at once, leaves nothing to close: the next
    // empty press may show it again.
    if (!noAmmoSpeechBox || !noAmmoSpeechBox->activeSelf()) {
        speechShowing = false;
        return;
    }
    // The transition may end after the platform is gone, hence the Ref. The flag is cleared only
    // once the panel has closed.
    Ref<PlayerDynamicHolder> self = this;
    UIEffects::PanelCloseTransition(
        noAmmoSpeechBox.Get(), 1, 0.0f,
        [self] {
            if (self) self->speechShowing = false;
        },
        std::nullopt, true);
}

void PlayerDynamicHolder::HideSpeechInstantly() {
    // speechShowing is left as it is; the pending CloseSpeech finds the box inactive and clears
    // it.
    if (noAmmoSpeechBox && noAmmoSpeechBox->activeSelf()) noAmmoSpeechBox->SetActive(false);
}

}  // namespace ff
