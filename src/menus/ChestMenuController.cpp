/*
 * Runs a chest from the roll to the closing fade. Setup rolls the rewards, fills the tiles and
 * grants everything at once; the fall, the shaking and the taps that follow only reveal what is
 * already paid. Each tap in OpenChest launches one tile, and after the last one the leaving
 * buttons appear. A watched advertisement grants the same opening a second time. CloseMenu fades
 * the canvas and ends in Reset, which must restore the starting state because the next Setup
 * builds on it.
 */
#include "src/menus/ChestMenuController.h"

#include <string>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/time/Tween.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/LocalizationText.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/UIEffects.h"
#include "src/player/PlayerClothing.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
template <typename Link, typename... Args>
void Call(const Link& link, Args&&... args) {
    // An unset link is skipped, because calling an empty std::function would throw.
    if (link) link(std::forward<Args>(args)...);
}

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (image) image->color.a = alpha;
}

void FadeImage(GameObject* owner, const Ref<Image>& image, float to) {
    if (!image) return;
    // The tween works on its own Ref copy, as the image may be destroyed during the delay or the
    // fade.
    Ref<Image> faded = image;
    Tweens::To(
        owner, [faded] { return faded ? faded->color.a : 0.0f; },
        [faded](float alpha) {
            if (faded) faded->color.a = alpha;
        },
        to, 0.1f)
        .SetDelay(0.1f)
        .SetUpdate(true);
}

// A squash of the height to low and back, on real time.
void Squash(Transform* transform, float from, float low, float seconds,
            std::function<void()> then = nullptr) {
    GameObject* owner = transform->gameObject();
    Ref<Transform> squashed = transform;
    auto height = [squashed](float y) {
        if (squashed) squashed->SetLocalScale({squashed->localScale().x, y});
    };
    auto current = [squashed] { return squashed ? squashed->localScale().y : 1.0f; };
    // The start height is applied before the tween, which then reads it back as its starting
    // point. Only y changes, so the width is kept.
    height(from);
    // Two tweens in a row, each lasting the given seconds: from 1.0 to 0.8 and back with 0.1 takes
    // 0.2 seconds in all. The second always ends at 1, and then runs only after it.
    Tweens::To(owner, current, height, low, seconds)
        .SetUpdate(true)
        .OnComplete([owner = Ref<GameObject>(owner), current, height, seconds, then] {
            if (!owner) return;
            Tweens::To(owner.Get(), current, height, 1.0f, seconds).SetUpdate(true).OnComplete(then);
        });
}

// Positions count from 0 while the events count from 1. The position -1, for a chest not found
// among the map chests, reports nothing.
void MapChestOpened(int position) {
    switch (position) {
        case 0:
            AnalyticsManager::LevelCheast1Opened();
            break;
        case 1:
            AnalyticsManager::LevelCheast2Opened();
            break;
        case 2:
            AnalyticsManager::LevelCheast3Opened();
            break;
        case 3:
            AnalyticsManager::LevelCheast4Opened();
            break;
        default:
            break;
    }
}

void MapChestDoubled(int position) {
    switch (position) {
        case 0:
            AnalyticsManager::LevelCheast1Doubled();
            break;
        case 1:
            AnalyticsManager::LevelCheast2Doubled();
            break;
        case 2:
            AnalyticsManager::LevelCheast3Doubled();
            break;
        case 3:
            AnalyticsManager::LevelCheast4Doubled();
            break;
        default:
            break;
    }
}

// Unlike the map positions these numbers start at 1; anything outside 1 to 5, such as the -1
// passed for map chests, reports nothing.
void BeginnerChestDoubled(int number) {
    switch (number) {
        case 1:
            AnalyticsManager::BeginnerChest1Doubled();
            break;
        case 2:
            AnalyticsManager::BeginnerChest2Doubled();
            break;
        case 3:
            AnalyticsManager::BeginnerChest3Doubled();
            break;
        case 4:
            AnalyticsManager::BeginnerChest4Doubled();
            break;
        case 5:
            AnalyticsManager::BeginnerChest5Doubled();
            break;
        default:
            break;
    }
}
}  // namespace

