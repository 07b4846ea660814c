// The main menu in the game as it ships, headless from its own boot: the second start of a save
// opens it. A new player's battle leads straight into level 1 with the hand on the button; a
// player with levels behind them goes to the level map and finds the shop; the menu's fades; the
// chests button's rule; a screenshot.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "src/frame/ScenesLoader.h"
#include "src/menus/MainMenuController.h"
#include "src/menus/MainMenuScene.h"
#include "src/menus/ShopExclamationMark.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/Armor.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Skill.h"
#include "src/progress/Weapon.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {
namespace {

TEST(MainMenuRulesTest, TheChestsButtonShowsWhileItsScreenExistsAndFewerThanFiveChestsWereOpened) {
    struct Case {
        bool screen;
        int opened;
        bool shown;
    };
    const Case cases[] = {
        {true, 0, true}, {true, 4, true}, {true, 5, false}, {true, 9, false}, {false, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(MainMenuController::ShowsChestsButton(c.screen, c.opened), c.shown)
            << c.screen << " " << c.opened;
    }
}

TEST(MainMenuRulesTest, TheShopMarkShowsForNewItemsAndBeforeLevelSixteenOnlyForWeaponsOrArmor) {
    const GameItemRef weapon = std::make_shared<Weapon>();
    const GameItemRef armor = std::make_shared<Armor>();
    const GameItemRef skill = std::make_shared<Skill>();
    struct Case {
        std::vector<GameItemRef> items;
        int passed;
        std::optional<bool> shown;
    };
    const Case cases[] = {
        {{}, 30, std::nullopt}, {{skill}, 15, false},      {{skill}, 16, true},
        {{weapon}, 3, true},    {{skill, armor}, 3, true}, {{skill, skill}, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShopExclamationMark::Shown(c.items, c.passed), c.shown)
            << c.items.size() << " " << c.passed;
    }
}

class MainMenuTest : public GameRunFixture {
protected:
    // The first start of a fresh save plays the intro; the next one opens the main menu, drawn
    // when asked (a restart shuts the renderer down with the engine).
    void OpenMainMenu(int passedLevels = 0, bool drawn = false) {
        ASSERT_TRUE(player.ReachMenu());
        PlayerProgress::Instance()->SetNumberPassedLevels(passedLevels);
        StopGame();
        Restart();
        if (drawn) {
            ASSERT_TRUE(RenderSystem::Install());
        }
        StartGame();
        ASSERT_TRUE(player.ReachMenu());
        ASSERT_EQ(scenes.back(), "MainMenu");
        ASSERT_NE(Menu(), nullptr);
    }
    static MainMenuController* Menu() { return MainMenuController::Instance(); }
    // Texture pixels per world unit of the gunner's body art, 0 without a figure.
    static float FigureArtDensity() {
        const PlayerController* gunner = PlayerDynamicHolder::Gunner();
        if (!gunner) return 0.0f;
        for (const SpriteRenderer* part : gunner->GetComponentsInChildren<SpriteRenderer>(true)) {
            if (part->sprite && part->sprite->name.starts_with("assets/art/player/"))
                return part->sprite->pixelsPerUnit;
        }
        return 0.0f;
    }
    static bool Shown(const Ref<Button>& button) {
        return button && button->gameObject()->activeInHierarchy();
    }
};

TEST_F(MainMenuTest, ANewPlayersBattleLeadsStraightIntoLevelOneWithTheHandOnTheButton) {
    OpenMainMenu();
    ASSERT_TRUE(Within(3.0, [] { return Menu()->hand && Menu()->hand->activeSelf(); }))
        << "the tutorial hand";
    EXPECT_FALSE(Shown(Menu()->shopBtn)) << "the shop opens after level 3";
    for (const Ref<Button>& shown :
         {Menu()->chestsBtn, Menu()->crystalsBtn, Menu()->dailyRewardsBtn, Menu()->settingsBtn})
        EXPECT_TRUE(Shown(shown)) << shown->gameObject()->name;
    EXPECT_FALSE(Shown(Menu()->adButton->adsBtn)) << "the day's claim stands in its place";

    // The menu's camera is three times closer than a battle's: its figure is rasterised three
    // times finer, and the battle that follows draws its own at the battle's density again.
    const float menuDensity = FigureArtDensity();
    ASSERT_GT(menuDensity, 0.0f) << "the figure's body art";

    ScriptedAimer::Tap(*Menu()->battleBtn);
    EXPECT_EQ(Storage::GetInt(SaveKeys::LastLevel), 1);
    EXPECT_FALSE(Menu()->battleBtn->interactable) << "the menu is being left";
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(ScenesLoader::isChangingScene) << "the figure jumps off first";
    ASSERT_TRUE(
        Within(20.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Scene_Index; }));
    EXPECT_EQ(GameSession::CurrentLevel, 1);
    EXPECT_EQ(scenes.back(), "Level");
    const float battleDensity = FigureArtDensity();
    EXPECT_FLOAT_EQ(battleDensity, Sprite::kAuthoredPixelsPerUnit * Sprite::DefaultRasterScale());
    EXPECT_FLOAT_EQ(menuDensity, battleDensity * Sprite::kDefaultCameraSize / MainMenuScene::kCameraSize);
}

TEST_F(MainMenuTest, ALaterStartGoesFromBattleToTheLevelMapAndShowsTheShop) {
    OpenMainMenu(3);
    ASSERT_TRUE(Within(3.0, [] { return Usable(Menu()->shopBtn) && Usable(Menu()->battleBtn); }));
    Engine::RunForSeconds(1.0);
    EXPECT_FALSE(Menu()->hand->activeSelf());
    ScriptedAimer::Tap(*Menu()->battleBtn);
    ScriptedAimer::Tap(*Menu()->battleBtn);  // a second tap changes nothing
    ASSERT_TRUE(Within(20.0, [] { return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Map_Index; }));
    EXPECT_EQ(std::vector<std::string>(scenes.end() - 2, scenes.end()),
              (std::vector<std::string>{"MainMenu", "LevelMap"}));
}

TEST_F(MainMenuTest, TheMenuFadesOutAndInOnceAndACallInTheStateReachedRunsNoCompletion) {
    Log::Capture log;
    OpenMainMenu();
    Engine::RunForSeconds(2.0);
    int hidden = 0;
    int hiddenAgain = 0;
    int shown = 0;
    Menu()->HideMenu([&] { ++hidden; });
    Engine::RunForSeconds(0.3);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Menu()->isMenuShown());
    EXPECT_EQ(Menu()->background->sortingOrder, MainMenuController::kBackgroundOrderHidden);
    EXPECT_EQ(Menu()->glow->color.a, 0.0f);
    const Color shadow = Menu()->underbody->color;
    EXPECT_EQ(shadow.a, 0.0f);
    EXPECT_NE(shadow.r + shadow.g + shadow.b, 0.0f) << "the shadow keeps its colour";
    Menu()->HideMenu([&] { ++hiddenAgain; });
    Engine::RunForSeconds(0.3);
    EXPECT_EQ(hiddenAgain, 0);
    Menu()->ShowMenu([&] { ++shown; });
    Menu()->ShowMenu([&] { ++shown; });
    Engine::RunForSeconds(0.3);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Menu()->glow->color.a, 1.0f);
    EXPECT_EQ(Menu()->background->sortingOrder, MainMenuController::kBackgroundOrderShown);
    for (const std::string& line : log.Lines())
        EXPECT_EQ(line.find("The scene has no"), std::string::npos)
            << "the menu's figure has no weapon bar: " << line;
}

class MainMenuScreenshotTest : public MainMenuTest {
protected:
    void TearDown() override {
        MainMenuTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
};

TEST_F(MainMenuScreenshotTest, TheMenuWithTheFigureOnItsPlatform) {
    OpenMainMenu(3, true);
    Engine::RunForSeconds(2.5);
    const std::string path = ScreenshotPath("main_menu.png");
    RenderSystem::RequestScreenshot(path);
    Engine::RunFrames(2);
    EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
}

}  // namespace
}  // namespace ff::test
