/*
 * Keeps the weapon and ammunition of each launcher slot and makes the launchers' pictures,
 * colliders and shot data match them. A swap runs in stages: ChangeWeapon picks the animation and
 * the new active weapon, SwitchWeapons later shows the matching launcher or refits slot 0 for a
 * preview, and EndSwap gives shooting back. Between the first two stages activeWeapon is already
 * the new weapon while the old launcher is still the visible one. Shot flights load asynchronously
 * and are kept with their projectile kind, so one read for an earlier weapon is never used for the
 * present one.
 */
#include "src/player/WeaponRack.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/DebugManager.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerRig.h"
#include "src/player/ShootingManager.h"
#include "src/progress/PlayerProgress.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {
bool ValidSlot(int slot) {
    return slot >= 0 && slot < WeaponRack::kSlotCount;
}

// These kinds bring a second launcher picture; ApplyWeaponLook hides the secondary renderer for
// the rest.
bool HasOwnLauncherLook(PooledObjectType kind) {
    return kind == PooledObjectType::Mini_Nuke || kind == PooledObjectType::Piercing_Rocket ||
           kind == PooledObjectType::MiniGun_Bullet;
}

// A disabled box-shaped collider over the sprite, switched on when the launcher drops at death.
PolygonCollider2D* OutlineCollider(SpriteRenderer* renderer) {
    auto* collider = renderer->gameObject()->AddComponent<PolygonCollider2D>();
    // Without a sprite the box is a one-unit square centred on the object's origin.
    Rect box = renderer->sprite ? renderer->sprite->bounds() : Rect{-0.5f, -0.5f, 1.0f, 1.0f};
    collider->SetPoints({{box.x, box.y},
                         {box.x + box.width, box.y},
                         {box.x + box.width, box.y + box.height},
                         {box.x, box.y + box.height}});
    collider->SetEnabled(false);
    return collider;
}
}  // namespace

void WeaponRack::SetLauncher(int slot, const Launcher& launcher) {
    if (ValidSlot(slot)) launchers[static_cast<size_t>(slot)] = launcher;
}

// The launchers and the flights already read stay; ShotFlightOf returns null for a slot without a
// weapon, so an old flight is not handed out.
void WeaponRack::Clear() {
    weapons = {};
    ammo = {};
    activeWeapon = nullptr;
}

// ---- weapons and ammunition ----

void WeaponRack::SetWeapons(const std::vector<WeaponRef>& list) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // Entries beyond the last slot are dropped, and a null entry leaves its slot as it was.
    for (size_t a = 0; a < list.size() && a < weapons.size(); ++a) {
        const WeaponRef& weapon = list[a];
        if (!weapon) continue;
        weapons[a] = weapon;
        // With progress present but no record for the weapon the slot starts at 0; without
        // progress it starts full. A stored count is cut to the maximum, so 14 stored with a
        // maximum of 10 gives 10.
        int stored = progress ? progress->WeaponAmmo(weapon).value_or(0) : weapon->maxAmmo;
        ammo[a] = std::min(weapon->maxAmmo, stored);
        SetWeapon(static_cast<int>(a), weapon, -1);
    }
}

// The id is looked up only when no weapon is given and the id is not -1; if there is still no
// weapon, the slot is left untouched. Filling slot 0 also makes that weapon the active one.
void WeaponRack::SetWeapon(int slot, WeaponRef weapon, int weaponId) {
    if (!ValidSlot(slot)) return;
    if (!weapon && weaponId != -1) {
        Required<PlayerProgress>(
            [&](PlayerProgress& progress) { weapon = progress.WeaponsManager().GetById(weaponId); });
    }
    if (!weapon) return;
    if (slot == 0) {
        activeWeapon = weapon;
        activeWeaponIndex = 0;
    }
    weapons[static_cast<size_t>(slot)] = weapon;
    // The look must come before the colliders, which are cut to the new sprites' bounds and skip a
    // hidden secondary picture.
    ApplyWeaponLook(slot, *weapon);
    AddWeaponColliders(slot);
    LoadShotFlight(slot, weapon->projectileInPool);
}

