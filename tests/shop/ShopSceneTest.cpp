// The Shop scene in the game as it ships, headless from its own boot: a weapon bought for gold
// and equipped in the second slot goes with the gunner into the next level; unlocks for gems;
// refused purchases change nothing; the cards' offers; the skills tab's lock; leaving; pictures.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelList.h"
#include "src/progress/GameSession.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AdsManager.h"
#include "src/shop/WeaponElement.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {
namespace {

// Prices and star counts come from the catalogue variant the save plays with.
constexpr const char* kGrenadeLauncher = "Grenade Launcher";  // the cheapest, a few stars
constexpr const char* kIronCannon = "Iron Cannon Bazooka";    // about a dozen stars
constexpr const char* kRapidBazooka = "Rapid Bazooka";        // more stars than that
constexpr const char* kMiniNuke = "Mini Nuke Launcher";       // premium

WeaponRef CatalogueWeapon(const std::string& name) {
    for (const WeaponRef& weapon : PlayerProgress::Instance()->WeaponsManager().items) {
        if (weapon->name == name) return weapon;
    }
    return nullptr;
}

using ShopSceneTest = ShopFixture;

TEST_F(ShopSceneTest, AWeaponBoughtForGoldGoesIntoTheSecondSlotAndTheNextLevelsGunnerCarriesItsShots) {
    PlayWithShots(false);
    OpenShop({.passed = 5, .gold = 1000, .stars = 15});
    OpenInventory(Shop()->weaponsBtn);
    ShopElement* card = Card(kGrenadeLauncher);
    ASSERT_NE(card, nullptr);
    const WeaponRef bought = CatalogueWeapon(kGrenadeLauncher);
    // Shots won before the weapon was owned are kept beside the ones it comes with.
    const int wonBefore = Storage::HasKey(bought->name) ? Storage::GetInt(bought->name) : 0;
    ASSERT_TRUE(TapWhenUsable(card->buyBtn));

    EXPECT_EQ(PlayerProgress::Instance()->Gold(), 700);
    EXPECT_EQ(Shop()->weaponContainers[1]->weapon, bought);  // slot 1 holds the bazooka
    EXPECT_EQ(PlayerProgress::Instance()->WeaponAmmo(bought), wonBefore + bought->ammoGiftUponPurchase);
    ASSERT_TRUE(Within(2.0, [&] { return Shown(card->unequipBtn) && !Shown(card->buyBtn); }));

    ASSERT_TRUE(TapWhenUsable(Shop()->backBtn));  // closes the inventory
    ASSERT_TRUE(Within(3.0, [] { return !Transitions()->IsMenuOpen(); }));
    ASSERT_TRUE(TapWhenUsable(Shop()->backBtn));  // leaves
    ASSERT_TRUE(Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index; }));
    EXPECT_EQ(scenes.back(), "LevelMap");
    EXPECT_EQ(PlayerProgress::Instance()->Equipment(EquipmentSlot::EqWeapon2), bought);

    GameSession::CurrentLevel = 6;
    ScenesLoader::LoadScene(ScenesLoader::Level_Scene_Index, false);
    ASSERT_TRUE(Within(20.0, [&] { return Gunner() && Gunner()->Rack().WeaponIn(1) == bought; }));
    EXPECT_EQ(Gunner()->Rack().AmmoIn(1),
              std::min(wonBefore + bought->ammoGiftUponPurchase, bought->maxAmmo));
}

TEST_F(ShopSceneTest, AnItemLockedByStarsIsUnlockedForGemsAndThenOffersItsGoldPrice) {
    OpenShop({.passed = 5, .gems = 40, .stars = 2});
    OpenInventory(Shop()->weaponsBtn);
    ShopElement* card = Card(kGrenadeLauncher);
    ASSERT_EQ(card->CurrentOffer(), ShopElement::Offer::LockedByStars);
    const WeaponRef weapon = CatalogueWeapon(kGrenadeLauncher);
    EXPECT_EQ(card->unlockConditionText->text, "2/" + std::to_string(weapon->unlockStarAmount));
    EXPECT_EQ(card->unlockPriceText->text, std::to_string(weapon->unlockPrice));
    ASSERT_TRUE(TapWhenUsable(card->unlockBtn));

    EXPECT_EQ(PlayerProgress::Instance()->Gems(), 40 - weapon->unlockPrice);
    EXPECT_EQ(card->CurrentOffer(), ShopElement::Offer::ForSale);
    EXPECT_EQ(Storage::GetInt(SaveKeys::HasWeapon(CatalogueWeapon(kGrenadeLauncher)->id)),
              PlayerProgress::kUnlocked);
    EXPECT_FALSE(PlayerProgress::Instance()->HasWeaponInInventory(CatalogueWeapon(kGrenadeLauncher)->id));
    ASSERT_TRUE(Within(2.0, [&] { return Shown(card->buyBtn) && !Shown(card->unlockBtn); }));
    EXPECT_EQ(card->priceText->text, std::to_string(weapon->price));
    EXPECT_FALSE(card->lockedObjects[0]->activeSelf());
    EXPECT_EQ(card->itemImage->color, Color::White());
}

