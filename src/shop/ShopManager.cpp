/*
 * Drives the Shop scene from Start to the change of scene. Start builds the cards, fills the
 * slots, picks an entry hint and subscribes the buttons; from then on taps lead. Main buttons and
 * tabs meet in OpenMenu, and GoBack either closes an open menu or saves the equipment and leaves.
 * The movement itself is handed to ShopTransitions and CameraController, while this code sets the
 * order of steps and how long buttons stay locked. The flags isShaking and leaving and the state
 * worldLook drop repeated requests. Timed steps go through Invoke by method name.
 */
#include "src/shop/ShopManager.h"

#include <algorithm>

#include "engine/time/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/FadeManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/menus/GreyLook.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/services/AdsManager.h"
#include "src/services/AnalyticsManager.h"
#include "src/shop/CrystalsMenuController.h"
#include "src/shop/MoneyUIManager.h"

namespace ff {

namespace {
// The camera settles 0.22 + 0.6 = 0.82 s after a tap. The side panel's 0.9 s delay and the 1.4 s
// and 1.3 s locks below are longer than that, so lengthening the move means checking these three
// as well.
constexpr float kCameraMoveSeconds = 0.6f;
constexpr float kCameraMoveDelay = 0.22f;
constexpr float kFromMainButtonLock = 1.4f;
constexpr float kTabLock = 0.45f;
constexpr float kSidePanelDelayFromMain = 0.9f;
constexpr float kSidePanelDelay = 0.2f;
constexpr float kBackLock = 1.3f;
constexpr float kDimLock = 0.5f;
constexpr float kHintPopSoundDelay = 0.2f;
constexpr float kOverlayFadeSeconds = 0.4f;
constexpr float kSpeechFadeSeconds = 0.5f;

// Fades a hint layer's canvas group from 0 to 1; onEnd runs when it is in.
void FadeIn(GameObject* owner, const Ref<GameObject>& layer, float seconds, std::function<void()> onEnd) {
    // With no layer this returns without running onEnd, so a fade chained behind it does not start
    // either.
    if (!layer) return;
    CanvasGroup* group = layer->GetComponent<CanvasGroup>();
    if (!group) group = layer->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    // Both callbacks hold a Ref and test it, because the layer may be destroyed in mid-fade. The
    // getter then reports 1, the end value, and the setter does nothing.
    Ref<CanvasGroup> fading = group;
    Tween tween = Tweens::To(
        owner, [fading] { return fading ? fading->alpha : 1.0f; },
        [fading](float alpha) {
            if (fading) fading->alpha = alpha;
        },
        1.0f, seconds);
    if (onEnd) tween.OnComplete(std::move(onEnd));
}
}  // namespace

// Invoke and CancelInvoke find these methods by string, which the compiler cannot check. A renamed
// method or a new timed step needs the same spelling here and at the calls.
ShopManager::ShopManager() {
    BindMethod("ShowButtons", &ShopManager::ShowButtons);
    BindMethod("EnableButtons", &ShopManager::EnableButtons);
    BindMethod("EndShake", &ShopManager::EndShake);
    BindMethod("ShowShopKeeperHint", &ShopManager::ShowShopKeeperHint);
    BindMethod("ShowMageHint", &ShopManager::ShowMageHint);
}

// Without a progress instance the skills count as locked.
bool ShopManager::SkillsUnlocked() const {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress && progress->HintOpenSkills();
}

// ShowEntryHints has to come before AddListeners: it may set the open-skills flag that
// AddListeners reads through SkillsUnlocked. In the other order, the visit that shows the mage's
// hint would still bind the locked reaction to the skills button.
void ShopManager::Start() {
    mainCamera = Camera::main();
    if (player) {
        // Collected once. PaintWorld walks this list, so a renderer put under the player later
        // would not fade with the rest.
        for (SpriteRenderer* renderer : player->GetComponentsInChildren<SpriteRenderer>(true))
            playerRenderers.emplace_back(renderer);
    }
    CreateCards();
    ShowEquipment();
    ShowEntryHints();
    AddListeners();
    Invoke("ShowButtons", kShowButtonsDelay);
    FadeManager::FadeOutDelayed(this, ScenesLoader::kFadeSeconds * 0.5f);
}

// Compares a flag on each frame and swaps the picture just when it changes. signLit starts true,
// so a scene opened with no video ready turns the sign grey on its first Update.
void ShopManager::Update() {
    if (!shopSign || signLit == AdsManager::IsRewardedVideoReady) return;
    signLit = AdsManager::IsRewardedVideoReady;
    // Kept before the first swap, since shopSign->sprite may hold the grey copy afterwards. If no
    // grey copy can be had, the lit picture stays.
    if (!litSign) litSign = shopSign->sprite;
    std::shared_ptr<Sprite> grey = signLit ? nullptr : GreyLookOf(litSign);
    shopSign->sprite = grey ? grey : litSign;
}

// Fills the three grids in the order weapons, armours, skills, the numbering that contentsTrans,
// exclamationMarks and MenuIndex share. A kind without a content object or a factory is skipped
// whole, and the spacer comes after its last card.
void ShopManager::CreateCards() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    auto fill = [this](int kind, const CardFactory& factory, const auto& catalogue) {
        RectTransform* content = contentsTrans[kind].Get();
        if (!content || !factory) return;
        // The viewport is taken from the content's direct parent, so an object put between the two
        // in the scene would be handed to the cards instead.
        Transform* viewportParent = content->transform()->parent();
        RectTransform* viewport =
            viewportParent ? viewportParent->gameObject()->GetComponent<RectTransform>() : nullptr;
        for (const auto& entry : catalogue.items) {
            if (!entry || !entry->availableInShop) continue;
            ShopElement* card = factory(content->transform());
            if (!card) continue;
            card->Setup(entry, viewport);
            listeners.push_back(
                card->focused.Subscribe([this](const GameItemRef& seen) { OnCardSeen(seen); }));
            cards.emplace_back(card);
        }
        if (empty) empty(content->transform());
    };
    fill(0, weaponElement, progress->WeaponsManager());
    fill(1, armorElement, progress->ArmorsManager());
    fill(2, skillElement, progress->SkillsManager());
    Canvas::ForceUpdateCanvases();
}

