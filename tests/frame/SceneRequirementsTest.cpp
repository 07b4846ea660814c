// What each scene of the table requires of its builder: every scene, built by the game itself,
// has all of it; a requirement left unmet is named once, by the check, in one line; and a caller
// that finds a required instance missing anyway skips the call and says so once per scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SceneTable.h"
#include "src/level/LevelUI.h"
#include "src/level/PauseMenuController.h"
#include "tests/support/GameRunFixture.h"

namespace ff::test {
namespace {

constexpr const char* kMissingLine = "was built without its";

class SceneRequirementsTest : public GameRunFixture {
protected:
    // Opens the table scene as the game does (the advertisement scene through its own entry) and
    // waits for its build.
    bool Open(int index) {
        const std::string name(kSceneNames[static_cast<size_t>(index)]);
        const auto before = std::count(scenes.begin(), scenes.end(), name);
        if (!Within(10.0, [] { return !ScenesLoader::isChangingScene; })) return false;
        if (index == ScenesLoader::Ads_Scene_Index) {
            ScenesLoader::LoadAdsScene([] {});
        } else {
            ScenesLoader::LoadScene(index, false);
        }
        return Within(10.0, [&] { return std::count(scenes.begin(), scenes.end(), name) > before; });
    }

    Log::Capture log;  // from before the boot, so the first scenes' builds are seen too
};

TEST_F(SceneRequirementsTest, EverySceneOfTheTableIsBuiltWithAllItRequires) {
    ASSERT_TRUE(player.ReachLevel());
    for (size_t index = 0; index < kSceneNames.size(); ++index) {
        SCOPED_TRACE(kSceneNames[index]);
        ASSERT_TRUE(Open(static_cast<int>(index)));
        Engine::RunForSeconds(0.5);  // the scene's controllers start and run
    }
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find(kMissingLine), std::string::npos) << line;
        EXPECT_EQ(line.find("The scene has no"), std::string::npos) << line;
    }
    EXPECT_FALSE(SceneTable::Requirements(SceneIndex::Level).empty());
}

TEST_F(SceneRequirementsTest, AReferenceTheBuilderLeftUnsetIsNamedOnceInOneLine) {
    ASSERT_TRUE(player.ReachLevel());
    PauseMenuController::Instance()->mapBtn = {};
    Log::Capture check;
    EXPECT_EQ(ReportMissingReferences("Level", SceneTable::Requirements(SceneIndex::Level)), 1);
    ASSERT_EQ(check.Lines().size(), 1u);
    EXPECT_EQ(check.Lines()[0], "Scene 'Level' was built without its PauseMenuController.mapBtn");
}

TEST_F(SceneRequirementsTest, AMissingSingleInstanceIsNamedByItsType) {
    ASSERT_TRUE(player.ReachLevel());
    ASSERT_TRUE(Open(ScenesLoader::Shop_Scene_Index));  // a scene without the battle's HUD
    Log::Capture check;
    EXPECT_EQ(ReportMissingReferences(
                  "Shop", {RequireInstance<LevelUI>(), RequireReferencesOf<PauseMenuController>()}),
              2);
    EXPECT_EQ(check.Lines(),
              (std::vector<std::string>{"Scene 'Shop' was built without its LevelUI",
                                        "Scene 'Shop' was built without its PauseMenuController"}));
}

TEST_F(SceneRequirementsTest, ACallerFindingARequiredInstanceMissingSkipsAndSaysSoOncePerScene) {
    ASSERT_TRUE(player.ReachLevel());
    int calls = 0;
    auto hideHud = [&] { Required<LevelUI>([&](LevelUI& hud) { hud.HideLevelUI(), ++calls; }); };
    hideHud();
    EXPECT_EQ(calls, 1) << "the Level scene has its HUD";

    ASSERT_TRUE(Open(ScenesLoader::Shop_Scene_Index));
    Log::Capture check;
    for (int i = 0; i < 3; ++i) hideHud();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(check.Count("The scene has no LevelUI"), 1);

    ASSERT_TRUE(Open(ScenesLoader::Level_Map_Index));
    hideHud();
    EXPECT_EQ(check.Count("The scene has no LevelUI"), 2) << "the next scene's fault is reported again";
}

}  // namespace
}  // namespace ff::test
