// The shop screen's equipment slots in the look the game builds them with, over the real
// progress and catalogues: the weapon's shots on the bar of its segment count, equips written
// only when asked, unequips that take the item out of the progress and the figure, the default
// weapon that never leaves, the remove button's lock, and the shake that refuses once at a time.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/UiBuilder.h"
#include "src/player/PlayerClothing.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/shop/ItemContainerLayout.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

// The eight slots in the order of the stored equipment, laid out as three rows: weapons, armour
// and helmet, skills.
struct EquipmentSlots {
    std::array<Ref<WeaponContainer>, 3> weapons;
    Ref<ArmorContainer> armor;
    Ref<ArmorContainer> helmet;
    std::array<Ref<SkillContainer>, 3> skills;
};

// Lays the slots out around the canvas centre. The columns of weapons and skills sit at -step, 0
// and +step, and the rows are one step apart as well. The middle row has only two slots, so they
// go to half a step on either side, which keeps it centred under three.
EquipmentSlots BuildEquipmentSlots(Transform* canvas) {
    const float step = ItemContainerLayout::kSlotSize.x + 16.0f;
    EquipmentSlots slots;
    for (int i = 0; i < 3; ++i) {
        // Object names count from one while the arrays count from zero: weapons[1] is the object
        // "Weapon2" and is stored under EqWeapon2.
        const std::string number = std::to_string(i + 1);
        const float x = static_cast<float>(i - 1) * step;
        slots.weapons[static_cast<size_t>(i)] =
            ItemContainerLayout::BuildWeaponSlot("Weapon" + number, canvas, {0.5f, 0.5f}, {x, step});
        slots.skills[static_cast<size_t>(i)] =
            ItemContainerLayout::BuildSkillSlot("Skill" + number, canvas, {0.5f, 0.5f}, {x, -step});
    }
    slots.armor = ItemContainerLayout::BuildArmorSlot("Armor", canvas, {0.5f, 0.5f}, {-step / 2, 0});
    slots.helmet = ItemContainerLayout::BuildArmorSlot("Helmet", canvas, {0.5f, 0.5f}, {step / 2, 0});
    return slots;
}

class EquipmentSlotsTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        UiSystem::Install();
        progress = Launch();
        OpenShop();
    }
    // Kept apart from SetUp because a test that restarts the game has to build the screen again.
    // It replaces slots and figure, so a reference to a slot must be taken after this call. Armour
    // and helmet share one figure, and its bonus therefore reflects both slots.
    void OpenShop() {
        Canvas* canvas = UiBuilder::CreateScreenCanvas("Shop");
        slots = BuildEquipmentSlots(canvas->transform());
        figure = GameObject::Create("Figure")->AddComponent<PlayerClothing>();
        slots.armor->clothing = figure;
        slots.helmet->clothing = figure;
        Engine::RunFrames(2);
    }
    WeaponRef WeaponNamed(const std::string& name) const {
        for (const WeaponRef& weapon : progress->WeaponsManager().items)
            if (weapon->name == name) return weapon;
        // ADD_FAILURE is used because the fatal ASSERT macros work only in functions that return
        // void. The test runs on after it, with the missing name in its report.
        ADD_FAILURE() << "no weapon " << name;
        return nullptr;
    }
    // The bars shown, by segment count.
    static std::vector<int> ShownBars(const WeaponContainer& slot) {
        std::vector<int> shown;
        for (size_t i = 0; i < slot.ammoBars.size(); ++i)
            if (slot.ammoBars[i]->activeSelf()) shown.push_back(static_cast<int>(i) + 1);
        return shown;
    }
    // Bars are stored from one segment upwards, so the bar of three segments is found at index 2.
    static float Fill(const WeaponContainer& slot, int segments) {
        return slot.ammoFills[static_cast<size_t>(segments - 1)]->fillAmount;
    }
    // Asks the button's parent, which is the frame, and not the button itself.
    static bool RemoveFrameShown(const ItemContainer& slot) {
        return slot.removeBtn->transform()->parent()->gameObject()->activeSelf();
    }
    // The fill moves to its value over kFillSeconds, so a check made right after an equip would
    // read it halfway. The extra 0.05 s puts the check past the last step.
    static void SettleFill() { Engine::RunForSeconds(WeaponContainer::kFillSeconds + 0.05); }

    PlayerProgress* progress = nullptr;
    EquipmentSlots slots;
    PlayerClothing* figure = nullptr;
};

