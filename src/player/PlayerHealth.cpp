// The gunner's health, death as a rag doll, the victory pose, the entries and the small helpers
// the animation clips call by name.
#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/DebugManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
void PlayEvent(AudioEventType type) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEvent(type);
}
void PlayEventDelayed(AudioEventType type, float delay) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEventDelayed(type, false, delay);
}

// The body of a rag-doll part, made when the figure dies (alive, the parts belong to the platform's body).
Rigidbody2D* PartBody(Collider2D* part) {
    GameObject* object = part->gameObject();
    if (auto* own = object->GetComponent<Rigidbody2D>()) return own;
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(1.0f);
    return body;
}

// Places a copy of a pooled effect at a point once its template is there.
void PlaceEffect(PooledObjectType type, Vec2 position) {
    AssetLoader::GetPooledObject(type).ContinueWith([position](GameObject* const& effect) {
        if (!effect) return;
        GameObject* copy = Instantiate(effect, position, 0.0f);
        copy->SetActive(true);
    });
}
}  // namespace

// ---- damage ----

void PlayerController::ReceiveDamage(int damage, Vec2 hitPosition, bool /*flag*/) {
    if (GOD_MODE || isDead) return;
    healthPoints = Mathf::SaturatingToInt(static_cast<double>(healthPoints) - damage);
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->AnimateHpLost(damage);
    AnimTrigger("Hurt");
    hpChanged.Raise();
    if (healthPoints <= 0) {
        healthPoints = 0;
        Die(false, hitPosition);
    }
}

void PlayerController::ReceiveDamageFromCollider(const Collider2D* hit, Vec2 hitPosition, int damage) {
    const bool head = hit && hit->gameObject()->name == "Head";
    ReceiveDamage(head ? Mathf::SaturatingToInt(2.0 * damage) : damage, hitPosition, false);
}

void PlayerController::AddArmorHealth(int bonus) {
    healthPoints = Mathf::SaturatingToInt(static_cast<double>(healthPoints) + bonus);
    hpChanged.Raise();
}

void PlayerController::OnBodyPartHit(const Collision2D& collision) {
    GameObject* piece = collision.gameObject;
    if (!piece || !(piece->CompareTag("Wood") || piece->CompareTag("Stone") || piece->CompareTag("Metal")))
        return;
    if (!piece->transform()->parent() && piece->name != "Parent") return;
    const float speed = collision.relativeVelocity.Length();
    if (!(speed > speedThresholdForDamage) || isDead) return;
    const float mass = collision.rigidbody ? collision.rigidbody->mass() : 0.0f;
    const int damage =
        Mathf::SaturatingToInt(damageMultiplier * std::min(speed, 50.0f) * std::min(mass, 50.0f));
    if (damage < 1) return;
    const Vec2 point =
        collision.contacts.empty() ? transform()->position() : collision.contacts.front().point;
    ReceiveDamage(damage, point, true);
}

// ---- death ----

void PlayerController::Die(bool /*flag*/, Vec2 hitPosition) {
    if (isDead || DebugManager::IsGodModeON() || GOD_MODE) return;
    if (GameSession::CurrentLevel == 1) AnalyticsManager::TutorialPlayerDied();
    if (anim) {
        anim->Play("Base Layer.Death", 0);
        anim->Update(0.0f);
        anim->SetEnabled(false);
    }
    DestroyCrosshair();

    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) {
        holder->SaveLastWeaponUsed(ActiveSlot() + 1);
        holder->HideSpeechInstantly();
        holder->DisableCollider();
    }
    RagDoll(hitPosition);
    SetContainersShown(false);
    PlayEvent(AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", 1.2f);
    Invoke("DropLauncher", Random::Range(0.1f, 0.3f));

    transform()->SetParent(nullptr);
    canShoot = false;
    isDead = true;
    ShowDragLine(false);
}

void PlayerController::TransferVelocity(Vec2 velocity) {
    for (size_t part : {size_t{1}, size_t{3}}) {
        if (part < bodyparts.size() && bodyparts[part])
            PartBody(bodyparts[part].Get())->SetVelocity(velocity);
    }
}

void PlayerController::RagDoll(Vec2 hitPosition) {
    SetBodyPartsTrigger(false);
    std::vector<Collider2D*> parts;
    for (Ref<Collider2D>& part : bodyparts) {
        if (part) parts.push_back(part.Get());
    }
    // The parts overlap where they join; they must not blow each other apart.
    for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) Physics2D::IgnoreCollision(parts[a], parts[b]);
    }
    for (Collider2D* part : parts) {
        Rigidbody2D* body = PartBody(part);
        body->SetBodyType(RigidbodyType2D::Dynamic);
        if (hitPosition == Vec2{}) continue;
        body->AddForceAtPosition((body->position() - hitPosition) * 10.0f, hitPosition, ForceMode2D::Impulse);
    }
}

void PlayerController::SpawnSoul() {
    PlaceEffect(PooledObjectType::Soul,
                bloodSpawnPosition ? bloodSpawnPosition->position() : transform()->position());
}

