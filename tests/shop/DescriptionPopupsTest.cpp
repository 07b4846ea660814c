// The shop's item description popups in the look the game builds them with, over the real
// catalogues and outfit tables: the localised name and description with the item's picture, the
// right-to-left languages' alignment, an item without texts that keeps the popup closed, the
// weapon's projectile picture, and a close that drops its completion.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "src/frame/Localizations.h"
#include "src/frame/UiBuilder.h"
#include "src/shop/DescriptionPopupLayout.h"
#include "tests/progress/ProgressFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff::test {
namespace {

class DescriptionPopupsTest : public ProgressFixture {
protected:
    // Runs the same way before every test: the progress and the English tables are loaded before
    // the popups are built, and two frames pass before a test touches them.
    void SetUp() override {
        ProgressFixture::SetUp();
        UiSystem::Install();
        progress = Launch();
        Localizations::LoadTables(Language::en_US);
        canvas = UiBuilder::CreateScreenCanvas("Shop")->transform();
        weaponPopup = DescriptionPopupLayout::BuildWeaponDescription(canvas);
        skillPopup = DescriptionPopupLayout::BuildSkillDescription(canvas);
        armorPopup = DescriptionPopupLayout::BuildArmorDescription(canvas);
        Engine::RunFrames(2);
    }
    // The language tables are loaded through a static call and are not owned by the fixture.
    // Without this reset, a test that ends in Arabic, or stops early on a failed ASSERT, would
    // leave its language to whatever runs next.
    void TearDown() override {
        Localizations::LoadTables(Language::en_US);
        ProgressFixture::TearDown();
    }
    // Returns null for an unknown name and records no failure itself, so a caller has to assert on
    // the result before using it.
    WeaponRef WeaponNamed(const std::string& name) const {
        for (const WeaponRef& weapon : progress->WeaponsManager().items)
            if (weapon->name == name) return weapon;
        return nullptr;
    }

    PlayerProgress* progress = nullptr;
    Transform* canvas = nullptr;
    WeaponPopupDescription* weaponPopup = nullptr;
    SkillDescriptionPopup* skillPopup = nullptr;
    ArmorDescriptionPopup* armorPopup = nullptr;
};

TEST_F(DescriptionPopupsTest, ASkillsPopupShowsItsOutfitTextsInTheLanguageAndItsPicture) {
    const SkillRef nuke = progress->SkillsManager().GetById(3);
    // One popup goes through all three languages in turn, so the Arabic pass also shows that the
    // alignment switches on a popup already filled left to right.
    for (const Language language : {Language::en_US, Language::de_DE, Language::ar_AA}) {
        SCOPED_TRACE(static_cast<int>(language));
        Localizations::LoadTables(language);
        const auto outfit = Localizations::GetOutfitText(nuke->name);
        ASSERT_TRUE(outfit);
        skillPopup->Setup(nuke);
        EXPECT_TRUE(skillPopup->isOpen);
        EXPECT_EQ(skillPopup->title->text, outfit->name);
        EXPECT_EQ(skillPopup->description->text, outfit->description);
        EXPECT_EQ(skillPopup->description->fontFamily, std::string(Localizations::CurrentFontFamily()));
        const bool rightToLeft = language == Language::ar_AA;
        EXPECT_EQ(skillPopup->description->isRightToLeftText, rightToLeft);
        // Both sides are booleans, so this one line checks that Arabic is aligned to the upper
        // right and that the other languages are not: for German it compares false with false.
        EXPECT_EQ(skillPopup->description->alignment == TextAnchor::UpperRight, rightToLeft);
        EXPECT_FALSE(skillPopup->description->enableAutoSizing) << "fitted once, then kept";
        EXPECT_TRUE(skillPopup->itemImage->sprite);
    }
}

TEST_F(DescriptionPopupsTest, AnItemWithoutOutfitTextsKeepsThePopupClosed) {
    // Built by hand instead of taken from the catalogue, so that its name has no entry in the
    // outfit texts.
    auto nameless = std::make_shared<Armor>();
    nameless->name = "Nameless Armor";
    Log::Capture log;
    armorPopup->Setup(nameless);
    EXPECT_FALSE(armorPopup->isOpen);
    EXPECT_FALSE(armorPopup->background->activeSelf());
    EXPECT_TRUE(log.Contains("no outfit text for \"Nameless Armor\""));
}

TEST_F(DescriptionPopupsTest, TheMinigunsProjectileIsShownLargerAndTurned) {
    // The Minigun comes first on purpose of order: the same popup then shows the Guided Bazooka,
    // which must bring the scale back from 1.3 to 1, the turn from 28 to 0 degrees, and hide the
    // held part again.
    for (const auto& [name, scale, degrees, held] :
         {std::tuple{"Minigun", 1.3f, 28.0f, true}, std::tuple{"Guided Bazooka", 1.0f, 0.0f, false}}) {
        SCOPED_TRACE(name);
        const WeaponRef weapon = WeaponNamed(name);
        ASSERT_TRUE(weapon);
        weaponPopup->Setup(weapon);
        Transform* projectile = weaponPopup->projectileImage->transform();
        EXPECT_FLOAT_EQ(projectile->localScale().x, scale);
        EXPECT_FLOAT_EQ(projectile->localRotation(), degrees);
        EXPECT_EQ(weaponPopup->secondaryItemImage->gameObject()->activeSelf(), held) << "its held part is drawn";
    }
}

TEST_F(DescriptionPopupsTest, ClosingDropsTheCompletion) {
    skillPopup->Setup(progress->SkillsManager().GetById(0));
    // Lets the opening run for a while, so that the close is asked of a popup already on screen.
    Engine::RunForSeconds(0.7);
    bool completed = false;
    skillPopup->ClosePopup(false, [&completed] { completed = true; });
    // The flag is read only after a full second, so a completion called late, at the end of the
    // closing, would be noticed too.
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(skillPopup->isOpen);
    EXPECT_FALSE(completed);
}

// Puts the screenshot support on top of the fixture above, so the pictured popup comes from the
// same SetUp as the tested ones.
class DescriptionScreenshotTest : public WithScreenshots<DescriptionPopupsTest> {};

TEST_F(DescriptionScreenshotTest, ASkillsDescriptionPage) {
    skillPopup->Setup(progress->SkillsManager().GetById(7));
    Engine::RunForSeconds(1.0);
    EXPECT_TRUE(Shot("shop_skill_description.png"));
}

}  // namespace
}  // namespace ff::test