// Copies the stored equipment into the slot containers. The casts yield null for an empty slot or
// an item of another kind, and such a container is left as the scene built it.
void ShopManager::ShowEquipment() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    auto weaponIn = [&](EquipmentSlot slot) {
        return std::dynamic_pointer_cast<const Weapon>(progress->Equipment(slot));
    };
    auto armorIn = [&](EquipmentSlot slot) {
        return std::dynamic_pointer_cast<const Armor>(progress->Equipment(slot));
    };
    auto skillIn = [&](EquipmentSlot slot) {
        return std::dynamic_pointer_cast<const Skill>(progress->Equipment(slot));
    };
    const EquipmentSlot weaponSlots[] = {EquipmentSlot::EqWeapon1, EquipmentSlot::EqWeapon2,
                                         EquipmentSlot::EqWeapon3};
    const EquipmentSlot skillSlots[] = {EquipmentSlot::EqSkill1, EquipmentSlot::EqSkill2,
                                        EquipmentSlot::EqSkill3};
    for (int i = 0; i < 3; ++i) {
        if (WeaponRef weapon = weaponIn(weaponSlots[i]); weapon && weaponContainers[i])
            weaponContainers[i]->Equip(weapon, false);
        if (SkillRef skill = skillIn(skillSlots[i]); skill && skillContainers[i])
            skillContainers[i]->Equip(skill, false);
    }
    if (ArmorRef armor = armorIn(EquipmentSlot::EqArmor); armor && armorContainer)
        armorContainer->Equip(armor, false, false);
    if (ArmorRef helmet = armorIn(EquipmentSlot::EqHelmet); helmet && helmetContainer)
        helmetContainer->Equip(helmet, true, false);
    // The figure before the shop holds the first weapon only.
    if (PlayerController* gunner = PlayerDynamicHolder::Gunner()) {
        // The list is passed on even when the first slot is empty, so the figure then gets an
        // empty rack and not the weapons it had before.
        std::vector<WeaponRef> first;
        if (WeaponRef weapon = weaponIn(EquipmentSlot::EqWeapon1)) first.push_back(weapon);
        gunner->Rack().SetWeapons(first);
    }
}

