// The force rule, the shot routine, the tutorial shot gate and the recoil of the gunner.
#include "src/frame/DebugManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerController.h"
#include "src/player/PointerUtils.h"
#include "src/player/ShootingManager.h"
#include "src/projectiles/Projectile.h"

namespace ff {

void PlayerController::SetAimData(float min, float max, float speed, int points, bool displayLast) {
    minForce = min;
    maxForce = max;
    ShootingManager::maxForce = max;
    dragFactor = speed;
    dotCount = points;
    showPreviousTrajectory = displayLast;
    if (displayLast) CreatePreviousTrajectory();
}

float PlayerController::ComputeShotForce(Vec2 start, Vec2 end) const {
    const float dx = start.x - end.x;
    const float dy = start.y - end.y;
    // Dragging to the right of the start counts only the vertical part of the drag.
    const float distance = dx < 0.0f ? std::fabs(dy) : std::sqrt(dx * dx + dy * dy);
    const float multiplier = activeWeapon ? activeWeapon->forceMultiplyer : 1.0f;
    return multiplier * std::min(distance * dragFactor, maxForce) * DebugManager::ForceMultiplyer();
}

void PlayerController::Fire(Vec2 screenPoint) {
    if (!PointerUtils::IsScreenPointFree(screenPoint)) return;
    AnimBool("canShoot", true);
    ShootActiveWeapon(true);
}

void PlayerController::ResetRecoil(PooledObjectType kind) {
    if (!activeWeapon || activeWeapon->projectileInPool != kind) return;
    recoilPhase = 0.0f;
    recoilActive = true;
}

void PlayerController::ShowScope() {
    for (Ref<SpriteRenderer>& scope : scopes) {
        if (scope) scope->gameObject()->SetActive(true);
    }
}

void PlayerController::HideScope() {
    for (Ref<SpriteRenderer>& scope : scopes) {
        if (scope) scope->gameObject()->SetActive(false);
    }
}

void PlayerController::StoreShotDirection() {
    shotDirection = DragLinePoint(0) - DragLinePoint(1);
    shotDirection.x = std::max(shotDirection.x, 0.0f);
    ShowDragLine(false);
    if (DebugManager::ShowLastTrajectory()) {
        KeepLastTrajectory();
    } else {
        SetContainersShown(false);
    }
}

// The debug panel's kept trajectory: a faded copy of the container in use stays where it is.
void PlayerController::KeepLastTrajectory() {
    GameObject* inUse = aimAssistTrajectoryParent && aimAssistTrajectoryParent->activeSelf()
                            ? aimAssistTrajectoryParent.Get()
                            : trajectoryParent.Get();
    if (!inUse) return;
    GameObject* copy = Instantiate(inUse, inUse->transform()->position(), inUse->transform()->rotation());
    for (SpriteRenderer* dot : copy->GetComponentsInChildren<SpriteRenderer>()) {
        if (dot->color.a > 0.0f) dot->color = lastTrajectoryColor;
    }
    inUse->SetActive(false);
}

void PlayerController::ShootActiveWeapon(bool singleTapShooting) {
    const int slot = ActiveSlot();
    if (slot < 0) return;
    const size_t i = static_cast<size_t>(slot);
    WeaponRef weapon = Weapons[i];
    if (!weapon) return;
    // One weapon in two slots shares one count: a shot takes one round from both.
    for (size_t other = 0; other < Weapons.size(); ++other) {
        if (Weapons[other] == weapon) Ammo[other] = std::max(Ammo[other] - 1, 0);
    }

    Animator* launcher = weaponAnimators[i].Get();
    switch (weapon->projectileInPool) {
        case PooledObjectType::Mini_Nuke:
            if (launcher) launcher->SetTrigger("miniNuke");
            Invoke("HideEmptyDummyNukes", 0.25f);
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
            if (SoundManager* sound = SoundManager::Instance()) {
                sound->PlayEvent(AudioEventType::Minigun_Start);
                sound->PlayEventDelayed(AudioEventType::Minigun_End, false, 2.0f);
            }
            LevelLinks::SetMinigunShooting(true);
            Invoke("EndMinigunBurst", 3.35f);
            break;
        default:
            break;
    }
    LevelLinks::SwitchOffAimAssist();
    DestroyCrosshair();
    recoilActive = true;
    if (tutorialAiming) ArmTutorialShotGate();

    Vec2 direction;
    float force = 0.0f;
    Transform* spawnPoint = projectileSpawnPsns[i].Get();
    if (singleTapShooting) {
        direction = spawnPoint ? spawnPoint->right() : Vec2{1, 0};
        force = maxForce * weapon->forceMultiplyer;
    } else {
        firedThisRelease = true;
        direction = shotDirection;
        force = ComputeShotForce(DragLinePoint(0), DragLinePoint(1));
    }
    const float rotation = WeaponMainSprites[i] ? WeaponMainSprites[i]->transform()->rotation() : 0.0f;
    Ref<PlayerController> self = this;
    ShotCallback announce = [self](const WeaponRef& shotWeapon, Projectile* projectile) {
        if (self) self->shotFired.Raise(shotWeapon, projectile);
    };
    ShootingManager::ShootProjectile(weapon, spawnPoint, direction, force, rotation, std::move(announce))
        .ContinueWith([self](GameObject* const& projectile) {
            if (self && projectile) self->PlacePreviousTrajectory(projectile);
        });
}

// From the first tutorial shot on, every shot of this figure waits for its projectile to end.
void PlayerController::ArmTutorialShotGate() {
    if (tutorialShotGate.IsActive()) return;
    tutorialShotGate = shotFired.Subscribe([this](const WeaponRef&, Projectile* projectile) {
        if (!projectile) return;
        canShoot = false;
        waitingForShotEnd = true;
        gatedProjectile = projectile;
        tutorialProjectileEnd = projectile->projectileDisabled.Subscribe([this] {
            if (!waitingForShotEnd) return;
            waitingForShotEnd = false;
            canShoot = true;
        });
    });
}

void PlayerController::EndMinigunBurst() {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const WeaponRef& weapon = Weapons[static_cast<size_t>(slot)];
        bool holdsMinigun = weapon && ShootingManager::IsMinigun(*weapon);
        Animator* launcher = weaponAnimators[static_cast<size_t>(slot)].Get();
        if (launcher && (holdsMinigun || (slot == 0 && isSwitchingWeapon)))
            launcher->SetBool("minigunShot", false);
    }
    minigunFiring = false;
    LevelLinks::SetMinigunShooting(false);
}

