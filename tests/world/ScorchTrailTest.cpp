// Scorch trails follow their fragment only once it flies, emit only after two followed frames,
// and free themselves when it is gone; a body's own scorch hides once it has flown and slowed.
#include "engine/physics/Physics2D.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/projectiles/ScorchActivator.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

// Gravity is off so that a fragment keeps the speed a test gives it, and that speed alone decides
// whether the trail follows. The service is built anew for each test, with one frame run before
// the test body starts.
class ScorchTrailTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        Physics2D::settings().gravity = {0, 0};
        service = BuildParticleEmitter();
        // With one trail in each pool, index 0 is the trail that a request hands out, so the tests
        // can watch it by index. The size is set before the first frame runs.
        service->quantityToPool = 1;
        Frames(1);
    }
    void TearDown() override {
        StructureTest::TearDown();
        // The physics settings are global and outlive the fixture, so a test that ran later in the
        // same process would otherwise see bodies that do not fall.
        Physics2D::settings().gravity = {0, -9.81f};
    }
    ScorchController* Trail() const { return service->firePoolTrails()[0].Get(); }
    static Rigidbody2D* Flying(Vec2 position, Vec2 velocity) {
        Rigidbody2D* body = BodyOf("fragment", RigidbodyType2D::Dynamic);
        body->transform()->SetPosition(position);
        body->SetVelocity(velocity);
        return body;
    }
    ParticleEmitter* service = nullptr;
};

TEST_F(ScorchTrailTest, AFreeTrailWaitsParkedAndSilent) {
    EXPECT_TRUE(Trail()->isExtinguished);
    EXPECT_FALSE(Trail()->enabled());
    EXPECT_EQ(Trail()->transform()->position(), ScorchController::kParking);
    EXPECT_EQ(Trail()->emissionRateOverDistance(), 0.0f);
}

// Takes one trail through three speeds: 0 and exactly 5 leave it parked, 20 makes it follow. The
// value 5 pins the comparison as strictly greater.
TEST_F(ScorchTrailTest, ATrailOnARestingBodyWaitsUntilItFliesFasterThanFive) {
    Rigidbody2D* fragment = Flying({3, 3}, {0, 0});
    service->GetFireOrSmokeScorch(fragment, nullptr);
    Frames(5);
    EXPECT_EQ(Trail()->transform()->position(), ScorchController::kParking);
    EXPECT_EQ(Trail()->GetComponent<ParticleSystem>()->particleCount(), 0);

    fragment->SetVelocity({5.0f, 0});
    Frames(3);
    EXPECT_EQ(Trail()->transform()->position(), ScorchController::kParking) << "5 is not above 5";

    fragment->SetVelocity({20, 0});
    Frames(2);
    EXPECT_NEAR(Trail()->transform()->position().x, fragment->position().x, 1e-4f);
    EXPECT_EQ(Trail()->emissionRateOverDistance(), 0.0f) << "two frames of following before it emits";
    EXPECT_EQ(Trail()->GetComponent<ParticleSystem>()->particleCount(), 0);
    // Three more frames take the trail past its silent ones, so the rate has switched from zero to
    // the full following rate and particles exist.
    Frames(3);
    EXPECT_EQ(Trail()->emissionRateOverDistance(), ScorchController::kFollowingRate);
    int emitted = Trail()->GetComponent<ParticleSystem>()->particleCount();
    EXPECT_GT(emitted, 0);
    // The trail jumps from its parking place to the fragment, and emission by distance would draw
    // particles along that whole jump. The fragment starts at x = 3 and only moves right, so a
    // particle at x = 2 or less cannot belong to its path.
    for (const Particle& p : Trail()->GetComponent<ParticleSystem>()->GetParticles()) {
        EXPECT_GT(p.position.x, 2.0f) << "no streak from the parking place";
    }
}

