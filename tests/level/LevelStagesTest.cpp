// The Level scene headless: each test level loads into its stages, killing a stage's enemies
// through the enemy contract shows the next-stage button 3 s later and the button moves on, and
// the last stage shows the end-level button that wins the level.
#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DataFile.h"
#include "engine/ui/RectTransform.h"
#include "src/level/LevelList.h"
#include "src/level/ObjectDestroyer.h"
#include "src/level/StarCollectible.h"
#include "src/level/TrainingDummy.h"
#include "tests/engine/platform/TempDirectory.h"
#include "tests/level/LevelFixture.h"

namespace ff {
namespace {

class LevelStagesTest : public test::LevelFixture {
protected:
    // A button that doesn't exist counts as not shown, which lets the tests ask about either
    // button at any time.
    static bool Shown(const Ref<Button>& button) { return button && button->gameObject()->activeSelf(); }

    static std::vector<std::string> StageEvents() {
        std::vector<std::string> names = AnalyticsNames();
        // Finding the prefix at position 0 is a starts-with test. The order of the queue is kept,
        // so the tests can compare the sequence of events.
        std::erase_if(names, [](const std::string& name) { return name.rfind("stage_", 0) != 0; });
        return names;
    }

    // Builds the enemy used in the made levels; the tests place it at y -9, just above the ground.
    static PlacedObjectDef Dummy(Vec2 at) {
        PlacedObjectDef dummy;
        dummy.kind = TrainingDummy::kKind;
        dummy.position = at;
        return dummy;
    }

    // Two stages on flat ground; the enemies of each stage as given.
    static LevelDef TwoStages(std::vector<PlacedObjectDef> first, std::vector<PlacedObjectDef> second) {
        LevelDef level;
        level.level = 1;
        level.name = "Made";
        // The cameras stand at x 0 and 100 and each ground begins 50 to the left with a width of
        // 100, so the two pieces meet at x 50. Enemies of the second stage therefore belong around
        // x 110.
        for (int i = 0; i < 2; ++i) {
            StageDef stage;
            stage.name = "Stage";
            stage.cameraX = 100.0f * static_cast<float>(i);
            stage.ground = {{GroundKind::Indestructible, {stage.cameraX - 50, -20, 100, 10}}};
            stage.enemies = i == 0 ? first : second;
            level.stages.push_back(stage);
        }
        return level;
    }