TEST_F(EquipmentSlotsTest, AWeaponSlotShowsItsShotsOnTheBarOfItsSegmentCount) {
    struct Case {
        const char* weapon;
        int owned;  // -1: not owned
        bool free;
        int segments;
        float fill;
    };
    // The fill is not the plain share of the shots: the Guided Bazooka holds 3, yet 2 of them give
    // 0.801 and not 0.667. The unowned rows use a weapon that no other row adds to the progress.
    const Case cases[] = {
        {"Guided Bazooka", 2, false, 3, 0.801f},
        {"Grenade Launcher", 0, false, 5, 0.0f},
        {"Rapid Bazooka", 9, false, 4, 1.0f},  // more shots than the bar takes
        {"Smart Bazooka", -1, true, 3, 1.0f},  // free projectiles fill every bar
        {"Smart Bazooka", -1, false, 3, 0.0f},
        {"Bazooka", 0, false, 7, 1.0f},  // the default weapon's unlimited shots
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + " owning " + std::to_string(c.owned));
        // The setting differs between the third and fourth rows and again between the fourth and
        // fifth, and each change needs a restart. The progress pointer is taken anew and the slots
        // are rebuilt for the new run.
        if (c.free != progress->FreeProjectiles()) {
            Quit();  // the weapon setting is read when the catalogues load
            Storage::SetBool(SaveKeys::FreeProjectiles, c.free);
            progress = Start();
            OpenShop();
        }
        const WeaponRef weapon = WeaponNamed(c.weapon);
        // Rows with -1 must stay unowned, and the default weapon, id 0, is there without being
        // added.
        if (c.owned >= 0 && weapon->id != 0) progress->AddWeapon(weapon->id, c.owned, PlayerProgress::kOwned);
        // Despite its name, this holds the stored shots before the equip for owned weapons too.
        // Only its has_value is compared later, so that a read which creates an entry is caught.
        const auto unowned = progress->WeaponAmmo(weapon);

        WeaponContainer& slot = *slots.weapons[1];
        slot.Equip(weapon, false);
        SettleFill();
        EXPECT_EQ(ShownBars(slot), std::vector<int>{c.segments});
        EXPECT_NEAR(Fill(slot, c.segments), c.fill, 1e-5f);
        // A full bar stands for maxAmmo whatever is owned, so the 9 shots of the Rapid Bazooka are
        // cut to its maximum, and free or unlimited shots show the maximum as well. Otherwise an
        // unowned weapon counts 0, and an owned one its own number, such as 2 for the Guided
        // Bazooka.
        EXPECT_EQ(slot.ammoAmount, c.fill == 1.0f ? weapon->maxAmmo : c.owned < 0 ? 0 : c.owned);
        EXPECT_EQ(progress->WeaponAmmo(weapon).has_value(), unowned.has_value()) << "reading made it owned";
        EXPECT_EQ(slot.removeBtnImage->activeSelf(), weapon->id != 0);
        // The next row reuses this slot unless a restart rebuilds it. It is emptied, and the image
        // is switched on by hand so that the next check does not start from a hidden one.
        slot.UnequipItem();
        slot.removeBtnImage->SetActive(true);
    }
}

TEST_F(EquipmentSlotsTest, BoughtShotsFillTheBarUpToFullAndNoFurther) {
    const WeaponRef guided = WeaponNamed("Guided Bazooka");
    progress->AddWeapon(guided->id, 2, PlayerProgress::kOwned);
    WeaponContainer& slot = *slots.weapons[1];
    slot.Equip(guided, true);
    // Works on the slot's own count: 2 becomes 3, the weapon's maximum, and the second call below
    // leaves it there.
    slot.IncreaseAmmo();
    SettleFill();
    EXPECT_EQ(slot.ammoAmount, 3);
    EXPECT_FLOAT_EQ(Fill(slot, 3), 1.0f);
    slot.IncreaseAmmo();
    EXPECT_EQ(slot.ammoAmount, 3);
    EXPECT_EQ(progress->WeaponAmmo(guided), 2) << "the buying card changes the stored shots";
}

TEST_F(EquipmentSlotsTest, TheMinigunsPictureIsShownLarger) {
    // Both weapons go into the same slot without emptying it, so the Bazooka also proves that the
    // Minigun's larger scale is taken back.
    for (const auto& [name, scale] : {std::pair{"Minigun", 1.3f}, std::pair{"Bazooka", 1.0f}}) {
        SCOPED_TRACE(name);
        slots.weapons[0]->Equip(WeaponNamed(name), false);
        EXPECT_FLOAT_EQ(slots.weapons[0]->itemImage->transform()->localScale().x, scale);
    }
}

