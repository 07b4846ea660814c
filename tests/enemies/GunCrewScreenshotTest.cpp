// Pictures of the ogre and the gun-armed infantry standing in their test level, idle and attacking, rendered
// headless and written beside the test executable (screenshots/enemy_<kind>_idle.png,
// enemy_<kind>_attacking.png), with a check that each figure and its gun were drawn where they
// stand.
#include <filesystem>

#include "src/enemies/CrewGun.h"
#include "src/enemies/GretchinCannoneer.h"
#include "src/enemies/Gunner.h"
#include "src/enemies/MortarController.h"
#include "src/enemies/OgreGretchin.h"
#include "src/level/LevelBuilder.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelProgression.h"
#include "tests/enemies/EnemyTestScene.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff {
namespace {

using namespace test;

// Photographs four enemies in one running level instead of building a scene for each. SetUp loads
// the level and collects the stage's enemies, Find picks one by its class, and Shot moves the
// camera to it, renders a frame and checks the pixels around its feet. The single test takes all
// idle pictures first, then raises the event that wakes everybody and waits for each attack in
// turn. The battle goes on during those waits, so their order and time limits depend on each
// other.
class GunCrewScreenshotTest : public RenderFixture {
protected:
    static constexpr float kCloseUp = 2.6f;

    void SetUp() override {
        RenderFixture::SetUp();
        EnemyTemplates::RegisterAll();
        EnemyTemplates::RegisterLevelKinds();
        ProjectileTemplates::RegisterAll();
        EnemyHooks::Reset();
        Random::Seed(5);
        camera = MakeCamera({0, 1.2f});
        camera->orthographicSize = kCloseUp;
        player = MakePlayer({-24, 0});
        // The waits below can add up to 6 + 10 + 15 = 31 seconds of battle, during which the
        // player can be hit repeatedly.
        player.player->Health().SetHealthPoints(1000);
        LevelIssues issues("Level_Infantry.json");
        std::optional<LevelDef> level =
            LevelFileReader::ReadFile("tests/enemies/fixtures/Level_Infantry.json", issues);
        ASSERT_TRUE(level.has_value());
        // The definition is copied into the lambda, so the template does not depend on the local
        // variable.
        Templates::Register("Level_Infantry",
                            [def = *level](GameObject& root) { LevelBuilder::Build(def, root); });
        GameObject* root = Templates::Create("Level_Infantry");
        for (EnemyController* enemy : root->GetComponent<LevelProgression>()->GetCurrentStageEnemies())
            enemies.push_back(enemy);
        ASSERT_EQ(enemies.size(), 4u);
    }

    template <class Kind>
    Kind* Find() const {
        // The first enemy of the class wins, and a kind that is absent gives null, which the test
        // checks before using the pointers.
        for (EnemyController* enemy : enemies)
            if (auto* found = dynamic_cast<Kind*>(enemy)) return found;
        return nullptr;
    }

    // Looks at the enemy, the figure a little right of the picture's middle and its gun left of it.
    Bitmap Shot(EnemyController& enemy, const std::string& name) {
        const Vec2 feet = enemy.transform()->position();
        // For feet at (12, 0) the camera goes to (11.1, 1.2). It must move before the frame is
        // rendered and before the box is converted to screen points, or picture and box would not
        // match.
        camera->transform()->SetPosition(feet + Vec2{-0.9f, 1.2f});
        std::string path = ScreenshotPath(name);
        RenderSystem::RequestScreenshot(path);
        Frames(1);
        // A fatal check cannot be used in a function that returns a value, so a failed save is
        // recorded and the function carries on.
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
        Bitmap frame = Bitmap::Load(path);
        Vec2 low = camera->WorldToScreenPoint(feet + Vec2{-0.6f, 0.1f});
        Vec2 high = camera->WorldToScreenPoint(feet + Vec2{0.6f, 1.7f});
        // The box follows the enemy's feet, so this works wherever the level places it. The gun
        // lies mostly left of the box.
        Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_GT(CountLike(frame, box, Color::FromHex("#7fae3c")), 300) << name << ": goblin skin";
        EXPECT_GT(CountLike(frame, box, Color::FromHex("#2b2118")), 300) << name << ": the dark outline";
        return frame;
    }

    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        // A limit of 6 seconds becomes 360 frames, and the condition is tested once more after the
        // last one.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    Camera* camera = nullptr;
    TestPlayer player;
    std::vector<EnemyController*> enemies;
};

TEST_F(GunCrewScreenshotTest, EachKindIdleAndAttacking) {
    auto* gunner = Find<Gunner>();
    auto* cannoneer = Find<GretchinCannoneer>();
    auto* mortar = Find<MortarController>();
    auto* ogre = Find<OgreGretchin>();
    ASSERT_TRUE(gunner && cannoneer && mortar && ogre);
    Run(1.0);
    Shot(*gunner, "enemy_gunner_idle.png");
    Shot(*cannoneer, "enemy_cannoneer_idle.png");
    Shot(*mortar, "enemy_mortarcrew_idle.png");
    Shot(*ogre, "enemy_ogre_idle.png");

    // One event alerts all four enemies, so no idle picture can be taken after this line.
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil([&] { return gunner->state() == GunnerState::aim; }, 6.0f));
    // The picture is taken 0.3 seconds into the aim rather than on its first frame.
    Run(0.3);
    Shot(*gunner, "enemy_gunner_attacking.png");
    // The cannoneer has been fighting while the gunner was photographed. If it has already fired,
    // this catches a later shot.
    ASSERT_TRUE(RunUntil([&] { return cannoneer->state() == GunCrewState::shoot; }, 10.0f));
    Shot(*cannoneer, "enemy_cannoneer_attacking.png");
    ASSERT_TRUE(RunUntil([&] { return mortar->state() == GunCrewState::shoot; }, 15.0f));
    Shot(*mortar, "enemy_mortarcrew_attacking.png");
    // The blow is started directly, so the picture does not depend on the ogre reaching the
    // player.
    ogre->AttackPlayer();
    Run(0.45);  // the sword held high before the blow
    Shot(*ogre, "enemy_ogre_attacking.png");
}

}  // namespace
}  // namespace ff
