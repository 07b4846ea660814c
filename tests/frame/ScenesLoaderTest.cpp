/*
 * Runs scene changes frame by frame and checks the order of their notifications, the scene that
 * ends up active and the state left behind. The fixture registers a small scene for every name of
 * the scene table and appends each notification to one shared list, so the list shows the order
 * across loader and curtain. SetUp brings up the init scene and then clears the list, so a test
 * sees just the events of its own changes. The loader's state is static and is therefore reset
 * before and after each test.
 */
#include <vector>

#include "engine/core/Templates.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/FadeManager.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneTable.h"
#include "src/frame/ScenesLoader.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// Every scene carries a curtain and, like the real scene controllers, lifts it when ready.
class LiftCurtainWhenReady : public Component {
public:
    // A change stays open until the new scene's curtain lifts. Without this call isChangingScene
    // would remain true and later LoadScene calls would be dropped.
    void Start() override { FadeManager::FadeOutDelayed(this, 0.075f); }
};

class ScenesLoaderTest : public test::EngineTest {
protected:
    std::vector<std::string> events;
    // Held as members for the whole test, because the callbacks write into this fixture's list.
    Subscription started, loaded, fadeIn;

    void SetUp() override {
        EngineTest::SetUp();
        ScenesLoader::Reset();
        for (size_t i = 0; i < kSceneNames.size(); ++i) {
            // The position in the name table is the scene's index, so the ScenesLoader constants
            // and the names checked in the tests refer to the same scenes.
            SceneManager::RegisterScene(static_cast<int>(i), std::string(kSceneNames[i]), [] {
                FadeManager::CreateForScene();
                GameObject::Create("Controller")->AddComponent<LiftCurtainWhenReady>();
            });
        }
        RoutineHost::CreateIfMissing();
        started = ScenesLoader::OnSceneStartChange.Subscribe([this] { events.push_back("start"); });
        loaded = ScenesLoader::OnSceneLoaded.Subscribe([this] { events.push_back("loaded"); });
        fadeIn = FadeManager::OnFadeIn.Subscribe([this] { events.push_back("fadeIn"); });
        ScenesLoader::LoadSceneAsync(ScenesLoader::Init_Scene_Index, true);
        Run(1.0);
        events.clear();
    }
    void TearDown() override {
        ScenesLoader::Reset();
        EngineTest::TearDown();
    }
};