TEST_F(EquipmentSlotsTest, AWeaponIsStoredOnlyWhenAskedAndItsRemoveButtonTakesItOut) {
    const WeaponRef grenade = WeaponNamed("Grenade Launcher");
    progress->AddWeapon(grenade->id, 3, PlayerProgress::kOwned);
    WeaponContainer& slot = *slots.weapons[1];
    slot.Equip(grenade, false);
    EXPECT_FALSE(progress->IsWeaponEquiped(grenade)) << "showing the stored equipment stores nothing";
    // Empties the slot between the two equips, so the second starts from an empty slot like the
    // first.
    slot.ClearItem();
    slot.Equip(grenade, true);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon2), grenade);
    EXPECT_EQ(Storage::GetInt("EqWeapon2"), grenade->id);
    EXPECT_TRUE(RemoveFrameShown(slot));

    // The handler writes to this vector by reference. Declared before the subscription, the vector
    // is destroyed after it.
    std::vector<ItemContainer::ItemRef> unequipped;
    Subscription listener = slot.unequipEvent.Subscribe([&](const ItemContainer::ItemRef& item) {
        unequipped.push_back(item);
    });
    // The bar reaches its value before the click, so the zero fill checked below comes from taking
    // the weapon out and not from a fill that never began.
    SettleFill();
    slot.removeBtn->onClick.Raise();
    EXPECT_EQ(unequipped, std::vector<ItemContainer::ItemRef>{grenade});
    EXPECT_FALSE(slot.hasItem);
    EXPECT_FALSE(RemoveFrameShown(slot));
    EXPECT_FALSE(slot.itemImage->gameObject()->activeSelf());
    EXPECT_TRUE(ShownBars(slot).empty());
    EXPECT_EQ(Fill(slot, 5), 0.0f);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon2), nullptr);
    // An empty slot is stored as -1, because 0 is the id of the default weapon.
    EXPECT_EQ(Storage::GetInt("EqWeapon2"), -1);
    EXPECT_EQ(progress->WeaponAmmo(grenade), 3) << "taking a weapon out keeps its shots";

    // The lock on the remove button ends on the routine host, also with the slot switched off.
    EXPECT_FALSE(slot.removeBtn->interactable);
    slot.gameObject()->SetActive(false);
    // The two waits stand on either side of the lock's end: at 0.1 s before it the button is still
    // off, and at 0.05 s after it the button is back.
    Engine::RunForSeconds(ItemContainer::kRemoveLockSeconds - 0.1);
    EXPECT_FALSE(slot.removeBtn->interactable);
    Engine::RunForSeconds(0.15);
    EXPECT_TRUE(slot.removeBtn->interactable);
}

TEST_F(EquipmentSlotsTest, TheDefaultWeaponNeverLeavesItsSlot) {
    WeaponContainer& slot = *slots.weapons[0];
    const WeaponRef bazooka = progress->WeaponsManager().GetById(0);
    slot.Equip(bazooka, false);
    int raised = 0;
    Subscription listener = slot.unequipEvent.Subscribe([&](const ItemContainer::ItemRef&) { ++raised; });
    slot.UnequipItem();
    EXPECT_TRUE(slot.hasItem);
    EXPECT_EQ(slot.weapon, bazooka);
    // A refused removal does not lock the button, unlike one that goes through.
    EXPECT_TRUE(slot.removeBtn->interactable);
    EXPECT_EQ(raised, 0);
    // The equip above was asked not to store, so the progress already had the default weapon in
    // this slot.
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqWeapon1), bazooka);
}

// The first lock would end at 0.3 s. The second starts at 0.2 s and ends at 0.5 s, so the button
// must still be off at 0.4 s and back at 0.55 s. The older wait must therefore find out that it
// has been replaced.
TEST_F(EquipmentSlotsTest, ANewerLockOnTheRemoveButtonOutlastsAnOlderOne) {
    ItemContainer& slot = *slots.skills[1];
    slot.DisableButtonFor(slot.removeBtn.Get(), 0.3f);
    Engine::RunForSeconds(0.2);
    slot.DisableButtonFor(slot.removeBtn.Get(), 0.3f);
    Engine::RunForSeconds(0.2);
    EXPECT_FALSE(slot.removeBtn->interactable) << "the first wait gave the button back early";
    Engine::RunForSeconds(0.15);
    EXPECT_TRUE(slot.removeBtn->interactable);
}

