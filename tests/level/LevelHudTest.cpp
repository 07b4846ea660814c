// The HUD's tables (stage bar, weapon gauge, cooldown text) and the behaviours built on them in a
// running Level scene: the rewarded-advertisement cooldown and the weapon slots' ammunition.
#include "engine/platform/Application.h"
#include "src/level/WeaponsUI.h"
#include "src/progress/SaveKeys.h"
#include "tests/level/LevelFixture.h"

namespace ff {
namespace {

// A bar layout exists for two to five stages; one stage or six gives index -1 and empty lists,
// which callers must check before using the index.
TEST(LevelHudTablesTest, StageBarByStageCount) {
    struct Case {
        int stages;
        StageBarTrack track;
    };
    // Each entry holds the layout index, the fills, then the sword slider positions. A bar has one
    // step fewer than the level has stages: three stages give fills 0.548 and 1.0, reached on
    // leaving the first and the second stage.
    const Case cases[] = {
        {1, {-1, {}, {}}},
        {2, {0, {1.0f}, {1.0f}}},
        {3, {1, {0.548f, 1.0f}, {0.5f, 1.0f}}},
        {4, {2, {0.397f, 0.702f, 1.0f}, {0.328f, 0.669f, 1.0f}}},
        {5, {2, {0.326f, 0.546f, 0.762f, 1.0f}, {0.25f, 0.5f, 0.74f, 1.0f}}},
        {6, {-1, {}, {}}},
    };
    for (const Case& c : cases) {
        const StageBarTrack track = LevelUI::TrackFor(c.stages);
        EXPECT_EQ(track.index, c.track.index) << c.stages;
        EXPECT_EQ(track.fills, c.track.fills) << c.stages;
        EXPECT_EQ(track.sliders, c.track.sliders) << c.stages;
    }
}

// Each row belongs to one maximum and each column to one count of loaded rounds. The full gauge is
// left out of the rows because it is plain 1.0.
TEST(LevelHudTablesTest, WeaponGaugeByLoadedShotsAndMaximum) {
    const std::vector<std::vector<float>> table = {
        {0.752f},
        {0.704f, 0.801f},
        {0.657f, 0.753f, 0.847f},
        {0.623f, 0.708f, 0.793f, 0.878f},
        {0.612f, 0.68f, 0.752f, 0.823f, 0.893f},
        {0.596f, 0.658f, 0.721f, 0.786f, 0.845f, 0.903f},
    };
    // Row is max - 2 and column is loaded - 1, so 3 rounds of 5 read table[3][2], which is 0.793.
    // The inner loop stops before max because the rows have no column for a full weapon.
    for (int max = 2; max <= 7; ++max) {
        for (int loaded = 1; loaded < max; ++loaded) {
            EXPECT_FLOAT_EQ(WeaponSlot::GaugeFill(loaded, max), table[max - 2][loaded - 1])
                << loaded << "/" << max;
        }
        // Counts outside the table are clamped: more rounds than the maximum still show full, and
        // a negative count shows empty.
        EXPECT_EQ(WeaponSlot::GaugeFill(max, max), 1.0f);
        EXPECT_EQ(WeaponSlot::GaugeFill(max + 3, max), 1.0f);
        EXPECT_EQ(WeaponSlot::GaugeFill(0, max), 0.0f);
        EXPECT_EQ(WeaponSlot::GaugeFill(-1, max), 0.0f);
    }
    EXPECT_EQ(WeaponSlot::GaugeFill(3, 9), 1.0f);  // a maximum without a table row shows full
    // A single-round weapon has no row either, so its gauge knows only full and empty.
    EXPECT_EQ(WeaponSlot::GaugeFill(1, 1), 1.0f);
    EXPECT_EQ(WeaponSlot::GaugeFill(0, 1), 0.0f);
}

// Fractions are cut off, not rounded: 59.9 s reads 00:59. The full 120 s reads 01:59, the same as
// 119 s, and a negative rest reads 00:00.
TEST(LevelHudTablesTest, CooldownTextBySecondsLeft) {
    const std::pair<float, const char*> cases[] = {{120.0f, "01:59"}, {119.0f, "01:59"}, {109.0f, "01:49"}, {60.0f, "01:00"},
                                                   {59.9f, "00:59"},  {7.0f, "00:07"},   {0.0f, "00:00"},
                                                   {-1.0f, "00:00"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(LevelUI::TimerText(seconds), text) << seconds;
}

class LevelHudTest : public test::LevelFixture {
protected:
    // Counts frames at 60 to the second, so the length doesn't depend on the time scale; 0.9 s is
    // 54 frames. The added 0.5 rounds to the nearest frame instead of cutting off.
    static void RunRealSeconds(double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0 + 0.5); ++frame) Engine::RunFrame();
    }
    // Call this before LoadLevel, because the HUD works out the remaining cooldown from the stored
    // time when it starts.
    void LastAdSecondsAgo(int seconds) {
        Storage::SetString(SaveKeys::AdTimer, Clock::TicksText(kNow - seconds * Clock::kTicksPerSecond));
    }
};

TEST_F(LevelHudTest, TheCooldownStartsFromTheLastAdvertisementAndEndsOnce) {
    LastAdSecondsAgo(10);
    LoadLevel(2);
    LevelUI* hud = LevelUI::Instance();
    ASSERT_TRUE(hud->activateTimer);
    int resets = 0;
    Subscription reset = hud->resetTimer.Subscribe([&] { ++resets; });
    // 120 s of cooldown less the 10 s already gone. The value is still whole here although some
    // frames have run, because it drops in steps of a second.
    EXPECT_EQ(hud->AdTimeLeft(), 110.0f);
    Time::SetTimeScale(0.0f);  // the cooldown runs on real time, through the pause
    RunRealSeconds(0.9);       // about 1.15 s since the HUD started
    // Loading took three frames and 0.2 s, about 0.25 s, which with these 0.9 s is enough for
    // exactly one tick: 110 becomes 109, shown as 01:49.
    EXPECT_EQ(hud->timerTexts[0]->text, "01:49");
    // A tick costs about 61 frames, so 110 ticks need about 111.8 s. Some 113.15 s have passed
    // since the HUD started, enough for one end and too little for a second.
    RunRealSeconds(112.0);  // each tick waits a whole second and resumes on the next frame
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(hud->AdTimeLeft(), 120.0f);
    EXPECT_TRUE(hud->activateTimer);
}

// 90 s are left when the focus goes, so an absence of 200 s outlasts the cooldown. The end must be
// raised by the focus event itself, since no frame runs before the first check.
TEST_F(LevelHudTest, APauseLongerThanTheCooldownEndsItOnResume) {
    LastAdSecondsAgo(30);
    LoadLevel(2);
    LevelUI* hud = LevelUI::Instance();
    int resets = 0;
    Subscription reset = hud->resetTimer.Subscribe([&] { ++resets; });
    Application::focusChanged.Raise(false);
    Storage::SetString(SaveKeys::MinimizedTime, Clock::TicksText(Clock::NowTicks()));
    Clock::AdvanceManual(200 * Clock::kTicksPerSecond);
    Application::focusChanged.Raise(true);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(hud->AdTimeLeft(), 120.0f);
    // A countdown still running beside the resume handling could raise the event again; two more
    // seconds would show it.
    Run(2.0);
    EXPECT_EQ(resets, 1);  // the countdown was stopped
}

// AdTimeLeft reads a full 120 s here too, so only activateTimer tells an idle cooldown from one
// that has just begun.
TEST_F(LevelHudTest, WithoutAnAdvertisementBeforeThereIsNoCooldown) {
    LoadLevel(1);
    EXPECT_FALSE(LevelUI::Instance()->activateTimer);
    EXPECT_EQ(LevelUI::Instance()->AdTimeLeft(), 120.0f);
}

class WeaponBarTest : public test::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        // Keeps the first weapon with a maximum of five rounds, so the expected fills below come
        // from the gauge row for five.
        for (const WeaponRef& weapon : progress->WeaponsManager().items) {
            if (weapon->maxAmmo == 5 && !fiveShots) fiveShots = weapon;
        }
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use fiveShots without checking it.
        ASSERT_TRUE(fiveShots);
        // Three rounds of five leave the gauge partly filled. The weapon is owned and equipped
        // before a level loads, so the bar finds it when it is built.
        progress->AddWeapon(fiveShots->id, 3, PlayerProgress::kOwned);
        progress->EquipWeapon(fiveShots);
    }

