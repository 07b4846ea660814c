// The offers of more shots and more mana in the game as it ships: a weapon slot emptied by its last
// shot opens the ammunition offer, which stops the battle, charges only what the wallet covers,
// sells once per tap however fast the taps come, refills the weapon and gives the battle back; the
// free tile of each weapon is used once; the mana offer fills up to the maximum and never opens
// twice.
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/enemies/EnemyController.h"
#include "src/level/LevelUI.h"
#include "src/level/PauseMenuController.h"
#include "src/level/PopupExtraAmmo.h"
#include "src/level/PopupExtraMana.h"
#include "src/level/WeaponsUI.h"
#include "src/progress/PlayerProgress.h"
#include "src/services/AdsManager.h"
#include "tests/support/GameRunFixture.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

// The tiles sell one shot, half the maximum in whole division plus one, and the maximum: for 7
// that is 1, 4 and 7. A price is the unit price times the quantity, so 20 and 80. The third tile
// has no price because it is the one paid by an advertisement.
TEST(ExtraAmmoOfferTable, QuantitiesAndPricesFollowTheWeapon) {
    struct Row {
        int maxAmmo;
        int price;
        bool gold;
        std::array<int, 3> quantities;
        std::array<int64_t, 2> prices;
    };
    for (const Row& row : {Row{7, 20, true, {1, 4, 7}, {20, 80}}, Row{2, 20, false, {1, 2, 2}, {20, 40}},
                           Row{5, 0, true, {1, 3, 5}, {0, 0}}, Row{1, 15, false, {1, 1, 1}, {15, 15}}}) {
        Weapon weapon;
        weapon.maxAmmo = row.maxAmmo;
        weapon.projectilePriceInGame = row.price;
        weapon.projectileCostGold = row.gold;
        const PopupExtraAmmo::Offer offer = PopupExtraAmmo::OfferFor(weapon);
        EXPECT_EQ(offer.quantities, row.quantities) << "maxAmmo " << row.maxAmmo;
        EXPECT_EQ(offer.prices, row.prices) << "maxAmmo " << row.maxAmmo;
        EXPECT_EQ(offer.currency, row.gold ? Currency::Gold : Currency::Gems);
    }
}

// The raw pointers slot and offer belong to the scene of the loaded level, so they hold good from
// ReachSecondLevelWithShots until that level is left.
class ExtraOffersTest : public GameRunFixture {
protected:
    static WeaponRef Equipped() {
        // The equipment slot holds a general item. The cast gives null when it is empty or holds
        // something other than a weapon, and the caller asserts on that.
        return std::dynamic_pointer_cast<const Weapon>(
            PlayerProgress::Instance()->Equipment(EquipmentSlot::EqWeapon1));
    }
    // A level after the tutorial with the first weapon holding the given stock.
    void ReachSecondLevelWithShots(int shots) {
        ReachMapHavingPassed(1);
        // A failed ASSERT in the helper ends the helper alone, so its failure is checked here
        // before the steps that build on it.
        ASSERT_FALSE(HasFatalFailure());
        weapon = Equipped();
        ASSERT_NE(weapon, nullptr);
        ASSERT_TRUE(player.ReachLevel());
        slot = WeaponsUI::Instance()->weapon_1.Get();
        ASSERT_NE(slot, nullptr);
        ASSERT_EQ(slot->weapon, weapon);
        // The level loads the slot from the stock when it starts: both take the stock given here.
        PlayerProgress::Instance()->SetWeaponAmmo(weapon, shots);
        // The rack and the slot each keep a count of their own beside the saved stock. All three
        // are set, or the slot could show shots that the gunner does not have.
        Gunner()->Rack().SetAmmo(0, shots);
        slot->loadedAmmo = shots;
        offer = slot->extraAmmo.Get();
        ASSERT_NE(offer, nullptr);
    }
    static PlayerController* Gunner() { return PlayerDynamicHolder::Instance()->ActivePlayer.Get(); }
    // A shot that lands on the way to the enemy, so the stage goes on after it.
    static bool FireShortOfNearestEnemy() {
        // The aim point lies halfway to the nearest enemy. Without an enemy it fires nothing and
        // returns false, so it can also serve as a condition that Within tries again.
        const Vec2 from = Gunner()->transform()->position();
        EnemyController* enemy = ScriptedAimer::NearestEnemy(from);
        return enemy && ScriptedAimer().FireAt(Vec2::Lerp(from, enemy->CenterPoint(), 0.5f));
    }
    // The pause button stands for the whole battle display, which the offers hide while they are
    // open.
    static bool HudShown() { return LevelUI::Instance()->pauseBtn->activeSelf(); }
    static void SetBalance(Currency currency, int64_t value) {
        PlayerProgress* progress = PlayerProgress::Instance();
        currency == Currency::Gold ? progress->SetGold(value) : progress->SetGems(value);
    }
    // Opens the offer directly instead of through the empty slot. Setup has to come first, since
    // it decides which weapon the popup sells.
    void OpenOffer(const WeaponRef& offered) {
        offer->Setup(offered);
        offer->OpenPopup(true, nullptr);
        ASSERT_TRUE(offer->IsOpen());
        Engine::RunForSeconds(0.8);  // the tiles' transitions, on real time
    }
    static bool ClosedWithin(const ExtraOfferPopup& popup) {
        return Within(2.0, [&] { return !popup.IsOpen(); });
    }