void ChestMenuController::Awake() {
    Singleton<ChestMenuController>::Awake();
    // A second instance stops here, before it registers as the chest screen or subscribes to any
    // button.
    if (Instance() != this) return;
    levelChestSlot = Provider<LevelChestScreen>::Register(*this);
    sceneIndex = ScenesLoader::CurrentScene();
    if (chestCanvas) blockingImage = chestCanvas->GetComponent<Image>();
    // The resting place is read before any drop moves the chest; Drop starts above it and lands on
    // it.
    if (chest) chestRest = chest->anchoredPosition();
    Ref<ChestMenuController> self = this;
    // Skips unset buttons and keeps the subscriptions in clicks. The actions themselves test self,
    // so a late click on a destroyed screen does nothing.
    auto on = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) clicks.push_back(button->onClick.Subscribe(std::move(action)));
    };
    on(openChestBtn, [self] {
        if (self) self->OpenChest();
    });
    on(x2Btn, [self] {
        if (self) self->OnAdsButton();
    });
    // Only the close button puts a new armour on; the OK button after a doubling leaves it.
    on(closeBtn, [self] {
        if (self) self->CloseMenu(true);
    });
    on(okBtn, [self] {
        if (self) self->CloseMenu(false);
    });
    const Ref<Button> popupClose = doubledPopup ? doubledPopup->closeBtn : Ref<Button>();
    // Both ways of leaving the popup update the tiles. The second grant has already been made in
    // OnAdWatched, so no reward depends on this tap.
    for (const Ref<Button>& button : {doubledPopupOkBtn, popupClose}) {
        on(button, [self] {
            if (!self) return;
            for (const Ref<RewardContainer>& tile : self->containers) {
                if (tile) tile->DoubleReward(true);
            }
        });
    }
}

void ChestMenuController::OnDestroy() {
    levelChestSlot.Reset();
    Singleton<ChestMenuController>::OnDestroy();
}

bool ChestMenuController::InLevel() const {
    return sceneIndex == ScenesLoader::Level_Scene_Index;
}

float ChestMenuController::TileStep() const {
    const Camera* camera = Camera::main();
    const float aspect = camera ? camera->aspect() : 0.0f;
    // The step shrinks as the screen gets wider: an aspect of 2 halves the spacing. A missing
    // camera counts as aspect 0 and gets the full spacing, which also avoids a division by zero.
    return aspect > 0.0f ? kTileSpacing / aspect : kTileSpacing;
}

int ChestMenuController::LevelChestPosition(const LevelChest& row) {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return -1;
    const auto& chests = progress->RewardsManager().levelChests;
    // Chests are matched by their unlock level and only the first kMinLevelChestCount entries are
    // searched; the result is a position from 0, or -1 without a match or without progress.
    for (size_t k = 0; k < chests.size() && k < RewardsManager::kMinLevelChestCount; ++k) {
        if (chests[k].unlockAfterLevel == row.unlockAfterLevel) return static_cast<int>(k);
    }
    return -1;
}

// ---- set-up: roll, grant, drop ----

void ChestMenuController::OpenLevelChest(const LevelChest& row) {
    // Marked before the grant writes the save, so a restart mid-opening cannot pay it twice.
    if (PlayerProgress* progress = PlayerProgress::Instance())
        progress->SetLevelChestOpened(row.unlockAfterLevel);
    // Setup does not touch the captions, so the map chest chooses its own here; Reset puts the
    // usual ones back.
    SetCustomTexts();
    const int position = LevelChestPosition(row);
    Setup(row.chestType, row, true, false, false, -1, false);
    levelChestPosition = position;
    MapChestOpened(position);
}

