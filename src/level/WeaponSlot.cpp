/*
 * Keeps one slot's gauge, background and button in step with the weapon it holds. Setup fills the
 * slot from the weapon and the stored ammunition; after that, shots and purchases change
 * loadedAmmo and redraw through UpdateAmmoFill. Selecting raises switchWeapon, and the bar answers
 * by calling UnselectWeapon on the other slots, which locks their buttons for a while. Whether a
 * locked button may open again is decided by the bar's blocking flags, so the lock routines ask
 * WeaponsUI and not the slot.
 */
#include "src/level/WeaponSlot.h"

#include <algorithm>
#include <filesystem>

#include "engine/platform/AssetPaths.h"
#include "engine/time/Tween.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelPlayer.h"
#include "src/level/PopupExtraAmmo.h"
#include "src/level/WeaponsUI.h"
#include "src/progress/PlayerProgress.h"
#include "src/shop/AmmoBarFill.h"

namespace ff {

namespace {
constexpr float kMinigunPictureScale = 1.3f;
constexpr float kShakeStrength = 15.0f;
constexpr int kShakeVibrato = 10;

void ChangePlayerWeapon(const WeaponRef& weapon) {
    if (LevelPlayer* player = Provider<LevelPlayer>::Current()) player->ChangeWeapon(weapon, false);
}

bool PlayerReady() {
    const LevelPlayer* player = Provider<LevelPlayer>::Current();
    return player && player->Exists() && !player->IsDead();
}

// Runs after the fixed lock time and asks the bar again, because a move, a burst or another switch
// may have begun meanwhile; in that case the waiting routine of the bar takes over. The slot may
// be destroyed during the wait, hence the Ref.
Routine UnlockAfterSwitch(Ref<WeaponSlot> slot) {
    co_await WaitForSeconds(WeaponSlot::kSwitchLockSeconds);
    WeaponsUI* bar = WeaponsUI::Instance();
    if (!slot || !bar) co_return;
    if (bar->CanEnableWeapon()) {
        slot->EnableBtn();
    } else {
        Required<RoutineHost>([&](RoutineHost& host) { host.StartCoroutine(WeaponsUI::EnableWeapon(slot)); });
    }
}

// Sets the start colour at once, then fades to the target. The lambdas hold a Ref and test it, as
// the image can disappear while the tween runs.
void FadeColour(GameObject* owner, const Ref<Image>& image, Color from, Color to) {
    if (!image) return;
    image->color = from;
    Tweens::To(
        owner, [image] { return image ? image->color : Color::Clear(); },
        [image](Color value) {
            if (image) image->color = value;
        },
        to, WeaponSlot::kGaugeSeconds);
}
}  // namespace

std::shared_ptr<Sprite> WeaponSlot::ProjectilePicture(const Weapon& weapon) {
    if (weapon.projectileImageRef.empty()) return nullptr;
    const std::string path = "assets/art/" + weapon.projectileImageRef + ".svg";
    std::error_code error;
    // The error_code overload makes a failed file query count as no file instead of throwing.
    return std::filesystem::is_regular_file(AssetPaths::Resolve(path), error) ? Sprite::Load(path) : nullptr;
}

float WeaponSlot::GaugeFill(int loaded, int maxAmmo) {
    return AmmoBarFill::Target(loaded, maxAmmo);
}

void WeaponSlot::Awake() {
    // These names must match the strings given to Invoke in ShakeWeapon and OnAmmoBought.
    BindMethod("EndShake", &WeaponSlot::EndShake);
    BindMethod("EndWeaponSwitch", &WeaponSlot::EndWeaponSwitch);
}

void WeaponSlot::Start() {
    if (weaponBtn) clicked = weaponBtn->onClick.Subscribe([this] { SelectWeapon(); });
    if (extraAmmo)
        bought = extraAmmo->ammoBought.Subscribe(
            [this](int count, const WeaponRef& boughtWeapon) { OnAmmoBought(count, boughtWeapon); });
}

void WeaponSlot::Setup(const WeaponRef& slotWeapon, bool selected) {
    weapon = slotWeapon;
    if (!weapon) return;
    if (projectileImage) {
        // Without a picture of its own the weapon leaves the image's current sprite in place.
        if (auto picture = ProjectilePicture(*weapon)) projectileImage->sprite = picture;
        projectileImage->gameObject()->SetActive(true);
        const float scale =
            weapon->projectileInPool == PooledObjectType::MiniGun_Bullet ? kMinigunPictureScale : 1.0f;
        projectileImage->transform()->SetLocalScale({scale, scale});
    }
    maxAmmo = weapon->maxAmmo;
    for (const Ref<Image>& holder : ammoHolders) {
        if (holder && holder->gameObject()->activeSelf()) holder->gameObject()->SetActive(false);
    }
    // A maximum of 5 picks entry 4. The max with 0 keeps a maximum of 0 from wrapping to a huge
    // index, and a maximum beyond the lists leaves the slot without frame or fill.
    const size_t frame = static_cast<size_t>(std::max(0, maxAmmo - 1));
    ammoHolder = frame < ammoHolders.size() ? ammoHolders[frame] : nullptr;
    ammoFill = frame < ammoFills.size() ? ammoFills[frame] : nullptr;
    if (ammoHolder) ammoHolder->gameObject()->SetActive(true);
    PlayerProgress* progress = PlayerProgress::Instance();
    const int owned = progress ? progress->WeaponAmmo(weapon).value_or(0) : 0;
    // The slot never loads more than the weapon holds: 12 owned with a maximum of 5 loads 5, while
    // 3 owned loads 3.
    loadedAmmo = std::min(maxAmmo, owned);
    UpdateAmmoFill();
    // Comes after UpdateAmmoFill, which sets the disabled background on an empty slot; a selected
    // slot shows the selected background even then.
    if (selected) {
        if (selectedOverlay) selectedOverlay->SetActive(true);
        SetBackground(selectedSprite);
        isSelected = true;
    } else {
        SetBackground(loadedAmmo == 0 ? disabledSprite : unselectedSprite);
    }
    freeAmmo = progress && progress->FreeProjectiles();
}

void WeaponSlot::SetBackground(const std::shared_ptr<Sprite>& sprite) {
    if (backgroundImage) backgroundImage->sprite = sprite;
}

// Cross-fades the advertisement mark and the gauge frame, so one appears while the other vanishes.
void WeaponSlot::ShowEmptyMark(bool empty) {
    FadeColour(gameObject(), adImage, empty ? Color::Clear() : Color::White(),
               empty ? Color::White() : Color::Clear());
    FadeColour(gameObject(), ammoHolder, empty ? Color::White() : Color::Clear(),
               empty ? Color::Clear() : Color::White());
}

void WeaponSlot::UpdateAmmoFill() {
    const float target = GaugeFill(loadedAmmo, maxAmmo);
    if (ammoFill) {
        Ref<Image> fill = ammoFill;
        Tweens::To(
            gameObject(), [fill] { return fill ? fill->fillAmount : 0.0f; },
            [fill](float value) {
                if (fill) fill->fillAmount = value;
            },
            target, kGaugeSeconds);
    }
    if (target == 0.0f) {
        SetBackground(disabledSprite);
        ShowEmptyMark(true);
    }
}

void WeaponSlot::ReduceAmmo(const WeaponRef& shotWeapon) {
    // Shots of other weapons are ignored, so the caller may pass the shot to any slot.
    if (!weapon || shotWeapon != weapon) return;
    loadedAmmo -= 1;
    UpdateAmmoFill();
}

void WeaponSlot::SelectWeapon() {
    if (!PlayerReady()) return;
    // An empty slot opens the offer even when it is the selected one, so this test must come
    // before the isSelected test.
    if (loadedAmmo == 0) {
        SoundManager::PlayButtonClick();
        if (extraAmmo) {
            extraAmmo->Setup(weapon);
            extraAmmo->OpenPopup(true, nullptr);
        }
        return;
    }
    if (loadedAmmo < 0 || isSelected) return;
    if (selectedOverlay) selectedOverlay->SetActive(true);
    SetBackground(selectedSprite);
    // The bar unselects the other slots while this event is raised. It skips this slot by its
    // index, so the selection made here stays.
    switchWeapon.Raise();
    isSelected = true;
    ChangePlayerWeapon(weapon);
}

void WeaponSlot::LockButton() {
    DisableBtn();
    WeaponsUI* bar = WeaponsUI::Instance();
    if (!bar) return;
    RoutineHost* host = RoutineHost::CreateIfMissing();
    // With nothing blocking, the button returns after the fixed lock time; otherwise it returns as
    // soon as the bar's flags clear.
    if (bar->CanEnableWeapon()) {
        host->StartCoroutine(UnlockAfterSwitch(Ref<WeaponSlot>(this)));
    } else {
        host->StartCoroutine(WeaponsUI::EnableWeapon(Ref<WeaponSlot>(this)));
    }
}

void WeaponSlot::UnselectWeapon() {
    LockButton();
    SetBackground(loadedAmmo == 0 ? disabledSprite : unselectedSprite);
    isSelected = false;
    if (selectedOverlay) selectedOverlay->SetActive(false);
}

void WeaponSlot::DisableBtn() {
    if (weaponBtn) weaponBtn->interactable = false;
}

void WeaponSlot::EnableBtn() {
    if (weaponBtn) weaponBtn->interactable = true;
}

void WeaponSlot::OnAmmoBought(int count, const WeaponRef& boughtWeapon) {
    if (!weapon || boughtWeapon != weapon) return;
    ShowEmptyMark(false);
    // The purchase replaces the loaded count but is added to the stored stock.
    loadedAmmo = count;
    Required<PlayerProgress>([&](PlayerProgress& progress) { progress.AddWeaponAmmo(weapon, count); });
    UpdateAmmoFill();
    if (selectedOverlay) selectedOverlay->SetActive(true);
    SetBackground(selectedSprite);
    // The flag is set before switchWeapon is raised below, so the other slots' LockButton finds
    // the bar blocked and waits for EndWeaponSwitch, 0.9 seconds later. A slot that ran dry while
    // selected skips this, since the player already holds the weapon.
    if (!isSelected && PlayerReady()) {
        Required<WeaponsUI>([&](WeaponsUI& bar) { bar.SetSwitchWeapons(true); });
        Invoke("EndWeaponSwitch", kSwitchLockSeconds);
        ChangePlayerWeapon(weapon);
    }
    switchWeapon.Raise();
    isSelected = true;
}

void WeaponSlot::EndWeaponSwitch() {
    Required<WeaponsUI>([&](WeaponsUI& bar) { bar.SetSwitchWeapons(false); });
}

void WeaponSlot::ShakeWeapon(const WeaponRef& emptyWeapon) {
    // isShaking swallows repeated calls until EndShake clears it.
    if (!weapon || emptyWeapon != weapon || isShaking) return;
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Out_Of_Ammo); });
    isShaking = true;
    Transform* slot = transform();
    // The steps run in turn: 0.4 seconds of position shake, 0.2 of rotation shake, then a dip to
    // 0.8 scale and back to full size.
    Sequence::Create(gameObject())
        .Append(Tweens::ShakePosition(slot, 0.4f, {kShakeStrength, kShakeStrength}, kShakeVibrato))
        .Append(Tweens::ShakeRotation(slot, 0.2f, kShakeStrength, kShakeVibrato))
        .Append(Tweens::Scale(slot, Vec2{0.8f, 0.8f}, 0.1f).OnComplete([slot] {
            Tweens::Scale(slot, Vec2{1.0f, 1.0f}, 0.1f);
        }));
    Invoke("EndShake", kShakeGuardSeconds);
}

void WeaponSlot::EndShake() {
    isShaking = false;
}

}  // namespace ff