// Every refused purchase leaves the balances, the progress and the card as they were and asks
// for the missing currency.
TEST_F(ShopSceneTest, APurchaseRefusedForWantOfMoneyChangesNothing) {
    PlayWithShots(false);
    struct Case {
        const char* name;
        ShopVisit visit;
        const char* item;
        bool owned;
        void (*press)(ShopElement&);
        bool askedForGold;
    };
    const Case cases[] = {
        {"buy",
         {.passed = 10, .gold = 299, .gems = 500, .stars = 30},
         kGrenadeLauncher,
         false,
         [](ShopElement& c) { c.Buy(); },
         true},
        {"unlock",
         {.gold = 5000, .gems = 14, .stars = 0},
         kGrenadeLauncher,
         false,
         [](ShopElement& c) { c.Unlock(); },
         false},
        {"premium",
         {.passed = 10, .gold = 5000, .gems = 199, .stars = 30},
         kMiniNuke,
         false,
         [](ShopElement& c) { c.InstantBuy(); },
         false},
        {"ammo",
         {.passed = 10, .gold = 9, .gems = 500, .stars = 30},
         kGrenadeLauncher,
         true,
         [](ShopElement& c) { static_cast<WeaponElement&>(c).BuyAmmo(); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const WeaponRef weapon = CatalogueWeapon(c.item);
        if (c.owned) PlayerProgress::Instance()->AddWeapon(weapon->id, 3, PlayerProgress::kOwned);
        OpenShop(c.visit);
        ShopElement* card = Card(c.item);
        ASSERT_NE(card, nullptr);
        const ShopElement::Offer before = card->CurrentOffer();
        const int state = Storage::GetInt(SaveKeys::HasWeapon(weapon->id));
        c.press(*card);
        Engine::RunFrames(30);
        EXPECT_EQ(PlayerProgress::Instance()->Gold(), c.visit.gold);
        EXPECT_EQ(PlayerProgress::Instance()->Gems(), c.visit.gems);
        EXPECT_EQ(Storage::GetInt(SaveKeys::HasWeapon(weapon->id)), state);
        EXPECT_EQ(PlayerProgress::Instance()->WeaponAmmo(weapon),
                  c.owned ? std::optional<int>(3) : std::nullopt);
        EXPECT_EQ(card->CurrentOffer(), before);
        EXPECT_TRUE(Shop()->noMoneyPopup->isOpen);
        EXPECT_EQ(Shop()->noMoneyPopup->isGold, c.askedForGold);
    }
}

// The offer each card chooses when the shop opens, from the player's progress.
TEST_F(ShopSceneTest, EachCardOffersWhatTheProgressAllows) {
    PlayerProgress* progress = PlayerProgress::Instance();
    progress->AddWeapon(CatalogueWeapon("Digging Bazooka")->id, 0, PlayerProgress::kUnlocked);
    progress->AddWeapon(CatalogueWeapon("Minigun")->id, 4, PlayerProgress::kOwned);
    progress->AddWeapon(CatalogueWeapon("Guided Bazooka")->id, 2, PlayerProgress::kOwned);
    progress->EquipWeapon(CatalogueWeapon("Guided Bazooka"));
    progress->LoadProgress();  // the unlocked list is read from the save
    OpenShop({.passed = 5, .stars = 12});
    struct Case {
        const char* item;
        ShopElement::Offer offer;
        bool buy, unlock, instant, equip, unequip;
    };
    using O = ShopElement::Offer;
    const Case cases[] = {
        {kGrenadeLauncher, O::ForSale, true, false, false, false, false},
        {kIronCannon, O::ForSale, true, false, false, false, false},
        {kRapidBazooka, O::LockedByStars, false, true, false, false, false},
        {"Digging Bazooka", O::ForSale, true, false, false, false, false},  // unlocked before its stars
        {kMiniNuke, O::Premium, false, false, true, false, false},
        {"Minigun", O::Owned, false, false, false, true, false},
        {"Guided Bazooka", O::Owned, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ShopElement* card = Card(c.item);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->CurrentOffer(), c.offer);
        EXPECT_EQ(card->buyBtn->gameObject()->activeSelf(), c.buy);
        EXPECT_EQ(card->unlockBtn->gameObject()->activeSelf(), c.unlock);
        EXPECT_EQ(card->instantBuyBtn->gameObject()->activeSelf(), c.instant);
        EXPECT_EQ(card->equipBtn->gameObject()->activeSelf(), c.equip);
        EXPECT_EQ(card->unequipBtn->gameObject()->activeSelf(), c.unequip);
    }
    EXPECT_EQ(Card(kRapidBazooka)->unlockConditionText->text,
              "12/" + std::to_string(CatalogueWeapon(kRapidBazooka)->unlockStarAmount));
    EXPECT_EQ(Card(kMiniNuke)->instantBuyPriceText->text,
              std::to_string(CatalogueWeapon(kMiniNuke)->unlockPrice));
    EXPECT_EQ(static_cast<WeaponElement*>(Card("Minigun"))->ammoQuantityText->text, " 4");
    EXPECT_EQ(Card("Bazooka"), nullptr);  // not offered in the shop
}

// What the owned cards do: equip into the free slot, unequip by the card or the slot's remove
// button, the full slots' refusal, one shot for its gold price.
TEST_F(ShopSceneTest, OwnedCardsEquipUnequipAndBuyShots) {
    PlayWithShots(false);
    PlayerProgress* progress = PlayerProgress::Instance();
    for (const char* name : {kGrenadeLauncher, kIronCannon, kRapidBazooka})
        progress->AddWeapon(CatalogueWeapon(name)->id, 2, PlayerProgress::kOwned);
    OpenShop({.passed = 10, .gold = 20, .stars = 30});
    auto* launcher = static_cast<WeaponElement*>(Card(kGrenadeLauncher));
    ShopElement* iron = Card(kIronCannon);
    ShopElement* rapid = Card(kRapidBazooka);
    const auto& slots = Shop()->weaponContainers;

    ASSERT_TRUE(launcher->Equip());
    ASSERT_TRUE(iron->Equip());
    EXPECT_EQ(slots[1]->weapon, CatalogueWeapon(kGrenadeLauncher));
    EXPECT_EQ(slots[2]->weapon, CatalogueWeapon(kIronCannon));
    EXPECT_FALSE(rapid->Equip());  // every slot is full: the slots shake
    EXPECT_TRUE(slots[0]->IsShaking());
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon3), CatalogueWeapon(kIronCannon));

    slots[2]->UnequipItem();  // the slot's own remove button
    ASSERT_TRUE(Within(2.0, [&] { return Shown(iron->equipBtn) && !Shown(iron->unequipBtn); }));
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon3), nullptr);
    Engine::RunFrames(20);
    launcher->OnUnequipButton();
    EXPECT_FALSE(slots[1]->hasItem);
    ASSERT_TRUE(Within(2.0, [&] { return Shown(launcher->equipBtn); }));

    launcher->BuyAmmo();  // exactly the price of one shot
    EXPECT_EQ(progress->Gold(), 10);
    EXPECT_EQ(progress->WeaponAmmo(CatalogueWeapon(kGrenadeLauncher)), 3);
    EXPECT_EQ(launcher->ammoQuantityText->text, " 3");
    EXPECT_EQ(Storage::GetInt(kGrenadeLauncher), 3);
}

