// The cannoneer and the mortar crew headless: each sleeps until the player's first hit, then aims
// its gun and its balls reach and hurt the player; a gun blown apart kills a crew that still
// stands but not one already losing its footing, a dead crew's gun breaks on the next frame, hard
// blows spend the gun's impulse budget (a grenade's never do), and the mortar winds its barrel down
// between shots and never fires once its crew is dead.
#include "src/enemies/CrewGun.h"
#include "src/enemies/GretchinCannoneer.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/enemies/MortarController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/world/Explodable.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

// Places one crew at a time at the origin with the player 24 units to its left, and drives it
// through alarm, aiming, firing, the loss of its gun and its own death. The tests wake a crew by
// raising the player's attackedCastleEvent, or act directly on the gun or the crew, then step
// frames and read the states and counters that both expose. Crew and gun depend on each other in
// both directions, and separate tests cover each direction. Tests that loop over cases destroy the
// placed object and run two frames before the next case.
class GunCrewTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        // The ground is a box 60 wide centred at x = -10, with its top at y = 0, so it lies under
        // both the crew and the player.
        EnemyGround(-40, 20);
        player = MakePlayer({-24, 0});
        player.player->Health().SetHealthPoints(1000);
    }
    template <class Kind>
    Kind* Place(const char* kind, std::map<std::string, float> tuning = {}) {
        auto* crew = PlaceEnemy<Kind>(kind, {0, 0}, std::move(tuning));
        EXPECT_NE(crew, nullptr);
        return crew;
    }
    static bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // This compares with the health set in SetUp, so a test with several cases must restore 1000
    // before each one.
    bool Hurt() const { return player.player->Health().HealthPoints() < 1000; }
    TestPlayer player;
};

TEST_F(GunCrewTest, EachCrewSleepsUntilTheFirstHitThenItsBallsReachThePlayer) {
    struct Case {
        const char* kind;
        float seconds;  // to its first hit on the player
    };
    for (const Case& c :
         {Case{InfantryTemplates::kCannoneer, 15.0f}, Case{InfantryTemplates::kMortarCrew, 20.0f}}) {
        SCOPED_TRACE(c.kind);
        player.player->Health().SetHealthPoints(1000);
        // With both limits at 0 no shot is meant to miss, so the first ball has to hit.
        GunCrew* crew = Place<GunCrew>(c.kind, {{"minMissShots", 0}, {"maxMissShots", 0}});
        Run(4.0);
        EXPECT_EQ(crew->state(), GunCrewState::idleSleeping);
        EXPECT_EQ(crew->shotsFired(), 0);
        player.player->attackedCastleEvent.Raise();
        // No frame runs after the event, so the crew must be alerted within the call itself.
        EXPECT_TRUE(crew->alertedNow());
        ASSERT_TRUE(RunUntil([&] { return Hurt(); }, c.seconds)) << "its ball hurts the player";
        // The time between two shots must be longer than a ball's flight, or a second shot would
        // already be counted here.
        EXPECT_EQ(crew->shotsFired(), 1);
        // Equality shows that one ball hurts the player once, although its body and head are
        // separate colliders.
        EXPECT_EQ(player.player->Health().HealthPoints(), 1000 - crew->playerDamageMain);
        Destroy(crew->transform()->root()->gameObject());
        Frames(2);
    }
}

TEST_F(GunCrewTest, AMissShotFliesShortOrLongOfThePlayer) {
    // Equal limits fix the number of misses at exactly 1, leaving nothing to chance.
    auto* cannoneer =
        Place<GretchinCannoneer>(InfantryTemplates::kCannoneer, {{"minMissShots", 1}, {"maxMissShots", 1}});
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil([&] { return cannoneer->shotsFired() == 1; }, 15.0f));
    // The wait must cover the first ball's flight but end before a second ball, which is meant to
    // hit, could arrive.
    Run(3.0);
    EXPECT_FALSE(Hurt()) << "the first shot is meant to miss";
}

TEST_F(GunCrewTest, AGunBlownApartKillsAStandingCrewButNotOneLosingItsFooting) {
    for (bool stumbling : {false, true}) {
        SCOPED_TRACE(stumbling ? "losing its footing" : "standing");
        auto* cannoneer = Place<GretchinCannoneer>(InfantryTemplates::kCannoneer, {{"idleType", 5}});
        Run(0.6);
        // The crew must be losing its footing before the gun breaks, because its state at that
        // moment decides whether it dies.
        if (stumbling) cannoneer->LooseFooting();
        CrewGun* gun = cannoneer->gun.Get();
        ASSERT_NE(gun, nullptr);
        // Only the front half of the carriage is blown up. The rest of the gun has to follow from
        // that.
        gun->baseForward->Explode();
        Frames(2);
        EXPECT_TRUE(gun->isDestroyed()) << "a carriage half gone breaks the gun";
        EXPECT_FALSE(gun->holder) << "the gun no longer stands";
        EXPECT_EQ(cannoneer->isDead, !stumbling);
        EXPECT_EQ(gun->cannon->parent(), nullptr) << "the barrel falls away";
        // This searches the whole scene, not just this gun, so parts left from the previous pass
        // would be checked as well.
        for (CrewGunPart* part : GameObject::FindObjectsOfType<CrewGunPart>())
            EXPECT_TRUE(part->isDissolved());
        Destroy(cannoneer->transform()->root()->gameObject());
        Frames(2);
    }
}