// Prepares one opening: stores where it came from, shows the canvas, rolls, fills the tiles,
// grants, and schedules the fall. It relies on the state left by Reset, above all on left,
// launched and isOpened.
void ChestMenuController::Setup(ChestType chestKind, const ChestRewards& rewards, bool allowDoubling,
                                bool /*canvasShown: the screen shows its own canvas either way*/,
                                bool fromDailyRewards, int beginnerChest, bool fromMoneyShop) {
    fromDaily = fromDailyRewards;
    fromCrystalsMenu = fromMoneyShop;
    allowDouble = allowDoubling;
    beginnerIndex = beginnerChest;
    doubled = false;
    if (chestCanvas) {
        chestCanvas->gameObject()->SetActive(true);
        // Inside a level the canvas is there at once; elsewhere it fades in over 0.2 seconds after
        // a wait of 0.2.
        if (InLevel()) {
            chestCanvas->alpha = 1.0f;
        } else {
            chestCanvas->alpha = 0.0f;
            Ref<CanvasGroup> canvas = chestCanvas;
            Tweens::To(
                gameObject(), [canvas] { return canvas ? canvas->alpha : 1.0f; },
                [canvas](float alpha) {
                    if (canvas) canvas->alpha = alpha;
                },
                1.0f, 0.2f)
                .SetDelay(0.2f)
                .SetUpdate(true);
        }
    }
    levelChestPosition = -1;  // a map chest sets its own after the set-up

    PlayerProgress* progress = PlayerProgress::Instance();
    // The roll is kept in a member because a doubling must pay this same result again. Without
    // progress the opening is empty, and Drop then goes straight to the buttons.
    opening = progress ? ChestRoll::Roll(rewards, *progress) : ChestRoll::Opening{};
    for (size_t i = 0; i < containers.size(); ++i) {
        const Ref<RewardContainer>& tile = containers[i];
        if (!tile) continue;
        tile->gameObject()->SetActive(true);
        if (i < opening.tiles.size()) {
            const ChestRoll::Tile& reward = opening.tiles[i];
            tile->Setup(reward.type, reward.amount, reward.weaponId, reward.armorId);
        }
    }
    // Counts the taps still to come, capped by the containers: 5 rewards on 4 containers give 4
    // taps. This adds to left, so the 0 set by Reset matters.
    left += static_cast<int>(std::min(opening.tiles.size(), containers.size()));
    kind = chestKind;
    for (int k = 0; k < kChestKinds; ++k) {
        if (chestObjs[static_cast<size_t>(k)])
            chestObjs[static_cast<size_t>(k)]->SetActive(k == static_cast<int>(kind));
    }
    // Paid before the chest falls, so leaving during the animation loses nothing.
    Grant();
    if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(false, false);
    // The full-canvas image catches taps meant for whatever lies behind, until Reset releases it.
    if (blockingImage) blockingImage->raycastTarget = true;
    Ref<ChestMenuController> self = this;
    DelayedActions::InvokeAfter(
        this, kDropDelay,
        [self] {
            if (self) self->Drop();
        },
        InLevel());
}

void ChestMenuController::Grant() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    // Both slots are read before the rewards are applied, so the test sees them as they were. An
    // item whose slot was taken is replaced by kNoItem and will not be put on at closing.
    const bool armorSlotEmpty = !progress->Equipment(EquipmentSlot::EqArmor);
    const bool helmetSlotEmpty = !progress->Equipment(EquipmentSlot::EqHelmet);
    ChestRoll::Apply(opening.grant, *progress);
    EquipOnClose(armorSlotEmpty ? opening.grant.armorId : ChestRoll::kNoItem,
                 helmetSlotEmpty ? opening.grant.helmetId : ChestRoll::kNoItem);
}

