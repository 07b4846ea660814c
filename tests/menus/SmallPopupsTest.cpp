// The small popups in the look the game builds them with, and the self-sizing grid.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ObjectRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/UiBuilder.h"
#include "src/menus/FlexibleGridLayout.h"
#include "src/menus/PopUpAlreadyHasItem.h"
#include "src/menus/PopupLayout.h"
#include "src/menus/TermsAndConditions.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// The popups' moves are shorter than this, so a move that has not finished after 60 frames is
// standing still.
constexpr int kOneSecond = 60;  // frames

class SmallPopupsTest : public test::EngineTest {
protected:
    // The base SetUp comes first because the canvas is built from engine objects.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = UiBuilder::CreateScreenCanvas("Popups");
    }
    // The current scene is static state that these tests change, and the reset keeps it from
    // reaching the next test.
    void TearDown() override {
        ScenesLoader::Reset();
        EngineTest::TearDown();
    }
    // The popups grow and shrink evenly, so x alone tells how far open one is. 1 is fully open.
    static float Scale(const PopUp& popup) { return popup.background->transform()->localScale().x; }

    Canvas* canvas = nullptr;
};

TEST_F(SmallPopupsTest, NotEnoughMoneyOpensAndClosesOnRealTimeInTheLevelScene) {
    // A popup runs on real time if the caller asks for it or if the level scene is current. Of the
    // four combinations, the main menu with scaled time is therefore the one that stands still
    // while paused.
    const struct {
        const char* name;
        int scene;
        bool askedRealTime;
        bool movesWhilePaused;
    } cases[] = {
        {"level, scaled time asked", ScenesLoader::Level_Scene_Index, false, true},
        {"level, real time asked", ScenesLoader::Level_Scene_Index, true, true},
        {"main menu, scaled time asked", ScenesLoader::Main_Menu_Index, false, false},
        {"main menu, real time asked", ScenesLoader::Main_Menu_Index, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScenesLoader::SetCurrentScene(c.scene);
        PopupNoMoney* popup = nullptr;
        {
            ObjectRegistry::BuildScope scope;
            popup = PopupLayout::BuildNoMoneyPopup(canvas->transform());
        }
        // At a time scale of 0 a move on scaled time makes no progress, however many frames run.
        // This is what tells the two clocks apart.
        Time::SetTimeScale(0.0f);
        popup->OpenPopup(c.askedRealTime, nullptr);
        Frames(kOneSecond);
        // The comparison with 1 is exact, so a finished move must land on its end value and not
        // just near it.
        EXPECT_EQ(Scale(*popup) == 1.0f, c.movesWhilePaused) << "grown, scale " << Scale(*popup);
        popup->ClosePopup(c.askedRealTime, nullptr);
        Frames(kOneSecond);
        // When the clock is stopped the closing stalls as well: the background stays active and
        // isOpen stays true, because both change at the end of the move and not at the call.
        EXPECT_EQ(!popup->background->activeSelf(), c.movesWhilePaused) << "hidden";
        EXPECT_EQ(!popup->isOpen, c.movesWhilePaused);
        Time::SetTimeScale(1.0f);
        Destroy(popup->gameObject());
        // The popup is removed and a frame is run before the next row builds its own under the
        // same canvas.
        Frames(1);
    }
}

TEST_F(SmallPopupsTest, WithoutAMoneyShopYesClosesTheOfferOnRealTime) {
    ScenesLoader::SetCurrentScene(ScenesLoader::Level_Scene_Index);
    PopupNoMoney* popup = nullptr;
    {
        ObjectRegistry::BuildScope scope;
        popup = PopupLayout::BuildNoMoneyPopup(canvas->transform());
    }
    // Selects the gem offer. This test has no money shop in its scene, so the yes button has
    // nothing to open and must at least close the popup.
    popup->isGold = false;
    Time::SetTimeScale(0.0f);
    // Scaled time is asked for, but the level scene overrides that. Without the override the popup
    // would hang on screen while the game is paused.
    popup->OpenPopup(false, nullptr);
    Frames(kOneSecond);
    popup->yesBtn->onClick.Raise();
    Frames(kOneSecond);
    EXPECT_FALSE(popup->isOpen) << "no dead end while paused";
    EXPECT_FALSE(popup->background->activeSelf());
}

TEST_F(SmallPopupsTest, RewardIncreasedShowsTheAmountInTheCurrencysTextAndPicture) {
    RewardIncreasedPopup* popup = nullptr;
    {
        ObjectRegistry::BuildScope scope;
        popup = PopupLayout::BuildRewardIncreasedPopup(canvas->transform());
    }
    const struct {
        bool isGold;
        int64_t amount;
        const char* text;
        // Index into itemSprites: 0 is the gold picture, 1 the gems picture.
        size_t sprite;
    } cases[] = {
        {true, 1500, "You got <color=yellow>1500</color> extra <color=yellow>Gold</color>", 0},
        {false, 25, "You got <color=purple>25</color> extra <color=purple>Gems</color>", 1},
    };
    // The same popup serves both rows, so the second one also shows that text and picture from the
    // first are replaced.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        popup->OpenPopup(c.isGold, c.amount, false, nullptr);
        Frames(kOneSecond);
        EXPECT_EQ(popup->contentText->text, c.text);
        // Without this check a missing picture would pass, since two null sprites compare equal.
        ASSERT_NE(popup->itemSprites[c.sprite], nullptr);
        EXPECT_EQ(popup->itemImage->sprite, popup->itemSprites[c.sprite]);
        popup->okBtn->onClick.Raise();
        Frames(kOneSecond);
        EXPECT_FALSE(popup->isOpen) << "OK closes it";
    }
}