    WeaponRef weapon;
    WeaponSlot* slot = nullptr;
    PopupExtraAmmo* offer = nullptr;
};

// Follows the whole path: the last shot empties the slot, a tap on it opens the offer, a purchase
// refills rack and slot, the battle resumes and the bought shot can be fired.
TEST_F(ExtraOffersTest, TheLastShotLeadsToTheOfferWhosePurchaseLoadsTheNextShot) {
    ReachSecondLevelWithShots(1);
    ASSERT_EQ(slot->loadedAmmo, 1);
    ASSERT_TRUE(FireShortOfNearestEnemy());
    // The count must reach 0 and the button must be usable again, because a tap before that would
    // not reach the offer.
    ASSERT_TRUE(
        Within(4.0, [&] { return slot->loadedAmmo == 0 && ScriptedAimer::IsUsable(slot->weaponBtn); }));
    EXPECT_FALSE(offer->IsOpen());

    ScriptedAimer::Tap(*slot->weaponBtn);
    ASSERT_TRUE(offer->IsOpen()) << "a tap on the empty slot opens the offer";
    EXPECT_EQ(offer->OfferWeapon(), weapon);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_FALSE(HudShown());
    Engine::RunForSeconds(0.8);

    const PopupExtraAmmo::Offer& sold = offer->CurrentOffer();
    // With the wallet holding exactly one purchase, a second sale would show either as a balance
    // other than 0 or as too many shots in the rack.
    SetBalance(sold.currency, sold.prices[1]);  // exactly enough
    // The taps follow each other before the popup has closed, twice on the same tile and once on
    // another, so one sale must lock all the tiles.
    ScriptedAimer::Tap(*offer->buyBtns[1]);
    ScriptedAimer::Tap(*offer->buyBtns[1]);
    ScriptedAimer::Tap(*offer->buyBtns[0]);
    EXPECT_EQ(PlayerProgress::Instance()->Balance(sold.currency), 0) << "charged once";
    EXPECT_EQ(Gunner()->Rack().AmmoIn(0), sold.quantities[1]);
    EXPECT_EQ(slot->loadedAmmo, sold.quantities[1]);

    ASSERT_TRUE(ClosedWithin(*offer)) << "the offer closes by itself after a purchase";
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(HudShown());
    ASSERT_TRUE(
        Within(3.0, [] { return ScriptedAimer::IsUsable(WeaponsUI::Instance()->weapon_1->weaponBtn); }));
    EXPECT_TRUE(Within(10.0, FireShortOfNearestEnemy)) << "the bought shot can be fired";
    // Firing takes one shot from the bought stock: a purchase of 4 leaves 3.
    EXPECT_TRUE(Within(4.0, [&] { return slot->loadedAmmo == sold.quantities[1] - 1; }));
}