// A new armour goes on when the player leaves through the close button, if its slot was empty
// when it was granted and still is.
void ChestMenuController::EquipOnClose(int armorId, int helmetId) {
    // Captures only the two ids and looks progress and gunner up when it runs, since either may
    // have changed by then. Assigning replaces the action of an earlier grant, so a doubling
    // leaves one action and not two.
    equipOnClose = [armorId, helmetId] {
        PlayerProgress* progress = PlayerProgress::Instance();
        if (!progress) return;
        PlayerController* gunner = PlayerDynamicHolder::Gunner();
        // Without a gunner or his clothing the equipment is still changed; only the visible figure
        // is not updated.
        PlayerClothing* clothing = gunner ? gunner->GetComponentInChildren<PlayerClothing>() : nullptr;
        if (armorId != ChestRoll::kNoItem && !progress->Equipment(EquipmentSlot::EqArmor)) {
            const ArmorRef armor = progress->ArmorsManager().GetById(armorId);
            progress->EquipArmor(armor);
            if (clothing) clothing->SetArmor(armor);
        }
        if (helmetId != ChestRoll::kNoItem && !progress->Equipment(EquipmentSlot::EqHelmet)) {
            const ArmorRef helmet = progress->ArmorsManager().GetById(helmetId);
            progress->EquipHelmet(helmet);
            if (clothing) clothing->SetHelmet(helmet);
        }
    };
}

void ChestMenuController::Drop() {
    if (!chest) return;
    SoundManager::PlayIfPresent(AudioEventType::Chest_Falling);
    Transform* figure = chest->transform();
    // Tweens still owned by the chest are stopped first, or they would fight the new position and
    // scale.
    Tweens::Kill(chest->gameObject());
    const Vec2 rest = chestRest;
    // Position and stretch are set before the chest becomes active, so it does not flash at its
    // resting place first.
    chest->SetAnchoredPosition(rest + Vec2{0.0f, kDropHeight});
    figure->SetLocalScale({1.0f, 1.05f});
    chest->gameObject()->SetActive(true);
    Ref<RectTransform> dropped = chest;
    Ref<ChestMenuController> self = this;
    Tweens::To(
        chest->gameObject(), [dropped] { return dropped ? dropped->anchoredPosition() : Vec2{}; },
        [dropped](Vec2 position) {
            if (dropped) dropped->SetAnchoredPosition(position);
        },
        rest, 0.4f)
        .SetUpdate(true)
        .OnComplete([self, dropped] {
            if (!self || !dropped) return;
            // Starts from 1.05, the stretch held during the fall, so the landing goes to 0.95 and
            // then to 1 without a jump.
            Squash(dropped->transform(), 1.05f, 0.95f, 0.05f);
            self->Shake(true);
            self->idleShake = self->StartCoroutine(self->IdleShake());
            // A chest with nothing to show still lets the player leave.
            if (self->left == 0) self->ShowButtons();
        });
}

void ChestMenuController::Shake(bool independentUpdate) {
    // The camera shakes in either case, the chest only while it is active. The flag is passed on
    // to every tween, and Drop passes true as it does for its own tweens.
    if (Camera* camera = Camera::main()) {
        Tweens::ShakePosition(camera->transform(), 0.5f, {0.2f, 0.2f}).SetUpdate(independentUpdate);
        Tweens::ShakeRotation(camera->transform(), 0.5f, 0.2f).SetUpdate(independentUpdate);
    }
    if (!chest || !chest->gameObject()->activeSelf()) return;
    Tweens::ShakePosition(chest->transform(), 0.5f, {10.0f, 10.0f}).SetUpdate(independentUpdate);
    Tweens::ShakeRotation(chest->transform(), 0.5f, 3.0f).SetUpdate(independentUpdate);
}

