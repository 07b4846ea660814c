// Forced sleep of resting bodies, and the kill zone that takes stray bodies out of play.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "src/enemies/EnemyController.h"
#include "src/projectiles/Projectile.h"
#include "src/world/MaterialDestroyer.h"
#include "src/world/SleepRigidbody2D.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

// The engine's own sleeping is switched off and nothing falls, so a sleeping body can only be the
// work of the component under test.
class SleepRigidbodyTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        Physics2D::settings().allowSleeping = false;  // only the component puts bodies to sleep here
        Physics2D::settings().gravity = {0, 0};
    }
    void TearDown() override {
        StructureTest::TearDown();
        // Assigning a fresh settings object puts back every physics setting at once, both the
        // sleeping switch and the gravity.
        Physics2D::settings() = Physics2DSettings{};
    }
    // Runs the given number of physics steps. The small amount taken off keeps rounding from
    // letting in one step too many: 26 steps of 0.02 s become a run of 0.5199 s.
    static void Steps(int count) { Run(count * Time::kFixedDeltaTime - 1e-4); }
};

TEST_F(SleepRigidbodyTest, ARestingBodySleepsInTheStepAfterItsStillTimeExceedsTheTimeToSleep) {
    Rigidbody2D* body = BodyOf("crate", RigidbodyType2D::Dynamic);
    body->gameObject()->AddComponent<BoxCollider2D>();
    auto* sleeper = body->gameObject()->AddComponent<SleepRigidbody2D>();
    int slept = 0;
    Subscription counted = sleeper->OnSleep.Subscribe([&] { ++slept; });
    // The still time reaches 0.5 s with the 25th step and exceeds it with the 26th; the step
    // after that sleeps the body.
    Steps(26);
    EXPECT_FALSE(body->IsSleeping());
    EXPECT_EQ(slept, 0);
    Steps(1);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(slept, 1);
    // The component removes itself after the sleep, so it is looked up one frame later; the body
    // stays.
    Frames(1);
    EXPECT_EQ(body->gameObject()->GetComponent<SleepRigidbody2D>(), nullptr) << "removed once it has slept";
}

// Each case runs 40 steps, or 0.8 s, well past the 0.5 s of stillness needed, so a body still
// awake at the end was kept awake by its motion.
TEST_F(SleepRigidbodyTest, MotionResetsTheStillTimeAndAKeptComponentSleepsTheBodyAgain) {
    struct Case {
        const char* name;
        Vec2 velocity;
        // The turning case is negative on purpose: a test of the signed spin against the tolerance
        // would take -30 for slow and let the body sleep.
        float spin;  // degrees/s
        bool sleeps;
    };
    const Case cases[] = {
        {"at rest", {0, 0}, 0, true},
        {"drifting slower than the tolerance", {0.005f, 0}, 0, true},
        {"moving", {0.5f, 0}, 0, false},
        {"turning clockwise faster than the tolerance", {0, 0}, -30, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rigidbody2D* body = BodyOf("crate", RigidbodyType2D::Dynamic);
        // Drag would slow the turning body and could bring it under the tolerance before the 40
        // steps are over.
        body->SetAngularDrag(0);
        auto* sleeper = body->gameObject()->AddComponent<SleepRigidbody2D>();
        // By default the component goes away after the first sleep, and the second cycle below
        // would have nothing to drive it.
        sleeper->destroyOnSleep = false;
        body->SetVelocity(c.velocity);
        body->SetAngularVelocity(c.spin);
        Steps(40);
        EXPECT_EQ(body->IsSleeping(), c.sleeps);
        if (c.sleeps) {
            // Waking the body must start the still time afresh. The velocity is cleared as well,
            // so the drifting case also begins its second cycle at rest.
            body->WakeUp();
            body->SetVelocity({0, 0});
            Steps(40);
            EXPECT_TRUE(body->IsSleeping()) << "the kept component repeats the cycle";
        }
        Destroy(body->gameObject());
        Frames(1);
    }
}

// The zone is a trigger 40 wide and 2 high around y = -10, so it spans y from -11 to -9. As a
// trigger it reports bodies without stopping them, which lets the spared ones fall through.
class KillZoneTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        GameObject* zone = GameObject::Create("Kill zone");
        zone->transform()->SetPosition({0, -10});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({40, 2});
        box->SetIsTrigger(true);
        zone->AddComponent<MaterialDestroyer>();
    }
    // Makes a round body that starts 3 units above the zone's upper edge. In the 1.5 s the tests
    // run, free fall covers about 0.5 * 9.81 * 1.5 * 1.5 = 11 units, enough to pass the whole
    // zone.
    static GameObject* Falling(const std::string& name, const std::string& tag, Vec2 position = {0, -6}) {
        GameObject* object = GameObject::Create(name);
        object->tag = tag;
        object->transform()->SetPosition(position);
        object->AddComponent<Rigidbody2D>();
        object->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        return object;
    }
};