TEST_F(SmallPopupsTest, NoConnectionTryAgainClosesAndReopensTwoSecondsLater) {
    PopupNoConnection* popup = nullptr;
    {
        ObjectRegistry::BuildScope scope;
        popup = PopupLayout::BuildNoConnectionPopup(canvas->transform());
    }
    popup->OpenPopup(false, nullptr);
    // Timeline: try again is pressed at 0.7 s, the popup is closed at 1.7 s, and at 2.9 s, 2.2 s
    // after the press, it is open again.
    Run(0.7);
    popup->tryAgainBtn->onClick.Raise();
    Run(1.0);
    EXPECT_FALSE(popup->isOpen);
    Run(1.2);
    EXPECT_TRUE(popup->isOpen) << "open again";
    popup->closeBtn->onClick.Raise();
    // Three seconds is longer than the two-second delay, so a reopening started by the close
    // button would show here.
    Run(3.0);
    EXPECT_FALSE(popup->isOpen) << "the close button closes it for good";
}

TEST_F(SmallPopupsTest, AlreadyHasItemShowsTheGivenPicturesAndBuysAnywayWithItsIndex) {
    PopUpAlreadyHasItem* popup = nullptr;
    {
        ObjectRegistry::BuildScope scope;
        RectTransform* root = UiBuilder::CreateStretched("PopUpAlreadyHasItem", canvas->transform());
        popup = root->gameObject()->AddComponent<PopUpAlreadyHasItem>();
        for (int i = 0; i < 3; ++i) {
            RectTransform* image = UiBuilder::CreateAnchored("Image" + std::to_string(i), root->transform(),
                                                             {0.5f, 0.5f}, {80, 80});
            popup->images.push_back(UiBuilder::AddImage(image, Color::White()));
            // Only the third image starts active. The first two must be switched on by Show, while
            // the third shows what happens to images that get no sprite.
            image->gameObject()->SetActive(i == 2);
        }
        RectTransform* button =
            UiBuilder::CreateAnchored("BuyAnywayBtn", root->transform(), {0.5f, 0.5f}, {80, 80});
        UiBuilder::AddImage(button, Color::White());
        popup->buyAnywayBtn = button->gameObject()->AddComponent<Button>();
        // The popup starts hidden, so its being active later is the work of Show.
        root->gameObject()->SetActive(false);
    }
    std::vector<int> bought;
    // The subscription has to stay in scope for the handler to be called. The list is declared
    // before it and so outlives the handler that writes to it.
    Subscription listening =
        PopUpAlreadyHasItem::buyAnyway.Subscribe([&](int index) { bought.push_back(index); });
    // Two sprites for three images. They are empty and told apart by their addresses.
    const std::vector<std::shared_ptr<Sprite>> sprites = {std::make_shared<Sprite>(),
                                                          std::make_shared<Sprite>()};

    // The index 4 matches no image or sprite position, so it can come back through buyAnyway only
    // if the popup kept it.
    popup->Show(sprites, 4);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(popup->images[i]->gameObject()->activeSelf());
        EXPECT_EQ(popup->images[i]->sprite, sprites[i]);
    }
    EXPECT_TRUE(popup->images[2]->gameObject()->activeSelf()) << "a third image keeps its state";

    popup->buyAnywayBtn->onClick.Raise();
    EXPECT_EQ(bought, std::vector<int>{4});
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // Buying hides every image, including the third one that Show had left alone.
    for (const Ref<Image>& image : popup->images) EXPECT_FALSE(image->gameObject()->activeSelf());
}

