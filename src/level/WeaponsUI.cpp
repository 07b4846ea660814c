/*
 * Distributes the equipped weapons over the slots and keeps slots, player and stored ammunition in
 * agreement during a battle. Start sets the slots up first, then listens to the player's shots and
 * to each slot's switch event. A shot lowers the gauges of the matching slots and the stock; a
 * switch unselects the other slots. Four flags decide whether buttons may be enabled, and the
 * coroutines here poll them through CanEnableWeapon until all are clear.
 */
#include "src/level/WeaponsUI.h"

#include <initializer_list>

#include "src/frame/DebugManager.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/level/LevelPlayer.h"
#include "src/level/TemplatePreload.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
// The list is taken by value so that it lives in the coroutine frame; the caller's vector may be
// gone before the loading ends. The second list holds destruction and blast templates that are
// wanted whatever is equipped.
Task<> PreloadWeapons(std::vector<WeaponRef> equipped) {
    for (const WeaponRef& weapon : equipped) {
        if (!weapon) continue;
        co_await PreloadTemplate(weapon->projectileInPool);
        co_await PreloadTemplate(weapon->shotSparkInPool);
        WeaponsUI::GetProjectileReferences(weapon->projectileInPool);
    }
    for (PooledObjectType kit :
         {PooledObjectType::DestructionRadius, PooledObjectType::CompleteDestructionRadius,
          PooledObjectType::ConeDestructionRadius, PooledObjectType::KillerRadius,
          PooledObjectType::BlastForce}) {
        co_await PreloadTemplate(kit);
    }
}

// The wait also ends when the bar is destroyed, so the condition never reads a dead object and the
// routine can finish.
Routine EnableWhenFree(Ref<WeaponsUI> bar) {
    // Named, not a temporary of the co_await: g++ 12 destroys such temporaries twice.
    WaitUntil free{[bar] { return !bar || bar->CanEnableWeapon(); }};
    co_await std::move(free);
    if (!bar) co_return;
    bar->EnableWeaponBtns();
}
}  // namespace

WeaponsUI* WeaponsUI::Instance() {
    // Searches only while the cached reference is empty, so repeated calls are cheap.
    if (!cached) cached = GameObject::FindObjectOfType<WeaponsUI>();
    return cached.Get();
}

// Unset slots are left out, so a position in this list is not a slot number; code that needs the
// number walks the three members itself.
std::vector<WeaponSlot*> WeaponsUI::Slots() const {
    std::vector<WeaponSlot*> slots;
    for (const Ref<WeaponSlot>& slot : {weapon_1, weapon_2, weapon_3}) {
        if (slot) slots.push_back(slot.Get());
    }
    return slots;
}

void WeaponsUI::Start() {
    SetupWeapons();
    // A revived player is a new figure: listen to its shots instead.
    if (LevelPlayer* player = Provider<LevelPlayer>::Current()) {
        // shotFired holds a single subscription, so subscribing to the revived player replaces the
        // earlier one.
        SubscribeShotFired(*player);
        respawned = player->OnRespawned([this] {
            if (LevelPlayer* revived = Provider<LevelPlayer>::Current()) SubscribeShotFired(*revived);
        });
    }
    const std::initializer_list<Ref<WeaponSlot>> slots = {weapon_1, weapon_2, weapon_3};
    int index = 0;
    for (const Ref<WeaponSlot>& slot : slots) {
        if (slot)
            switchListeners.push_back(slot->switchWeapon.Subscribe([this, index] { OnSwitchWeapon(index); }));
        // Counts unset slots too, so that the index given to OnSwitchWeapon matches the member
        // order 0 to 2.
        ++index;
    }
}

void WeaponsUI::SetupWeapons() {
    std::vector<WeaponRef> equipped;
    Required<PlayerProgress>([&](PlayerProgress& progress) {
        for (EquipmentSlot key :
             {EquipmentSlot::EqWeapon1, EquipmentSlot::EqWeapon2, EquipmentSlot::EqWeapon3}) {
            // The cast gives null for an empty equipment place as well as for equipment that is
            // not a weapon; the null is skipped further down.
            equipped.push_back(std::dynamic_pointer_cast<const Weapon>(progress.Equipment(key)));
        }
    });
    PreloadWeapons(equipped);
    weapons.clear();
    std::vector<Ref<WeaponSlot>> slots = {weapon_1, weapon_2, weapon_3};
    size_t next = 0;
    // Weapons close up to the left. With the first and third equipment places filled, weapon_1 and
    // weapon_2 receive them and weapon_3 is hidden. The first weapon found starts selected, and
    // weapons keeps the same order for the player.
    for (const WeaponRef& weapon : equipped) {
        if (!weapon || next >= slots.size()) continue;
        if (slots[next]) slots[next]->Setup(weapon, next == 0);
        weapons.push_back(weapon);
        ++next;
    }
    for (; next < slots.size(); ++next) {
        if (slots[next]) slots[next]->gameObject()->SetActive(false);
    }
    if (LevelPlayer* player = Provider<LevelPlayer>::Current()) player->SetWeapons(weapons);
    PlayerProgress* progress = PlayerProgress::Instance();
    // The hint needs a second weapon to switch to, and the stored flag is set as it is shown so
    // that it does not come back.
    if (weapons.size() > 1 && progress && !progress->HintSwitchWeapons()) {
        progress->SetHintSwitchWeapons(true);
        if (tutorialHandSwitchWeapon) tutorialHandSwitchWeapon->SetActive(true);
    }
}