// Picks at most one hint per visit, the shopkeeper's first. A player with 16 levels passed who has
// not seen that one gets it now and the mage on a later visit; with 15 passed there is just the
// short entry lock. The flag is set before the hint appears, so leaving early does not bring it
// back.
void ShopManager::ShowEntryHints() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    // The canvas sits on the button's parent, not on the button. Order 253 puts that holder above
    // the hint overlay, so the one button the hint is about stays in view and can be tapped.
    auto raise = [](const Ref<Button>& button) {
        Transform* parent = button ? button->transform()->parent() : nullptr;
        Canvas* canvas = parent ? parent->gameObject()->GetComponent<Canvas>() : nullptr;
        if (canvas) canvas->sortingOrder = kHintRaisedLayer;
    };
    auto begin = [&](const Ref<Button>& raised, const char* next) {
        if (MoneyUIManager* money = MoneyUIManager::Instance()) money->ShowButtons(false, true);
        if (fakeHeader) fakeHeader->SetActive(true);
        raise(raised);
        // The lock of 2.6 s ends 0.1 s after the hint starts at 2.5 s, so the raised button cannot
        // be tapped before the hint has begun.
        DisableButtons(kFirstVisitLock);
        if (hints[0]) hints[0]->SetActive(true);
        Invoke(next, kHintDelay);
    };
    if (!progress->HintOpenShop()) {
        AnalyticsManager::ShowShopkeeperInShop();
        progress->SetHintOpenShop(true);
        begin(weaponsBtn, "ShowShopKeeperHint");
    } else if (!progress->HintOpenSkills() && progress->NumberPassedLevels() >= kSkillsFromPassed) {
        progress->SetHintOpenSkills(true);
        begin(skillsBtn, "ShowMageHint");
    } else {
        DisableButtons(kEntryLock);
    }
}

// Chains two fades: the overlay takes 0.4 s, then the speech box 0.5 s, so the text is fully in
// 0.9 s after the call. The arguments are indexes into hints, where 0 is the overlay. The figure
// has no fade of its own.
void ShopManager::ShowHint(int speechBox, int figure) {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEventDelayed(AudioEventType::Pop_up, false, kHintPopSoundDelay);
    Ref<GameObject> speech = hints[speechBox];
    Ref<GameObject> overlay = hints[0];
    GameObject* owner = overlay ? overlay.Get() : gameObject();
    FadeIn(owner, overlay, kOverlayFadeSeconds, [owner = Ref<GameObject>(owner), speech] {
        if (owner) FadeIn(owner.Get(), speech, kSpeechFadeSeconds, nullptr);
    });
    if (hints[figure]) hints[figure]->SetActive(true);
    if (speech) {
        // Set to 0 before the box is activated, or it would show during the 0.4 s in which the
        // overlay is still fading in.
        if (auto* group = speech->GetComponent<CanvasGroup>()) group->alpha = 0.0f;
        speech->SetActive(true);
    }
}

// Binds the buttons once, by the lock state at Start; unlocking the skills later in the same visit
// would not rebind them. The subscriptions are kept in listeners along with those of the cards.
void ShopManager::AddListeners() {
    const bool unlocked = SkillsUnlocked();
    auto bind = [this](const Ref<Button>& button, std::function<void()> action) {
        if (button) listeners.push_back(button->onClick.Subscribe(std::move(action)));
    };
    bind(coinsBtn, [this] { OpenCrystalsShop(true); });
    bind(weaponsBtn, [this] { OpenMenu(ShopUiElement::WeaponsMenu, true); });
    bind(armorsBtn, [this] { OpenMenu(ShopUiElement::ArmorsMenu, true); });
    if (unlocked) {
        bind(skillsBtn, [this] { OpenMenu(ShopUiElement::SkillsMenu, true); });
        for (const Ref<Button>& tab : skillsBtns)
            bind(tab, [this] { OpenMenu(ShopUiElement::SkillsMenu, false); });
    } else {
        bind(skillsBtn, [this] { DisabledSkills(ShopUiElement::HintUnlock1); });
        // Capped at two because HintUnlock1 belongs to the main button, which leaves HintUnlock2
        // and HintUnlock3 for the tabs.
        for (size_t i = 0; i < skillsBtns.size() && i < 2; ++i) {
            const ShopUiElement hint = i == 0 ? ShopUiElement::HintUnlock2 : ShopUiElement::HintUnlock3;
            bind(skillsBtns[i], [this, hint] { DisabledSkills(hint); });
        }
        LockSkills();
    }
    bind(backBtn, [this] { GoBack(); });
    for (const Ref<Button>& tab : weaponsBtns)
        bind(tab, [this] { OpenMenu(ShopUiElement::WeaponsMenu, false); });
    for (const Ref<Button>& tab : armorsBtns)
        bind(tab, [this] { OpenMenu(ShopUiElement::ArmorsMenu, false); });
}

