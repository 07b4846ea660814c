// The gunner's three weapon slots: loading a weapon with its look, ammunition and swaps.
#include "engine/core/Random.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerRig.h"
#include "src/player/ShootingManager.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {
// Guards the casts to size_t: a slot of -1 would otherwise become a huge index.
bool ValidSlot(int slot) {
    return slot >= 0 && slot < PlayerController::kSlotCount;
}

// These three kinds show a second part on the launcher and need its animator switched on; other
// kinds hide the second part.
bool HasOwnLauncherLook(PooledObjectType kind) {
    return kind == PooledObjectType::Mini_Nuke || kind == PooledObjectType::Piercing_Rocket ||
           kind == PooledObjectType::MiniGun_Bullet;
}

// A disabled box-shaped collider over the sprite, switched on when the launcher drops at death.
PolygonCollider2D* OutlineCollider(SpriteRenderer* renderer) {
    auto* collider = renderer->gameObject()->AddComponent<PolygonCollider2D>();
    // Without a sprite a unit square around the origin stands in. The corners run around the box
    // in order, here (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5), (-0.5, 0.5), so the outline does not
    // cross itself.
    Rect box = renderer->sprite ? renderer->sprite->bounds() : Rect{-0.5f, -0.5f, 1.0f, 1.0f};
    collider->SetPoints({{box.x, box.y},
                         {box.x + box.width, box.y},
                         {box.x + box.width, box.y + box.height},
                         {box.x, box.y + box.height}});
    collider->SetEnabled(false);
    return collider;
}
}  // namespace

// Weapons beyond the last slot are ignored, and a null entry leaves its slot as it was.
void PlayerController::SetWeapons(const std::vector<WeaponRef>& weapons) {
    PlayerProgress* progress = PlayerProgress::Instance();
    for (size_t a = 0; a < weapons.size() && a < Weapons.size(); ++a) {
        const WeaponRef& weapon = weapons[a];
        if (!weapon) continue;
        Weapons[a] = weapon;
        // Without saved progress the slot starts full; with progress that does not know the weapon
        // it starts empty. A stored count is capped, so 14 stored rounds for a weapon holding 10
        // load as 10.
        int stored = progress ? progress->WeaponAmmo(weapon).value_or(0) : weapon->maxAmmo;
        Ammo[a] = std::min(weapon->maxAmmo, stored);
        SetWeapon(static_cast<int>(a), weapon, -1);
    }
}

// A given weapon wins over the id, which is looked up only when the weapon is null and the id is
// not -1. If neither yields a weapon, the slot stays unchanged. Filling slot 0 also makes it the
// active one.
void PlayerController::SetWeapon(int slot, WeaponRef weapon, int weaponId) {
    if (!ValidSlot(slot)) return;
    if (!weapon && weaponId != -1) {
        if (PlayerProgress* progress = PlayerProgress::Instance())
            weapon = progress->WeaponsManager().GetById(weaponId);
    }
    if (!weapon) return;
    if (slot == 0) {
        activeWeapon = weapon;
        activeWeaponIndex = 0;
    }
    Weapons[static_cast<size_t>(slot)] = weapon;
    // The order matters: the colliders are cut from the sprites and from the second part's
    // visibility that ApplyWeaponLook sets, and LoadShotFlight compares its result with the weapon
    // stored just above.
    ApplyWeaponLook(slot, *weapon);
    AddWeaponColliders(slot);
    LoadShotFlight(slot, weapon->projectileInPool);
}

// Loading the template also warms it up for the slot's first shot.
void PlayerController::LoadShotFlight(int slot, PooledObjectType kind) {
    // Flight data already read for this kind is kept, so fitting the same kind again loads
    // nothing.
    if (ShotFlightOf(slot)) return;
    // Loading can end after the figure is gone, hence the Ref that is tested in the callback.
    Ref<PlayerController> self = this;
    AssetLoader::GetPooledObject(kind).ContinueWith([self, slot, kind](GameObject* const& shotTemplate) {
        const Projectile* projectile = shotTemplate ? shotTemplate->GetComponent<Projectile>() : nullptr;
        if (!self || !projectile) return;
        const WeaponRef& now = self->Weapons[static_cast<size_t>(slot)];
        if (now && now->projectileInPool == kind)  // a later weapon's load may have ended first
            self->slotFlights[static_cast<size_t>(slot)] = SlotFlight{kind, projectile->Flight()};
    });
}

