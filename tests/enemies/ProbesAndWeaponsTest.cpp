// The melee probes and the thrown and dropped weapons.
#include "engine/physics/Physics2D.h"
#include "src/enemies/AttackPlayerTrigger.h"
#include "src/enemies/EnemyStaticWeapon.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/enemies/HoleCheckerTrigger.h"
#include "src/enemies/SwordController.h"
#include "src/frame/RoutineHost.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

// Counts what the probes ask of it.
class MeleeCounter : public EnemyController, public IMeleeEnemy {
public:
    int attacks = 0;
    int throws = 0;
    // Damage is ignored, so the two counters change only through what the probes call.
    void DamageEnemy(Vec2, Vec2, bool, bool, DamageKind) override {}
    void AttackPlayer() override { ++attacks; }
    void ThrowWeapon() override { ++throws; }
};

class ProbesAndWeaponsTest : public EnemyTest {
protected:
    // Facing is carried by the sign of the x scale. An enemy at the origin that faces left has -1
    // there, so a probe at x = -3 lies 3 units ahead of it, while for one facing right the same
    // probe lies behind.
    MeleeCounter* Melee(Vec2 at, bool facingLeft = true) {
        GameObject* object = GameObject::Create("Melee");
        object->transform()->SetPosition(at);
        object->transform()->SetLocalScale({facingLeft ? -1.0f : 1.0f, 1.0f});
        return object->AddComponent<MeleeCounter>();
    }
    // The probe gets no body or collider, so it stays exactly where a test puts it, and a fall or
    // a tip is staged by setting the transform by hand.
    HoleCheckerTrigger* Probe(MeleeCounter* enemy, Vec2 at) {
        GameObject* probe = GameObject::Create("Probe");
        probe->transform()->SetPosition(at);
        auto* checker = probe->AddComponent<HoleCheckerTrigger>();
        checker->enemy = enemy;
        return checker;
    }
};

// The probe is one-shot: the player is entered three times, yet a single attack is expected.
TEST_F(ProbesAndWeaponsTest, TheAttackProbeStrikesOnceWhenThePlayerEnters) {
    MeleeCounter* enemy = Melee({0, 0});
    GameObject* probe = GameObject::Create("Attack");
    auto* body = probe->AddComponent<Rigidbody2D>();
    // Without gravity the body stays at the height it is given, so contact depends only on the
    // positions set below.
    body->SetGravityScale(0.0f);
    auto* box = probe->AddComponent<BoxCollider2D>();
    box->SetIsTrigger(true);
    box->SetSize({1, 1});
    probe->AddComponent<AttackPlayerTrigger>()->enemy = enemy;
    MakePlayer({3, -1});
    // The probe still sits at the origin, 3 units from the player, so a count of 0 here shows that
    // nothing strikes before contact.
    Frames(3);
    EXPECT_EQ(enemy->attacks, 0);
    // Each pass holds the probe on the player for three frames and then away for three, which
    // gives the physics time to see both the entry and the exit. Without the exit the later passes
    // would not be new entries.
    for (int entry = 0; entry < 3; ++entry) {
        probe->transform()->SetPosition({3, 0});
        Frames(3);
        probe->transform()->SetPosition({-3, 0});
        Frames(3);
    }
    EXPECT_EQ(enemy->attacks, 1);
}

// One frame is enough to decide each row. Ahead on level ground, 3.0 is still far and 2.4 is close
// enough to throw, which brackets the 2.5 limit. A height difference of 0.3 either way removes the
// probe with no throw in that frame. Distance is signed by facing, so the same -2.4 counts as far
// when the enemy faces right.
TEST_F(ProbesAndWeaponsTest, HoleProbeRules) {
    struct Row {
        const char* name;
        bool facingLeft;
        bool startWithSpears;
        Vec2 probe;  // relative to the enemy at the origin
        int throwsAtOnce;
        bool probeGone;
    };
    const Row rows[] = {
        {"far ahead on level ground", true, false, {-3.0f, 0.0f}, 0, false},
        {"the enemy caught up", true, false, {-2.4f, 0.0f}, 1, true},
        {"start with spears", true, true, {-3.0f, 0.0f}, 1, true},
        {"dropped below the enemy", true, false, {-3.0f, -0.3f}, 0, true},
        {"climbed above the enemy", true, false, {-3.0f, 0.3f}, 0, true},
        {"facing right, behind it counts as far", false, false, {-2.4f, 0.0f}, 0, false},
    };
    for (const Row& row : rows) {
        MeleeCounter* enemy = Melee({0, 0}, row.facingLeft);
        HoleCheckerTrigger* probe = Probe(enemy, row.probe);
        probe->startWithSpears = row.startWithSpears;
        // The probe may destroy its own object during the frame, so the raw pointer must not be
        // used after it. The Ref turns false once the object is gone, which is what the row
        // checks.
        Ref<GameObject> probeObject = probe->gameObject();
        Frames(1);
        EXPECT_EQ(enemy->throws, row.throwsAtOnce) << row.name;
        EXPECT_EQ(!probeObject, row.probeGone) << row.name;
        // Both objects are cleared before the next row, as every row builds its pair around the
        // same origin. The probe is destroyed here only if it has not already removed itself.
        Destroy(enemy->gameObject());
        if (probeObject) Destroy(probeObject.Get());
        Frames(1);
    }
}

