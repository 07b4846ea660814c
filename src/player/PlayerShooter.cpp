/*
 * Turns one pull of the trigger into a shot and runs the recoil that follows. ShootActiveWeapon
 * takes the round, starts the launcher's look and passes the shot to the ShootingManager, whose
 * answers come back through callbacks. RecoilStep then advances recoilPhase from 0 to 1 frame by
 * frame and feeds it to the figure's "Shoot" parameter, with a slower path for the minigun. The
 * minigun's burst has its own flag, which a delayed call clears independently of the recoil.
 */
#include "src/player/PlayerShooter.h"

#include "engine/time/Time.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerController.h"
#include "src/player/PointerUtils.h"
#include "src/player/ShootingManager.h"
#include "src/projectiles/Projectile.h"

namespace ff {

bool PlayerShooter::ShootActiveWeapon(const std::optional<DragShot>& drag) {
    WeaponRack& rack = owner->Rack();
    const int slot = rack.ActiveSlot();
    // Both refusals come before the round is taken, so a false result has cost no ammunition and
    // changed nothing.
    if (slot < 0) return false;
    WeaponRef weapon = rack.WeaponIn(slot);
    if (!weapon) return false;
    rack.TakeRound(weapon);
    PlayShotLook(slot, weapon->projectileInPool);
    LevelLinks::SwitchOffAimAssist();
    owner->Preview().DestroyCrosshair();
    recoilActive = true;
    if (owner->Aiming().IsTutorialAiming()) owner->Gate().HoldAfterEveryShot(owner->shotFired);

    const WeaponRack::Launcher& launcher = rack.LauncherOf(slot);
    Transform* spawnPoint = launcher.spawnPoint.Get();
    const Vec2 direction = drag ? drag->direction : spawnPoint ? spawnPoint->right() : Vec2{1, 0};
    // A drag brings its finished force. Only a shot without one starts from the maximum and
    // applies the weapon's factor: a maximum of 20 with a factor of 1.5 gives 30.
    const float force = drag ? drag->force : owner->Aiming().MaxForce() * weapon->forceMultiplyer;
    const float rotation = launcher.mainSprite ? launcher.mainSprite->transform()->rotation() : 0.0f;
    // The callbacks may run after the figure is gone, so they hold a Ref and test it instead of
    // keeping this shooter's pointer.
    Ref<PlayerController> self = owner;
    ShotCallback announce = [self](const WeaponRef& shotWeapon, Projectile* projectile) {
        if (self) self->shotFired.Raise(shotWeapon, projectile);
    };
    ShootingManager::ShootProjectile(weapon, spawnPoint, direction, force, rotation, std::move(announce))
        .ContinueWith([self](GameObject* const& projectile) {
            if (self && projectile) self->Preview().PlacePreviousTrajectory(projectile);
        });
    return true;
}

// Kinds not listed have no launcher look of their own and show only the recoil.
void PlayerShooter::PlayShotLook(int slot, PooledObjectType kind) {
    Animator* launcher = owner->Rack().LauncherOf(slot).animator.Get();
    switch (kind) {
        case PooledObjectType::Mini_Nuke:
            if (launcher) launcher->SetTrigger("miniNuke");
            owner->Invoke("HideEmptyDummyNukes", 0.25f);
            break;
        case PooledObjectType::Piercing_Rocket:
            if (launcher) launcher->SetTrigger("armorPiercing");
            break;
        case PooledObjectType::MiniGun_Bullet:
            minigunFiring = true;
            if (launcher) {
                launcher->SetBool("minigunShot", true);
                launcher->SetTrigger("redColor");
            }
            Required<SoundManager>([&](SoundManager& sound) {
                sound.PlayEvent(AudioEventType::Minigun_Start);
                sound.PlayEventDelayed(AudioEventType::Minigun_End, false, 2.0f);
            });
            LevelLinks::SetMinigunShooting(true);
            // Close to the length of the recoil, which needs 1 / 0.3, about 3.33 s. Change the two
            // together.
            owner->Invoke("EndMinigunBurst", 3.35f);
            break;
        default:
            break;
    }
}

void PlayerShooter::Fire(Vec2 screenPoint) {
    if (!PointerUtils::IsScreenPointFree(screenPoint)) return;
    owner->Animation().Bool("canShoot", true);
    ShootActiveWeapon(std::nullopt);
}

void PlayerShooter::EndMinigunBurst() {
    const WeaponRack& rack = owner->Rack();
    for (int slot = 0; slot < WeaponRack::kSlotCount; ++slot) {
        const WeaponRef& weapon = rack.WeaponIn(slot);
        const bool holdsMinigun = weapon && ShootingManager::IsMinigun(*weapon);
        Animator* launcher = rack.LauncherOf(slot).animator.Get();
        // Checks every slot, as the active one may have changed during the burst. Slot 0 is also
        // reset while a preview swap is pending, whatever weapon it holds.
        if (launcher && (holdsMinigun || (slot == 0 && rack.IsPreviewSwapPending())))
            launcher->SetBool("minigunShot", false);
    }
    minigunFiring = false;
    LevelLinks::SetMinigunShooting(false);
}

// ---- recoil ----

void PlayerShooter::ResetRecoil(PooledObjectType kind) {
    const WeaponRef& active = owner->Rack().ActiveWeapon();
    // A late rocket of a volley must not kick the recoil of another weapon chosen since.
    if (!active || active->projectileInPool != kind) return;
    recoilPhase = 0.0f;
    recoilActive = true;
}

void PlayerShooter::StopRecoil() {
    recoilActive = false;
    recoilPhase = 0.0f;
}

void PlayerShooter::RecoilStep() {
    if (!recoilActive) return;
    const float dt = Time::deltaTime();
    if (owner->Rack().ActiveIsMinigun()) {
        MinigunRecoil(dt);
        return;
    }
    // The whole kick takes a third of a second. With frames of 0.1 s the phase goes 0.3, 0.6, 0.9,
    // then 1.2, where StopRecoil sets it to 0, so the animator receives the rest pose and not a
    // value above 1.
    recoilPhase += dt * 3.0f;
    if (recoilPhase > 1.0f) StopRecoil();
    owner->Animation().Float("Shoot", recoilPhase);
}

// The minigun's slow recoil keeps the weapon bar shut, spins the barrels and smokes.
void PlayerShooter::MinigunRecoil(float dt) {
    // Phase 0 marks the first step of a kick. The comparison is exact because the phase is
    // assigned 0, not counted down to it.
    if (recoilPhase == 0.0f) LevelLinks::DisableWeaponButtons();
    recoilPhase += dt * 0.3f;
    if (recoilPhase > 1.0f) {
        StopRecoil();
        LevelLinks::EnableWeaponButtons();
    }
    owner->Animation().Float("Shoot", recoilPhase);
    const WeaponRack& rack = owner->Rack();
    const int slot = rack.ActiveSlot();
    if (slot < 0) return;
    const WeaponRack::Launcher& launcher = rack.LauncherOf(slot);
    if (Animator* animator = launcher.animator.Get()) {
        // Speed climbs to 0.5 at half time and falls again: phase 0.3 gives 0.3, phase 0.8 gives
        // 0.2, and the finished recoil gives 0.
        animator->SetFloat("speed", recoilPhase > 0.5f ? 1.0f - recoilPhase : recoilPhase);
    }
    ParticleSystem* smoke = launcher.overheat.Get();
    Transform* spawnPoint = launcher.spawnPoint.Get();
    // Smoke begins after about 0.67 s, one unit behind the muzzle. The isPlaying test keeps a
    // running puff from being restarted each frame.
    if (recoilPhase > 0.2f && smoke && !smoke->isPlaying() && spawnPoint) {
        smoke->transform()->SetPosition(spawnPoint->position() - spawnPoint->right());
        smoke->Play();
    }
}

}  // namespace ff