// With free shots a bought weapon is stored with a stock that never runs out and no shot counts
// or shot purchases are offered.
TEST_F(ShopSceneTest, WithFreeShotsABoughtWeaponNeedsNoAmmunition) {
    PlayWithShots(true);
    OpenShop({.passed = 5, .gold = 1000, .stars = 15});
    auto* card = static_cast<WeaponElement*>(Card(kGrenadeLauncher));
    card->Buy();
    EXPECT_EQ(PlayerProgress::Instance()->WeaponAmmo(CatalogueWeapon(kGrenadeLauncher)),
              WeaponElement::kFreeProjectilesAmmo);
    Engine::RunFrames(60);
    EXPECT_FALSE(card->buyAmmoBtn->gameObject()->activeSelf());
    EXPECT_FALSE(card->ammoQuantityText->transform()->parent()->gameObject()->activeSelf());
}

// A card's info button opens the description page of its kind with the item's localised name.
TEST_F(ShopSceneTest, TheInfoButtonOpensTheItemsDescription) {
    OpenShop({.passed = 20, .stars = 15, .skillsHintSeen = true});
    OpenInventory(Shop()->skillsBtn);
    const SkillRef first = PlayerProgress::Instance()->SkillsManager().items.front();
    ShopElement* card = Card(first->name);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(TapWhenUsable(card->infoBtn));
    EXPECT_TRUE(Shop()->skillDescription->isOpen);
    EXPECT_FALSE(Shop()->weaponDescription->isOpen);
    EXPECT_EQ(Shop()->skillDescription->title->text, card->title->text);
    EXPECT_FALSE(card->title->text.empty());
}

