// The loadout on the level panel, on the level map from the game's own boot: the stored weapons
// and skills placed without gaps, the figure dressed and armed from the stored equipment, a
// chosen weapon's shot count and price, one shot bought for gold or refused for want of it, the
// swap poses, and the buttons given back when the panel closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "src/menus/LevelInfoPlayerUI.h"
#include "src/shop/MoneyUIManager.h"
#include "tests/menus/LevelMapFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

// Each test follows the same order: choose free or counted shots, which restarts the game, store
// an equipment, open the map with 12 levels passed, then open level 13's panel. StoreEquipment
// must come before the panel opens, as the panel shows what is stored. Choose and SettleFills let
// the animations finish before anything is read. A failed ASSERT leaves only the helper it stands
// in, so the tests check HasFatalFailure after the helpers that can fail that way.
class LoadoutPreviewTest : public LevelMapFixture {
protected:
    static LevelInfoPlayerUI* Preview() { return LevelInfoPlayerUI::Instance(); }
    static PlayerProgress* Progress() { return PlayerProgress::Instance(); }
    // An unknown name records a failure without stopping the test and gives null, so a caller that
    // goes on to use the weapon has to check it.
    static WeaponRef WeaponNamed(const std::string& name) {
        for (const WeaponRef& weapon : Progress()->WeaponsManager().items)
            if (weapon->name == name) return weapon;
        ADD_FAILURE() << "no weapon " << name;
        return nullptr;
    }
    // A weapon to buy shots for whose bar has that many segments.
    static WeaponRef WeaponWithSegments(int segments) {
        // Weapon 0 is the default one, which sells no shots, so it is passed over even if its bar
        // has the right length. Picking by segments and price keeps the expected fills valid
        // whatever the weapon is called.
        for (const WeaponRef& weapon : Progress()->WeaponsManager().items)
            if (weapon->id != 0 && weapon->maxAmmo == segments && weapon->projectilePrice > 0) return weapon;
        ADD_FAILURE() << "no weapon with " << segments << " segments";
        return nullptr;
    }
    // Makes the game give free shots or count them, from the next start.
    void StartWithFreeShots(bool free) {
        // The setting is written both into the cached weapon data and under its own key, so the
        // two agree, and before the restart, because it is the next start that takes it up. The
        // ASSERT below confirms that it did.
        Storage::SetString(SaveKeys::cachedWeaponData,
                           std::string(R"({"FreeProjectiles":)") + (free ? "true" : "false") + R"(,"WeaponDBIndex":0})");
        Storage::SetBool(SaveKeys::FreeProjectiles, free);
        RestartGame();
        PassFirstRun();
        ASSERT_EQ(Progress()->FreeProjectiles(), free);
    }
    void CountShots() { StartWithFreeShots(false); }
    // Stores an equipment with weapon slot 1 empty, the shots owned per weapon, a wooden helmet and
    // armour and skills in slots 1 and 3.
    void StoreEquipment(const WeaponRef& second, int secondShots, const WeaponRef& third, int thirdShots) {
        PlayerProgress* progress = Progress();
        progress->AddWeapon(second->id, secondShots, PlayerProgress::kOwned);
        progress->AddWeapon(third->id, thirdShots, PlayerProgress::kOwned);
        const auto& armors = progress->ArmorsManager();
        const auto& skills = progress->SkillsManager();
        // The null first weapon and the null second skill are the gaps: the panel's buttons have
        // to close up over them, while the figure keeps the stored slots.
        progress->SaveCurrentEquipment(nullptr, second, third, 0, 0, 0, armors.GetById(2), armors.GetById(3),
                                       skills.GetById(0), nullptr, skills.GetById(3), 0, 0, 0);
    }
    // An open panel is not enough: its close button becomes usable later, and waiting for it keeps
    // the tests from tapping while the panel is still coming in.
    void OpenPanelOf(int level) {
        ASSERT_TRUE(Within(5.0, [level] { return ScriptedAimer::IsUsable(LevelButton(level)); }));
        ScriptedAimer::Tap(*LevelButton(level));
        ASSERT_TRUE(Within(10.0, PanelOpen));
        ASSERT_TRUE(Within(3.0, [] { return ScriptedAimer::IsUsable(LevelInfoPanel::Instance()->closeBtn); }));
    }
    // The sprite's parent is the object switched on and off, so that is the one looked at. Slots
    // count from 0 here.
    static bool HandShown(int slot) {
        return Preview()->WeaponMainSprites[static_cast<size_t>(slot)]->transform()->parent()->gameObject()->activeSelf();
    }
    // There is one fill picture for each length of bar, so a weapon with 5 segments uses
    // ammoFills[4]. The slot must have a weapon.
    static float Fill(const LevelInfoWeaponSlot& slot) {
        return slot.ammoFills[static_cast<size_t>(slot.weapon->maxAmmo - 1)]->fillAmount;
    }
    // The bar moves to its value over kFillSeconds; read earlier, it would give a number on the
    // way.
    static void SettleFills() { Engine::RunForSeconds(LevelInfoWeaponSlot::kFillSeconds + 0.05); }
    // Waits out a lock left by the last choice, then chooses the button.
    void Choose(LevelInfoWeaponSlot& slot) {
        ASSERT_TRUE(Within(2.0, [&slot] { return ScriptedAimer::IsUsable(slot.weaponBtn); }));
        ScriptedAimer::Tap(*slot.weaponBtn);
        Engine::RunForSeconds(0.4);
    }
};