TEST_F(ProbesAndWeaponsTest, AProbeThatDropsIntoAHoleMakesTheEnemyThrowLaterThoughItIsGone) {
    // The throw comes after the probe's own object is destroyed, so the wait needs a host that
    // outlives the probe.
    RoutineHost::CreateIfMissing();
    MeleeCounter* enemy = Melee({0, 0});
    HoleCheckerTrigger* probe = Probe(enemy, {-3.0f, 0.0f});
    Ref<GameObject> probeObject = probe->gameObject();
    Frames(1);
    // A drop of 1 unit in one frame stands for falling into a hole. The probe goes at once with no
    // throw, and the throw follows within the next 0.35 s.
    probeObject->transform()->SetPosition({-3.0f, -1.0f});
    Frames(1);
    EXPECT_FALSE(probeObject) << "the probe is gone";
    EXPECT_EQ(enemy->throws, 0);
    Run(0.35);
    EXPECT_EQ(enemy->throws, 1);
}

// Tipping by 30 degrees makes the probe remember where it was, and from then on the remembered
// point counts instead of the probe. At the end the enemy at -1 is 2 units from the mark at -3 but
// 5 from the probe at -6, so only the mark can explain the throw.
TEST_F(ProbesAndWeaponsTest, AProbeTippedOverAnEdgeMarksThePointAndFiresWhenTheEnemyGetsThere) {
    MeleeCounter* enemy = Melee({0, 0});
    HoleCheckerTrigger* probe = Probe(enemy, {-3.0f, 0.0f});
    probe->transform()->SetRotation(30.0f);
    Frames(1);
    EXPECT_TRUE(probe->isMarked());
    probe->transform()->SetRotation(0.0f);
    probe->transform()->SetPosition({-6.0f, 0.0f});  // the probe rolls on
    enemy->transform()->SetPosition({-1.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(enemy->throws, 1) << "within 2.5 of the marked point";
}

// The third argument of ThrowSword is the predicted flight time in seconds. With 0 there is
// nothing to divide by and the fixed spin is used; with 1.5 the angle is spread over 1.5 s at 50
// physics steps a second, which is 75 steps.
TEST_F(ProbesAndWeaponsTest, ASwordThrownWithoutAPredictionSpinsEightDegreesAStep) {
    GameObject* sword = Templates::Create(EnemyTemplates::kSword);
    ASSERT_NE(sword, nullptr);
    auto* flying = sword->GetComponent<SwordController>();
    flying->ThrowSword(10.0f, {-0.5f, 0.5f}, 0.0f);
    EXPECT_FLOAT_EQ(flying->spinPerStep(), SwordController::kFixedSpin);
    flying->ThrowSword(10.0f, {-0.5f, 0.5f}, 1.5f);
    EXPECT_FLOAT_EQ(flying->spinPerStep(), flying->angle / 1.5f / 50.0f);
    // Speed 10 times the x direction -0.5 gives -5. The direction is used at its given length,
    // since a normalised one would give about -7.07, and the second throw replaces the first one's
    // velocity instead of adding to it.
    EXPECT_NEAR(sword->GetComponent<Rigidbody2D>()->velocity().x, -5.0f, 1e-4f);
}

TEST_F(ProbesAndWeaponsTest, AThrownSwordWoundsThePlayerOnceAndStaysInTheWound) {
    EnemyGround(-20, 20, -0.5f);
    TestPlayer player = MakePlayer({0, 0});
    Frames(1);
    GameObject* sword = Templates::Create(EnemyTemplates::kSword);
    sword->transform()->SetPosition({3, 1.0f});
    auto* flying = sword->GetComponent<SwordController>();
    flying->swordDamage = 12;
    flying->ThrowSword(12.0f, {-1.0f, 0.2f}, 0.0f);
    // At 12 units a second the sword covers the 3 units in about a quarter of a second. The rest
    // of the second gives it time to wound again, so a loss of exactly 12 shows a single hit.
    Run(1.0);
    EXPECT_TRUE(flying->hasCollided);
    EXPECT_EQ(player.player->Health().HealthPoints(), player.player->Health().defaultPlayerHP - 12);
    EXPECT_EQ(sword->transform()->parent()->gameObject()->name, "Player");
    EXPECT_EQ(sword->GetComponent<Collider2D>(), nullptr) << "no collider left to meet explosions";
}

TEST_F(ProbesAndWeaponsTest, AStuckSwordStaysWhileTheGroundHoldsIt) {
    GameObject* ground = EnemyGround(-20, 20, 0.0f);
    GameObject* sword = Templates::Create(EnemyTemplates::kSword);
    sword->transform()->SetPosition({0, 2});
    auto* flying = sword->GetComponent<SwordController>();
    // Thrown straight down from height 2, the sword lands well within the second and becomes a
    // child of the ground it struck.
    flying->ThrowSword(6.0f, {0.0f, -1.0f}, 0.0f);
    Run(1.0);
    ASSERT_TRUE(flying->hasCollided);
    EXPECT_EQ(sword->transform()->parent(), ground->transform());
    // The resting place is copied before the blast, which is then set right on the sword. The
    // sword may not sink more than 0.01 in the half second that follows, as its ground is still
    // there.
    const Vec2 stuckAt = sword->transform()->position();
    GameObject* blast = Templates::Create("KillerRadius");
    blast->transform()->SetPosition(stuckAt);
    Run(0.5);
    EXPECT_NEAR(sword->transform()->position().y, stuckAt.y, 0.01f) << "still held by the ground";
}

}  // namespace
}  // namespace ff