// The skills tab stays locked until the mage is met: the mage's hint opens it from 16 passed
// levels on; below, a tap on it is refused and the inventory stays shut.
TEST_F(ShopSceneTest, TheSkillsTabIsLockedByPassedLevelsUntilTheMageIsMet) {
    struct Case {
        int passed;
        bool mageMetBefore;
        bool unlocked;
        bool mageHint;
    };
    const Case cases[] = {
        {15, false, false, false}, {16, false, true, true}, {40, true, true, false}, {3, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passed);
        OpenShop({.passed = c.passed, .skillsHintSeen = c.mageMetBefore});
        EXPECT_EQ(Shop()->SkillsUnlocked(), c.unlocked);
        EXPECT_EQ(PlayerProgress::Instance()->HintOpenSkills(), c.unlocked);
        EXPECT_EQ(Shop()->skillLock[0]->gameObject()->activeSelf(), !c.unlocked);
        if (c.mageHint) {
            ASSERT_TRUE(Within(4.0, [] { return Shop()->hints[4]->activeInHierarchy(); }));
        }
        ASSERT_TRUE(TapWhenUsable(Shop()->skillsBtn));
        EXPECT_EQ(Within(2.0, [] { return Transitions()->IsMenuOpen(); }), c.unlocked);
    }
}

TEST_F(ShopSceneTest, TheFirstVisitShowsTheShopkeeperAndItsHintGoesWithTheFirstTab) {
    OpenShop({.passed = 3, .shopHintSeen = false});
    EXPECT_TRUE(PlayerProgress::Instance()->HintOpenShop());
    EXPECT_FALSE(Usable(Shop()->weaponsBtn));  // every button waits for the hint
    ASSERT_TRUE(Within(4.0, [] { return Shop()->hints[2]->activeInHierarchy(); }));
    EXPECT_TRUE(Shop()->fakeHeader->activeSelf());
    ASSERT_TRUE(TapWhenUsable(Shop()->weaponsBtn));
    EXPECT_FALSE(Shop()->hints[0]->activeSelf());
    EXPECT_FALSE(Shop()->fakeHeader->activeSelf());
    ASSERT_TRUE(Within(3.0, [] { return Transitions()->IsMenuOpen(); }));
}

// Leaving stores the slots and locks every button for good, also when a shorter lock's re-enable
// was still pending.
TEST_F(ShopSceneTest, LeavingStoresTheEquipmentAndKeepsTheButtonsLocked) {
    OpenShop({.passed = 10, .gold = 1000, .stars = 30});
    Shop()->weaponContainers[0]->UnequipItem();  // the default weapon stays
    Shop()->GoBack();                            // while the entry's 1.1 s lock is still pending
    Engine::RunFrames(80);
    EXPECT_FALSE(Shop()->backBtn->IsInteractable());
    EXPECT_FALSE(Shop()->weaponsBtn->IsInteractable());
    ASSERT_TRUE(Within(10.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index; }));
    EXPECT_NE(PlayerProgress::Instance()->Equipment(EquipmentSlot::EqWeapon1), nullptr);
    EXPECT_EQ(PlayerProgress::Instance()->Equipment(EquipmentSlot::EqWeapon2), nullptr);
}