// Loading the template also warms it up for the slot's first shot.
void WeaponRack::LoadShotFlight(int slot, PooledObjectType kind) {
    // Nothing to load when the slot already holds the flight of its present projectile kind.
    if (ShotFlightOf(slot)) return;
    // A tracked reference, because the load may end after the player is gone; the callback then
    // does nothing.
    Ref<PlayerController> self = owner;
    AssetLoader::GetPooledObject(kind).ContinueWith([self, slot, kind](GameObject* const& shotTemplate) {
        const Projectile* projectile = shotTemplate ? shotTemplate->GetComponent<Projectile>() : nullptr;
        if (!self || !projectile) return;
        WeaponRack& rack = self->Rack();
        const WeaponRef& now = rack.weapons[static_cast<size_t>(slot)];
        if (now && now->projectileInPool == kind)  // a later weapon's load may have ended first
            rack.slotFlights[static_cast<size_t>(slot)] = SlotFlight{kind, projectile->Flight()};
    });
}

// Null until the load for the slot's present weapon has ended, so callers must handle null. The
// pointer leads into the slot's own storage and should not be kept across a weapon change.
const ShotFlight* WeaponRack::ShotFlightOf(int slot) const {
    if (!ValidSlot(slot)) return nullptr;
    const WeaponRef& weapon = weapons[static_cast<size_t>(slot)];
    const std::optional<SlotFlight>& read = slotFlights[static_cast<size_t>(slot)];
    if (!weapon || !read || read->kind != weapon->projectileInPool) return nullptr;
    return &read->flight;
}

void WeaponRack::AddAmmo(const WeaponRef& weapon, int amount) {
    if (!weapon) return;
    for (size_t slot = 0; slot < weapons.size(); ++slot) {
        if (weapons[slot] != weapon) continue;
        // The sum is made in double, where two ints cannot overflow, and only then narrowed back
        // to int.
        ammo[slot] = Mathf::SaturatingToInt(static_cast<double>(ammo[slot]) + amount);
        SpriteRenderer* dummy = launchers[slot].dummyMiniNuke.Get();
        // Brings back the warhead that HideEmptyDummyNukes made transparent.
        if (weapon->projectileInPool == PooledObjectType::Mini_Nuke && dummy) dummy->color = Color::White();
    }
}

// Takes a round from each slot holding this weapon, and an empty slot stays at 0.
void WeaponRack::TakeRound(const WeaponRef& weapon) {
    for (size_t slot = 0; slot < weapons.size(); ++slot) {
        if (weapons[slot] == weapon) ammo[slot] = std::max(ammo[slot] - 1, 0);
    }
}

// Goes by which launcher object is switched on, not by activeWeaponIndex, so during a swap it
// names the launcher still in view. Returns -1 when none is on.
int WeaponRack::ActiveSlot() const {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Animator* launcher = launchers[static_cast<size_t>(slot)].animator.Get();
        if (launcher && launcher->gameObject()->activeSelf()) return slot;
    }
    return -1;
}

bool WeaponRack::HasAmmo() const {
    if (DebugManager::IsInfAmmoON()) return true;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        Animator* launcher = launchers[static_cast<size_t>(slot)].animator.Get();
        if (launcher && launcher->gameObject()->activeSelf() && ammo[static_cast<size_t>(slot)] > 0)
            return true;
    }
    // Outside the level scene ammunition never runs out. The scene index is read once and kept,
    // with a negative value meaning not read yet.
    if (cachedSceneIndex < 0) cachedSceneIndex = ScenesLoader::CurrentScene();
    return cachedSceneIndex != ScenesLoader::Level_Scene_Index;
}

