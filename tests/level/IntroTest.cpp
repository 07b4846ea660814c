// The intro of a new player's first run, in the game as it ships: its picture story on the
// timeline, the skip control that shows at 6.1 s, and level 1 at its end or on a skip; and a
// screenshot of every slide as it comes to rest (screenshots/ beside the test executable).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/level/IntroManager.h"
#include "src/level/IntroScene.h"
#include "src/level/LevelLoader.h"
#include "src/progress/SaveKeys.h"
#include "src/services/LocalAnalyticsService.h"
#include "src/services/OutsideServices.h"
#include "tests/support/GameRunFixture.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

// Shared by the timing tests and the screenshot test: it boots the game into the intro and
// measures moments in story seconds, counted from the load of the Intro scene.
class IntroTest : public GameRunFixture {
protected:
    // The analytics go in before the base SetUp, so that whatever it starts already finds this
    // run's own service.
    void SetUp() override {
        // A stand-in of this run's own, so only this run's events are counted.
        OutsideServices::Install(std::shared_ptr<AnalyticsService>(analytics));
        GameRunFixture::SetUp();
    }
    // Reverse order of SetUp: the game comes down while the service is still installed, and only
    // then are the outside services reset.
    void TearDown() override {
        GameRunFixture::TearDown();
        OutsideServices::Reset();
    }
    // Boots a fresh save into the intro and notes when its story began (game time).
    void ReachIntro() {
        // The load time has to be caught in the event itself; by the time ReachMenu returns, the
        // story has already been running for a while.
        introLoads = SceneManager::sceneLoaded.Subscribe([this](const SceneInfo& info) {
            if (info.name == "Intro") introLoadedAt = Time::time();
        });
        // On a fresh save the way to the menu settles in the intro, which the next check confirms.
        ASSERT_TRUE(player.ReachMenu());
        ASSERT_EQ(ScriptedPlayer::SettledScene(), ScenesLoader::Intro_Scene_Index);
        ASSERT_GE(introLoadedAt, 0.0);
        Engine::RunFrames(2);  // the manager starts before the scene's first update
        intro = GameObject::FindObjectsOfType<IntroManager>().front();
    }
    double StoryTime() const { return Time::time() - introLoadedAt; }
    // Runs forward only: a moment already passed returns at once, so callers must list their times
    // in ascending order.
    void RunStoryTo(double seconds) {
        ASSERT_TRUE(Within(60.0, [&] { return StoryTime() >= seconds; })) << "story time " << seconds;
    }
    int TimesSent(const std::string& event) const {
        const std::vector<std::string> names = analytics->SentNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
    // Static and without arguments, so it can be handed to Within as the condition. The gunner is
    // tested for null before its gate is read.
    static bool InLevelOne() {
        PlayerController* gunner = Gunner();
        return ScriptedPlayer::SettledScene() == ScenesLoader::Level_Scene_Index && gunner &&
               gunner->Gate().IsReady();
    }
    void ExpectLevelOneStarted() const {
        EXPECT_EQ(scenes.back(), "Level");
        EXPECT_EQ(GameSession::CurrentLevel, 1);
        EXPECT_EQ(Storage::GetInt(SaveKeys::LastLevel), 1);
        EXPECT_EQ(LevelLoader::Instance()->currentLevelName, "1");
        EXPECT_EQ(TimesSent("intro_start"), 1);
    }

    // Tests as false once the intro is gone, which the tests rely on before they touch the manager
    // again.
    Ref<IntroManager> intro;
    // Negative until the Intro scene has loaded; ReachIntro checks for that, since StoryTime would
    // otherwise count from a false start.
    double introLoadedAt = -1.0;
    // Created with the fixture, so it exists before SetUp installs it; the tests keep this pointer
    // to read back what was sent.
    std::shared_ptr<LocalAnalyticsService> analytics = std::make_shared<LocalAnalyticsService>();
    Subscription introLoads;
};

TEST_F(IntroTest, TheSkipShowsAt6Point1AndOneTapLeadsIntoLevelOne) {
    ReachIntro();
    // A failed ASSERT inside ReachIntro returns only from that helper, so the test has to stop
    // itself before it uses an intro that was never found.
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(GameSession::CurrentLevel, 1) << "set as the intro starts";
    EXPECT_EQ(Storage::GetInt(SaveKeys::LastLevel), 1);
    // 6.0 and 6.3 bracket the moment the control shows, 6.1; 9.9 proves that it stays. The times
    // ascend, as RunStoryTo needs.
    const struct {
        double at;
        bool usable;
    } moments[] = {{0.5, false}, {3.0, false}, {6.0, false}, {6.3, true}, {9.9, true}};
    for (const auto& moment : moments) {
        RunStoryTo(moment.at);
        EXPECT_EQ(ScriptedAimer::IsUsable(intro->skipBtn), moment.usable) << "at " << moment.at << " s";
    }

    ScriptedAimer::Tap(*intro->skipBtn);
    EXPECT_TRUE(ScenesLoader::isChangingScene);
    // The first tap may already have taken the intro away, hence the check. If it is still there,
    // the second tap must neither send another intro_skip nor load the level twice, as the counts
    // below prove.
    if (intro) ScriptedAimer::Tap(*intro->skipBtn);  // a second tap while the level loads
    ASSERT_TRUE(Within(30.0, InLevelOne));
    EXPECT_EQ(TimesSent("intro_skip"), 1);
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), "Level"), 1) << "the level loads once";
    ExpectLevelOneStarted();
}

