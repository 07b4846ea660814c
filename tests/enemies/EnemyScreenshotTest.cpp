// Pictures of each foot enemy idle and attacking, rendered headless and written beside the test
// executable (screenshots/enemy_<kind>_idle.png, enemy_<kind>_attacking.png), and a check that the
// figure was drawn in the goblin palette where it stands.
#include <filesystem>

#include "src/enemies/CrossbowmanController.h"
#include "src/enemies/GretchinArcher.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/level/LevelGround.h"
#include "tests/enemies/EnemyTestScene.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff {
namespace {

using namespace test;

// Poses one enemy at the origin per test, runs the game to a chosen moment, and checks a frame
// read back from disk. Place builds the enemy and swaps its sprites for denser ones, RunUntil
// steps frames until a state is reached, Shot renders and reloads the picture, and
// ExpectGoblinDrawn counts coloured pixels in it. The pixel box is fixed around the origin, so a
// figure must still stand there when its picture is taken. Alert is called after the idle picture,
// since it ends the idle pose.
class EnemyScreenshotTest : public RenderFixture {
protected:
    static constexpr float kCloseUp = 2.4f;      // orthographic size of the close-ups
    static constexpr float kRasterScale = 3.0f;  // the close-up's own density

    void SetUp() override {
        RenderFixture::SetUp();
        EnemyTemplates::RegisterAll();
        ProjectileTemplates::RegisterAll();
        EnemyHooks::Reset();
        Random::Seed(3);
        camera = MakeCamera({0, 1.1f});
        camera->orthographicSize = kCloseUp;
        GameObject* ground = GameObject::Create("Ground pieces");
        // The rectangle runs from x = -40 to 40 with its top at -3 + 3 = 0, the height at which
        // both the enemy and the player are placed.
        LevelGround::Build({GroundKind::Destructible, {-40, -3, 80, 3}}, ground->transform());
        player = MakePlayer({-30, 0});
    }

    // The close-up draws at its own density rather than the level's.
    static std::shared_ptr<Sprite> Sharp(const std::shared_ptr<Sprite>& sprite) {
        // A renderer without a sprite stays without one. Otherwise name and pivot carry over, so
        // the figure keeps its joints in place.
        return sprite
                   ? Sprite::Load(sprite->name, Sprite::kAuthoredPixelsPerUnit, sprite->pivot, kRasterScale)
                   : sprite;
    }
    static void Sharpen(GameObject& root) {
        for (SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
            renderer->sprite = Sharp(renderer->sprite);
        }
        // Animators hold their own sprites by key. Left alone, they could put a sprite of the old
        // density back on a renderer.
        for (Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
            for (auto& [key, sprite] : animator->sprites) sprite = Sharp(sprite);
        }
    }

    Bitmap Shot(const std::string& name) {
        std::string path = ScreenshotPath(name);
        // The request has to come before the frame that fulfils it, so each picture also advances
        // the game by one frame.
        RenderSystem::RequestScreenshot(path);
        Frames(1);
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
        return Bitmap::Load(path);
    }

    // Goblin skin somewhere in the figure's box.
    void ExpectGoblinDrawn(const Bitmap& frame) {
        // The box covers 1.2 by 1.6 world units and starts 0.1 above the ground, which keeps the
        // ground out of the count.
        Vec2 low = camera->WorldToScreenPoint({-0.6f, 0.1f});
        Vec2 high = camera->WorldToScreenPoint({0.6f, 1.7f});
        Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
        EXPECT_GT(CountLike(frame, box, Color::FromHex("#7fae3c")), 300) << "goblin skin";
        EXPECT_GT(CountLike(frame, box, Color::FromHex("#2b2118")), 300) << "the dark outline";
    }

    template <class Kind>
    Kind* Place(const char* kind, std::map<std::string, float> tuning) {
        Kind* enemy = PlaceEnemy<Kind>(kind, {0, 0}, std::move(tuning));
        EXPECT_NE(enemy, nullptr);
        // The component may sit on a child of the placed object, so sharpening starts from the
        // root to reach the whole figure.
        Sharpen(*enemy->transform()->root()->gameObject());
        return enemy;
    }

    // Frames until the condition holds (at most seconds of game time).
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no time. A
        // limit of 3 seconds gives at most 180 frames and one last test after them.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    Camera* camera = nullptr;
    TestPlayer player;
};

TEST_F(EnemyScreenshotTest, Swordsman) {
    // A speed of 0 keeps the swordsman inside the fixed pixel box while it is in its running
    // states.
    auto* swordsman = Place<GretchinSwordsman>(EnemyTemplates::kSwordsman, {{"idleType", 4}, {"speed", 0}});
    Run(1.0);
    ExpectGoblinDrawn(Shot("enemy_swordsman_idle.png"));
    swordsman->Alert();
    ASSERT_TRUE(RunUntil(
        [&] {
            return swordsman->state() == SwordsmanState::run1 || swordsman->state() == SwordsmanState::run2;
        },
        3.0f));
    // The player is 30 units away and the swordsman does not advance, so the blow is started
    // directly.
    swordsman->AttackPlayer();
    Run(0.34);  // the sword held high before the blow
    ExpectGoblinDrawn(Shot("enemy_swordsman_attacking.png"));
}

TEST_F(EnemyScreenshotTest, Archer) {
    auto* archer = Place<GretchinArcher>(EnemyTemplates::kArcher, {{"idleType", 0}});
    Run(1.0);
    ExpectGoblinDrawn(Shot("enemy_archer_idle.png"));
    archer->Alert();
    ASSERT_TRUE(RunUntil([&] { return archer->pullAmount() > 0.8f; }, 10.0f));
    ExpectGoblinDrawn(Shot("enemy_archer_attacking.png"));
}

TEST_F(EnemyScreenshotTest, Crossbowman) {
    auto* crossbowman = Place<CrossbowmanController>(EnemyTemplates::kCrossbowman, {{"idleType", 1}});
    Run(1.0);
    ExpectGoblinDrawn(Shot("enemy_crossbowman_idle.png"));
    crossbowman->Alert();
    ASSERT_TRUE(RunUntil([&] { return crossbowman->arrowsShotCount() >= 1; }, 10.0f));
    // With the frame that Shot runs, the picture shows the third frame after the arrow was
    // counted.
    Frames(2);
    ExpectGoblinDrawn(Shot("enemy_crossbowman_attacking.png"));
}

}  // namespace
}  // namespace ff