TEST_F(ScenesLoaderTest, ChangeRunsBehindTheCurtainWithTimeStopped) {
    ScenesLoader::LoadScene(ScenesLoader::Main_Menu_Index, false);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the fade-in stops game time";
    EXPECT_EQ(events, (std::vector<std::string>{"fadeIn"}));
    // A change is already open from the first call on, before any frame has run, so this request
    // neither replaces the target nor waits its turn.
    ScenesLoader::LoadScene(ScenesLoader::Shop_Scene_Index, false);  // a second tap: dropped
    EXPECT_EQ(ScenesLoader::TargetScene(), ScenesLoader::Main_Menu_Index);

    Frames(8);  // 0.13 s: still fading in
    EXPECT_EQ(events.size(), 1u);
    Frames(9);  // the fade ends, the load climbs for a few frames and the scene is built
    EXPECT_EQ(events, (std::vector<std::string>{"fadeIn", "start", "loaded"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu");
    EXPECT_TRUE(ScenesLoader::isChangingScene) << "open until the new curtain lifts";
    Frames(30);
    EXPECT_FALSE(ScenesLoader::isChangingScene);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(ScenesLoader::PreviousScene(), ScenesLoader::Main_Menu_Index) << "the main menu is its own way back";
}

TEST_F(ScenesLoaderTest, PreviousSceneAndComingFromLevelTable) {
    struct Step {
        int target;
        int previousAfter;
        bool comingFromLevel;
    };
    // The rows build on each other: each starts in the scene the row above loaded, so their order
    // matters. Loading Level from Level keeps Level_Map_Index as the previous scene but sets
    // IsComingFromLevel, while leaving Level for the map records Level as previous.
    const Step steps[] = {
        {ScenesLoader::Level_Map_Index, ScenesLoader::Init_Scene_Index, false},
        {ScenesLoader::Level_Scene_Index, ScenesLoader::Level_Map_Index, false},
        {ScenesLoader::Level_Scene_Index, ScenesLoader::Level_Map_Index, true},  // restart keeps previous
        {ScenesLoader::Level_Map_Index, ScenesLoader::Level_Scene_Index, true},
    };
    for (const Step& step : steps) {
        ScenesLoader::LoadScene(step.target, false);
        Run(1.0);
        EXPECT_EQ(ScenesLoader::CurrentScene(), step.target);
        EXPECT_EQ(ScenesLoader::PreviousScene(), step.previousAfter) << "to " << step.target;
        EXPECT_EQ(ScenesLoader::IsComingFromLevel, step.comingFromLevel) << "to " << step.target;
    }
}

TEST_F(ScenesLoaderTest, InterstitialPathRaisesStartChangeTwiceAndLoadsWithoutSecondFade) {
    int shown = 0;
    // Accepts only the change from scene 1 to scene 5, the level map. The change then stops at the
    // advertisement scene until its callback calls ContinueLoadScene, which resumes it towards the
    // map. The single fadeIn in the list shows that the curtain is not closed a second time.
    ScenesLoader::interstitial.shouldShow = [](int from, int to) { return from == 1 && to == 5; };
    ScenesLoader::interstitial.showInterTime = [&] {
        ScenesLoader::LoadAdsScene([&] {
            ++shown;
            ScenesLoader::ContinueLoadScene(false);  // the advertisement closed
        });
    };
    ScenesLoader::LoadScene(ScenesLoader::Level_Map_Index, true);
    Run(1.0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"fadeIn", "start", "start", "loaded"}));
    EXPECT_EQ(SceneManager::GetActiveScene().name, "LevelMap");
    EXPECT_FALSE(ScenesLoader::isChangingScene);
}

TEST_F(ScenesLoaderTest, FailedLoadEndsTheChangeAndLiftsTheCurtain) {
    // Registering the index again replaces the scene from SetUp with one whose build throws. The
    // change must still end: if it stayed open, later requests would be dropped and game time
    // would stay stopped.
    SceneManager::RegisterScene(ScenesLoader::Shop_Scene_Index, "Shop",
                                [] { throw std::runtime_error("broken scene data"); });
    ScenesLoader::LoadScene(ScenesLoader::Shop_Scene_Index, false);
    Run(1.0);
    EXPECT_FALSE(ScenesLoader::isChangingScene);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    ScenesLoader::LoadScene(ScenesLoader::Main_Menu_Index, false);
    Run(1.0);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "MainMenu") << "later changes work again";

    // No frame runs before the check, so the refusal has to happen inside the call.
    ScenesLoader::LoadScene(42, false);
    EXPECT_FALSE(ScenesLoader::isChangingScene) << "an index outside the table is refused";
}

TEST_F(ScenesLoaderTest, TemplatesHandedOutAreReleasedAtTheNextChange) {
    Templates::Register("RegularExplosion", [](GameObject& root) { GameObject::Create("Flash", root.transform()); });
    Task<GameObject*> first = AssetLoader::GetPooledObject(PooledObjectType::RegularExplosion);
    EXPECT_FALSE(first.IsDone()) << "a first load completes in a later frame";
    Frames(1);
    ASSERT_TRUE(first.IsDone());
    Task<GameObject*> second = AssetLoader::GetPooledObject(PooledObjectType::RegularExplosion);
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(first.Result(), second.Result()) << "the same template, not a copy";
    GameObject* copy = Instantiate(first.Result());
    EXPECT_EQ(copy->name, "RegularExplosion(Clone)");
    // Each of the two requests counts as one pending release although both gave the same template;
    // instantiating a copy adds none.
    EXPECT_EQ(AssetLoader::PendingReleaseCount(), 2);

    // A type without a template completes at once with null, so a caller has to check the result
    // and not just wait for the task.
    Task<GameObject*> missing = AssetLoader::GetPooledObject(static_cast<PooledObjectType>(99));
    ASSERT_TRUE(missing.IsDone());
    EXPECT_EQ(missing.Result(), nullptr);

    ScenesLoader::LoadScene(ScenesLoader::Main_Menu_Index, false);
    Run(1.0);
    EXPECT_EQ(AssetLoader::PendingReleaseCount(), 0);
    EXPECT_FALSE(Templates::IsLoaded("RegularExplosion"));
}

}  // namespace
}  // namespace ff
