// The currency display: every change writes the balance at once and counts the shown number to it
// in steps of a fortieth, a later change of the same currency takes over the count, and the plus
// buttons make and give back their room.
#include "src/frame/MoneyCounter.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/UiBuilder.h"
#include "src/shop/MoneyUIManager.h"
#include "tests/progress/ProgressFixture.h"

namespace ff {
namespace {

class MoneyUIManagerTest : public test::ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        progress = Launch();
        RoutineHost::CreateIfMissing();
        progress->SetGold(5000);
        progress->SetGems(10);
        // This hook is static and captures the fixture, so TearDown has to clear it before the
        // fixture is gone. It is set before the display is made, because without it the plus
        // buttons stay hidden.
        MoneyUIManager::openMoneyShop = [this](int section) { sections.push_back(section); };
        Canvas* canvas = UiBuilder::CreateScreenCanvas("Menu");
        display = MoneyUIManager::CreateDisplay(canvas->transform());
        Engine::RunFrames(1);
    }

    // The texts the gold counter shows, frame by frame, for that many frames.
    std::vector<std::string> GoldTexts(int frames) {
        // A text is added only when it differs from the one before, so the list holds the steps of
        // the count and its last entry is what the counter shows at the end.
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            Engine::RunFrame();
            if (texts.empty() || texts.back() != display->goldValue->text)
                texts.push_back(display->goldValue->text);
        }
        return texts;
    }

    void TearDown() override {
        MoneyUIManager::openMoneyShop = nullptr;
        ProgressFixture::TearDown();
    }

    PlayerProgress* progress = nullptr;
    MoneyUIManager* display = nullptr;
    std::vector<int> sections;  // opened through the plus buttons
};

TEST_F(MoneyUIManagerTest, AnIncreaseStoresTheBalanceAtOnceAndCountsInFortieths) {
    ASSERT_EQ(MoneyUIManager::Instance(), display);
    EXPECT_EQ(display->goldValue->text, "5,000");
    EXPECT_EQ(display->gemValue->text, "10");
    display->IncreaseGold(1000, false, true);
    EXPECT_EQ(progress->Gold(), 6000);
    std::vector<std::string> texts = GoldTexts(120);
    // At least ten different texts prove that the number was counted up and did not jump to its
    // end.
    ASSERT_GE(texts.size(), 10u);
    EXPECT_EQ(texts.back(), "6,000");
    for (const std::string& text : texts) {
        const int64_t shown = *MoneyCounter::ParseAmount(text);
        // A fortieth of 1000 is 25, so each number shown must lie a multiple of 25 above 5,000:
        // 5,025, 5,050 and so on.
        EXPECT_EQ((shown - 5000) % 25, 0) << text;
    }
}

TEST_F(MoneyUIManagerTest, AReductionBelowTheBalanceEndsAtZero) {
    // Takes 30 from a balance of 10, which must stop at 0 and not reach -20.
    display->ReduceGems(30, false);
    EXPECT_EQ(progress->Gems(), 0);
    Engine::RunForSeconds(1.0);
    EXPECT_EQ(display->gemValue->text, "0");
}

TEST_F(MoneyUIManagerTest, ALaterChangeTakesOverTheRunningCountWhereverItRuns) {
    display->IncreaseGold(1000, false, true);
    Engine::RunFrames(5);
    // Comes while the first count is still under way. That count is brought to its end at once,
    // and the new one runs from 6,000 to 6,400.
    display->IncreaseGold(400, false, true);
    EXPECT_EQ(display->goldValue->text, "6,000");  // the first change shown in full
    EXPECT_EQ(GoldTexts(120).back(), "6,400");

    display->ReduceGold(2000, true);  // counts on the routine host
    Engine::RunFrames(3);
    // The balance went from 6,400 to 4,400 with the reduction and now goes to 4,500. The running
    // count must give way although it runs on another object than the new one.
    display->IncreaseGold(100, false, true);
    EXPECT_EQ(progress->Gold(), 4500);
    EXPECT_EQ(GoldTexts(120).back(), "4,500");
}

TEST_F(MoneyUIManagerTest, WhilePausedOnlyARealTimeCountRuns) {
    Time::SetTimeScale(0.0f);
    // The second argument chooses the clock. Gems count in game time, which stands still here, and
    // gold counts in real time and reaches its end.
    display->IncreaseGems(100, false, true);
    display->IncreaseGold(100, true, true);
    for (int i = 0; i < 120; ++i) Engine::RunFrame();
    EXPECT_EQ(display->goldValue->text, "5,100");
    EXPECT_EQ(display->gemValue->text, "10");
    Time::SetTimeScale(1.0f);
    // A fortieth of 100 is 2.5, cut to 2 in whole numbers, hence 50 steps and not 40. At 60 frames
    // a second each step takes two frames, so all of them need about 1.7 s.
    Engine::RunForSeconds(2.0);  // 50 steps, each resumed on the frame after its 0.02 s
    EXPECT_EQ(display->gemValue->text, "110");
}