TEST_F(LoadoutPreviewTest, TheStoredEquipmentIsShownWithoutGapsAndTheFigureWearsIt) {
    CountShots();
    ASSERT_FALSE(HasFatalFailure());
    // Five segments, because the fill of 0.793 expected below belongs to 3 shots on a bar of that
    // length.
    const WeaponRef grenade = WeaponWithSegments(5);
    const WeaponRef minigun = WeaponNamed("Minigun");
    ASSERT_TRUE(grenade && minigun);
    StoreEquipment(grenade, 3, minigun, 1);
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    OpenPanelOf(13);
    ASSERT_FALSE(HasFatalFailure());
    LevelInfoPlayerUI* preview = Preview();
    ASSERT_TRUE(preview);
    // Stored slots 2 and 3 move up to buttons 1 and 2, and the third button is hidden.
    EXPECT_EQ(preview->weapon_1->weapon, grenade);
    EXPECT_EQ(preview->weapon_2->weapon, minigun);
    EXPECT_FALSE(preview->weapon_3->gameObject()->activeSelf());
    EXPECT_EQ(preview->skill_1->BoundSkill(), Progress()->SkillsManager().GetById(0));
    EXPECT_EQ(preview->skill_2->BoundSkill(), Progress()->SkillsManager().GetById(3));
    EXPECT_FALSE(preview->skill_3->gameObject()->activeSelf());
    EXPECT_EQ(preview->Weapons()[0], nullptr);
    EXPECT_EQ(preview->Weapons()[1], grenade) << "the figure's hands follow the stored slots";
    EXPECT_EQ(preview->Weapons()[2], minigun);
    EXPECT_TRUE(preview->WeaponMainSprites[1]->sprite);
    // The figure starts with stored slot 1, not with the first button, so its hands stay empty
    // until a button is chosen.
    EXPECT_EQ(preview->CurrentWeapon(), nullptr) << "slot 1 is empty";
    EXPECT_FALSE(HandShown(0) || HandShown(1) || HandShown(2));
    EXPECT_TRUE(preview->minigunBarrels[2]->gameObject()->activeSelf());
    EXPECT_TRUE(preview->clothing[0]->sprite) << "the helmet's look on the head";
    // Skips the head, which the helmet dresses, so that a helmet alone cannot pass for armour.
    // Parts may be null.
    EXPECT_TRUE(std::any_of(preview->clothing.begin() + 1, preview->clothing.end(),
                            [](const Ref<Image>& part) { return part && part->sprite; }))
        << "the armour's look on the body";
    SettleFills();
    // The fill is not the plain share of shots: 3 of 5 gives 0.793 and not 0.6, and a single shot
    // gives 0.623.
    EXPECT_NEAR(Fill(*preview->weapon_1), 0.793f, 1e-4f);  // 3 of 5 shots
    EXPECT_FALSE(preview->buyAmmoBtn->gameObject()->activeSelf());

    Choose(*preview->weapon_2);
    EXPECT_EQ(preview->CurrentWeapon(), minigun);
    // Button 2 stands for stored slot 3, so the hand with index 2 shows; likewise button 1 shows
    // hand 1.
    EXPECT_TRUE(HandShown(2));
    EXPECT_TRUE(preview->buyAmmoBtn->gameObject()->activeSelf());
    EXPECT_EQ(preview->buyAmmoPrice->text, std::to_string(minigun->projectilePrice));
    EXPECT_TRUE(preview->weapon_2->ammoQuantityRect->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(preview->weapon_2->ammoQuantityRect->offsetMin().x, LevelInfoWeaponSlot::kTabSlide);
    Choose(*preview->weapon_1);
    EXPECT_FALSE(preview->weapon_2->IsSelected()) << "choosing one button unselects the other";
    EXPECT_TRUE(HandShown(1));
    EXPECT_FALSE(HandShown(2));
}

TEST_F(LoadoutPreviewTest, OneShotIsBoughtForGoldOrRefusedForWantOfIt) {
    CountShots();
    ASSERT_FALSE(HasFatalFailure());
    const WeaponRef grenade = WeaponWithSegments(5);
    ASSERT_TRUE(grenade);
    StoreEquipment(grenade, 0, WeaponNamed("Minigun"), 1);
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    OpenPanelOf(13);
    ASSERT_FALSE(HasFatalFailure());
    LevelInfoWeaponSlot& slot = *Preview()->weapon_1;
    SettleFills();
    EXPECT_FLOAT_EQ(Fill(slot), 0.0f);
    EXPECT_TRUE(slot.exclamationMark->activeSelf());
    Choose(slot);
    const int64_t price = grenade->projectilePrice;
    ASSERT_GT(price, 0);

    // One gold short is the closest refusal: the popup opens, and neither gold nor shots change.
    Progress()->SetGold(price - 1);
    ScriptedAimer::Tap(*Preview()->buyAmmoBtn);
    Engine::RunForSeconds(0.8);
    EXPECT_TRUE(Preview()->noMoneyPopup->isOpen);
    EXPECT_TRUE(Preview()->noMoneyPopup->isGold);
    EXPECT_EQ(Progress()->Gold(), price - 1);
    EXPECT_EQ(Progress()->WeaponAmmo(grenade), 0);
    // The popup is closed and given time to go before the same button is tapped again.
    Preview()->noMoneyPopup->ClosePopup(false, nullptr);
    Engine::RunForSeconds(0.8);

    // The 5 left over show that the price was taken exactly once.
    Progress()->SetGold(price + 5);
    ScriptedAimer::Tap(*Preview()->buyAmmoBtn);
    Engine::RunForSeconds(0.4);
    EXPECT_EQ(Progress()->Gold(), 5);
    EXPECT_EQ(Progress()->WeaponAmmo(grenade), 1);
    // The count is also in storage, under the weapon's name, so the purchase outlasts the panel.
    EXPECT_EQ(Storage::GetInt(grenade->name), 1);
    EXPECT_NEAR(Fill(slot), 0.623f, 1e-4f);
    EXPECT_FALSE(slot.exclamationMark->activeSelf());
    EXPECT_EQ(slot.ammoAmountText->text, "1");
}

TEST_F(LoadoutPreviewTest, TheDefaultWeaponShowsMaxAndSellsNoShots) {
    CountShots();
    ASSERT_FALSE(HasFatalFailure());
    OpenMap(12);  // a fresh equipment: the default weapon in slot 1
    ASSERT_FALSE(HasFatalFailure());
    OpenPanelOf(13);
    ASSERT_FALSE(HasFatalFailure());
    LevelInfoWeaponSlot& slot = *Preview()->weapon_1;
    EXPECT_EQ(slot.weapon->id, 0);
    // With slot 1 filled the figure holds its weapon from the start, before any button is chosen.
    EXPECT_EQ(Preview()->CurrentWeapon(), slot.weapon);
    EXPECT_TRUE(HandShown(0));
    EXPECT_EQ(slot.ammoAmountText->text, "Max");
    SettleFills();
    EXPECT_FLOAT_EQ(Fill(slot), 1.0f);
    Choose(slot);
    // Choosing the default weapon leaves the buy button locked at a price of 0, and the bar stands
    // full without counting shots.
    EXPECT_FALSE(Preview()->buyAmmoBtn->interactable);
    EXPECT_EQ(Preview()->buyAmmoPrice->text, "0");
}

TEST_F(LoadoutPreviewTest, WithFreeShotsChoosingAWeaponOffersNoShots) {
    StartWithFreeShots(true);
    ASSERT_FALSE(HasFatalFailure());
    StoreEquipment(WeaponNamed("Grenade Launcher"), 2, WeaponNamed("Minigun"), 1);
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    OpenPanelOf(13);
    ASSERT_FALSE(HasFatalFailure());
    Choose(*Preview()->weapon_1);
    EXPECT_TRUE(Preview()->weapon_1->IsSelected());
    EXPECT_FALSE(Preview()->weapon_1->ammoQuantityRect->transform()->parent()->gameObject()->activeSelf());
    EXPECT_FALSE(Preview()->buyAmmoBtn->gameObject()->activeSelf());
    // Called directly, because the buy button is hidden; even so the 2 owned shots must not grow.
    Preview()->weapon_1->IncreaseAmmo();
    EXPECT_EQ(Preview()->weapon_1->OwnedShots(), 2);
}

TEST_F(LoadoutPreviewTest, TheSwapPoseFollowsTheWeaponsKinds) {
    struct Case {
        const char* from;  // empty: no weapon in the hands
        const char* to;
        LevelInfoPlayerUI::SwapState first;
    };
    // A minigun in the hands decides first, whatever comes next, even another minigun. Otherwise
    // the new weapon decides: a minigun gives bazookaToMinigun1, also from empty hands, and going
    // from Bazooka to Grenade Launcher gives bazooka1.
    const Case cases[] = {
        {"Minigun", "Bazooka", LevelInfoPlayerUI::SwapState::minigunToBazooka1},
        {"Minigun", "Minigun", LevelInfoPlayerUI::SwapState::minigunToBazooka1},
        {"Bazooka", "Minigun", LevelInfoPlayerUI::SwapState::bazookaToMinigun1},
        {"", "Minigun", LevelInfoPlayerUI::SwapState::bazookaToMinigun1},
        {"Bazooka", "Grenade Launcher", LevelInfoPlayerUI::SwapState::bazooka1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        const WeaponRef from = *c.from ? WeaponNamed(c.from) : nullptr;
        EXPECT_EQ(LevelInfoPlayerUI::FirstSwapPose(from, WeaponNamed(c.to)), c.first);
    }
}

TEST_F(LoadoutPreviewTest, ClosingThePanelGivesTheButtonsBack) {
    CountShots();
    ASSERT_FALSE(HasFatalFailure());
    StoreEquipment(WeaponNamed("Grenade Launcher"), 2, WeaponNamed("Minigun"), 1);
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    OpenPanelOf(13);
    ASSERT_FALSE(HasFatalFailure());
    LevelInfoPlayerUI* preview = Preview();
    Choose(*preview->weapon_2);
    // Choosing another button locks the one just left, which sets up the state that closing has to
    // undo.
    Choose(*preview->weapon_1);  // the minigun's button is locked for a while
    EXPECT_FALSE(preview->weapon_2->weaponBtn->interactable);
    ScriptedAimer::Tap(*LevelInfoPanel::Instance()->closeBtn);
    // Waits out the panel's fade, after which the locked button must be usable again although the
    // panel is gone.
    Engine::RunForSeconds(LevelInfoPanel::kFadeSeconds + 0.1);
    EXPECT_TRUE(preview->weapon_2->weaponBtn->interactable);
    EXPECT_EQ(preview->CurrentWeapon(), preview->weapon_1->weapon) << "the chosen weapon stays in the hands";
}

class LoadoutScreenshotTest : public WithScreenshots<LoadoutPreviewTest> {};

TEST_F(LoadoutScreenshotTest, TheLevelPanelsLoadout) {
    CountShots();
    ASSERT_FALSE(HasFatalFailure());
    // Has to follow CountShots, since a renderer installed before that restart would be gone by
    // the time of the shot.
    ASSERT_TRUE(RenderSystem::Install()) << "the restart took the renderer down";
    StoreEquipment(WeaponNamed("Grenade Launcher"), 2, WeaponNamed("Minigun"), 1);
    OpenMap(12);
    ASSERT_FALSE(HasFatalFailure());
    OpenPanelOf(13);
    ASSERT_FALSE(HasFatalFailure());
    Choose(*Preview()->weapon_1);
    // Added to the 0.4 s that Choose already waits, so that the picture shows the pose and the bar
    // further settled.
    Engine::RunForSeconds(0.5);
    EXPECT_TRUE(Shot("level_panel_loadout.png"));
}

}  // namespace
}  // namespace ff::test