    // Needs a loaded level, since the bar is used unchecked. Inactive slots are passed over, and
    // with the same weapon in two slots the lower one is returned.
    WeaponSlot* SlotOf(const WeaponRef& weapon) {
        WeaponsUI* bar = WeaponsUI::Instance();
        for (const Ref<WeaponSlot>& slot : {bar->weapon_1, bar->weapon_2, bar->weapon_3}) {
            if (slot && slot->gameObject()->activeSelf() && slot->weapon == weapon) return slot.Get();
        }
        return nullptr;
    }

    Event<const WeaponRef&>& shotFired = player.shotFired;
    const std::vector<WeaponRef>& switches = player.switches;
    WeaponRef fiveShots;
};

TEST_F(WeaponBarTest, ShotsEmptyTheGaugeAndThePurchaseRefillsAndSelectsTheSlot) {
    LoadLevel(2);
    WeaponSlot* slot = SlotOf(fiveShots);
    ASSERT_NE(slot, nullptr);
    Run(0.4);
    EXPECT_EQ(slot->loadedAmmo, 3);
    EXPECT_NEAR(slot->ammoFill->fillAmount, 0.793f, 1e-4f);
    EXPECT_EQ(slot->backgroundImage->sprite, slot->unselectedSprite);
    EXPECT_EQ(slot->ammoHolder.Get(), slot->ammoHolders[4].Get());

    // Three shots use up all three rounds, both in the slot and in the saved progress.
    for (int shot = 0; shot < 3; ++shot) shotFired.Raise(fiveShots);
    Run(0.4);
    EXPECT_EQ(slot->loadedAmmo, 0);
    EXPECT_EQ(slot->ammoFill->fillAmount, 0.0f);
    EXPECT_EQ(slot->backgroundImage->sprite, slot->disabledSprite);
    EXPECT_FALSE(slot->adImage) << "no advertisement mark while no offer stands behind it";
    EXPECT_EQ(progress->WeaponAmmo(fiveShots), 0);

    // Four rounds on top of none give 4 of 5, the 0.878 column. The purchase also selects the slot
    // and tells the player to take the weapon, exactly once.
    slot->OnAmmoBought(4, fiveShots);
    Run(0.4);
    EXPECT_EQ(slot->loadedAmmo, 4);
    EXPECT_NEAR(slot->ammoFill->fillAmount, 0.878f, 1e-4f);
    EXPECT_EQ(progress->WeaponAmmo(fiveShots), 4);
    EXPECT_TRUE(slot->isSelected);
    EXPECT_EQ(switches, (std::vector<WeaponRef>{fiveShots}));
    WeaponsUI* bar = WeaponsUI::Instance();
    EXPECT_FALSE(bar->weapon_1->isSelected);
    EXPECT_FALSE(bar->weapon_1->weaponBtn->interactable);  // locked by the switch
    Run(1.0);
    EXPECT_TRUE(bar->weapon_1->weaponBtn->interactable);
}