bool WeaponRack::ActiveIsMinigun() const {
    return activeWeapon && ShootingManager::IsMinigun(*activeWeapon);
}

PlayerAnimState WeaponRack::IdleState() const {
    return ActiveIsMinigun() ? PlayerAnimState::minigunIdle : PlayerAnimState::idle;
}

WeaponRack::Loadout WeaponRack::Save() const {
    return {weapons, activeWeapon, activeWeaponIndex, ammo};
}

// SetWeapon makes slot 0's weapon active as it refills the slots, so the saved active weapon and
// index must be written afterwards. With slot 1 active at the save, the loop leaves index 0 and
// the lines after it put 1 back.
void WeaponRack::Restore(const Loadout& loadout) {
    for (int slot = 0; slot < kSlotCount; ++slot) {
        if (const WeaponRef& weapon = loadout.weapons[static_cast<size_t>(slot)]) SetWeapon(slot, weapon, -1);
    }
    activeWeapon = loadout.activeWeapon;
    activeWeaponIndex = loadout.activeWeaponIndex;
    ammo = loadout.ammo;
}

// ---- launcher looks ----

void WeaponRack::ApplyWeaponLook(int slot, const Weapon& weapon) {
    const Launcher& parts = launchers[static_cast<size_t>(slot)];
    if (Transform* spawnPoint = parts.spawnPoint.Get())
        spawnPoint->SetLocalPosition(weapon.projectileSpawnPosition);
    SpriteRenderer* launcher = parts.mainSprite.Get();
    if (launcher) {
        std::shared_ptr<Sprite> image = ItemSprites::Load(weapon.imageRef, PlayerRig::LauncherPivot(weapon));
        // When the weapon's own image does not load, the rig's launcher sprite stands in.
        launcher->sprite = image ? image : PlayerRig::LauncherSprite(weapon);
    }
    SpriteRenderer* secondary = parts.secondary.Get();
    const bool minigun = ShootingManager::IsMinigun(weapon);
    const bool ownLook = HasOwnLauncherLook(weapon.projectileInPool);
    // A minigun is drawn at 640 and 650, other launchers at -110 and -100; in both cases the main
    // picture stays 10 above the secondary one.
    if (secondary) secondary->sortingOrder = minigun ? 640 : -110;
    if (launcher) launcher->sortingOrder = minigun ? 650 : -100;
    if (secondary) {
        if (ownLook) {
            std::shared_ptr<Sprite> image =
                ItemSprites::Load(weapon.secondaryImageRef, PlayerRig::SecondaryPivot(weapon));
            secondary->sprite = image ? image : PlayerRig::SecondarySprite(weapon);
        }
        secondary->gameObject()->SetActive(ownLook);
    }
    if (ownLook) {
        const bool nuke = weapon.projectileInPool == PooledObjectType::Mini_Nuke;
        for (SpriteRenderer* part : {parts.dummyMiniNuke.Get(), parts.miniNukeBarometer.Get()}) {
            if (part) part->gameObject()->SetActive(nuke);
        }
        if (parts.animator) parts.animator->SetEnabled(true);
    }
    if (parts.scope) {
        // The scope keeps its earlier picture when the weapon has no scope image to load.
        if (std::shared_ptr<Sprite> image = ItemSprites::Load(weapon.scopeImageRef))
            parts.scope->sprite = image;
    }
}

void WeaponRack::AddWeaponColliders(int slot) {
    const size_t i = static_cast<size_t>(slot);
    for (Ref<PolygonCollider2D>* kept : {&weaponColliders[i], &secondaryWeaponColliders[i]}) {
        // The old outline goes first, or each weapon change would leave one more collider on the
        // launcher. The reference is cleared along with it, so nothing switches on a collider that
        // is being destroyed.
        if (*kept) Destroy(kept->Get());
        kept->Reset();
    }
    if (SpriteRenderer* launcher = launchers[i].mainSprite.Get())
        weaponColliders[i] = OutlineCollider(launcher);
    SpriteRenderer* secondary = launchers[i].secondary.Get();
    if (secondary && secondary->gameObject()->activeSelf())
        secondaryWeaponColliders[i] = OutlineCollider(secondary);
}

