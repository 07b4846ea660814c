// End to end in the mechanisms test level (Level_TestMechanisms): a rocket sets off one barrel
// and that barrel its neighbour; a lit fuse burns along its path to a box that explodes; a welded
// joint moves to the structure its side still touches when its own goes, and goes when nothing
// is left to touch; the caged mage is freed once her frost cannon is down. Screenshots:
// screenshots/mechanisms_barrels.png, mechanisms_battle.png, mechanisms_fuse_burning.png,
// mechanisms_caged_mage.png.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/FixedJoint2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/Projectile.h"
#include "src/world/D2DConnection.h"
#include "src/world/ExplosiveBarrel.h"
#include "src/world/Fuse.h"
#include "src/world/MageWomanController.h"
#include "tests/world/MechanismScenarioFixture.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

constexpr int kMechanismsLevel = 6;

// The level is loaded anew for each test, so a test may destroy what it likes. The tests find
// objects by their places in that level, so moving a barrel, block or fuse there means changing
// the numbers here.
class LevelMechanismsScenario : public test::MechanismScenarioFixture {
protected:
    void SetUp() override {
        test::MechanismScenarioFixture::SetUp();
        LoadMechanisms(kMechanismsLevel);
    }

    // Sorting by x gives the indices a meaning that does not depend on the order of the search:
    // the first two entries are the barrels from left to right, and the last is the box at the
    // fuse's end.
    static std::vector<Ref<ExplosiveBarrel>> Barrels() {
        std::vector<Ref<ExplosiveBarrel>> barrels;
        for (ExplosiveBarrel* barrel : GameObject::FindObjectsOfType<ExplosiveBarrel>())
            barrels.push_back(barrel);
        std::sort(barrels.begin(), barrels.end(), [](const auto& a, const auto& b) {
            return a->transform()->position().x < b->transform()->position().x;
        });
        return barrels;
    }
    // Names repeat in the level, with one "Wood Block" near x = -8 and another near -6, so the
    // position decides. The tolerance of 0.3 is far below the 2 units between them. Objects
    // without a Rigidbody2D are not found, and no match gives null, which callers must check.
    static GameObject* Structure(const std::string& name, float x) {
        for (Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
            GameObject* object = body->gameObject();
            if (object->name == name && std::abs(object->transform()->position().x - x) < 0.3f) return object;
        }
        return nullptr;
    }
};

TEST_F(LevelMechanismsScenario, ARocketSetsOffOneBarrelAndThatBarrelItsNeighbour) {
    std::vector<Ref<ExplosiveBarrel>> barrels = Barrels();
    ASSERT_EQ(barrels.size(), 3u);
    Ref<ExplosiveBarrel> hit = barrels[0], neighbour = barrels[1], box = barrels[2];
    EXPECT_TRUE(hit->isBarrel && neighbour->isBarrel && !box->isBarrel);
    Screenshot("mechanisms_barrels.png", {10.5f, -7.0f});

    const std::string key = ToString(PooledObjectType::RegularRocket);
    GameObject* rocket = Instantiate(Templates::Acquire(key), Vec2{3.0f, -9.4f}, 0.0f);
    Templates::Release(key);
    rocket->SetActive(true);
    // Without gravity the shot keeps its height of -9.4 and flies straight along x into the first
    // barrel.
    rocket->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
    rocket->GetComponent<Projectile>()->Shoot({1, 0}, 25.0f);
    // The rocket's own killer radius ends 3.8 units from its impact, short of the neighbour; the
    // first barrel's (5 units, by its tuning) reaches it.
    int hitFrame = -1, neighbourFrame = -1;
    // The loop ends as soon as the neighbour goes off, and after 240 frames at the latest, so a
    // broken chain fails the checks below instead of hanging.
    for (int frame = 0; frame < 240 && neighbourFrame < 0; ++frame) {
        Engine::RunFrame();
        // A barrel counts as exploded when its flag is set or when the object is already gone. The
        // Ref has to be tested first, because a destroyed barrel has no flag to read.
        if (hitFrame < 0 && (!hit || hit->hasExplodedFlag())) {
            hitFrame = frame;
            // The next frame shows the blast, with the backdrop and clouds behind the battle.
            RenderSystem::RequestScreenshot(test::ScreenshotPath("mechanisms_battle.png"));
        }
        // Both barrels are checked in the same frame, so if the rocket had set off both together
        // the two numbers would be equal and the strict comparison below would fail.
        if (!neighbour || neighbour->hasExplodedFlag()) neighbourFrame = frame;
    }
    ASSERT_GE(hitFrame, 0) << "the rocket set the first barrel off";
    ASSERT_GE(neighbourFrame, 0) << "the chain reached the neighbour";
    EXPECT_GT(neighbourFrame, hitFrame)
        << "the neighbour went off after the first barrel, not with the rocket";
    // A barrel already gone passes here. The check matters while it still exists, when an early
    // explosion must not have come from a started warning.
    EXPECT_TRUE(!neighbour || !neighbour->isTriggered()) << "at once, without its warning";
    Engine::RunForSeconds(0.3);
    EXPECT_FALSE(hit);
    EXPECT_FALSE(neighbour);
    EXPECT_TRUE(box);
}