void PlayerController::HideEmptyDummyNukes() {
    if (ScenesLoader::CurrentScene() == ScenesLoader::Shop_Scene_Index) return;
    for (size_t slot = 0; slot < Ammo.size(); ++slot) {
        if (Ammo[slot] == 0 && dummyMiniNukes[slot]) dummyMiniNukes[slot]->color = Color::Clear();
    }
}

void PlayerController::RecoilStep() {
    if (!recoilActive) return;
    const float dt = Time::deltaTime();
    if (!ActiveIsMinigun()) {
        recoilPhase += dt * 3.0f;
        if (recoilPhase > 1.0f) {
            recoilPhase = 0.0f;
            recoilActive = false;
        }
        AnimFloat("Shoot", recoilPhase);
        return;
    }
    if (recoilPhase == 0.0f) LevelLinks::DisableWeaponButtons();
    recoilPhase += dt * 0.3f;
    if (recoilPhase > 1.0f) {
        recoilPhase = 0.0f;
        recoilActive = false;
        LevelLinks::EnableWeaponButtons();
    }
    AnimFloat("Shoot", recoilPhase);
    const int slot = ActiveSlot();
    if (slot < 0) return;
    const size_t i = static_cast<size_t>(slot);
    if (Animator* launcher = weaponAnimators[i].Get()) {
        launcher->SetFloat("speed", recoilPhase > 0.5f ? 1.0f - recoilPhase : recoilPhase);
    }
    ParticleSystem* smoke = weaponOverheat[i].Get();
    Transform* spawnPoint = projectileSpawnPsns[i].Get();
    if (recoilPhase > 0.2f && smoke && !smoke->isPlaying() && spawnPoint) {
        smoke->transform()->SetPosition(spawnPoint->position() - spawnPoint->right());
        smoke->Play();
    }
}

}  // namespace ff