void WeaponsUI::OnSwitchWeapon(int slot) {
    const std::vector<Ref<WeaponSlot>> slots = {weapon_1, weapon_2, weapon_3};
    for (int other = 0; other < static_cast<int>(slots.size()); ++other) {
        const Ref<WeaponSlot>& unselected = slots[static_cast<size_t>(other)];
        // Slots hidden by SetupWeapons hold no weapon and are left alone.
        if (other != slot && unselected && unselected->gameObject()->activeSelf())
            unselected->UnselectWeapon();
    }
    // The hint hand goes away once the second slot, index 1, is selected.
    if (slot == 1 && tutorialHandSwitchWeapon && tutorialHandSwitchWeapon->activeSelf()) {
        tutorialHandSwitchWeapon->SetActive(false);
    }
}

void WeaponsUI::SubscribeShotFired(LevelPlayer& player) {
    shotFired = player.OnShotFired([this](const WeaponRef& weapon) { OnShotFired(weapon); });
}

void WeaponsUI::OnShotFired(const WeaponRef& weapon) {
    if (GameSession::CurrentLevel == 1) {
        // The old count selects the event, so counts 0, 1 and 2 report the first three shots and
        // later ones report nothing. This stands before the infinite-ammunition exit, so those
        // shots are reported too.
        const int before = tutorialShots++;
        if (before == 0) AnalyticsManager::TutorialShootFirstTime();
        if (before == 1) AnalyticsManager::TutorialShootSecondTime();
        if (before == 2) AnalyticsManager::TutorialShootThirdTime();
    }
    if (DebugManager::IsInfAmmoON()) return;
    bool counted = false;
    for (WeaponSlot* slot : Slots()) {
        if (!slot->weapon || slot->weapon != weapon) continue;
        // The gauge drops in every matching slot, but the stock at most once: a weapon in two
        // slots lowers both gauges by 1 and the stock by 1. With free ammunition the gauge still
        // drops while the stock stays.
        slot->ReduceAmmo(weapon);
        // One shot takes one round, however many slots hold the weapon.
        if (!counted && !slot->freeAmmo) {
            Required<PlayerProgress>([&](PlayerProgress& progress) { progress.AddWeaponAmmo(weapon, -1); });
        }
        counted = true;
    }
}

void WeaponsUI::DisableWeaponBtns() {
    for (WeaponSlot* slot : Slots()) slot->DisableBtn();
}

void WeaponsUI::EnableWeaponBtns() {
    // When something blocks, the waiting routine calls this method again after the flags clear. A
    // blocked call on an inactive bar starts nothing.
    if (CanEnableWeapon()) {
        for (WeaponSlot* slot : Slots()) slot->EnableBtn();
        return;
    }
    if (gameObject()->activeInHierarchy()) StartCoroutine(EnableWhenFree(Ref<WeaponsUI>(this)));
}

void WeaponsUI::ResetWeapons() {
    // Clears the flags only; routines already waiting on them then enable their buttons.
    switchWeapons = false;
    playerVictory = false;
    minigunShooting = false;
    playerMoving = false;
}

Routine WeaponsUI::EnableWeapon(Ref<WeaponSlot> slot) {
    // Looks the bar up on each check instead of holding it, so the wait ends when no bar is left.
    co_await WaitUntil{[] {
        WeaponsUI* bar = Instance();
        return !bar || bar->CanEnableWeapon();
    }};
    if (slot && Instance()) slot->EnableBtn();
}

void WeaponsUI::ShakeWeapon(const WeaponRef& weapon) {
    for (WeaponSlot* slot : Slots()) slot->ShakeWeapon(weapon);
}

// Maps a projectile to the follow-up effects it needs, awaited one after another. The projectile
// itself is loaded by PreloadWeapons, and a kind without a case needs nothing more here.
Task<> WeaponsUI::GetProjectileReferences(PooledObjectType kind) {
    using T = PooledObjectType;
    switch (kind) {
        case T::RegularRocket:
        case T::BouncingGrenade:
        case T::ControllableRocket:
        case T::RapidRocket:
        case T::DiggingRocket:
        case T::QuadroRocket:
        case T::SmartRocket:
            co_await PreloadTemplate(T::RegularExplosion);
            break;
        case T::Mini_Nuke:
            co_await PreloadTemplate(T::NukeWeaponExplosion);
            break;
        case T::Piercing_Rocket:
            co_await PreloadTemplate(T::PiercingContactExplosion);
            break;
        case T::PlayerCannonBall:
        case T::StoneCannonBall:
            co_await PreloadTemplate(T::GroundParticle1);
            break;
        case T::ClusterGrenade:
            co_await PreloadTemplate(T::RegularExplosion);
            co_await PreloadTemplate(T::Cluster_Fragment);
            co_await PreloadTemplate(T::ClusterFragmetExplosion);
            co_await PreloadTemplate(T::GroundParticle1);
            break;
        case T::BasicGrenade:
            co_await PreloadTemplate(T::GrenadeLauncher_Shot_Spark);
            co_await PreloadTemplate(T::GroundParticle1);
            break;
        case T::MiniGun_Bullet:
            co_await PreloadTemplate(T::MinigunBulletExplosion);
            break;
        default:
            break;
    }
}

void WeaponsUI::OnDestroy() {
    // Clears the cache only when it points at this bar, so that destroying another one does not
    // drop the current reference.
    if (cached.Get() == this) cached.Reset();
}

}  // namespace ff