TEST_F(MoneyUIManagerTest, ALargeBalanceStaysOnOneLineInsideItsCounter) {
    Text* value = display->goldValue.Get();
    // Measured while the short number is shown, as the height that the long one is compared with
    // below.
    const float oneLine = value->preferredSize().y;  // "5,000"
    display->IncreaseGold(1'234'567 - 5000, false, true);
    Engine::RunForSeconds(3.0);
    // Makes sure the count has ended, since a number still on its way could be a shorter text than
    // the one to be measured.
    ASSERT_EQ(value->text, MoneyCounter::FormatAmount(1'234'567));
    value->ForceMeshUpdate();  // as drawing does
    const Vec2 drawn = value->preferredSize();
    EXPECT_LE(drawn.x, value->GetComponent<RectTransform>()->rect().width + 0.5f);
    EXPECT_LE(drawn.y, oneLine + 0.5f) << "one line";
}

TEST_F(MoneyUIManagerTest, HidingThePlusButtonsGivesTheirRoomToTheCounters) {
    RectTransform* gold =
        display->goldBtn->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    RectTransform* gems =
        display->gemsBtn->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    display->ActivateButtons(false, false);
    Engine::RunForSeconds(0.7);
    EXPECT_FALSE(display->buttonsActive());
    EXPECT_FALSE(display->goldBtn->gameObject()->activeSelf());
    // The gold counter's right edge moves by the 40 of its button. The gems counter follows it by
    // 40 at the left edge, and at the right edge its own button's 40 are added, which makes 80.
    EXPECT_NEAR(gold->offsetMax().x, -40.0f, 1e-3f);
    EXPECT_NEAR(gems->offsetMax().x, -80.0f, 1e-3f);
    EXPECT_NEAR(gems->offsetMin().x, -40.0f, 1e-3f);
    display->ActivateButtons(false, false);  // already hidden: nothing moves
    display->ActivateButtons(true, true);
    EXPECT_TRUE(display->goldBtn->gameObject()->activeSelf());
    // No frame has run since the buttons were asked back, so the call itself must restore the
    // offsets.
    EXPECT_EQ(gold->offsetMax(), (Vec2{0, 0}));
    EXPECT_EQ(gems->offsetMax(), (Vec2{0, 0}));
    EXPECT_EQ(gems->offsetMin(), (Vec2{0, 0}));

    display->ShowButtons(true, true);  // shown already: nothing happens
    EXPECT_FALSE(display->countersHidden());
    // ShowButtons hides the whole counter, the parent of the button, whereas ActivateButtons above
    // switched off the button alone.
    display->ShowButtons(false, true);
    EXPECT_FALSE(gold->gameObject()->activeSelf());
    EXPECT_TRUE(display->countersHidden());
}

TEST_F(MoneyUIManagerTest, PlusButtonsOpenTheMoneyShopAtTheirSection) {
    display->goldBtn->onClick.Raise();
    display->gemsBtn->onClick.Raise();
    EXPECT_EQ(sections, (std::vector<int>{MoneyUIManager::kGoldSection, MoneyUIManager::kGemsSection}));
}

TEST_F(MoneyUIManagerTest, WithoutAMoneyShopThePlusButtonsStayHidden) {
    MoneyUIManager::openMoneyShop = nullptr;
    Destroy(display->gameObject());  // one display per scene
    // Lets the old display go before the new one is created.
    Engine::RunFrames(1);
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Level");
    MoneyUIManager* hud = MoneyUIManager::CreateDisplay(canvas->transform());
    Engine::RunFrames(1);
    // Asks for both buttons outright, so their staying hidden is due to the empty hook.
    hud->ActivateButtons(true, true);
    EXPECT_FALSE(hud->goldBtn->gameObject()->activeSelf());
    EXPECT_FALSE(hud->gemsBtn->gameObject()->activeSelf());
}

TEST_F(MoneyUIManagerTest, FlyingCoinsReachTheirCounterAndHide) {
    // The first flag sends the coins and the second the gems, so the gems must stay hidden.
    display->AnimateCoins(true, false);
    for (const Ref<RectTransform>& coin : display->coins) EXPECT_TRUE(coin->gameObject()->activeSelf());
    for (const Ref<RectTransform>& gem : display->gems) EXPECT_FALSE(gem->gameObject()->activeSelf());
    for (int i = 0; i < 90; ++i) Engine::RunFrame();  // 1.5 s: the longest delay and the flight
    for (const Ref<RectTransform>& coin : display->coins) EXPECT_FALSE(coin->gameObject()->activeSelf());
}

}  // namespace
}  // namespace ff