TEST_F(GunCrewTest, ADeadCrewsGunBreaksOnTheNextFrame) {
    auto* crew = Place<MortarController>(InfantryTemplates::kMortarCrew);
    Run(0.2);
    // The crew is dead as soon as the call returns, while its gun breaks on the following frame.
    // That is why one check comes before Frames(1) and the other after it.
    crew->DamageEnemy({0, 1}, {}, false, false, DamageKind::Grenade);
    EXPECT_TRUE(crew->isDead) << "every kind of hit kills a crew";
    Frames(1);
    EXPECT_TRUE(crew->gun->isDestroyed());
}

TEST_F(GunCrewTest, HardBlowsSpendTheImpulseBudgetAndGrenadesNever) {
    struct Case {
        const char* name;
        float mass;
        float speed;
        bool breaks;
    };
    // The first block strikes with a momentum of about 10 * 9 = 90 and breaks the gun, the second
    // with 2 * 9 = 18 and does not. The third repeats the 90 under the grenade's name, so the name
    // alone makes the difference.
    const Case cases[] = {
        {"Parent", 10, 9, true}, {"Parent", 2, 9, false}, {CrewGun::kGrenadeName, 10, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " of " << c.mass << " kg at " << c.speed);
        auto* cannoneer = Place<GretchinCannoneer>(InfantryTemplates::kCannoneer, {{"idleType", 5}});
        Run(0.3);
        CrewGun* gun = cannoneer->gun.Get();
        // The block starts 1.2 above the middle of the gun's collider. At 9 units per second it
        // could travel 2.7 units in the 0.3 seconds that follow, enough to land the blow.
        const Vec2 above = gun->gunCollider->bounds().Center() + Vec2{0, 1.2f};
        GameObject* block = GameObject::Create(c.name);
        block->transform()->SetPosition(above);
        auto* body = block->AddComponent<Rigidbody2D>();
        block->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
        body->SetMass(c.mass);
        body->SetVelocity({0, -c.speed});
        Run(0.3);
        EXPECT_EQ(gun->isDestroyed(), c.breaks) << "budget left " << gun->impulseBudget();
        // The block is not part of the placed object, so it has to be removed separately.
        Destroy(block);
        Destroy(cannoneer->transform()->root()->gameObject());
        Frames(2);
    }
}

TEST_F(GunCrewTest, TheMortarWindsItsBarrelDownBetweenShotsButNotBeforeTheFirst) {
    auto* crew = Place<MortarController>(InfantryTemplates::kMortarCrew, {{"idleType", 5}});
    Run(0.6);
    bool resetBeforeFirst = false;
    player.player->attackedCastleEvent.Raise();
    ASSERT_TRUE(RunUntil(
        [&] {
            // The flag keeps a reset seen on any frame. RunUntil calls this condition once per
            // frame, so a state that lasts a single frame is still noticed.
            resetBeforeFirst |= crew->state() == GunCrewState::reset_cannon;
            return crew->shotsFired() == 1;
        },
        20.0f));
    EXPECT_FALSE(resetBeforeFirst) << "the first cycle starts at the reload";
    ASSERT_TRUE(RunUntil([&] { return crew->isResettingBarrel(); }, 6.0f)) << "later cycles wind down first";
    ASSERT_TRUE(RunUntil([&] { return crew->state() == GunCrewState::recharge_ammo; }, 3.0f));
    // The reload may begin only when the barrel is fully down, so the aim must already be 0 on the
    // first frame of that state.
    EXPECT_NEAR(crew->gun->cannonAnim->GetFloat("Aim"), 0.0f, 1e-4f);
}

TEST_F(GunCrewTest, AMortarCrewKilledWhileTheFireDelayRunsNeverFires) {
    auto* crew = Place<MortarController>(InfantryTemplates::kMortarCrew, {{"idleType", 5}});
    Run(0.6);
    player.player->attackedCastleEvent.Raise();
    // The shoot state begins before the ball leaves, and RunUntil stops on the first frame that
    // shows it. The crew therefore dies inside the delay.
    ASSERT_TRUE(RunUntil([&] { return crew->state() == GunCrewState::shoot; }, 15.0f));
    crew->Die({}, {}, false, false);
    Run(2.0);
    EXPECT_EQ(crew->shotsFired(), 0);
    // Looking for balls in the scene also catches one that was launched without being counted.
    EXPECT_TRUE(GameObject::FindObjectsOfType<EnemyCannonBallController>().empty());
}

}  // namespace
}  // namespace ff