TEST_F(ExtraOffersTest, AShortWalletOpensTheNoMoneyPopupAndChargesNothing) {
    ReachSecondLevelWithShots(0);
    OpenOffer(weapon);
    const PopupExtraAmmo::Offer sold = offer->CurrentOffer();
    // The price must be above 0, otherwise one less than it would be a negative balance.
    ASSERT_GT(sold.prices[0], 0);
    // One coin or gem short is the closest case to a sale, so it shows that the comparison with
    // the price is exact.
    SetBalance(sold.currency, sold.prices[0] - 1);
    ScriptedAimer::Tap(*offer->buyBtns[0]);
    EXPECT_TRUE(offer->noMoney->isOpen);
    EXPECT_EQ(offer->noMoney->isGold, sold.currency == Currency::Gold);
    EXPECT_EQ(PlayerProgress::Instance()->Balance(sold.currency), sold.prices[0] - 1);
    EXPECT_EQ(Gunner()->Rack().AmmoIn(0), 0);
    // A purchase closes the offer by itself after a moment. Waiting a second shows that a refused
    // one does not.
    Engine::RunForSeconds(1.0);
    EXPECT_TRUE(offer->IsOpen()) << "the offer stays";
    // The no-money popup lies over the offer, so it is closed first and given time to go before
    // the offer's own close button is tapped.
    ScriptedAimer::Tap(*offer->noMoney->closeBtn);
    Engine::RunForSeconds(0.8);
    ScriptedAimer::Tap(*offer->closeBtn);
    EXPECT_FALSE(offer->IsOpen());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ExtraOffersTest, EachWeaponsFreeTileIsUsedOnceAndUnknownWeaponsAreSafe) {
    ReachSecondLevelWithShots(0);
    // The flag is set by hand so that the free tile can be pressed without waiting for an
    // advertisement to load.
    AdsManager::IsRewardedVideoReady = true;
    OpenOffer(weapon);
    ASSERT_TRUE(offer->buyBtns[ExtraOfferPopup::kAdTile]->IsInteractable());
    ScriptedAimer::Tap(*offer->buyBtns[ExtraOfferPopup::kAdTile]);
    // The free tile counts as used when the advertisement has paid, not when it is tapped, so this
    // wait covers the whole showing.
    ASSERT_TRUE(Within(20.0, [&] { return !offer->FreeOfferLeft(weapon); }))
        << "the advertisement was watched";
    EXPECT_EQ(Gunner()->Rack().AmmoIn(0), weapon->maxAmmo);
    EXPECT_TRUE(offer->gotYourAmmo->isOpen);
    ScriptedAimer::Tap(*offer->gotYourAmmo->okBtn);
    ASSERT_TRUE(ClosedWithin(*offer)) << "the confirmation's OK closes the offer";

    // Registering the same weapon again must not hand out a second free refill, so its used mark
    // has to survive the call.
    offer->SetNewWeapon(weapon);
    EXPECT_FALSE(offer->FreeOfferLeft(weapon)) << "a weapon met again keeps its used tile";
    OpenOffer(weapon);
    EXPECT_FALSE(offer->buyBtns[ExtraOfferPopup::kAdTile]->IsInteractable());
    ScriptedAimer::Tap(*offer->closeBtn);

    // A weapon the level did not start with gets a free tile of its own.
    WeaponRef other;
    for (const WeaponRef& item : PlayerProgress::Instance()->WeaponsManager().items) {
        // Any weapon with another id will do; the loop keeps the last one it finds.
        if (item && item->id != weapon->id) other = item;
    }
    ASSERT_NE(other, nullptr);
    Engine::RunForSeconds(0.8);
    OpenOffer(other);
    EXPECT_TRUE(offer->FreeOfferLeft(other));
    EXPECT_TRUE(offer->buyBtns[ExtraOfferPopup::kAdTile]->IsInteractable());
    ScriptedAimer::Tap(*offer->closeBtn);
    ASSERT_FALSE(offer->IsOpen());

    // With no weapon set the popup must refuse to open and leave the time scale alone, or the
    // battle would stop with nothing on screen to end the pause.
    offer->Setup(nullptr);
    offer->OpenPopup(true, nullptr);
    EXPECT_FALSE(offer->IsOpen()) << "no weapon, no offer";
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(ExtraOffersTest, TheManaOfferFillsUpToTheMaximumAndOpensOnce) {
    ReachSecondLevelWithShots(1);
    PopupExtraMana* mana = PopupExtraMana::Instance();
    ASSERT_NE(mana, nullptr);
    PlayerProgress* progress = PlayerProgress::Instance();
    progress->SetMaxMana(5);
    progress->SetCurrentMana(4);
    // 350 gems cover one purchase at 300 and leave 50, too few for another. Mana starts one below
    // its maximum, so the purchase has room for a single point.
    progress->SetGems(350);
    mana->OpenPopup(true, nullptr);
    ASSERT_TRUE(mana->IsOpen());
    // The price is read right after the first opening, before the second call could alter the
    // tile.
    const std::string priceShown = mana->pricesTexts[1]->text;
    mana->OpenPopup(true, nullptr);
    EXPECT_TRUE(mana->IsOpen()) << "a second open changes nothing";
    Engine::RunForSeconds(0.8);
    EXPECT_EQ(priceShown, "300");
    ScriptedAimer::Tap(*mana->buyBtns[1]);
    ScriptedAimer::Tap(*mana->buyBtns[1]);
    EXPECT_EQ(progress->Gems(), 50) << "300 gems, once";
    EXPECT_EQ(progress->CurrentMana(), 5) << "capped at the maximum";
    ASSERT_TRUE(ClosedWithin(*mana));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(HudShown());
}

// Runs the same scenes with the renderer switched on and saves pictures. The checks cover that the
// files were saved, not what they show.
class ExtraOffersScreenshotTest : public ExtraOffersTest {
protected:
    void SetUp() override {
        // The renderer is installed before the game starts. If that fails, the ASSERT leaves SetUp
        // and the test body is skipped, though TearDown still runs.
        ASSERT_TRUE(RenderSystem::Install());
        ExtraOffersTest::SetUp();
    }
    void TearDown() override {
        // The game goes down first, while the graphics it draws with still exist; the graphics and
        // the texture cache follow.
        ExtraOffersTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    static void Shoot(const std::string& name) {
        const std::string path = ScreenshotPath(name);
        // The request is carried out by the next frame, so a frame has to run before the result is
        // asked for.
        RenderSystem::RequestScreenshot(path);
        Engine::RunFrame();
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
};

TEST_F(ExtraOffersScreenshotTest, ThePauseMenuAndTheAmmunitionOffer) {
    ReachSecondLevelWithShots(0);
    PauseMenuController* menu = PauseMenuController::Instance();
    ScriptedAimer::Tap(*menu->pauseBtn);
    ASSERT_TRUE(Within(2.0, [&] { return ScriptedAimer::IsUsable(menu->resumeBtn); }));
    Engine::RunForSeconds(0.8);
    Shoot("pause_menu.png");
    ScriptedAimer::Tap(*menu->resumeBtn);

    // Resuming takes a moment, and until it is over the slot's button does not accept the tap that
    // opens the offer.
    ASSERT_TRUE(Within(3.0, [&] { return ScriptedAimer::IsUsable(slot->weaponBtn); }));
    ScriptedAimer::Tap(*slot->weaponBtn);
    ASSERT_TRUE(offer->IsOpen());
    Engine::RunForSeconds(1.2);
    Shoot("extra_ammo_offer.png");
}

}  // namespace
}  // namespace ff::test