// The four bodies start 3 units apart with a radius of 0.3, so they fall side by side without
// touching and only their tags set them apart.
TEST_F(KillZoneTest, DebrisIsParkedAndThePlayerGroundAndSkillRocketsAreLeftAlone) {
    GameObject* debris = Falling("debris", "Wood");
    GameObject* player = Falling("player", "Player1", {3, -6});
    GameObject* rocket = Falling("skill rocket", "SkillRocket", {6, -6});
    GameObject* ground = Falling("ground piece", "Ground", {9, -6});
    Run(1.5);
    EXPECT_FALSE(debris->activeSelf());
    EXPECT_EQ(debris->transform()->position(), MaterialDestroyer::kParking);
    for (GameObject* spared : {player, rocket, ground}) {
        EXPECT_TRUE(spared->activeSelf()) << spared->name;
        // The zone ends at y = -11, so a body below -12 has left it entirely and was not merely on
        // its way in.
        EXPECT_LT(spared->transform()->position().y, -12.0f) << spared->name << " fell through";
    }
}

// A shot must end through its own event, raised exactly once, and not just be switched off like
// debris.
TEST_F(KillZoneTest, AShotThatFallsInEnds) {
    GameObject* shot = Falling("rocket", "Rocket");
    auto* projectile = shot->AddComponent<Projectile>();
    int ended = 0;
    Subscription counted = projectile->projectileDisabled.Subscribe([&] { ++ended; });
    Run(1.5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(shot->activeSelf());
}

// The controller sits on a parent without body or collider; the zone meets only the tagged parts
// below it and has to reach the controller from them. The head starts 0.9 higher than the torso
// and enters later, when the enemy is already dead, which is what could raise a second death.
TEST_F(KillZoneTest, AnEnemyThatFallsInDiesOnceAndIsParked) {
    GameObject* enemy = GameObject::Create("Goblin");
    enemy->transform()->SetPosition({0, -6});
    auto* controller = enemy->AddComponent<FakeEnemyController>();
    GameObject* torso = GameObject::Create("Torso", enemy->transform());
    torso->tag = "Enemy";
    torso->AddComponent<Rigidbody2D>();
    torso->AddComponent<CircleCollider2D>()->SetRadius(0.4f);
    GameObject* head = GameObject::Create("Head", enemy->transform());
    head->tag = "Enemy";
    head->transform()->SetLocalPosition({0, 0.9f});
    head->AddComponent<Rigidbody2D>();
    head->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
    int deaths = 0;
    Subscription counted = controller->enemyDied.Subscribe([&] { ++deaths; });
    Run(1.5);
    EXPECT_TRUE(controller->isDead);
    EXPECT_EQ(deaths, 1) << "both body parts fell in; the death is raised once";
    EXPECT_FALSE(torso->activeSelf());
    EXPECT_FALSE(head->activeSelf());
}

}  // namespace
}  // namespace ff