void PlayerController::DropLauncher() {
    const int slot = ActiveSlot();
    if (slot < 0 || launcherDropped) return;
    launcherDropped = true;
    const size_t i = static_cast<size_t>(slot);
    GameObject* launcher = weaponAnimators[i]->gameObject();
    if (WeaponMainSprites[i]) WeaponMainSprites[i]->sortingOrder = -100;
    launcher->transform()->SetParent(nullptr);
    weaponAnimators[i]->SetEnabled(false);
    if (secondaryWeaponColliders[i]) {
        if (secondaryWeaponSR[i]) secondaryWeaponSR[i]->sortingOrder = -110;
        secondaryWeaponColliders[i]->SetEnabled(true);
    }
    if (weaponColliders[i]) weaponColliders[i]->SetEnabled(true);
    auto* body = launcher->GetComponent<Rigidbody2D>();
    if (!body) body = launcher->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    Destroy(launcher, 3.0f);
}

void PlayerController::IgnoreCollisionWith(Collider2D* other, bool ignore) {
    if (!other) return;
    for (Ref<Collider2D>& own : allColliders) {
        if (own) Physics2D::IgnoreCollision(own.Get(), other, ignore);
    }
}

void PlayerController::SetBodyPartsTrigger(bool trigger) {
    for (Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(trigger);
    }
}

// ---- victory, entries and exits ----

void PlayerController::ActivateVictoryAnim(bool restoreShooting) {
    GOD_MODE = true;
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->FreezeRotation();
    PlayEventDelayed(AudioEventType::Player_Victory, 0.4f);

    restoreShootingAfterVictory = restoreShooting;
    ResetShooting();
    if (tutorialAiming) LevelLinks::HideTrajectory();
    ShowDragLine(false);
    canShoot = false;
    AnimBool("canShoot", false);
    AnimBool("IsAfterVictory", true);

    const int pose = Random::Range(0, 3);
    const bool minigun = ActiveIsMinigun();
    SetState(static_cast<PlayerAnimState>((minigun ? static_cast<int>(PlayerAnimState::victoryMinigun1)
                                                   : static_cast<int>(PlayerAnimState::victory1)) +
                                          pose));
    const float duration = pose == 0 ? 3.4f : 1.65f;
    LevelLinks::DisableWeaponButtons();
    LevelLinks::SetPlayerVictory(true);
    // Finished even without a weapon bar, so the figure never stays unable to shoot.
    Invoke("FinishVictory", duration);
    SetBodyPartsTrigger(true);
}

void PlayerController::FinishVictory() {
    if (isDead) return;
    canShoot = restoreShootingAfterVictory;
    SetState(IdleState());
    LevelLinks::SetPlayerVictory(false);
    LevelLinks::EnableWeaponButtons();
    SetBodyPartsTrigger(false);
    if (LevelLinks::StageCount() > 1 && LevelLinks::SecondStageActive()) attackedCastleEvent.Raise();
}

void PlayerController::JumpIn() {
    canShoot = false;
    AnimBool("canShoot", false);
    if (anim)
        anim->Play(ActiveIsMinigun() ? "Base Layer.Enter.Jump In Minigun" : "Base Layer.Enter.Jump In", 0,
                   0.0f);
    LevelLinks::DisableWeaponButtons();
}

void PlayerController::CanShoot() {
    canShoot = true;
    AnimBool("canShoot", true);
    AnimBool("IsAfterVictory", false);
    ClearProtectionIfStageRuns();
    LevelLinks::EnableWeaponButtons();
    inPosition.Raise();
}

void PlayerController::ClearProtectionIfStageRuns() {
    if (DebugManager::IsGodModeON() || ScenesLoader::CurrentScene() != ScenesLoader::Level_Scene_Index)
        return;
    if (!LevelLinks::HasProgression() || LevelLinks::StageEnded()) return;
    GOD_MODE = false;
    if (PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance()) holder->ResetDeath();
}

void PlayerController::JumpFromMainMenu() {
    if (anim) anim->Play("Base Layer.Jump_To_Shop", 0, 0.0f);
    PlayEventDelayed(AudioEventType::Jumping_Off, 0.3f);
}

void PlayerController::ExitAnimation() {
    const bool second = Random::Range(0, 2) == 1;
    if (ActiveIsMinigun()) {
        SetState(second ? PlayerAnimState::exitMinigun2 : PlayerAnimState::exitMinigun1);
    } else {
        SetState(second ? PlayerAnimState::exit2 : PlayerAnimState::exit1);
    }
}

// ---- animation events ----

void PlayerController::StopPlayer() {
    if (anim) anim->Play("Recoil Layer.NULL");
    LevelLinks::SetPlayerMoving(false);
    LevelLinks::EnableWeaponButtons();
}

void PlayerController::SpawnBlast() {
    const Vec2 position = transform()->position();
    PlaceEffect(PooledObjectType::Revive_ImpactForce, position);
    LevelLinks::SpawnReviveBlast(position);
}

void PlayerController::StartRunningSound() {
    if (SoundManager* sound = SoundManager::Instance())
        runningAudio = sound->PlayEventRepeatable(AudioEventType::Player_Running, 0.0f);
}

void PlayerController::StopRunning() {
    if (runningAudio) Destroy(runningAudio->gameObject());
    runningAudio.Reset();
    PlayEvent(AudioEventType::Player_Stop_Running);
}

void PlayerController::JumpLandingSound() {
    PlayEvent(AudioEventType::PlayerLanding);
}

void PlayerController::ActivateDust() {}

void PlayerController::ExitSound() {
    PlayEvent(AudioEventType::Pop_up);
}

}  // namespace ff