TEST_F(WeaponBarTest, TheSameWeaponInTwoSlotsTakesOneRoundPerShot) {
    // The weapon was already equipped in SetUp; this second time puts it into the third slot as
    // well.
    progress->EquipWeapon(fiveShots);
    LoadLevel(2);
    WeaponsUI* bar = WeaponsUI::Instance();
    ASSERT_EQ(bar->weapon_2->weapon, fiveShots);
    ASSERT_EQ(bar->weapon_3->weapon, fiveShots);
    shotFired.Raise(fiveShots);
    // Both slots show the weapon, but one shot must lower the saved count from 3 to 2, not to 1,
    // and both gauges must follow that count.
    EXPECT_EQ(progress->WeaponAmmo(fiveShots), 2);
    EXPECT_EQ(bar->weapon_2->loadedAmmo, 2);
    EXPECT_EQ(bar->weapon_3->loadedAmmo, 2);
}

TEST_F(WeaponBarTest, BlockingStatesHoldTheUnlockBack) {
    LoadLevel(2);
    WeaponsUI* bar = WeaponsUI::Instance();
    bar->DisableWeaponBtns();
    bar->SetMinigunShooting(true);
    // The unlock is asked for while the minigun is firing, so it is held back, not dropped: ending
    // the minigun state frees the buttons without a second request.
    bar->EnableWeaponBtns();
    Run(0.5);
    EXPECT_FALSE(bar->weapon_1->weaponBtn->interactable);
    bar->SetMinigunShooting(false);
    Run(0.1);
    EXPECT_TRUE(bar->weapon_1->weaponBtn->interactable);
    EXPECT_TRUE(bar->weapon_2->weaponBtn->interactable);
}

}  // namespace
}  // namespace ff
