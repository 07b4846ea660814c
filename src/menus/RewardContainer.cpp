/*
 * Fills a reward tile and animates it. Setup picks the background, picture and amount text by
 * reward type and marks the tile as set, which Launch and DoubleReward require. Launch pops the
 * tile up, flies it to its place and shakes the chest screen when it settles; Move shifts it
 * sideways later. ResetContainer returns the tile to an empty, invisible state for its next use.
 */
#include "src/menus/RewardContainer.h"

#include <string>

#include "engine/time/Tween.h"
#include "src/frame/MoneyCounter.h"
#include "src/frame/SoundManager.h"
#include "src/menus/ChestMenuController.h"
#include "src/menus/UIEffects.h"
#include "src/player/ItemSprites.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {
// Counts how many limits the amount exceeds, so the limits must ascend and the result is 0 to 5,
// one index per picture. Gold 200 gives 0, 201 gives 1 and 5001 gives 5; zero or less gives 0. The
// band is tested before the array is read, which stops the loop at the last limit.
int Band(int amount, const std::array<int, 5>& limits) {
    int band = 0;
    while (band < 5 && amount > limits[static_cast<size_t>(band)]) ++band;
    return band;
}
}  // namespace

int RewardContainer::GoldBand(int amount) {
    return Band(amount, {200, 500, 1000, 2000, 5000});
}
int RewardContainer::GemsBand(int amount) {
    return Band(amount, {20, 50, 100, 200, 500});
}

void RewardContainer::Awake() {
    rect = GetComponent<RectTransform>();
    group = GetComponent<CanvasGroup>();
}

// Shows one of the two image slots and hides the other, so a tile reused for another type does not
// keep its old picture.
void RewardContainer::SetPicture(const std::shared_ptr<Sprite>& sprite, bool armor) {
    if (itemImage) itemImage->gameObject()->SetActive(!armor);
    if (armorImage) armorImage->gameObject()->SetActive(armor);
    // A picture that is not there leaves the frame empty rather than a blank square.
    const Ref<Image>& shown = armor ? armorImage : itemImage;
    if (!shown) return;
    shown->sprite = sprite;
    shown->gameObject()->SetActive(sprite != nullptr);
}

// The type's value indexes the four backgrounds, so the enum's order must match theirs. The weapon
// index matters only for ammunition and the armour index only for armour.
void RewardContainer::Setup(RewardType type, int amount, int weaponIndex, int armorIndex) {
    set = true;
    tileAmount = amount;
    if (background) background->sprite = backgrounds[static_cast<size_t>(type)];
    PlayerProgress* progress = PlayerProgress::Instance();
    std::string shownAmount = MoneyCounter::FormatAmount(amount);
    switch (type) {
        case RewardType::Gold:
            SetPicture(gold[static_cast<size_t>(GoldBand(amount))], false);
            break;
        case RewardType::Gems:
            SetPicture(gems[static_cast<size_t>(GemsBand(amount))], false);
            break;
        case RewardType::Ammo: {
            WeaponRef weapon = progress ? progress->WeaponsManager().GetById(weaponIndex) : nullptr;
            SetPicture(weapon ? ItemSprites::Load(weapon->projectileImageRef) : nullptr, false);
            // Ammunition shows plain digits in place of the money format.
            shownAmount = std::to_string(amount);
            break;
        }
        case RewardType::Armor: {
            ArmorRef armor = progress ? progress->ArmorsManager().GetById(armorIndex) : nullptr;
            SetPicture(armor ? ItemSprites::Load(armor->imageRef) : nullptr, true);
            // Only ResetContainer shows the shadow again, so a tile that held an armour needs a
            // reset before it holds something else.
            if (shadow) shadow->SetActive(false);
            shownAmount.clear();
            break;
        }
    }
    if (quantity) quantity->text = shownAmount;
}

void RewardContainer::Launch(float delta, bool independentUpdate) {
    if (!set) return;
    SoundManager::PlayIfPresent(AudioEventType::Drop_Chest_Item);
    Ref<RewardContainer> self = this;
    // The flight starts once the opening transition has finished. Counted from then, the move runs
    // from 0.2 to 0.3 s and the scaling to normal size from 0.3 to 0.4 s, when the shake follows.
    UIEffects::PanelOpenTransition(
        gameObject(), 3, 0.1f,
        [self, delta, independentUpdate] {
            if (!self || !self->rect) return;
            Transform* transform = self->rect->transform();
            Tweens::Scale(transform, 1.0f, 0.1f)
                .SetDelay(0.3f)
                .SetEase(Ease::OutBack)
                .SetUpdate(independentUpdate)
                .OnComplete([independentUpdate] {
                    if (ChestMenuController* screen = ChestMenuController::Instance())
                        screen->Shake(independentUpdate);
                });
            Ref<RectTransform> moved = self->rect;
            Tweens::To(
                self->gameObject(), [moved] { return moved ? moved->anchoredPosition() : Vec2{}; },
                [moved](Vec2 position) {
                    if (moved) moved->SetAnchoredPosition(position);
                },
                Vec2{delta, kLaunchRise}, 0.1f)
                .SetDelay(0.2f)
                .SetEase(Ease::OutBack)
                .SetUpdate(independentUpdate);
        },
        Vec2{1.2f, 1.2f}, independentUpdate);
}

void RewardContainer::Move(float delta, bool independentUpdate) {
    if (!rect) return;
    Ref<RectTransform> moved = rect;
    // The target is fixed now, before the 0.5 s delay: a tile at x 150 moved by 100 ends at 50.
    const Vec2 target = rect->anchoredPosition() - Vec2{delta, 0.0f};
    Tweens::To(
        gameObject(), [moved] { return moved ? moved->anchoredPosition() : Vec2{}; },
        [moved](Vec2 position) {
            if (moved) moved->SetAnchoredPosition(position);
        },
        target, 0.1f)
        .SetDelay(0.5f)
        .SetEase(Ease::OutBack)
        .SetUpdate(independentUpdate);
}

void RewardContainer::DoubleReward(bool independentUpdate) {
    if (!set || tileAmount <= 0 || !quantity) return;
    StartCoroutine(MoneyCounter::CountUp(quantity, tileAmount, independentUpdate, false));
}

void RewardContainer::ResetContainer() {
    if (shadow) shadow->SetActive(true);
    set = false;
    tileAmount = 0;
    // Tweens stop before the position and scale are restored, otherwise a running flight would
    // overwrite them.
    Tweens::Kill(gameObject());
    if (rect) {
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->transform()->SetLocalScale({1.0f, 1.0f});
    }
    if (group) group->alpha = 0.0f;
}

}  // namespace ff