TEST_F(LevelMechanismsScenario, ALitFuseBurnsAlongItsPathToTheBoxAndTheBoxExplodes) {
    std::vector<Fuse*> fuses = GameObject::FindObjectsOfType<Fuse>();
    ASSERT_EQ(fuses.size(), 1u);
    Ref<Fuse> fuse(fuses[0]);
    Ref<ExplosiveBarrel> box = Barrels().back();
    ASSERT_EQ(fuse->charge(), box.Get()) << "the box at its last point is its charge";
    const Vec2 first = fuse->path().front();

    // An explosion's killer radius lights the first point.
    KillerAt(first + Vec2{-0.2f, 0.0f}, 0.4f);
    // No time is run in this test between the blast and this check, so it relies on the fixture's
    // KillerAt letting the blast take effect before it returns.
    ASSERT_TRUE(fuse->isLeftBurning());

    Engine::RunForSeconds(1.95);
    ASSERT_TRUE(fuse);
    // After 1.95 s the flame should be nearly 2 units along. The limit of 1.7 leaves room for the
    // start and for a path that is not quite level.
    EXPECT_GT(fuse->leftFlame().x, first.x + 1.7f) << "about a unit a second";
    EXPECT_TRUE(box);
    Screenshot("mechanisms_fuse_burning.png", {27.5f, -8.0f}, 3.0f);

    Engine::RunForSeconds(3.0);
    EXPECT_FALSE(fuse) << "burnt to its end";
    EXPECT_FALSE(box) << "and the box went off";
}

TEST_F(LevelMechanismsScenario, AWeldedJointMovesToWhatItsSideTouchesAndGoesWhenNothingIsLeft) {
    // The arm lies at x = -7 between the blocks at -8 and -6. Its joint starts on the left one, so
    // the right one is the only support it can move to.
    GameObject* arm = Structure("Wood Beam", -7.0f);
    GameObject* held = Structure("Wood Block", -8.0f);
    GameObject* beside = Structure("Wood Block", -6.0f);
    ASSERT_TRUE(arm && held && beside);
    // The Ref follows this one component through both removals, so the checks can tell a joint
    // that was moved to another body from one that was destroyed and made again.
    Ref<FixedJoint2D> joint(arm->GetComponent<FixedJoint2D>());
    ASSERT_TRUE(joint);
    ASSERT_NE(arm->GetComponent<D2DConnection>(), nullptr);
    EXPECT_EQ(joint->connectedBody(), held->GetComponent<Rigidbody2D>());

    Destroy(held);
    // The short run gives the connection time to notice that the block is gone and to look for
    // another structure touching the arm's side.
    Engine::RunForSeconds(0.1);
    ASSERT_TRUE(joint) << "the arm still rests on the other block";
    EXPECT_EQ(joint->connectedBody(), beside->GetComponent<Rigidbody2D>());
    EXPECT_TRUE(joint->enabled());

    Destroy(beside);
    Engine::RunForSeconds(0.1);
    EXPECT_FALSE(joint) << "nothing holds the arm any more";
    // The connection has to go along with its joint, since there is nothing left for it to manage.
    EXPECT_EQ(arm->GetComponent<D2DConnection>(), nullptr);
}