// The lock pictures are built hidden, so a player with skills unlocked needs no opposite step. A
// picture with no grey copy keeps its colours.
void ShopManager::LockSkills() {
    for (const Ref<Transform>& lock : skillLock) {
        if (lock) lock->gameObject()->SetActive(true);
    }
    for (const Ref<Image>& picture : skillItemsToBeGreyedOut) {
        if (!picture) continue;
        if (auto grey = GreyLookOf(picture->sprite)) picture->sprite = grey;
    }
}

// Opens the speech bubble of the tapped lock, closes it from the completion callback and shakes
// the lock. isShaking is shared by the locked buttons, so for 2 s a tap on another lock is ignored
// too.
void ShopManager::DisabledSkills(ShopUiElement hint) {
    if (isShaking) return;
    isShaking = true;
    SoundManager::PlayIfPresent(AudioEventType::Locked_Button);
    if (ShopTransitions* transitions = ShopTransitions::Instance()) {
        Ref<ShopTransitions> owner = transitions;
        transitions->OpenTransition(hint, 1, 0.0f, [owner, hint] {
            if (owner) owner->CloseTransition(hint, 1, 1.0f);
        });
    }
    // Turns the hint into a slot of skillLock: HintUnlock1 gives 0 and HintUnlock2 gives 1. This
    // needs the three enumerators to stay consecutive and in this order.
    const int index = static_cast<int>(hint) - static_cast<int>(ShopUiElement::HintUnlock1);
    if (index >= 0 && index < 3 && skillLock[index]) ItemContainer::PlayShakeMotion(skillLock[index].Get());
    Invoke("EndShake", kShakeGuardSeconds);
}

// A null item fails the three casts and gives -1, so callers need not test for it first.
int ShopManager::MarkIndex(const GameItem* item) {
    if (dynamic_cast<const Weapon*>(item)) return 0;
    if (dynamic_cast<const Armor*>(item)) return 1;
    if (dynamic_cast<const Skill*>(item)) return 2;
    return -1;
}

void ShopManager::ShowButtons() {
    if (PlayerProgress* progress = PlayerProgress::Instance()) {
        for (const GameItemRef& item : progress->NewShopItems()) {
            const int mark = MarkIndex(item.get());
            // New skills are not announced while their tab is locked.
            if (mark < 0 || (mark == 2 && !SkillsUnlocked()) || !exclamationMarks[mark]) continue;
            exclamationMarks[mark]->SetActive(true);
        }
    }
    if (ShopTransitions* transitions = ShopTransitions::Instance()) transitions->OpenButtons(false);
}

// Clears a tab's mark once no new item of that kind is left. With two new weapons and one of them
// already off the list, the mark stays; it goes when the list holds no weapon.
void ShopManager::OnCardSeen(const GameItemRef& item) {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress || !item) return;
    const int mark = MarkIndex(item.get());
    if (mark < 0 || !exclamationMarks[mark]) return;
    auto sameKind = [mark](const GameItemRef& other) { return MarkIndex(other.get()) == mark; };
    const auto& fresh = progress->NewShopItems();
    if (std::none_of(fresh.begin(), fresh.end(), sameKind)) exclamationMarks[mark]->SetActive(false);
}

// WeaponsMenu falls under the default, as does every element other than the two named.
int ShopManager::MenuIndex(ShopUiElement menu) {
    switch (menu) {
        case ShopUiElement::ArmorsMenu:
            return 1;
        case ShopUiElement::SkillsMenu:
            return 2;
        default:
            return 0;
    }
}

// Serves both the main buttons and the tabs in the panel. Coming from a main button it also opens
// the inventory, sends the main buttons away and moves the camera; a tab merely swaps the content,
// so its lock is 0.45 s against 1.4 s.
void ShopManager::OpenMenu(ShopUiElement menu, bool fromMainButton) {
    SoundManager::PlayButtonClick();
    if (hints[0] && hints[0]->activeSelf()) {
        for (const Ref<GameObject>& hint : hints) {
            if (hint) hint->SetActive(false);
        }
        if (MoneyUIManager* money = MoneyUIManager::Instance()) money->ShowButtons(true, true);
        if (fakeHeader) fakeHeader->SetActive(false);
        if (ShopTransitions* transitions = ShopTransitions::Instance()) transitions->SetHintsButtonLayer();
    }
    ShopTransitions* transitions = ShopTransitions::Instance();
    if (!transitions) return;
    transitions->HideMenu();
    transitions->ShowMenu(menu);
    const int index = MenuIndex(menu);
    Ref<ShopTransitions> owner = transitions;
    // The tab is set one frame after ShowMenu. The Ref guards against the transitions object being
    // gone by then.
    DelayedActions::InvokeNextFrame(this, [owner, index] {
        if (owner) owner->SetTab(index);
    });
    transitions->HideLeftScreenUI();
    float sidePanelDelay = kSidePanelDelay;
    if (fromMainButton) {
        DisableButtons(kFromMainButtonLock);
        transitions->OpenInventory();
        transitions->CloseButtons();
        if (CameraController* camera = CameraController::Instance())
            camera->ZoomPosition(kInventoryCameraPosition, kInventoryCameraSize, kCameraMoveSeconds,
                                 kCameraMoveDelay);
        sidePanelDelay = kSidePanelDelayFromMain;
    } else {
        DisableButtons(kTabLock);
    }
    transitions->ShowLeftScreenUI(index, sidePanelDelay);
}