// Returns null until the slot's template has loaded, and also while the stored data belongs to an
// earlier weapon of another kind. The pointer leads into slotFlights, so read it at once and do
// not keep it across a weapon change.
const ShotFlight* PlayerController::ShotFlightOf(int slot) const {
    if (!ValidSlot(slot)) return nullptr;
    const WeaponRef& weapon = Weapons[static_cast<size_t>(slot)];
    const std::optional<SlotFlight>& read = slotFlights[static_cast<size_t>(slot)];
    if (!weapon || !read || read->kind != weapon->projectileInPool) return nullptr;
    return &read->flight;
}

// Dresses a slot's launcher for the weapon. Item pictures are preferred, with the rig's own
// drawings where none loads. It changes only the look; the caller stores the weapon.
void PlayerController::ApplyWeaponLook(int slot, const Weapon& weapon) {
    const size_t i = static_cast<size_t>(slot);
    if (Transform* spawnPoint = projectileSpawnPsns[i].Get())
        spawnPoint->SetLocalPosition(weapon.projectileSpawnPosition);
    SpriteRenderer* launcher = WeaponMainSprites[i].Get();
    if (launcher) {
        std::shared_ptr<Sprite> image = ItemSprites::Load(weapon.imageRef);
        launcher->sprite = image ? image : PlayerRig::LauncherSprite(weapon);
    }
    SpriteRenderer* secondary = secondaryWeaponSR[i].Get();
    const bool minigun = ShootingManager::IsMinigun(weapon);
    const bool ownLook = HasOwnLauncherLook(weapon.projectileInPool);
    // The minigun is held in front of the body, whose parts go up to -30, with its barrels just
    // behind it at 640. Other launchers lie between the arms. Both values repeat what the rig
    // builds with.
    if (secondary) secondary->sortingOrder = minigun ? 640 : -110;
    if (launcher) launcher->sortingOrder = minigun ? 650 : -100;
    if (secondary) {
        if (ownLook) {
            std::shared_ptr<Sprite> image = ItemSprites::Load(weapon.secondaryImageRef);
            secondary->sprite = image ? image : PlayerRig::SecondarySprite(weapon);
        }
        secondary->gameObject()->SetActive(ownLook);
    }
    if (ownLook) {
        const bool nuke = weapon.projectileInPool == PooledObjectType::Mini_Nuke;
        for (SpriteRenderer* part : {dummyMiniNukes[i].Get(), miniNukeBarometers[i].Get()}) {
            if (part) part->gameObject()->SetActive(nuke);
        }
        if (weaponAnimators[i]) weaponAnimators[i]->SetEnabled(true);
    }
    // The scope list may be shorter than the slots. Without a new picture the scope keeps the one
    // it has.
    if (i < scopes.size() && scopes[i]) {
        if (std::shared_ptr<Sprite> image = ItemSprites::Load(weapon.scopeImageRef))
            scopes[i]->sprite = image;
    }
}

void PlayerController::AddWeaponColliders(int slot) {
    const size_t i = static_cast<size_t>(slot);
    // The old outlines go first, since each call adds new components. Resetting the reference also
    // leaves it empty when no new collider follows.
    for (Ref<PolygonCollider2D>* kept : {&weaponColliders[i], &secondaryWeaponColliders[i]}) {
        if (*kept) Destroy(kept->Get());
        kept->Reset();
    }
    if (SpriteRenderer* launcher = WeaponMainSprites[i].Get()) weaponColliders[i] = OutlineCollider(launcher);
    SpriteRenderer* secondary = secondaryWeaponSR[i].Get();
    // A hidden second part gets no outline, so it does not take part when the launcher drops.
    if (secondary && secondary->gameObject()->activeSelf())
        secondaryWeaponColliders[i] = OutlineCollider(secondary);
}

void PlayerController::AddAmmo(const WeaponRef& weapon, int amount) {
    if (!weapon) return;
    for (size_t slot = 0; slot < Weapons.size(); ++slot) {
        if (Weapons[slot] != weapon) continue;
        // The sum is made in double and then limited to the int range, so a huge bonus stops at
        // the largest int and does not wrap to a negative count. maxAmmo is not applied here, and
        // the loop goes on, so a weapon in two slots gains in both.
        Ammo[slot] = Mathf::SaturatingToInt(static_cast<double>(Ammo[slot]) + amount);
        if (weapon->projectileInPool == PooledObjectType::Mini_Nuke && dummyMiniNukes[slot]) {
            dummyMiniNukes[slot]->color = Color::White();
        }
    }
}

// ---- swaps ----