TEST_F(LevelMechanismsScenario, TheCagedMageIsFreedByThreeHitsOnceHerFrostCannonIsDown) {
    MageWomanController* mage = MageWomanController::Instance();
    ASSERT_NE(mage, nullptr);
    Ref<FakeEnemyController> placeholder(
        mage->transform()->Find("Cage")->gameObject()->GetComponent<FakeEnemyController>());
    ASSERT_TRUE(placeholder);
    const Vec2 cage = mage->transform()->position();
    // The cannon's place is read while it still stands, and the three hits below are aimed at this
    // saved point.
    const Vec2 cannon = mage->canonAnim->transform()->position();
    // All the cage's looks exist at once and the alpha decides which is seen: index 0 is the whole
    // cage, 1 the first crack and 2 the second.
    auto shows = [&](size_t look) { return mage->cageSprites[look]->color.a > 0.5f; };
    Screenshot("mechanisms_caged_mage.png", cage + Vec2{-1.5f, 0.5f}, 4.0f);

    // While the cannon stands, every crack heals.
    for (int hit = 0; hit < 3; ++hit) {
        KillerAt(cage, 0.5f);
        // The health stays at 3 after each hit, so three hits that would otherwise free her only
        // show a crack. The 1.2 s that follow let it heal, so each round starts from the whole
        // cage.
        EXPECT_EQ(mage->cageHealth, 3);
        EXPECT_TRUE(shows(1)) << "cracked";
        Engine::RunForSeconds(1.2);
        EXPECT_TRUE(shows(0) && !shows(1)) << "and whole again 1.2 s after the hit";
    }
    for (int hit = 0; hit < 3; ++hit) KillerAt(cannon, 0.5f);
    ASSERT_TRUE(mage->cannonDestroyed());
    EXPECT_FALSE(mage->canonAnim->activeSelf());
    for (const auto& part : mage->cannonParts) {
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->enabled());
        EXPECT_EQ(part->attachedRigidbody()->bodyType(), RigidbodyType2D::Dynamic)
            << "the cannon falls apart";
    }

    // With the cannon down, hits count: 3 becomes 2 and then 1, and the look moves on to index 2.
    // The third hit brings it to 0 and frees her.
    KillerAt(cage, 0.5f);
    KillerAt(cage, 0.5f);
    EXPECT_EQ(mage->cageHealth, 1);
    EXPECT_TRUE(shows(2)) << "the second crack stays";
    EXPECT_FALSE(placeholder->isDead);
    KillerAt(cage, 0.5f);
    EXPECT_TRUE(mage->isFreed());
    EXPECT_TRUE(placeholder->isDead) << "her stage counts the cage as beaten";
    for (const auto& look : mage->cageSprites) EXPECT_FALSE(look->gameObject()->activeSelf());
    for (const auto& bar : mage->explodableParts) {
        ASSERT_TRUE(bar);
        EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
        // The bars may spin either way, so only the size of the angular velocity is compared.
        EXPECT_GE(std::abs(bar->angularVelocity()), 100.0f) << "the bars fly off spinning";
    }
    KillerAt(cage, 0.5f);
    // The count goes on below zero after she is freed, so code that needs to know whether she is
    // free should ask isFreed() and not compare the health with zero.
    EXPECT_EQ(mage->cageHealth, -1) << "later hits only count down";
}

}  // namespace
}  // namespace ff
