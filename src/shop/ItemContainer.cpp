/*
 * Carries what the kinds of equipment slot have in common: showing and hiding the held item,
 * shaking when refused, and locking a button for a time. The held item, its flag and the visible
 * parts change together in Equip and ClearItem. The shake is guarded by a flag that a delayed call
 * clears.
 */
#include "src/shop/ItemContainer.h"

#include "engine/time/Tween.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SoundManager.h"

namespace ff {

namespace {
constexpr float kShakeStrength = 15.0f;
constexpr int kShakeVibrato = 10;
constexpr float kPositionShakeSeconds = 0.4f;
constexpr float kRotationShakeSeconds = 0.2f;
constexpr float kPulseScale = 0.8f;
constexpr float kPulseHalfSeconds = 0.1f;

void ShowParentOf(const Ref<Button>& button, bool shown) {
    if (!button) return;
    Transform* parent = button->transform()->parent();
    // Without a parent the button itself is switched, so the call still has an effect.
    GameObject* frame = parent ? parent->gameObject() : button->gameObject();
    frame->SetActive(shown);
}

void ShowImage(const Ref<Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}
}  // namespace

ItemContainer::ItemContainer() {
    // Invoke finds the method by this name, so it must match the string used in ShakeContainer.
    BindMethod("EndShake", &ItemContainer::EndShake);
}

void ItemContainer::Start() {
    if (removeBtn) removeClicked = removeBtn->onClick.Subscribe([this] { OnRemovePressed(); });
}

void ItemContainer::Equip(const ItemRef& held) {
    item = held;
    hasItem = true;
    // Shows the image whether or not it has a picture; a SetPicture call made after this one hides
    // it again when there is none.
    ShowImage(itemImage, true);
    ShowParentOf(removeBtn, true);
}

void ItemContainer::ClearItem() {
    if (!hasItem) return;
    ShowParentOf(removeBtn, false);
    ShowImage(itemImage, false);
    item = nullptr;
    hasItem = false;
}

void ItemContainer::SetPicture(std::shared_ptr<Sprite> picture) {
    if (!itemImage) return;
    // Has to stand before the move, which leaves the pointer null.
    itemImage->gameObject()->SetActive(picture != nullptr);
    itemImage->sprite = std::move(picture);
}

void ItemContainer::ShakeContainer() {
    if (isShaking) return;
    SoundManager::PlayIfPresent(AudioEventType::Inventory_Error);
    isShaking = true;
    PlayShakeMotion(transform());
    // The guard of 0.42 s outlasts the longest motion, the 0.4 s position shake, so the next shake
    // started here does not begin from a displaced slot.
    Invoke("EndShake", kShakeGuardSeconds);
}

void ItemContainer::PlayShakeMotion(Transform* target) {
    if (!target) return;
    Tweens::ShakePosition(target, kPositionShakeSeconds, {kShakeStrength, kShakeStrength}, kShakeVibrato);
    Tweens::ShakeRotation(target, kRotationShakeSeconds, kShakeStrength, kShakeVibrato);
    // The slot may be gone when the first half of the pulse ends, so the callback holds a Ref and
    // tests it before scaling back to 1.
    Tweens::Scale(target, Vec2{kPulseScale, kPulseScale}, kPulseHalfSeconds).OnComplete([slot = Ref<Transform>(target)] {
        if (slot) Tweens::Scale(slot.Get(), Vec2{1.0f, 1.0f}, kPulseHalfSeconds);
    });
}

void ItemContainer::DisableButtonFor(Button* button, float seconds) {
    if (!button) return;
    RoutineHost* host = RoutineHost::CreateIfMissing();
    // An older wait must not give the button back before the newer lock ends.
    host->StopCoroutine(pendingReenable);
    pendingReenable = host->StartCoroutine(RoutineHost::ReactivatButton(button, seconds, false));
}

}  // namespace ff