// The front gives way to the inventory: the panel slides down with the chosen kind's side panel
// from the left; a tab swaps the side panel; back slides everything out again.
TEST_F(ShopSceneTest, TheInventorySlidesInWithTheSidePanelOfTheChosenKind) {
    OpenShop({.passed = 5});
    auto sideOffset = [](ShopUiElement panel) { return Transitions()->RectOf(panel)->offsetMin().x; };
    EXPECT_FALSE(Transitions()->IsMenuOpen());
    OpenInventory(Shop()->weaponsBtn);
    ASSERT_TRUE(Within(
        2.0, [&] { return sideOffset(ShopUiElement::WeaponUI) == ShopTransitions::kSidePanelShownOffset; }));
    EXPECT_TRUE(Transitions()->CanvasOf(ShopUiElement::WeaponsMenu)->enabled());
    EXPECT_FALSE(Transitions()->CanvasOf(ShopUiElement::ArmorsMenu)->enabled());

    ASSERT_TRUE(TapWhenUsable(Shop()->armorsBtns[0]));
    ASSERT_TRUE(Within(2.0, [&] {
        return sideOffset(ShopUiElement::ArmorUI) == ShopTransitions::kSidePanelShownOffset &&
               sideOffset(ShopUiElement::WeaponUI) == ShopTransitions::kSidePanelHiddenOffset;
    }));
    EXPECT_TRUE(Transitions()->CanvasOf(ShopUiElement::ArmorsMenu)->enabled());
    EXPECT_FALSE(Transitions()->CanvasOf(ShopUiElement::WeaponsMenu)->enabled());

    ASSERT_TRUE(TapWhenUsable(Shop()->backBtn));
    ASSERT_TRUE(Within(2.0, [&] {
        return !Transitions()->IsMenuOpen() &&
               sideOffset(ShopUiElement::ArmorUI) == ShopTransitions::kSidePanelHiddenOffset &&
               !Transitions()->CanvasOf(ShopUiElement::ArmorsMenu)->enabled();
    }));
    EXPECT_EQ(ScriptedPlayer::SettledScene(), ScenesLoader::Shop_Scene_Index);  // back closed the panel only
}

// The sign over the "More Gold" button is grey while no rewarded advertisement is loaded.
TEST_F(ShopSceneTest, TheSignIsGreyWhileNoAdvertisementIsLoaded) {
    OpenShop({.passed = 5});
    const bool wasLoaded = AdsManager::IsRewardedVideoReady;
    for (const bool loaded : {false, true, false}) {
        AdsManager::IsRewardedVideoReady = loaded;
        Engine::RunFrames(2);
        EXPECT_EQ(Shop()->IsSignLit(), loaded);
        EXPECT_EQ(Shop()->shopSign->sprite->name.find("(grey)") != std::string::npos, !loaded);
    }
    AdsManager::IsRewardedVideoReady = wasLoaded;
}

// The money shop dims the world under it once, and only a dimmed world is brightened again; a
// call in the state already reached runs no completion.
TEST_F(ShopSceneTest, TheMoneyShopDimsTheWorldOnceAndItIsBrightenedOnce) {
    OpenShop({.passed = 5});
    int completions = 0;
    Shop()->ShowMenu([&] { ++completions; });
    ASSERT_TRUE(TapWhenUsable(Shop()->coinsBtn));
    Shop()->HideMenu([&] { ++completions; });  // already dimming
    ASSERT_TRUE(Within(1.0, [] { return Shop()->IsWorldDimmed(); }));
    EXPECT_EQ(Shop()->background->sortingOrder, ShopManager::kBackgroundOrderDimmed);
    EXPECT_EQ(Shop()->ground->color, Color::Clear());
    EXPECT_EQ(completions, 0);
    Shop()->ShowMenu([&] { ++completions; });
    Shop()->ShowMenu([&] { ++completions; });
    ASSERT_TRUE(Within(1.0, [&] { return completions > 0; }));
    Engine::RunFrames(30);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Shop()->background->sortingOrder, ShopManager::kBackgroundOrderShown);
    EXPECT_EQ(Shop()->ground->color, Color::White());
}

class ShopScreenshotTest : public ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        StopGame();
        Restart();
        ASSERT_TRUE(RenderSystem::Install());
        StartGame();
        ASSERT_TRUE(player.ReachMenu());
    }
    void Capture(const std::string& name) {
        const std::string path = ScreenshotPath(name);
        RenderSystem::RequestScreenshot(path);
        Engine::RunFrames(2);
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
};

TEST_F(ShopScreenshotTest, TheShopFrontAndTheInventory) {
    OpenShop({.passed = 20, .gold = 2500, .gems = 60, .stars = 40, .skillsHintSeen = true});
    ASSERT_TRUE(Within(3.0, [] { return Usable(Shop()->weaponsBtn); }));
    Engine::RunFrames(120);  // the main buttons have flown in
    Capture("shop_front.png");
    OpenInventory(Shop()->weaponsBtn);
    Engine::RunFrames(90);
    Capture("shop_inventory.png");
}

}  // namespace
}  // namespace ff::test