Routine ChestMenuController::IdleShake() {
    // Shakes the unopened chest at intervals until the first tap. The loop condition alone is not
    // enough: the chest can be opened or destroyed during the wait, so both are tested again
    // before anything moves.
    for (int shakes = 0; !isOpened; ++shakes) {
        co_await RoutineHost::WaitForRealSeconds(kIdleShakeWait);
        if (isOpened || !chest) co_return;
        SoundManager::PlayIfPresent(AudioEventType::Shake_Chest);
        Tweens::ShakeRotation(chest->transform(), 1.0f, 10.0f).SetUpdate(true);
        Tweens::PunchScale(chest->transform(), {0.1f, 0.1f}, 1.0f).SetUpdate(true);
        // The counter starts at 0, so the hint hand comes with the second shake. While the hand is
        // active this block is skipped, which keeps the endless blink below from being started
        // twice.
        if (shakes % 2 == 1 && hand && !hand->gameObject()->activeSelf()) {
            hand->gameObject()->SetActive(true);
            hand->alpha = 0.0f;
            Ref<CanvasGroup> shown = hand;
            Tweens::To(
                hand->gameObject(), [shown] { return shown ? shown->alpha : 1.0f; },
                [shown](float alpha) {
                    if (shown) shown->alpha = alpha;
                },
                1.0f, 0.2f)
                .SetUpdate(true);
            if (tapOnChestText) {
                Ref<Text> text = tapOnChestText;
                // The blink repeats without end and belongs to the hand's object, not to the text.
                // Killing the hand's tweens is therefore what stops it, in OpenChest and in Reset.
                Tweens::To(
                    hand->gameObject(), [text] { return text ? text->color.a : 0.0f; },
                    [text](float alpha) {
                        if (text) text->color.a = alpha;
                    },
                    0.0f, 1.0f)
                    .SetLoops(-1, LoopType::Yoyo)
                    .SetUpdate(true);
            }
        }
    }
}

// ---- the taps ----

void ChestMenuController::OpenChest() {
    // Taps after the last tile do nothing, so the buttons are not shown again.
    if (left <= 0) return;
    UIEffects::LockButton(openChestBtn, kTapLockSeconds);
    // First tap only: removes the hint, brings in the counter and swaps the closed top for the
    // open one.
    if (!isOpened) {
        if (hand) {
            // Ends the text's blink as well, so the transparency set on the text below is not
            // overwritten by it.
            Tweens::Kill(hand->gameObject());
            hand->alpha = 0.0f;
            hand->gameObject()->SetActive(false);
        }
        if (tapOnChestText) tapOnChestText->color.a = 0.0f;
        if (indicator) UIEffects::PanelOpenTransition(indicator.Get(), 1, 0.0f, nullptr, std::nullopt, true);
        OpenChestType(kind);
    }
    if (chest) Squash(chest->transform(), 1.0f, 0.8f, 0.1f);
    // Also tells IdleShake to stop at its next check.
    isOpened = true;
    const float step = TileStep();
    // The launch offset grows with the tile's number while the tiles already out move by one step.
    // On the third tap launched is 2: tile 2 launches with 2 * step, and tiles 0 and 1 each move
    // by step.
    if (launched < static_cast<int>(containers.size()) && containers[static_cast<size_t>(launched)]) {
        containers[static_cast<size_t>(launched)]->Launch(static_cast<float>(launched) * step, true);
    }
    for (int earlier = 0; earlier < launched && earlier < static_cast<int>(containers.size()); ++earlier) {
        if (containers[static_cast<size_t>(earlier)])
            containers[static_cast<size_t>(earlier)]->Move(step, true);
    }
    // Raised even when a container is unset, so launched and left stay in step with the number of
    // taps.
    ++launched;
    --left;
    // The last tap closes the counter and offers the buttons; earlier taps show how many tiles
    // remain, so 4 tiles read 3 after the first tap.
    if (left == 0) {
        if (indicator) UIEffects::PanelCloseTransition(indicator.Get(), 1, 0.0f, nullptr, std::nullopt, true);
        ShowButtons();
    } else if (quantityText) {
        quantityText->text = std::to_string(left);
    }
}