// Works in two stages. With a menu open it returns to the main buttons and the home camera, saving
// nothing; with none open it stores the equipment and heads for the level map.
void ShopManager::GoBack() {
    SoundManager::PlayButtonClick();
    ShopTransitions* transitions = ShopTransitions::Instance();
    if (transitions && transitions->IsMenuOpen()) {
        DisableButtons(kBackLock);
        transitions->CloseInventory();
        transitions->OpenButtons(true);
        transitions->HideLeftScreenUI();
        if (CameraController* camera = CameraController::Instance())
            camera->ZoomPosition(kHomeCameraPosition, kHomeCameraSize, kCameraMoveSeconds, kCameraMoveDelay);
        return;
    }
    SaveEquipment();
    if (PlayerController* gunner = PlayerDynamicHolder::Gunner()) gunner->Gate().SetShootingDisabled(true);
    LeaveMenu(ScenesLoader::Level_Map_Index);
}

// Reads the choice back from the containers, which hold it during the visit. A missing container
// counts as an empty slot with 0 shots, and an armour piece counts only while hasItem is set.
void ShopManager::SaveEquipment() {
    PlayerProgress* progress = PlayerProgress::Instance();
    if (!progress) return;
    auto weapon = [this](int i) { return weaponContainers[i] ? weaponContainers[i]->weapon : nullptr; };
    auto shots = [this](int i) { return weaponContainers[i] ? weaponContainers[i]->ammoAmount : 0; };
    auto skill = [this](int i) { return skillContainers[i] ? skillContainers[i]->skill : nullptr; };
    auto armorOf = [](const Ref<ArmorContainer>& slot) -> ArmorRef {
        return slot && slot->hasItem ? slot->armor : nullptr;
    };
    progress->SaveCurrentEquipment(weapon(0), weapon(1), weapon(2), shots(0), shots(1), shots(2),
                                   armorOf(armorContainer), armorOf(helmetContainer), skill(0), skill(1),
                                   skill(2), 0, 0, 0);
}

// The leaving flag makes a second call harmless, so the scene load is scheduled once. The lock of
// 10 + 5 = 15 s is over kForGood, which means no re-enable is scheduled.
void ShopManager::LeaveMenu(int scene) {
    if (leaving) return;
    leaving = true;
    DisableButtons(kForGood + 5.0f);
    // The advertisement button is not among those SetButtonsInteractable handles, so it is
    // switched off separately.
    if (adsBtn && adsBtn->adsBtn) adsBtn->adsBtn->interactable = false;
    if (PlayerController* gunner = PlayerDynamicHolder::Gunner()) gunner->ExitAnimation();
    Tweens::DelayedCall(gameObject(), kLeaveSeconds, [scene] { ScenesLoader::LoadScene(scene, true); });
}

// The latest call decides when the buttons return: a 0.45 s lock set during a 1.4 s one frees them
// 0.45 s after the later call. The comparison is strict, so exactly 10 already counts as for good.
void ShopManager::DisableButtons(float seconds) {
    SetButtonsInteractable(false);
    // A newer lock replaces a pending re-enable, so a longer lock (leaving) is never cut short.
    CancelInvoke("EnableButtons");
    if (seconds < kForGood) Invoke("EnableButtons", seconds);
}

void ShopManager::EnableButtons() {
    SetButtonsInteractable(true);
}

void ShopManager::SetButtonsInteractable(bool interactable) {
    for (const Ref<Button>& button : {coinsBtn, weaponsBtn, armorsBtn, skillsBtn, goldBtn, gemBtn, backBtn}) {
        if (button) button->interactable = interactable;
    }
    for (const auto* list : {&weaponsBtns, &armorsBtns, &skillsBtns}) {
        for (const Ref<Button>& button : *list) {
            if (button) button->interactable = interactable;
        }
    }
}