    // Flow buttons for a level without HUD, found by name as the design wants.
    static Button* FlowButton(const char* name) {
        // Create these before instantiating the level, which looks them up by name.
        GameObject* object = CreateUIObject(name)->gameObject();
        auto* button = object->AddComponent<Button>();
        // Starts hidden, so a button seen active later was shown by the level.
        object->SetActive(false);
        return button;
    }
};

struct TestLevel {
    int number;
    const char* name;
    int stages;
};

class EachTestLevel : public LevelStagesTest, public ::testing::WithParamInterface<TestLevel> {};

TEST_P(EachTestLevel, LoadsIntoItsStagesWithOnlyTheFirstActive) {
    const TestLevel expected = GetParam();
    LevelProgression* progression = LoadLevel(expected.number);
    ASSERT_NE(progression, nullptr);
    // Asserted before the stage checks, because another level with fewer stages would make StageAt
    // go out of range.
    ASSERT_EQ(LevelLoader::Instance()->currentLevelName, expected.name);
    ASSERT_EQ(progression->StageCount(), expected.stages);
    for (int i = 0; i < expected.stages; ++i) {
        const Stage& stage = progression->StageAt(i);
        SCOPED_TRACE(i);
        ASSERT_TRUE(stage.stageParent && stage.ground);
        // Parent and ground are switched separately, so both are checked: active for stage 0,
        // inactive for the later ones.
        EXPECT_EQ(stage.stageParent->activeSelf(), i == 0);
        EXPECT_EQ(stage.ground->activeSelf(), i == 0);
        EXPECT_EQ(stage.cameraXPosition, 100.0f * static_cast<float>(i));
        EXPECT_EQ(stage.cameraSize, 18.0f);
        EXPECT_EQ(stage.ground->transform()->childCount(), 3);
        EXPECT_GE(stage.stageEnemies.initialCount, 1);
        // The list and the initial count must agree, also for stages that are still inactive.
        EXPECT_EQ(stage.stageEnemies.enemies.size(), static_cast<size_t>(stage.stageEnemies.initialCount));
        int structures = 0;
        for (Transform* child : stage.stageParent->transform()->children()) {
            // Each comparison gives 0 or 1, so the sum counts the direct children with one of the
            // three material tags.
            structures += child->gameObject()->CompareTag("Wood") ||
                          child->gameObject()->CompareTag("Stone") ||
                          child->gameObject()->CompareTag("Metal");
        }
        EXPECT_GE(structures, 3);
        EXPECT_GE(stage.explodables.size(), static_cast<size_t>(structures));  // every structure breaks
    }
    // Stage 0 is current after loading, so the current list must be that stage's own list.
    EXPECT_EQ(progression->GetCurrentStageExplodables().size(), progression->StageAt(0).explodables.size());
    // Three stars for the whole level, however many stages it has.
    EXPECT_EQ(GameObject::FindObjectsOfType<StarCollectible>().size(), 3u);
    // Only the four-stage level ends in a boss stage; in the others the last stage is an ordinary
    // one.
    EXPECT_EQ(progression->StageAt(progression->StageCount() - 1).isBossStage, expected.stages == 4);
    EXPECT_EQ(LevelUI::Instance()->StagesCount(), expected.stages);
    EXPECT_EQ(Time::timeScale(), 1.0f);  // the curtain was lifted
}

INSTANTIATE_TEST_SUITE_P(TestLevels, EachTestLevel,
                         ::testing::Values(TestLevel{1, "Test1", 1}, TestLevel{2, "Test2", 2},
                                           TestLevel{3, "Test4", 4}));

TEST_F(LevelStagesTest, ClearingEveryStageOfFourWalksTheButtonsTheBarAndTheDestroyers) {
    LevelProgression* progression = LoadLevel(3);
    LevelUI* hud = LevelUI::Instance();
    ASSERT_TRUE(progression && hud);
    ASSERT_TRUE(progression->RightDestroyer() && progression->LeftDestroyer());
    // The destroyers stand 70 to either side of the stage's camera, which is at x 0 for the first
    // stage.
    EXPECT_EQ(progression->RightDestroyer()->transform()->position().x, 70.0f);
    EXPECT_EQ(progression->LeftDestroyer()->transform()->position().x, -70.0f);
    // The expected fills and slider positions come from the table for four stages, whose index 2
    // is used for the HUD's lists below.
    const StageBarTrack bar = LevelUI::TrackFor(4);

    for (int stage = 0; stage < 4; ++stage) {
        SCOPED_TRACE(stage);
        KillStage(*progression, stage);
        EXPECT_TRUE(progression->StageEnded());
        // One pose for each clear, the last stage included.
        EXPECT_EQ(player.victoryPoses, stage + 1);
        // 2.9 s and then 0.2 s more put the 3 s delay between the two checks, so both an early and
        // a late button fail.
        Run(2.9);
        EXPECT_FALSE(Shown(hud->nextStageBtn));
        EXPECT_FALSE(Shown(hud->endLevelBtn));
        Run(0.2);
        const bool last = stage == 3;
        EXPECT_EQ(Shown(hud->nextStageBtn), !last);
        EXPECT_EQ(Shown(hud->endLevelBtn), last);
        // The last stage offers only the end button, so there is no next stage to enter.
        if (last) break;

        // No frame runs between the click and the checks up to the right destroyer, so the stage
        // change, the camera move and the jump must all happen within the click.
        hud->nextStageBtn->onClick.Raise();
        EXPECT_EQ(progression->CurrentStage(), stage + 1);
        EXPECT_FALSE(progression->StageEnded());
        EXPECT_FALSE(Shown(hud->nextStageBtn));
        EXPECT_EQ(player.cameraMoves.back(), stage + 1);
        EXPECT_EQ(player.jumps, stage + 1);
        const Stage& entered = progression->StageAt(stage + 1);
        EXPECT_TRUE(entered.stageParent->activeSelf() && entered.ground->activeSelf());
        EXPECT_FALSE(progression->StageAt(stage).ground->activeSelf());
        // The right destroyer moves ahead at once: entering the stage at x 100 puts it at 170.
        EXPECT_EQ(progression->RightDestroyer()->transform()->position().x, entered.cameraXPosition + 70.0f);
        Run(1.7);
        // The left destroyer is checked only after 1.7 s; for the stage at x 100 it then stands at
        // 30.
        EXPECT_EQ(progression->LeftDestroyer()->transform()->position().x, entered.cameraXPosition - 70.0f);
        // Leaving the first of four stages fills the bar to 0.397 and puts the sword at 0.328. The
        // index is the stage just left, not the one entered.
        EXPECT_NEAR(hud->stageFills[2]->fillAmount, bar.fills[static_cast<size_t>(stage)], 1e-4f);
        EXPECT_NEAR(hud->swordSliders[2]->value(), bar.sliders[static_cast<size_t>(stage)], 1e-4f);
    }
    EXPECT_TRUE(progression->LevelEnded());
    EXPECT_TRUE(player.godMode);

    // The last clear has already ended the level, but the game ends, and the win is reported, only
    // with this tap.
    hud->endLevelBtn->onClick.Raise();
    EXPECT_TRUE(progression->GameEnded());
    EXPECT_EQ(player.wins, (std::vector<float>{0.1f}));  // full health, no star
    EXPECT_FALSE(Shown(hud->endLevelBtn));
    // Every stage reports one start and one completion, in playing order; the end button adds no
    // further stage event.
    EXPECT_EQ(StageEvents(),
              (std::vector<std::string>{"stage_start", "stage_complete", "stage_start", "stage_complete",
                                        "stage_start", "stage_complete", "stage_start", "stage_complete"}));
    std::vector<int64_t> completedStages;
    for (const PendingAnalyticsEvent& event : AnalyticsManager::queue()) {
        if (event.name != "stage_complete") continue;
        for (const AnalyticsParameter& parameter : event.parameters) {
            // The reported stage number counts from 1, while the code counts stages from 0. It
            // must be stored as a 64-bit integer, because reading any other alternative throws and
            // fails the test.
            if (parameter.name == "stage_id_sc")
                completedStages.push_back(std::get<int64_t>(parameter.value));
        }
    }
    EXPECT_EQ(completedStages, (std::vector<int64_t>{1, 2, 3, 4}));
}

TEST_F(LevelStagesTest, OneStageLevelEndsAtItsFirstClearWithoutNextButtonOrBar) {
    LevelProgression* progression = LoadLevel(1);
    LevelUI* hud = LevelUI::Instance();
    ASSERT_TRUE(progression && hud);
    // With a single stage there is no progress to show, so every bar layout stays hidden.
    for (const Ref<GameObject>& layout : hud->stages) EXPECT_FALSE(layout->activeSelf());
    RectTransform* header =
        hud->levelText->transform()->parent()->gameObject()->GetComponent<RectTransform>();
    // Equal offsets at both corners shift the header by 40 and leave its size as it was.
    EXPECT_EQ(header->offsetMin(), (Vec2{0, 40}));
    EXPECT_EQ(header->offsetMax(), (Vec2{0, 40}));
    EXPECT_EQ(hud->levelText->text, "Lvl 1");

    KillStage(*progression, 0);
    // The only stage is also the last, so its clear ends the level and makes the player
    // invulnerable before any button is shown.
    EXPECT_TRUE(progression->LevelEnded());
    EXPECT_TRUE(player.godMode);
    Run(3.1);
    EXPECT_FALSE(Shown(hud->nextStageBtn));
    EXPECT_TRUE(Shown(hud->endLevelBtn));
}

TEST_F(LevelStagesTest, NoButtonComesWhileThePlayerIsDeadOrTheEndPanelIsShown) {
    LevelProgression* progression = LoadLevel(2);
    LevelUI* hud = LevelUI::Instance();
    KillStage(*progression, 0);
    // The player dies after the clear and before the delay is over, so the state has to be looked
    // at when the button is due, not only at the clear.
    player.dead = true;
    Run(3.2);
    EXPECT_FALSE(Shown(hud->nextStageBtn));

    player.dead = false;
    player.panelShown = true;
    // The call does more than answer: it starts the wait for the button again. It returns true
    // even now, when the shown panel will keep the button away.
    EXPECT_TRUE(progression->AreCurrentStageEnemiesDead());  // the end panel's check after a revive
    Run(3.2);
    EXPECT_FALSE(Shown(hud->nextStageBtn));
    player.panelShown = false;
    // Nothing brings back the button that was held off; it takes this new call after the panel has
    // closed, and then the usual delay.
    EXPECT_TRUE(progression->AreCurrentStageEnemiesDead());
    Run(3.2);
    EXPECT_TRUE(Shown(hud->nextStageBtn));
}

TEST_F(LevelStagesTest, AStageWithoutEnemiesClearsAsSoonAsItBegins) {
    // Both buttons exist before the level is instantiated, because the level finds them by name.
    Button* next = FlowButton("NextStageBtn");
    Button* end = FlowButton("EndLevelBtn");
    LevelProgression* progression = Instantiate(TwoStages({}, {Dummy({110, -9})}));
    ASSERT_NE(progression, nullptr);
    EXPECT_EQ(progression->NextStageButton().Get(), next);
    // There is nothing to kill in the first stage, so it is already cleared after the first
    // frames.
    EXPECT_TRUE(progression->StageEnded());
    EXPECT_EQ(progression->CurrentStage(), 0);  // cleared, not yet left
    Run(3.1);
    ASSERT_TRUE(next->gameObject()->activeSelf());
    next->onClick.Raise();
    // The second stage has a living enemy, so entering it resets the cleared state.
    EXPECT_FALSE(progression->StageEnded());
    KillStage(*progression, 1);
    Run(3.1);
    EXPECT_TRUE(end->gameObject()->activeSelf());

    // The same holds for a later stage: it clears the moment it is entered.
    for (Object* gone :
         std::initializer_list<Object*>{next->gameObject(), end->gameObject(), progression->gameObject()}) {
        // The first level and its buttons are removed so the second level can't find the old
        // buttons under the same names.
        Destroy(gone);
    }
    // A frame runs between the removal and the creation of the new buttons, so the old objects are
    // gone by then.
    Engine::RunFrames(1);
    Button* nextAgain = FlowButton("NextStageBtn");
    FlowButton("EndLevelBtn");
    LevelProgression* later = Instantiate(TwoStages({Dummy({10, -9})}, {}));
    EXPECT_EQ(later->NextStageButton().Get(), nextAgain);
    KillStage(*later, 0);
    // Moves on directly, without the button or its delay. The entered stage is empty and also the
    // last, so this one call must end both the stage and the level.
    later->PassStage(later->CurrentStage() + 1);
    EXPECT_TRUE(later->StageEnded());
    EXPECT_TRUE(later->LevelEnded());
}

TEST_F(LevelStagesTest, AReplacedEnemyNoLongerCountsForTheStage) {
    LevelProgression* progression =
        Instantiate(TwoStages({Dummy({10, -9}), Dummy({14, -9})}, {Dummy({110, -9})}));
    std::vector<EnemyController*> enemies = progression->GetCurrentStageEnemies();
    ASSERT_EQ(enemies.size(), 2u);
    // Neither fake belongs to a stage when it is created; only RespawnEnemy can bring one in.
    auto* replacement = GameObject::Create("Operator")->AddComponent<FakeEnemyController>();
    auto* stranger = GameObject::Create("Stranger")->AddComponent<FakeEnemyController>();

    progression->RespawnEnemy(stranger, replacement);  // not in the stage: nothing changes
    EXPECT_EQ(progression->GetCurrentStageEnemies(), enemies);
    progression->RespawnEnemy(enemies[0], replacement);
    // The replacement takes the place of the enemy it stands for, so the order of the list is
    // kept.
    EXPECT_EQ(progression->GetCurrentStageEnemies()[0], replacement);

    enemies[0]->Die({}, {}, false, false);  // its listener is gone
    enemies[1]->Die({}, {}, false, false);
    // Two deaths have been delivered for a stage of two enemies. Had the replaced one still
    // counted, the stage would have ended here with the replacement alive.
    EXPECT_FALSE(progression->StageEnded());
    replacement->Die({}, {}, false, false);
    EXPECT_TRUE(progression->StageEnded());
}

TEST_F(LevelStagesTest, EnemiesOfInactiveStagesAreCollectedAndHeard) {
    LevelProgression* progression =
        Instantiate(TwoStages({Dummy({10, -9})}, {Dummy({110, -9}), Dummy({114, -9})}));
    const Stage& second = progression->StageAt(1);
    // The stage is inactive, yet its two enemies are already counted, so collecting them must
    // include inactive objects.
    EXPECT_FALSE(second.stageParent->activeSelf());
    EXPECT_EQ(second.stageEnemies.initialCount, 2);
    // The first stage's enemy is still alive at this point; clearing the last stage is enough to
    // end the level.
    KillStage(*progression, 1);
    EXPECT_TRUE(progression->LevelEnded());  // their deaths count although the stage is not played yet
}

TEST_F(LevelStagesTest, AnEnemyOffScreenPutsTheRightDestroyerFartherForTheWholeLevel) {
    LevelDef level = TwoStages({Dummy({10, -9})}, {Dummy({110, -9})});
    const std::string key = "Off screen level";
    // The flag is set while the template is built, so the copy has it before its progression looks
    // at the enemies. The level is captured by value because the builder is stored under the key.
    Templates::Register(key, [level](GameObject& root) {
        LevelBuilder::Build(level, root);
        root.GetComponentInChildren<EnemyController>(true)->isOutOfScreen = true;
    });
    auto* progression = ff::Instantiate(Templates::Acquire(key))->GetComponent<LevelProgression>();
    Engine::RunFrames(2);
    EXPECT_TRUE(progression->EnemyOffScreen());
    ASSERT_TRUE(progression->RightDestroyer());
    // 90 to the right of the camera instead of the usual 70.
    EXPECT_EQ(progression->RightDestroyer()->transform()->position().x, 90.0f);
    KillStage(*progression, 0);
    progression->PassStage(1);
    // The first stage is cleared and left, yet the distance stays 90: camera x 100 gives 190.
    EXPECT_EQ(progression->RightDestroyer()->transform()->position().x, 190.0f);
}

TEST_F(LevelStagesTest, AMissingLevelEntryShowsTheLevelMapAgain) {
    bool levelMapBuilt = false;
    // The level map's builder only records that it ran, which is enough to show that the scene was
    // requested.
    SceneManager::RegisterScene(ScenesLoader::Level_Map_Index, "LevelMap", [&] { levelMapBuilt = true; });
    SceneManager::RegisterScene(ScenesLoader::Level_Scene_Index, "Level", LevelScene::BuildScene);
    const std::vector<RemoteAimingData>& aimHandOvers = player.aims;
    Log::Capture log;
    // No level has this number, so the loader gives up before it has a name to load.
    LoadLevel(99);
    EXPECT_TRUE(log.Contains("Missing default level data for current level index"));
    EXPECT_TRUE(LevelLoader::Instance()->IsReturningToLevelMap());
    // No level was instantiated, so code that runs after loading must expect the progression to be
    // null.
    EXPECT_EQ(LevelProgression::Instance(), nullptr);
    // The return isn't immediate; the scene change gets a second to take place.
    Run(1.0);
    EXPECT_TRUE(levelMapBuilt);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, ScenesLoader::Level_Map_Index);
    // Without a level entry the aim settings are not handed to the player at all, unlike the case
    // of an unreadable level file.
    EXPECT_EQ(aimHandOvers.size(), 0u);
}

TEST_F(LevelStagesTest, ALevelFileThatCannotBeLoadedStillHandsOverTheAimAndShowsTheLevelMap) {
    const std::vector<RemoteAimingData>& aimHandOvers = player.aims;
    // The first load succeeds and hands over the aim once; the failing load below makes it two.
    LevelProgression* progression = LoadLevel(1);
    LevelLoader* loader = LevelLoader::Instance();
    ASSERT_TRUE(progression && loader && !loader->IsReturningToLevelMap());
    Log::Capture log;
    // Loading by name skips the choice of the entry and goes straight to the file, so the failure
    // is that of the file alone.
    loader->LoadLevelByName("Nowhere");
    EXPECT_TRUE(log.Contains("Level file tests/level/fixtures/levels/Level_Nowhere.json: cannot be read"));
    EXPECT_TRUE(loader->IsReturningToLevelMap());
    EXPECT_EQ(aimHandOvers.size(), 2u);
    EXPECT_EQ(loader->loadedLevelAsset->key, LevelList::AssetKey("Test1"));  // the loaded level is kept
}

TEST_F(LevelStagesTest, ALevelFileWithGroundTooLargeToPaintIsRefusedAndShowsTheLevelMap) {
    LevelProgression* progression = LoadLevel(1);
    LevelLoader* loader = LevelLoader::Instance();
    ASSERT_TRUE(progression && loader);
    std::string problem;
    // Starts from a level file known to load and changes only its name and one rectangle, so the
    // refusal can have no other cause.
    std::optional<nlohmann::json> level =
        DataFile::LoadJson(std::string(test::kTestLevelsFolder) + "/Level_Test1.json", problem);
    ASSERT_TRUE(level) << problem;
    (*level)["name"] = "Huge";
    (*level)["stages"][0]["ground"][0]["rect"] = {-1e6, -1e6, 1e6, 1e6};  // 16 million texels a side
    test::TempDirectory folder;
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the loader reads it.
    std::ofstream(folder.Path() / "Level_Huge.json") << level->dump();
    LevelList::UseFolder(folder.Path().string());
    Log::Capture log;
    loader->LoadLevelByName("Huge");
    // Put back before the checks, so a failing one can't leave the other tests with the temporary
    // folder.
    LevelList::UseFolder(test::kTestLevelsFolder);
    // The rectangle is refused by the range of its numbers while the file is read, before any
    // ground is painted.
    EXPECT_TRUE(log.Contains("stages[0].ground[0].rect: expected a number from -2000 to 2000"));
    EXPECT_TRUE(loader->IsReturningToLevelMap());
}

TEST_F(LevelStagesTest, TheObjectDestroyerRemovesDebrisKillsEnemiesAndLetsThePlayerPass) {
    // The template has to be registered before the next line acquires it by key.
    ObjectDestroyer::RegisterTemplate();
    GameObject* destroyer = ff::Instantiate(Templates::Acquire("ObjectDestroyer"), Vec2{0, 0}, 0.0f);
    EXPECT_TRUE(destroyer->CompareTag(ObjectDestroyer::kTag));
    // Without gravity an object keeps its height and moves at 20 units a second, so in the 0.5 s
    // run it would go from x -6 to 4, right across the destroyer at 0.
    auto thrown = [](const char* name, const char* tag, float x) {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        object->transform()->SetPosition({x, 0});
        object->AddComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        object->GetComponent<Rigidbody2D>()->SetVelocity({20, 0});
        object->AddComponent<BoxCollider2D>();
        return object;
    };
    // These references turn false once their object is destroyed, which is how the checks below
    // tell what was removed.
    Ref<GameObject> debris = thrown("Debris", "Wood", -6);
    Ref<GameObject> player = thrown("Player", "Player1", -6);
    Ref<GameObject> strike = thrown("Meteor", ObjectDestroyer::kSkillStrikeTag, -6);
    Ref<GameObject> enemy = thrown("Enemy", "Enemy", -6);
    Ref<FakeEnemyController> controller = enemy->AddComponent<FakeEnemyController>();
    Run(0.5);
    EXPECT_FALSE(debris) << "the debris was removed";
    EXPECT_TRUE(player);
    EXPECT_TRUE(strike) << "a skill's strike coming in from beyond the edge passes";
    ASSERT_TRUE(enemy) << "its own death takes care of its body";
    // An enemy is killed through its controller instead of being removed like debris.
    EXPECT_TRUE(controller->isDead);
}

TEST_F(LevelStagesTest, TheEntryComesFromTheRemoteListOnlyWhenItNamesABuiltInLevel) {
    struct Case {
        std::vector<std::string> remote;
        int level;
        const char* expected;
    };
    const Case cases[] = {
        {{"Test4", "Test1"}, 1, "Test4"},  // remote entry 0
        {{"Test4"}, 2, "Test2"},           // beyond the remote list: built-in entry 1
        {{"Nowhere", "Test1"}, 1, "Test1"},
    };
    // The entry index is the level number less one. In the last case remote entry 0 names no
    // built-in level, so built-in entry 0, Test1, is taken; the remote list's second entry is not
    // tried.
    for (const Case& c : cases) {
        RemoteLevelData remote;
        // The remote list is built anew for each case, so no entry carries over from the one
        // before.
        for (const std::string& name : c.remote) remote.Levels.push_back({name, 0, name});
        GameSession::RemoteLevels = remote;
        GameSession::CurrentLevel = c.level;
        LevelLoader* loader = nullptr;
        {
            ObjectRegistry::BuildScope scope;  // the list is in place when the loader wakes
            loader = GameObject::Create("Loader")->AddComponent<LevelLoader>();
            loader->defaultLevelData = LevelList::BuiltIn();
        }
        EXPECT_EQ(loader->currentLevelName, c.expected);
        // The level and its loader are removed and a frame is run, so the next case starts with a
        // new loader.
        Destroy(loader->CurrentLevelPrefab.Get());
        Destroy(loader->gameObject());
        Engine::RunFrames(1);
    }
}

TEST_F(LevelStagesTest, AimingValuesComeFromTheRemoteRecordTheBuiltInOneOrTheFixedValues) {
    const std::vector<RemoteAimingData>& handedOver = player.aims;
    // The loader wakes when the scope closes at the end of the lambda, so both its level list and
    // its aim record are set by then. Each call hands over one set of values.
    auto load = [&](std::optional<RemoteAimingData> builtIn) {
        ObjectRegistry::BuildScope scope;
        auto* loader = GameObject::Create("Loader")->AddComponent<LevelLoader>();
        loader->defaultLevelData = LevelList::BuiltIn();
        loader->defaultAimData = builtIn;
    };
    GameSession::CurrentLevel = 1;
    // Remote levels are present while remote aiming is not, so the presence of the first must not
    // switch off the built-in aiming record.
    GameSession::RemoteLevels = RemoteLevelData{{{"Remote", 1, "Test2"}}};
    load(RemoteAimingData{10, 30, 2, 8, false});  // remote levels with built-in aiming
    Log::Capture log;
    // With neither a remote nor a built-in record the fixed values are used, and the log says so.
    load(std::nullopt);
    EXPECT_TRUE(log.Contains("Missing default aim data. Setting hardcoded values: 20, 39.9, 3.3, 12"));
    // Set only now, because a remote record goes before the other two sources and would have
    // decided the earlier loads as well.
    GameSession::RemoteAiming = RemoteAimingData{15, 35, 4, 10, true};
    load(std::nullopt);
    // Stops the test here if a hand-over is missing, since the checks below index the list by load
    // order.
    ASSERT_EQ(handedOver.size(), 3u);
    // 30 is the maximum of the built-in record passed to the first load; the fixed value would
    // have been 39.9.
    EXPECT_EQ(handedOver[0].Max, 30.0f);
    EXPECT_EQ(handedOver[1].Min, 20.0f);
    EXPECT_EQ(handedOver[1].Max, 39.9f);
    EXPECT_EQ(handedOver[1].PointsAmount, 12);
    EXPECT_TRUE(handedOver[1].DisplayLast);
    // 15 comes from the remote record; without it the third load would have repeated the fixed 20.
    EXPECT_EQ(handedOver[2].Min, 15.0f);
}

}  // namespace
}  // namespace ff