void ChestMenuController::OpenChestType(ChestType chestKind) {
    const auto k = static_cast<size_t>(chestKind);
    // The kind is used as an index into both lists of tops, so a value beyond them must stop here.
    if (k >= kChestKinds) return;
    FadeImage(gameObject(), chestTopsClosed[k], 0.0f);
    FadeImage(gameObject(), chestTopsOpen[k], 1.0f);
}

// ---- leaving and doubling ----

void ChestMenuController::ShowButtons() {
    // With doubling allowed the player chooses between the x2 and the close button. The OK button
    // then stays hidden until OnAdWatched brings it in.
    if (allowDouble) {
        UIEffects::ButtonOpenTransition(x2Btn, 1.0f, true);
        UIEffects::ButtonOpenTransition(closeBtn, 1.0f, true);
    } else {
        UIEffects::ButtonOpenTransition(okBtn, 1.0f, true);
    }
}

void ChestMenuController::ShowCaptions(const UiText& doubleCaption, const UiText& closeCaption) {
    if (x2BtnText) LocalizationText::SetLocalizedText(doubleCaption.id, doubleCaption.text, x2BtnText.Get());
    if (closeBtnText)
        LocalizationText::SetLocalizedText(closeCaption.id, closeCaption.text, closeBtnText.Get());
}

void ChestMenuController::SetCustomTexts() {
    ShowCaptions({"CHEST_DOUBLE", "Double"}, {"CHEST_CLAIM", "Claim"});
}

void ChestMenuController::OnAdsButton() {
    SoundManager::PlayButtonClick();
    // Keeps the player from closing the screen in the moment the advertisement is being requested.
    UIEffects::LockButton(closeBtn, kButtonLockSeconds);
    // The tap is reported, not the watched advertisement. Both calls can be made for any chest
    // because an index outside their range reports nothing.
    MapChestDoubled(levelChestPosition);
    BeginnerChestDoubled(beginnerIndex);
    Ref<ChestMenuController> self = this;
    // The answer can arrive long after the tap, so the screen is tested before it is used.
    AdsManager::ShowRewardedVideoWithCallback(this, [self](bool rewarded) {
        if (self) self->OnAdWatched(rewarded);
    });
}

void ChestMenuController::OnAdWatched(bool rewarded) {
    // An advertisement broken off changes nothing, and a second answer for the same chest is
    // ignored; the next Setup clears doubled.
    if (!rewarded || doubled) return;
    doubled = true;
    if (fromDaily) AnalyticsManager::DailyRewardDoubled();
    if (x2Btn) {
        x2Btn->interactable = false;
        UIEffects::PanelCloseTransition(x2Btn->gameObject(), 1, 0.0f, nullptr, std::nullopt, true);
    }
    Ref<ChestMenuController> self = this;
    // The OK button appears when the close button has finished leaving, or at once if there is no
    // close button.
    auto showOk = [self] {
        if (self) UIEffects::ButtonOpenTransition(self->okBtn, 0.0f, true);
    };
    if (closeBtn) {
        UIEffects::PanelCloseTransition(closeBtn->gameObject(), 1, 0.0f, showOk, std::nullopt, true);
    } else {
        showOk();
    }
    // Applies the stored opening once more instead of rolling again, so the player gets the same
    // rewards twice.
    Grant();
    if (doubledPopup) doubledPopup->OpenPopup(true, nullptr);
}