TEST_F(SmallPopupsTest, FlexibleGridSizesItsCellsToFillItsRectangle) {
    // Padding takes 40 from each side and each gap takes 20. Three columns in 980: (980 - 40 - 40)
    // / 3 = 300 wide, and 300 / 1.5 = 200 high. Two rows in 600: (600 - 40 - 20) / 2 = 270 high,
    // and 270 * 2 = 540 wide.
    const struct {
        const char* name;
        GridConstraint constraint;
        int count;
        int rows, columns;
        float aspect;
        Vec2 size;
        Vec2 cell;
    } cases[] = {
        {"3 fixed columns", GridConstraint::FixedColumnCount, 3, 1, 1, 1.5f, {980, 600}, {300, 200}},
        {"2 fixed rows", GridConstraint::FixedRowCount, 2, 1, 1, 2.0f, {1000, 600}, {540, 270}},
        {"flexible 4 x 2", GridConstraint::Flexible, 0, 2, 4, 1.0f, {1000, 600}, {225, 270}},
        {"aspect 0 keeps the cell", GridConstraint::FixedColumnCount, 3, 1, 1, 0.0f, {1000, 600}, {77, 55}},
        {"flexible with no rows set", GridConstraint::Flexible, 0, 0, 1, 1.0f, {1000, 600}, {960, 560}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = UiBuilder::CreateAnchored("Grid", canvas->transform(), {0.5f, 0.5f}, c.size);
        auto* grid = rect->gameObject()->AddComponent<FlexibleGridLayout>();
        grid->padding = {.left = 20, .right = 20, .top = 20, .bottom = 20};
        grid->spacing = {20, 20};
        grid->constraint = c.constraint;
        grid->constraintCount = c.count;
        grid->fixedRows = c.rows;
        grid->fixedColumns = c.columns;
        grid->childAspectRation = c.aspect;
        // A size that no calculation here produces, so the row with aspect 0 can show that the
        // cell was left untouched.
        grid->cellSize = {77, 55};
        // Runs the layout at once, so the result can be read without a frame.
        Canvas::ForceUpdateCanvases();
        EXPECT_FLOAT_EQ(grid->cellSize.x, c.cell.x);
        EXPECT_FLOAT_EQ(grid->cellSize.y, c.cell.y);
        Destroy(rect->gameObject());
        Frames(1);
    }
}

TEST_F(SmallPopupsTest, AFlexibleGridSetOnceFreezesAfterItsFirstLayout) {
    RectTransform* rect = UiBuilder::CreateAnchored("Grid", canvas->transform(), {0.5f, 0.5f}, {1000, 600});
    // The fitter sits on the same object because the grid must switch off both itself and the
    // fitter after its first layout.
    auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
    auto* grid = rect->gameObject()->AddComponent<FlexibleGridLayout>();
    grid->constraint = GridConstraint::FixedColumnCount;
    grid->constraintCount = 4;
    grid->deactivateOnceSet = true;
    Canvas::ForceUpdateCanvases();
    // No padding or spacing is set, so four columns share the full width: 1000 / 4 = 250.
    EXPECT_FLOAT_EQ(grid->cellSize.x, 250.0f);
    EXPECT_FALSE(grid->enabled());
    EXPECT_FALSE(fitter->enabled());
    // A grid still at work would shrink its cells to 500 / 4 = 125 here.
    rect->SetSizeDelta({500, 600});
    Canvas::ForceUpdateCanvases();
    EXPECT_FALSE(grid->enabled());
    EXPECT_FLOAT_EQ(grid->cellSize.x, 250.0f) << "the first layout is kept";
}

TEST_F(SmallPopupsTest, TermsFadeAwayThenComeBackWhileAskedFor) {
    RectTransform* rect = UiBuilder::CreateStretched("Terms", canvas->transform());
    Image* image = UiBuilder::AddImage(rect, Color::White());
    rect->gameObject()->AddComponent<TermsAndConditions>();
    Frames(5);
    // Five steps of 0.1 bring the alpha from 1 to 0.5. The tolerance allows one step more or less,
    // depending on whether the first frame already counts.
    EXPECT_NEAR(image->color.a, 0.5f, 0.11f) << "0.1 a frame";
    EXPECT_EQ(rect->transform()->localScale(), Vec2(1.0f, 1.0f));
    // Fifteen frames in all are more than the ten the fade needs. The scale drops to 0 after the
    // fade, not along with it, as the check at half alpha shows.
    Frames(10);
    EXPECT_LE(image->color.a, 0.0f);
    EXPECT_EQ(rect->transform()->localScale(), Vec2(0.0f, 0.0f)) << "gone once faded";

    // The request is a static flag shared by all instances. The component clears it when it is
    // fully visible again, so the test leaves nothing behind to reset.
    TermsAndConditions::outpanel = true;
    Frames(15);
    EXPECT_EQ(rect->transform()->localScale(), Vec2(1.0f, 1.0f));
    EXPECT_GE(image->color.a, 1.0f);
    EXPECT_FALSE(TermsAndConditions::outpanel) << "cleared once shown";
}

}  // namespace
}  // namespace ff