TEST_F(IntroTest, UnskippedTheStoryRunsItsTimelineAndEndsInLevelOne) {
    ReachIntro();
    ASSERT_FALSE(HasFatalFailure());
    // Names the one property a row compares: X and Y are read from the slide's position, Alpha
    // from its sprite colour.
    enum class Is { X, Y, Alpha };
    // Rows sharing a time are read at the same moment, since RunStoryTo returns at once for the
    // later ones. At 5.3 s, for example, slide 2 has fully faded in while slide 3 still waits at y
    // 27; by 6.7 s it has come down to 0.
    const struct {
        double at;  // story seconds
        int slide;
        Is what;
        float value;
    } timeline[] = {
        {1.6, 0, Is::X, -10.5f},    {1.6, 1, Is::X, 34.0f},  // the second waits 1.5 s after the first
        {3.9, 1, Is::X, 10.5f},     {3.9, 2, Is::Alpha, 0.0f},  {5.3, 2, Is::Alpha, 1.0f},
        {5.3, 3, Is::Y, 27.0f},     {6.7, 3, Is::Y, 0.0f},      {9.0, 4, Is::X, -34.0f},
        {9.3, 0, Is::Alpha, 0.0f},  {9.3, 3, Is::Alpha, 0.0f},  {10.5, 4, Is::X, -10.5f},
        {10.5, 5, Is::X, 10.5f},    {10.5, 6, Is::Y, 27.0f},    {12.2, 6, Is::Y, 0.0f},
        {16.3, 5, Is::Alpha, 0.0f}, {17.5, 7, Is::Y, 0.0f},     {17.5, 8, Is::Y, 0.0f},
        {19.0, 9, Is::Alpha, 0.0f}, {19.7, 9, Is::Alpha, 1.0f}, {21.9, 8, Is::Alpha, 1.0f},
    };
    for (const auto& row : timeline) {
        RunStoryTo(row.at);
        ASSERT_TRUE(intro) << "the intro is still up at " << row.at << " s";
        const SpriteRenderer* slide = intro->story[static_cast<size_t>(row.slide)].Get();
        ASSERT_NE(slide, nullptr);
        const Vec2 at = slide->transform()->position();
        const float value = row.what == Is::X ? at.x : row.what == Is::Y ? at.y : slide->color.a;
        EXPECT_NEAR(value, row.value, 0.01f) << "slide " << row.slide << " at " << row.at << " s";
    }
    // The last row ends at 21.9 s, so this proves that the level does not start ahead of the
    // story's end.
    EXPECT_EQ(ScriptedPlayer::SettledScene(), ScenesLoader::Intro_Scene_Index) << "until 22.1 s";
    ASSERT_TRUE(Within(30.0, InLevelOne));
    EXPECT_EQ(TimesSent("intro_skip"), 0);
    ExpectLevelOneStarted();
}

// The same intro with the renderer installed. The tests of IntroTest are registered for that
// fixture alone and do not run again here.
class IntroScreenshotTest : public IntroTest {
protected:
    // The renderer has to be in place before the base SetUp starts the game.
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Install());
        IntroTest::SetUp();
    }
    // The game goes first, while graphics and textures still exist for anything it releases.
    void TearDown() override {
        IntroTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
};

TEST_F(IntroScreenshotTest, EverySlideAsItComesToRest) {
    ReachIntro();
    ASSERT_FALSE(HasFatalFailure());
    // The index is the slide and the times ascend. If kSlideCount grew without a new time here,
    // the missing entry would be 0.0 and its picture would be taken at once, at the moment of the
    // slide before.
    const double restsAt[IntroManager::kSlideCount] = {1.6, 3.9, 5.3, 6.7, 9.9, 10.5, 12.2, 16.9, 17.5, 19.7};
    for (int slide = 0; slide < IntroManager::kSlideCount; ++slide) {
        RunStoryTo(restsAt[slide]);
        const std::string path = ScreenshotPath("intro_slide_" + std::to_string(slide) + ".png");
        // The request is served by the frame that follows, so RunFrame has to stand between asking
        // for the picture and checking that it was saved.
        RenderSystem::RequestScreenshot(path);
        Engine::RunFrame();
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
}

}  // namespace
}  // namespace ff::test