void PlayerController::ChangeWeapon(const WeaponRef& weapon, bool preview) {
    // Only starts the swap: it chooses the animation and the new active weapon. SwitchWeapons then
    // changes the launcher in hand, and EnableShoot ends the swap and allows firing again.
    if (!weapon) return;
    // Read before activeWeapon changes below; afterwards it would describe the new weapon.
    const bool fromMinigun = ActiveIsMinigun();
    const bool toMinigun = ShootingManager::IsMinigun(*weapon);
    const int variant = Random::Range(0, 2);
    // Leaving a minigun is tested first, so this branch also serves a change from one minigun to
    // another.
    if (fromMinigun) {
        swapState = variant == 0 ? WeaponSwapState::minigunToBazooka1 : WeaponSwapState::minigunToBazooka2;
    } else if (toMinigun) {
        swapState = variant == 0 ? WeaponSwapState::bazookaToMinigun1 : WeaponSwapState::bazookaToMinigun2;
    } else {
        swapState = variant == 0 ? WeaponSwapState::bazooka1 : WeaponSwapState::bazooka2;
    }
    // A swap during the entry keeps the entry going in the other weapon's variant.
    if (anim && (fromMinigun || toMinigun)) {
        AnimatorStateInfo entry = anim->GetCurrentAnimatorStateInfo(0);
        const char* continuation = nullptr;
        if (toMinigun && entry.IsName("Jump In")) continuation = "Base Layer.Enter.Jump In Minigun";
        if (toMinigun && entry.IsName("Run In")) continuation = "Base Layer.Enter.Run In Minigun";
        if (fromMinigun && entry.IsName("Jump In Minigun")) continuation = "Base Layer.Enter.Jump In";
        if (fromMinigun && entry.IsName("Run In Minigun")) continuation = "Base Layer.Enter.Run In";
        // Passing the normalized time carries the progress over: a jump 40 percent done goes on at
        // 40 percent in the other variant.
        if (continuation) anim->Play(continuation, 0, entry.normalizedTime);
    }
    previewSwap = preview;
    if (preview && weaponAnimators[0]) weaponAnimators[0]->SetEnabled(false);
    // Ends the old weapon's recoil together with its animator value, or the new weapon would start
    // in the middle of a kick.
    recoilActive = false;
    recoilPhase = 0.0f;
    AnimFloat("Shoot", 0.0f);
    AnimBool("canShoot", false);
    AnimInt("swapState", static_cast<int>(swapState));
    activeWeapon = weapon;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEvent(AudioEventType::Switch_Weapon);
}

void PlayerController::SetWeaponForPreview(const WeaponRef& weapon) {
    // Ignores the request during another swap, during a minigun burst and for the weapon already
    // in use. The flag set next blocks further previews until EnableShoot clears it.
    if (isSwitchingWeapon || minigunFiring || weapon == activeWeapon) return;
    isSwitchingWeapon = true;
    ChangeWeapon(weapon, true);
}

// The middle of a swap. A preview overwrites slot 0 with the weapon shown; an ordinary swap finds
// the slot that already holds the active weapon and shows its launcher.
void PlayerController::SwitchWeapons() {
    if (previewSwap) {
        PutPreviewWeaponInSlot0();
    } else {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            // The null test is needed because a missing active weapon would otherwise match the
            // first empty slot.
            if (!activeWeapon || Weapons[static_cast<size_t>(slot)] != activeWeapon) continue;
            ShowLauncher(slot);
            activeWeaponIndex = slot;
            break;
        }
    }
    SetState(IdleState());
}

void PlayerController::EnableShoot() {
    isSwitchingWeapon = false;
    SetState(IdleState());
    canShoot = true;
    swapState = WeaponSwapState::none;
    AnimInt("swapState", 0);
}

// Walks all slots so that at most one launcher is left visible; a slot without an animator is
// passed over.
void PlayerController::ShowLauncher(int slot) {
    for (int other = 0; other < kSlotCount; ++other) {
        if (Animator* launcher = weaponAnimators[static_cast<size_t>(other)].Get()) {
            launcher->gameObject()->SetActive(other == slot);
        }
    }
}

void PlayerController::PutPreviewWeaponInSlot0() {
    if (!activeWeapon) return;
    // Stored before the flight is loaded, because LoadShotFlight checks the slot's weapon both at
    // the start and when the template arrives.
    Weapons[0] = activeWeapon;
    activeWeaponIndex = 0;
    ApplyWeaponLook(0, *activeWeapon);
    LoadShotFlight(0, activeWeapon->projectileInPool);
}

}  // namespace ff