void WeaponRack::ShowScope() {
    for (Launcher& launcher : launchers) {
        if (launcher.scope) launcher.scope->gameObject()->SetActive(true);
    }
}

void WeaponRack::HideScope() {
    for (Launcher& launcher : launchers) {
        if (launcher.scope) launcher.scope->gameObject()->SetActive(false);
    }
}

// Only the colour is cleared; whether the warhead object is active stays with ApplyWeaponLook, and
// AddAmmo undoes this by setting white. The shop scene keeps empty warheads visible.
void WeaponRack::HideEmptyDummyNukes() {
    if (ScenesLoader::CurrentScene() == ScenesLoader::Shop_Scene_Index) return;
    for (size_t slot = 0; slot < ammo.size(); ++slot) {
        SpriteRenderer* dummy = launchers[slot].dummyMiniNuke.Get();
        if (ammo[slot] == 0 && dummy) dummy->color = Color::Clear();
    }
}

void WeaponRack::DropActiveLauncher() {
    const int slot = ActiveSlot();
    // The dropped launcher stays active until it is destroyed, so ActiveSlot would find it again;
    // the flag keeps a second call from dropping it twice.
    if (slot < 0 || launcherDropped) return;
    launcherDropped = true;
    const size_t i = static_cast<size_t>(slot);
    const Launcher& parts = launchers[i];
    // The animator is present here, since ActiveSlot returns only slots that have one.
    GameObject* launcher = parts.animator->gameObject();
    if (parts.mainSprite) parts.mainSprite->sortingOrder = -100;
    // Detached from the player, the launcher falls on its own, and its animator is stopped so that
    // it no longer drives the falling parts.
    launcher->transform()->SetParent(nullptr);
    parts.animator->SetEnabled(false);
    if (secondaryWeaponColliders[i]) {
        if (parts.secondary) parts.secondary->sortingOrder = -110;
        secondaryWeaponColliders[i]->SetEnabled(true);
    }
    if (weaponColliders[i]) weaponColliders[i]->SetEnabled(true);
    auto* body = launcher->GetComponent<Rigidbody2D>();
    // A body already on the launcher is reused, and either way it is made dynamic so that gravity
    // takes it.
    if (!body) body = launcher->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    Destroy(launcher, 3.0f);
}

// While a preview weapon is up, its picture is written to slot 0 again each frame that the
// launcher's animator is enabled, so a sprite set earlier in the frame does not remain. A firing
// minigun is left alone.
void WeaponRack::LateUpdate() {
    Animator* launcher = launchers[0].animator.Get();
    SpriteRenderer* picture = launchers[0].mainSprite.Get();
    if (previewSwap && launcher && launcher->enabled() && !owner->Shooter().IsMinigunFiring() &&
        activeWeapon && picture) {
        if (auto sprite = ItemSprites::Load(activeWeapon->imageRef)) picture->sprite = sprite;
    }
}

// ---- swaps ----