// The underbody takes the alpha alone and keeps its own tint; the other renderers take the whole
// colour. The Shop canvas follows with the same alpha, so world and interface fade together.
void ShopManager::PaintWorld(Color color) {
    for (const Ref<SpriteRenderer>& renderer : playerRenderers) {
        if (!renderer) continue;
        if (renderer == underbody) {
            renderer->color.a = color.a;
        } else {
            renderer->color = color;
        }
    }
    for (const Ref<SpriteRenderer>& renderer : {ground, shop, shopSign}) {
        if (renderer) renderer->color = color;
    }
    if (ShopTransitions* transitions = ShopTransitions::Instance()) transitions->SetShopCanvasAlpha(color.a);
}

// Tweens a plain number from 0 to 1 and paints the blend at each step, so at 0.5 the alpha is
// halfway between the two colours. The number lives in a shared_ptr because getter and setter both
// outlive this call.
void ShopManager::DimWorld(Color from, Color to, Action onEnd) {
    auto progress = std::make_shared<float>(0.0f);
    Ref<ShopManager> self = this;
    Tween tween = Tweens::To(
        gameObject(), [progress] { return *progress; },
        [self, progress, from, to](float t) {
            *progress = t;
            if (self) self->PaintWorld(Color::Lerp(from, to, t));
        },
        1.0f, kDimSeconds);
    tween.OnComplete(std::move(onEnd));
}

// Accepted only in the Shown state. During the 0.2 s change or while dimmed the call is dropped
// along with its onComplete, so a caller cannot count on the callback.
void ShopManager::HideMenu(Action onComplete) {
    if (worldLook != WorldLook::Shown) return;
    worldLook = WorldLook::Changing;
    DisableButtons(kDimLock);
    for (const Ref<GameObject>& particles : shopParticles) {
        if (particles) particles->SetActive(false);
    }
    Ref<ShopManager> self = this;
    DimWorld(Color::White(), Color::Clear(), [self, onComplete] {
        if (!self) return;
        self->worldLook = WorldLook::Dimmed;
        // Raised after the fade has ended. At order 190 the backdrop lies above the world's
        // sprites, and doing this earlier would cover them at once instead of letting them fade.
        if (self->background) self->background->sortingOrder = kBackgroundOrderDimmed;
        if (onComplete) onComplete();
    });
}

// The reverse of HideMenu, accepted only when fully dimmed; a call during the change is dropped
// too.
void ShopManager::ShowMenu(Action onComplete) {
    if (worldLook != WorldLook::Dimmed) return;
    worldLook = WorldLook::Changing;
    // Put back before the fade starts, otherwise the backdrop would hide the returning world.
    if (background) background->sortingOrder = kBackgroundOrderShown;
    for (const Ref<GameObject>& particles : shopParticles) {
        if (particles) particles->SetActive(true);
    }
    Ref<ShopManager> self = this;
    DimWorld(Color::Clear(), Color::White(), [self, onComplete] {
        if (!self) return;
        self->worldLook = WorldLook::Shown;
        if (onComplete) onComplete();
    });
}

// The popup opens at once and does not wait for the dimming. With fromButton false the world keeps
// its current look and no click is played.
void ShopManager::OpenCrystalsShop(bool fromButton) {
    if (fromButton) {
        SoundManager::PlayButtonClick();
        HideMenu(nullptr);
    }
    if (CrystalsMenuController* moneyShop = CrystalsMenuController::Instance())
        moneyShop->OpenPopup(false, nullptr);
}

void ShopManager::ActivateAdTimer() {
    if (adsBtn) adsBtn->ActivateAdTimer();
}

void ShopManager::ShowNoMoney(bool isGold) {
    if (!noMoneyPopup) return;
    // Set before OpenPopup, so the popup already knows which currency is short when it opens.
    noMoneyPopup->isGold = isGold;
    noMoneyPopup->OpenPopup(false, nullptr);
}

void ShopManager::ShowWeaponDescription(const WeaponRef& weapon) {
    if (weaponDescription) weaponDescription->Setup(weapon);
}

void ShopManager::ShowArmorDescription(const ArmorRef& armor) {
    if (armorDescription) armorDescription->Setup(armor);
}

void ShopManager::ShowSkillDescription(const SkillRef& skill) {
    if (skillDescription) skillDescription->Setup(skill);
}

}  // namespace ff