// A bare transform has no body and so no speed to wait for: one frame is enough. This request is
// served from the smoke pool, while the fire-or-smoke request of the other tests uses the fire
// pool.
TEST_F(ScorchTrailTest, ATrailGivenATransformFollowsAtOnce) {
    GameObject* marker = GameObject::Create("marker");
    marker->transform()->SetPosition({7, 2});
    service->GetSmokeOrFireScorch(nullptr, marker->transform());
    Frames(1);
    ScorchController* trail = service->smokePoolTrails()[0].Get();
    EXPECT_EQ(trail->transform()->position(), (Vec2{7, 2}));
}

TEST_F(ScorchTrailTest, AFragmentSwitchedOffFreesItsTrailTheNextFrame) {
    Rigidbody2D* fragment = Flying({0, 0}, {20, 0});
    service->GetFireOrSmokeScorch(fragment, nullptr);
    Frames(6);
    // Makes sure that the trail was really emitting, or the zero rate checked at the end would
    // prove nothing.
    ASSERT_GT(Trail()->emissionRateOverDistance(), 0.0f);
    fragment->gameObject()->SetActive(false);  // as the disintegration parks it
    Frames(1);
    EXPECT_TRUE(Trail()->isExtinguished);
    EXPECT_FALSE(Trail()->enabled());
    // The trail must let go of the fragment as well as stop. Together with the checks around it,
    // this is the same state as that of a trail never handed out.
    EXPECT_EQ(Trail()->fragmentRb.Get(), nullptr);
    EXPECT_EQ(Trail()->transform()->position(), ScorchController::kParking);
    EXPECT_EQ(Trail()->emissionRateOverDistance(), 0.0f);
}

class ScorchActivatorTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        Physics2D::settings().gravity = {0, 0};
    }
    void TearDown() override {
        StructureTest::TearDown();
        Physics2D::settings().gravity = {0, -9.81f};
    }
    // The scorch is an object of its own, not a child of the body, so it moves and hides only
    // through the activator. It is handed back through the reference parameter. Without drag or
    // gravity the body keeps the velocity given here.
    static ScorchActivator* Carrier(Vec2 velocity, GameObject*& scorch) {
        Rigidbody2D* body = BodyOf("barrel", RigidbodyType2D::Dynamic);
        body->SetDrag(0);
        body->SetVelocity(velocity);
        scorch = GameObject::Create("scorch");
        auto* activator = body->gameObject()->AddComponent<ScorchActivator>();
        activator->scorch = scorch;
        return activator;
    }
};

TEST_F(ScorchActivatorTest, ABodyNeverFasterThanFiveKeepsItsScorchShownAndCarried) {
    GameObject* scorch = nullptr;
    ScorchActivator* activator = Carrier({4.9f, 4.9f}, scorch);
    Run(0.5);
    EXPECT_TRUE(scorch->activeSelf());
    // In half a second the body covers about 4.9 * 0.5 = 2.45 units along x, so a scorch left at
    // its start would miss the tolerance of 0.1 by far.
    EXPECT_NEAR(scorch->transform()->position().x, activator->transform()->position().x, 0.1f);
}

TEST_F(ScorchActivatorTest, ABodyThatFlewFastAndSlowedHidesItsScorchForGood) {
    GameObject* scorch = nullptr;
    ScorchActivator* activator = Carrier({12, 0}, scorch);
    Frames(3);
    EXPECT_TRUE(scorch->activeSelf());
    auto* body = activator->GetComponent<Rigidbody2D>();
    body->SetVelocity({1, 0});
    Frames(2);
    EXPECT_FALSE(scorch->activeSelf());
    // A second fast flight must not bring the scorch back: hiding is final.
    body->SetVelocity({12, 0});
    Frames(3);
    EXPECT_FALSE(scorch->activeSelf());
}

// The body rests from the start, so the scorch cannot hide through the flown-and-slowed rule; only
// the destruction of its carrier is left as the cause.
TEST_F(ScorchActivatorTest, TheScorchHidesWithItsBody) {
    GameObject* scorch = nullptr;
    ScorchActivator* activator = Carrier({0, 0}, scorch);
    Frames(1);
    Destroy(activator->gameObject());
    Frames(1);
    EXPECT_FALSE(scorch->activeSelf());
}

}  // namespace
}  // namespace ff