void WeaponRack::ChangeWeapon(const WeaponRef& weapon, bool preview) {
    if (!weapon) return;
    const bool fromMinigun = ActiveIsMinigun();
    const bool toMinigun = ShootingManager::IsMinigun(*weapon);
    const int variant = Random::Range(0, 2);
    if (fromMinigun) {
        swapState = variant == 0 ? WeaponSwapState::minigunToBazooka1 : WeaponSwapState::minigunToBazooka2;
    } else if (toMinigun) {
        swapState = variant == 0 ? WeaponSwapState::bazookaToMinigun1 : WeaponSwapState::bazookaToMinigun2;
    } else {
        swapState = variant == 0 ? WeaponSwapState::bazooka1 : WeaponSwapState::bazooka2;
    }
    PlayerAnimation& animation = owner->Animation();
    // A swap during the entry keeps the entry going in the other weapon's variant.
    Animator* anim = animation.Get();
    if (anim && (fromMinigun || toMinigun)) {
        AnimatorStateInfo entry = anim->GetCurrentAnimatorStateInfo(0);
        const char* continuation = nullptr;
        if (toMinigun && entry.IsName("Jump In")) continuation = "Base Layer.Enter.Jump In Minigun";
        if (toMinigun && entry.IsName("Run In")) continuation = "Base Layer.Enter.Run In Minigun";
        if (fromMinigun && entry.IsName("Jump In Minigun")) continuation = "Base Layer.Enter.Jump In";
        if (fromMinigun && entry.IsName("Run In Minigun")) continuation = "Base Layer.Enter.Run In";
        // Starting at the same normalized time keeps the entry's progress: a swap 40% into "Jump
        // In" goes on 40% into "Jump In Minigun".
        if (continuation) anim->Play(continuation, 0, entry.normalizedTime);
    }
    previewSwap = preview;
    if (preview && launchers[0].animator) launchers[0].animator->SetEnabled(false);
    owner->Shooter().StopRecoil();
    animation.Float("Shoot", 0.0f);
    // Clears the animator's shooting flag for the swap; EndSwap gives permission back through the
    // gate.
    animation.Bool("canShoot", false);
    animation.Int("swapState", static_cast<int>(swapState));
    activeWeapon = weapon;
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Switch_Weapon); });
}

// Refused while a preview swap is still running, while the minigun fires, or when the weapon is
// already active. EndSwap clears the flag, so without that call no further preview would start.
void WeaponRack::SetWeaponForPreview(const WeaponRef& weapon) {
    if (isSwitchingWeapon || owner->Shooter().IsMinigunFiring() || weapon == activeWeapon) return;
    isSwitchingWeapon = true;
    ChangeWeapon(weapon, true);
}

// Finishes what ChangeWeapon began. A preview weapon goes into slot 0; otherwise the first slot
// holding the active weapon is shown, and if no slot holds it the launchers stay as they are. The
// idle state comes last and follows the new weapon.
void WeaponRack::SwitchWeapons() {
    if (previewSwap) {
        PutPreviewWeaponInSlot0();
    } else {
        for (int slot = 0; slot < kSlotCount; ++slot) {
            if (!activeWeapon || weapons[static_cast<size_t>(slot)] != activeWeapon) continue;
            ShowLauncher(slot);
            activeWeaponIndex = slot;
            break;
        }
    }
    owner->Animation().SetState(IdleState());
}

// The idle state is set again and swapState goes back to 0, so the animator does not see the
// finished swap as a new request.
void WeaponRack::EndSwap() {
    isSwitchingWeapon = false;
    owner->Animation().SetState(IdleState());
    owner->Gate().SetCanShoot(true);
    swapState = WeaponSwapState::none;
    owner->Animation().Int("swapState", 0);
}

// Switches the other launchers off as well, which ActiveSlot needs, as it returns the first active
// one.
void WeaponRack::ShowLauncher(int slot) {
    for (int other = 0; other < kSlotCount; ++other) {
        if (Animator* launcher = launchers[static_cast<size_t>(other)].animator.Get()) {
            launcher->gameObject()->SetActive(other == slot);
        }
    }
}

// Replaces slot 0's weapon, its look and its shot flight, while the slot's round count stays as it
// was.
void WeaponRack::PutPreviewWeaponInSlot0() {
    if (!activeWeapon) return;
    weapons[0] = activeWeapon;
    activeWeaponIndex = 0;
    ApplyWeaponLook(0, *activeWeapon);
    LoadShotFlight(0, activeWeapon->projectileInPool);
}

}  // namespace ff