void ChestMenuController::CloseMenu(bool equipNewItems) {
    SoundManager::PlayButtonClick();
    // Locks all three buttons, since a second tap during the fade would start the closing again.
    for (const Ref<Button>& button : {closeBtn, okBtn, x2Btn})
        UIEffects::LockButton(button, kButtonLockSeconds);
    // The member is emptied before the action runs, so the items are put on at most once.
    if (equipNewItems && equipOnClose) std::exchange(equipOnClose, nullptr)();
    if (PlayerController* gunner = PlayerDynamicHolder::Gunner(); gunner && InLevel()) gunner->JumpIn();
    Ref<ChestMenuController> self = this;
    std::function<void()> then;
    // A daily reward goes back to its own screen, but only after the fade; in the other case the
    // menu is shown at once, beneath the fading canvas.
    if (fromDaily) {
        const bool moneyShopAfter = fromCrystalsMenu;
        then = [self, moneyShopAfter] {
            if (!self) return;
            // The money shop is handed on as a follow-up only when the chest was reached from
            // there; otherwise an empty function is passed.
            Call(self->links.openDailyReward,
                 moneyShopAfter ? self->links.openMoneyShop : std::function<void()>(), moneyShopAfter);
        };
    } else {
        Call(links.showMenu);
    }
    Ref<CanvasGroup> canvas = chestCanvas;
    // The follow-up runs before Reset, which clears the state of this opening and switches the
    // canvas off.
    auto finish = [self, then] {
        if (!self) return;
        Call(then);
        if (MoneyUIManager* money = IfPresent<MoneyUIManager>()) money->ShowButtons(true, false);
        self->Reset();
    };
    // With no canvas there is nothing to fade, so the closing steps run directly.
    if (!canvas) {
        finish();
        return;
    }
    Tweens::To(
        gameObject(), [canvas] { return canvas ? canvas->alpha : 0.0f; },
        [canvas](float alpha) {
            if (canvas) canvas->alpha = alpha;
        },
        0.0f, kFadeSeconds)
        .SetUpdate(true)
        .OnComplete(finish);
}

void ChestMenuController::Reset() {
    if (chestCanvas) chestCanvas->alpha = 1.0f;
    allowDouble = true;
    if (x2Btn) x2Btn->interactable = true;
    if (blockingImage) blockingImage->raycastTarget = false;
    // The idle shake can still be waiting here, for example when a chest without tiles was closed
    // unopened. isOpened goes back to false below, so an unstopped routine would carry on into the
    // next chest.
    if (idleShake.IsRunning()) StopCoroutine(idleShake);
    for (const Ref<RewardContainer>& tile : containers) {
        if (!tile) continue;
        tile->ResetContainer();
        tile->gameObject()->SetActive(false);
    }
    launched = 0;
    // Must be 0 again because Setup adds to it.
    left = 0;
    isOpened = false;
    levelChestOpened = true;
    // Drops an action that was not run, as after the OK button, so that it cannot equip anything
    // at a later closing.
    equipOnClose = nullptr;
    ShowCaptions({"CHEST_CLAIM", "Claim"}, {"CHEST_CLOSE", "Close"});
    // Buttons are made transparent as well as inactive, so the opening transitions of the next
    // chest start from nothing.
    for (const Ref<Button>& button : {x2Btn, closeBtn, okBtn}) {
        if (!button) continue;
        if (auto* group = button->GetComponent<CanvasGroup>()) group->alpha = 0.0f;
        button->gameObject()->SetActive(false);
    }
    // Closed tops visible and open tops invisible is the state from which OpenChestType fades.
    for (size_t k = 0; k < kChestKinds; ++k) {
        SetAlpha(chestTopsOpen[k], 0.0f);
        SetAlpha(chestTopsClosed[k], 1.0f);
        if (chestObjs[k]) chestObjs[k]->SetActive(false);
    }
    if (hand) {
        Tweens::Kill(hand->gameObject());
        hand->gameObject()->SetActive(false);
    }
    // OpenChest left the text transparent, and the blink fades from the current value to 0;
    // without full alpha here it would stay invisible next time.
    if (tapOnChestText) tapOnChestText->color.a = 1.0f;
    if (chest) chest->gameObject()->SetActive(false);
    if (chestCanvas) chestCanvas->gameObject()->SetActive(false);
}

// The x2 offer is grey while no advertisement is loaded; it stays usable.
void ChestMenuController::Update() {
    // Cheap to call repeatedly, since AdReadyLook returns at once while readiness is unchanged.
    adLook.Update({x2Btn});
}

}  // namespace ff
