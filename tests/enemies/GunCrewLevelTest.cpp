// End to end in a test level: the gunner, the cannoneer, the mortar crew and the ogre idle until
// the player's first hit; a blast on the field gun's carriage blows the gun apart and that ends its
// crew; the other two then hurt the player. The level reader refuses tuning out of range.
#include <map>

#include "src/enemies/CrewGun.h"
#include "src/enemies/GretchinCannoneer.h"
#include "src/enemies/Gunner.h"
#include "src/enemies/MortarController.h"
#include "src/enemies/OgreGretchin.h"
#include "src/frame/PooledObjectType.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelProgression.h"
#include "src/projectiles/DestructionRadius.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

// Builds a whole level from a fixture file and plays it, so that the reader, the builder, the
// stage's enemies and the projectiles are tested together. SetUp reads the file, registers it as a
// template, creates it, and sorts the current stage's enemies into one pointer per kind with a
// death counter for each. The first test then sets off a blast and follows its effects through the
// crew, the other enemies and the player. The second test gives the reader a faulty level as text
// and looks at the issues it collects.
class GunCrewLevelTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        EnemyTemplates::RegisterLevelKinds();
        MakeLevelCamera({0, 4}, 18.0f);
        player = MakePlayer({-24, 0});
        player.player->Health().SetHealthPoints(1000);
        LevelIssues issues("Level_Infantry.json");
        std::optional<LevelDef> level =
            LevelFileReader::ReadFile("tests/enemies/fixtures/Level_Infantry.json", issues);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // level and the enemy pointers without checking them again.
        ASSERT_TRUE(level.has_value());
        // The message is evaluated when the check fails, so front() is not called on an empty
        // list.
        ASSERT_TRUE(issues.empty()) << issues.All().front().Describe();
        // The lambda holds its own copy of the definition, because the template can be used after
        // the local variable is gone.
        Templates::Register("Level_Infantry",
                            [def = *level](GameObject& root) { LevelBuilder::Build(def, root); });
        GameObject* root = Templates::Create("Level_Infantry");
        auto* progression = root->GetComponent<LevelProgression>();
        ASSERT_NE(progression, nullptr);
        for (EnemyController* enemy : progression->GetCurrentStageEnemies()) {
            // Starting each count at 0 puts enemies that never die into the map too, which is what
            // makes its size usable as the number of enemies.
            deaths[enemy] = 0;
            counters.push_back(enemy->enemyDied.Subscribe([this, enemy] { ++deaths[enemy]; }));
            if (auto* found = dynamic_cast<Gunner*>(enemy)) gunner = found;
            if (auto* found = dynamic_cast<GretchinCannoneer*>(enemy)) cannoneer = found;
            if (auto* found = dynamic_cast<MortarController*>(enemy)) mortar = found;
            if (auto* found = dynamic_cast<OgreGretchin*>(enemy)) ogre = found;
        }
        // Four entries and four filled pointers together rule out both a missing kind and an extra
        // enemy.
        ASSERT_EQ(deaths.size(), 4u);
        ASSERT_TRUE(gunner && cannoneer && mortar && ogre);
    }
    TestPlayer player;
    Gunner* gunner = nullptr;
    GretchinCannoneer* cannoneer = nullptr;
    MortarController* mortar = nullptr;
    OgreGretchin* ogre = nullptr;
    std::map<const EnemyController*, int> deaths;
    std::vector<Subscription> counters;
};

TEST_F(GunCrewLevelTest, IdleUntilTheFirstHitThenABlownGunEndsItsCrewAndTheOthersHurtThePlayer) {
    Run(4.0);
    EXPECT_FALSE(gunner->alertedNow() || cannoneer->alertedNow() || mortar->alertedNow() ||
                 ogre->alertedNow());
    EXPECT_EQ(ogre->state(), OgreState::idleSleeping);
    EXPECT_EQ(cannoneer->state(), GunCrewState::idleLooking);
    EXPECT_EQ(mortar->state(), GunCrewState::idleSleeping);
    EXPECT_EQ(player.player->Health().HealthPoints(), 1000);

    // The player's first hit lands on the field gun's carriage.
    CrewGun* gun = cannoneer->gun.Get();
    // The point lies 0.3 above the origin of the gun's front base, so the blast is centred on the
    // carriage and not on the crew.
    const Vec2 carriage = gun->baseForward->transform()->position() + Vec2{0.0f, 0.3f};
    GameObject* blast = Templates::Create(ToString(PooledObjectType::DestructionRadius));
    ASSERT_NE(blast, nullptr);
    blast->GetComponent<DestructionRadius>()->Setup(1.2f, ScorchType::Smoke, DestructionType::Regular, 300);
    // No frame runs between creating the blast and moving it, so the first step already finds it
    // at the carriage.
    blast->transform()->SetPosition(carriage);
    Frames(3);
    EXPECT_TRUE(gun->isDestroyed());
    EXPECT_TRUE(cannoneer->isDead) << "a standing crew dies with its gun";
    // The test raises no attackedCastleEvent here. The other three must be alerted by the blast
    // itself.
    EXPECT_TRUE(gunner->alertedNow());
    EXPECT_TRUE(mortar->alertedNow());
    EXPECT_TRUE(ogre->alertedNow());

    bool hurt = false;
    // The limit is 60 * 25 = 1500 frames, or 25 seconds, and the loop ends on the first loss of
    // health.
    for (int frame = 0; frame < 60 * 25 && !hurt; ++frame) {
        Frames(1);
        hurt = player.player->Health().HealthPoints() < 1000;
    }
    EXPECT_TRUE(hurt) << "the gunner's and the mortar's balls reach the player";
    // The count must be exactly 1: the gun's end and the blast may both reach the crew, but its
    // death is announced once.
    EXPECT_EQ(deaths[cannoneer], 1);
    EXPECT_EQ(deaths[gunner], 0);
    EXPECT_EQ(deaths[mortar], 0);
    EXPECT_EQ(deaths[ogre], 0);
}

TEST_F(GunCrewLevelTest, TuningOutOfRangeIsReported) {
    // Each enemy carries one bad entry: a value too high, a negative one, and a key its kind does
    // not have. The rest of the level must stay valid, since any further issue would break the
    // count of three.
    const char* level =
        R"({"level": 1, "name": "Bad", "stars": [[-5, 12], [5, 12], [15, 12]], "stages": [{"name": "S", "cameraX": 0, "stand": [-24, 0],
        "ground": [{"kind": "indestructible", "rect": [-40, -4, 90, 4]}],
        "enemies": [{"kind": "Gunner", "position": [6, 0], "tuning": {"hitProbability1": 150}},
                    {"kind": "MortarCrew", "position": [12, 0], "tuning": {"shootFrequency": -1}},
                    {"kind": "Cannoneer", "position": [18, 0], "tuning": {"hasProtection": 1}}]}]})";
    LevelIssues issues("Level_Bad.json");
    LevelFileReader::Parse(level, issues);
    const std::vector<LevelIssue> found = issues.All();
    // This check is fatal because the lines below index the list, and they expect the issues in
    // the order of the enemies in the text.
    ASSERT_EQ(found.size(), 3u);
    EXPECT_NE(found[0].Describe().find("hitProbability1"), std::string::npos) << found[0].Describe();
    EXPECT_NE(found[1].Describe().find("shootFrequency"), std::string::npos) << found[1].Describe();
    EXPECT_NE(found[2].Describe().find("hasProtection"), std::string::npos) << "a crew has no protection";
}

}  // namespace
}  // namespace ff