TEST_F(EquipmentSlotsTest, ArmourAndHelmetDressTheFigureOnlyWhenSavedAndUndressItWhenTakenOut) {
    const ArmorRef armor = progress->ArmorsManager().GetById(2);   // wooden armour
    const ArmorRef helmet = progress->ArmorsManager().GetById(3);  // wooden helmet
    // With both flags false the slot only shows the item: neither the progress nor the figure
    // changes. The helmet below gets both flags true and changes both.
    slots.armor->Equip(armor, false, false);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqArmor), nullptr);
    EXPECT_EQ(figure->appliedBonus(), 0);
    EXPECT_TRUE(slots.armor->hasItem);

    slots.helmet->Equip(helmet, true, true);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqHelmet), helmet);
    EXPECT_EQ(Storage::GetInt("EqHelmet"), helmet->id);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqArmor), nullptr) << "a helmet goes under the helmet key";
    // The figure is shared with the armour slot, so a bonus equal to the helmet's alone also shows
    // that the armour only on display adds nothing.
    EXPECT_EQ(figure->appliedBonus(), helmet->healthBonus);

    std::vector<ItemContainer::ItemRef> unequipped;
    Subscription listener = slots.helmet->unequipEvent.Subscribe([&](const ItemContainer::ItemRef& item) {
        unequipped.push_back(item);
    });
    slots.helmet->removeBtn->onClick.Raise();
    EXPECT_EQ(unequipped, std::vector<ItemContainer::ItemRef>{helmet});
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqHelmet), nullptr);
    EXPECT_EQ(Storage::GetInt("EqHelmet"), -1);
    EXPECT_EQ(figure->appliedBonus(), 0);
    // The pointer outlives the removal, so a non-null armor does not mean that the slot is filled.
    EXPECT_EQ(slots.helmet->armor, helmet) << "the slot remembers the last armour put in";
    slots.helmet->removeBtn->onClick.Raise();
    EXPECT_EQ(unequipped.size(), 1u) << "an empty slot has nothing to take out";
}

TEST_F(EquipmentSlotsTest, ASkillShowsItsManaCostAndItsRemoveButtonTakesItOut) {
    const SkillRef nuke = progress->SkillsManager().GetById(3);
    SkillContainer& slot = *slots.skills[0];
    slot.Equip(nuke, true);
    EXPECT_EQ(slot.manaCostText->text, std::to_string(nuke->manaCost));
    EXPECT_TRUE(slot.manaParent->activeSelf());
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqSkill1), nuke);
    slot.removeBtn->onClick.Raise();
    EXPECT_FALSE(slot.manaParent->activeSelf());
    // Unlike the armour slot, a skill slot lets go of its item when it is taken out.
    EXPECT_EQ(slot.skill, nullptr);
    EXPECT_EQ(progress->Equipment(EquipmentSlot::EqSkill1), nullptr);
    EXPECT_EQ(Storage::GetInt("EqSkill1"), -1);
}

TEST_F(EquipmentSlotsTest, AShakeAskedForWhileOneRunsIsIgnored) {
    SkillContainer& slot = *slots.skills[2];
    const auto scale = [&slot] { return slot.transform()->localScale().x; };
    slot.ShakeContainer();
    EXPECT_TRUE(slot.IsShaking());
    Engine::RunForSeconds(0.15);
    slot.ShakeContainer();  // ignored: the pulse is already on its way back
    Engine::RunForSeconds(0.1);
    // This is 0.25 s after the first shake, and its pulse is over. A pulse restarted by the second
    // call would be only 0.1 s old here.
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // 0.25 s of the guard have passed, so this runs its remainder and 0.02 s more.
    Engine::RunForSeconds(ItemContainer::kShakeGuardSeconds - 0.25 + 0.02);
    EXPECT_FALSE(slot.IsShaking());
    slot.ShakeContainer();
    Engine::RunForSeconds(0.08);
    // Read 0.08 s into the new pulse, while the slot is still shrunk.
    EXPECT_LT(scale(), 0.95f) << "a shake after the guard pulses again";
}

class EquipmentSlotsScreenshotTest : public WithScreenshots<EquipmentSlotsTest> {};

// Fills four of the eight slots and leaves the third weapon, the helmet and two skills empty, so
// the picture shows both looks. Nothing is stored, as the equips are made for display only.
TEST_F(EquipmentSlotsScreenshotTest, TheEightSlotsPartlyFilled) {
    const WeaponRef guided = WeaponNamed("Guided Bazooka");
    progress->AddWeapon(guided->id, 2, PlayerProgress::kOwned);
    slots.weapons[0]->Equip(progress->WeaponsManager().GetById(0), false);
    slots.weapons[1]->Equip(guided, false);
    slots.armor->Equip(progress->ArmorsManager().GetById(2), false, false);
    slots.skills[0]->Equip(progress->SkillsManager().GetById(7), false);
    SettleFill();
    EXPECT_TRUE(Shot("shop_equipment_slots.png"));
}

}  // namespace
}  // namespace ff::test
