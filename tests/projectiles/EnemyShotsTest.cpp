// The enemies' shots: the cannon ball's layers, its one hurt and one impact sound; the arrow that
// sticks into the ground, a barrel or the player and is freed by an explosion; the turret bullet's
// end; and the ground dust chosen by the struck ground.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "src/projectiles/ArrowController.h"
#include "src/projectiles/BulletController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/KillerRadius.h"
#include "tests/frame/SoundEventProbe.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff::test {
namespace {

class EnemyShotsTest : public ProjectileTest {
protected:
    EnemyCannonBallController* Ball(Vec2 position, Vec2 velocity) {
        GameObject* copy =
            Instantiate(Templates::Acquire(ToString(PooledObjectType::EnemyCannonBall_1)), position, 0.0f);
        copy->SetActive(true);
        auto* ball = copy->GetComponent<EnemyCannonBallController>();
        ball->rb->SetVelocity(velocity);
        return ball;
    }
    // An arrow launched the way the archers do: placed, turned, activated, then pushed.
    ArrowController* Arrow(Vec2 position, Vec2 velocity) {
        // Both parts are negated to turn the heading by 180 degrees: a flight along (6, -12)
        // points to -63.4 degrees, and the arrow is turned to 116.6.
        const float heading = std::atan2(-velocity.y, -velocity.x) * kRad2Deg;  // its x axis points back
        GameObject* copy = Instantiate(Templates::Acquire(ProjectileTemplates::kArrow), position, heading);
        auto* arrow = copy->GetComponent<ArrowController>();
        // Start point and damage are filled in before SetActive(true), so code that runs on
        // activation already sees them.
        arrow->oldPosition = position;
        arrow->arrowDamage = 10;
        copy->SetActive(true);
        copy->GetComponent<Rigidbody2D>()->SetVelocity(velocity);
        // Raised last, so whatever reads the flag finds the arrow already moving.
        arrow->isForceApplied = true;
        return arrow;
    }
};

TEST_F(EnemyShotsTest, CannonBallSwitchesLayerWithItsSpeed) {
    EnemyCannonBallController* ball = Ball({0.0f, 10.0f}, {25.0f, 0.0f});
    // Gravity would add to the speed, and the values set below must hold exactly while the frame
    // runs.
    ball->rb->SetGravityScale(0.0f);
    Engine::RunFrame();
    EXPECT_EQ(ball->gameObject()->layer, EnemyCannonBallController::kHarmfulLayer);
    // 19 is slow and 21 further down is harmful again, so the switch lies between the two.
    ball->rb->SetVelocity({19.0f, 0.0f});
    Engine::RunFrame();
    EXPECT_EQ(ball->gameObject()->layer, EnemyCannonBallController::kSlowLayer);
    // Straight up this time: the whole length of the velocity counts, not its horizontal part, and
    // a slowed ball can become harmful again.
    ball->rb->SetVelocity({0.0f, 21.0f});
    Engine::RunFrame();
    EXPECT_EQ(ball->gameObject()->layer, EnemyCannonBallController::kHarmfulLayer);
}

TEST_F(EnemyShotsTest, CannonBallHurtsThePlayerOnceAndSoundsOnce) {
    SoundEventProbe sounds;
    PlayerController* player = MakePlayer({10.0f, 1.0f});
    // One frame lets the player start up before his health is read.
    Engine::RunFrame();
    const int health = player->Health().HealthPoints();
    EnemyCannonBallController* ball = Ball({4.0f, 1.3f}, {30.0f, 0.0f});
    ball->rb->SetGravityScale(0.0f);
    ball->damage = 12;
    // 20 steps are 0.4 s, or 12 units at speed 30, while the player is only 6 units away.
    Steps(20);
    // Bounced back off the player: push it into him again.
    ball->rb->SetVelocity({30.0f, 0.0f});
    // Put back 2 units short of the player, so the second run surely reaches him. The loss must
    // stay at 12, not 24, and each hit sound at one play.
    ball->rb->transform()->SetPosition({8.0f, 1.3f});
    Steps(20);
    EXPECT_EQ(health - player->Health().HealthPoints(), 12);
    EXPECT_EQ(sounds.Plays(AudioEventType::Cannon_Enemy_Hit), 1);
    EXPECT_EQ(sounds.Plays(AudioEventType::Cannon_Ball_Hit), 1);
    EXPECT_EQ(sounds.Plays(AudioEventType::Ground_Impact), 0);
}

TEST_F(EnemyShotsTest, CannonBallOnTheGroundRaisesDustAndNoHitSound) {
    SoundEventProbe sounds;
    MakeGround(-20.0f, 20.0f, 0.0f, 4.0f);
    Ball({0.0f, 3.0f}, {0.0f, -10.0f});
    Steps(30);
    // A lower bound, since the 0.6 s run leaves time for the ball to touch the ground more than
    // once.
    EXPECT_GE(sounds.Plays(AudioEventType::Ground_Impact), 1);
    EXPECT_EQ(sounds.Plays(AudioEventType::Cannon_Ball_Hit), 0);
    EXPECT_GE(static_cast<int>(GameObject::FindObjectsOfType<ParticleSystem>().size()), 1) << "dust";
}

TEST_F(EnemyShotsTest, CannonBallFiredInsideAShieldPassesOutOfIt) {
    // Stands in for a round shield of radius 3 about (0, 10); the margin lets the caller widen it
    // by its own size. It must be in place before the ball is created, because the ball starts
    // inside it.
    ImpactHooks::Get().activeShields = [] {
        return std::vector<ImpactHooks::ShieldTest>{[](Vec2 point, float margin) {
            return Vec2::Distance(point, {0.0f, 10.0f}) < 3.0f + margin;
        }};
    };
    EnemyCannonBallController* ball = Ball({0.0f, 10.0f}, {20.0f, 0.0f});
    ball->rb->SetGravityScale(0.0f);
    Steps(5);  // 2 units: inside with its radius
    EXPECT_TRUE(ball->coll->isTrigger());
    // 15 steps in all carry the ball 6 units, well beyond the shield's 3 plus the ball's own
    // radius.
    Steps(10);
    EXPECT_FALSE(ball->coll->isTrigger()) << "solid again once out of the shield";
}

TEST_F(EnemyShotsTest, ArrowSticksInTheGroundAndAKillerRadiusFreesIt) {
    SoundEventProbe sounds;
    DestructibleSprite* ground = MakeGround(-20.0f, 20.0f, 0.0f, 4.0f);
    ArrowController* arrow = Arrow({0.0f, 4.0f}, {6.0f, -12.0f});
    Steps(40);
    ASSERT_TRUE(arrow->isStuck());
    EXPECT_EQ(arrow->transform()->parent(), ground->transform());
    EXPECT_EQ(arrow->GetComponent<Rigidbody2D>()->constraints(), kFreezeAll);
    EXPECT_FALSE(arrow->trail->activeSelf());
    // Exactly one play, although the arrow stays in contact for the rest of the 40 steps.
    EXPECT_EQ(sounds.Plays(AudioEventType::Ground_Impact), 1);
    const Vec2 stuckAt = arrow->transform()->position();
    Steps(20);
    EXPECT_EQ(arrow->transform()->position(), stuckAt) << "frozen in place";

    // Placed on the frozen arrow itself, so the two overlap from the start and a few steps are
    // enough for the release.
    GameObject* killer =
        Instantiate(Templates::Acquire(ToString(PooledObjectType::KillerRadius)), stuckAt, 0.0f);
    killer->SetActive(true);
    Steps(3);
    EXPECT_EQ(arrow->GetComponent<Rigidbody2D>()->constraints(), kConstraintsNone);
    // A freed arrow must be solid again, or it would drop through the ground it was stuck in.
    EXPECT_FALSE(arrow->GetComponentInChildren<Collider2D>()->isTrigger());
}

TEST_F(EnemyShotsTest, ArrowHeldByTwoGroundPiecesStaysStuck) {
    MakeGround(-20.0f, 0.0f, 0.0f, 4.0f);
    // The two pieces meet at x = 0, exactly where the arrow comes straight down, so it touches
    // both.
    MakeGround(0.0f, 20.0f, 0.0f, 4.0f);
    ArrowController* arrow = Arrow({0.0f, 4.0f}, {0.0f, -12.0f});
    Steps(40);
    ASSERT_TRUE(arrow->isStuck());
    GameObject* killer = Instantiate(Templates::Acquire(ToString(PooledObjectType::KillerRadius)),
                                     arrow->transform()->position(), 0.0f);
    killer->SetActive(true);
    Steps(3);
    // The same killer radius that frees an arrow from one piece changes nothing here: the body
    // stays frozen and no release has begun.
    EXPECT_EQ(arrow->GetComponent<Rigidbody2D>()->constraints(), kFreezeAll);
    EXPECT_FALSE(arrow->isReleasing());
}

TEST_F(EnemyShotsTest, ArrowInThePlayerHurtsHimDoubledOnTheHead) {
    for (const char* part : {"Torso", "Head"}) {
        PlayerController* player = MakePlayer({5.0f, 1.0f});
        // The doubling depends on the name of the object that holds the struck collider, so
        // renaming that object is enough to turn a torso into a head.
        player->GetComponentInChildren<BoxCollider2D>()->gameObject()->name = part;
        Engine::RunFrame();
        const int health = player->Health().HealthPoints();
        ArrowController* arrow = Arrow({0.0f, 1.0f}, {15.0f, 0.0f});
        arrow->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        Steps(30);
        // The arrow's damage is 10: a torso hit costs 10, a head hit 2 x 10 = 20.
        EXPECT_EQ(health - player->Health().HealthPoints(), std::string(part) == "Head" ? 20 : 10) << part;
        EXPECT_TRUE(arrow->isStuck());
        // In the ground the body is kept and frozen; in the player it is removed, and the arrow
        // follows him as a child transform.
        EXPECT_EQ(arrow->GetComponent<Rigidbody2D>(), nullptr) << "it rides along without a body";
        EXPECT_TRUE(arrow->transform()->IsChildOf(player->transform()));
        Destroy(player->transform()->root()->gameObject());
        // The player and his cameras must go, and a frame must run, before the next pass builds a
        // new player; otherwise the second arrow would fly into a scene with leftovers of the
        // first.
        for (auto* camera : GameObject::FindObjectsOfType<CameraController>()) Destroy(camera->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(EnemyShotsTest, TurretBulletAboveThePlayAreaIsSwitchedOffNotDestroyed) {
    // At speed 60, three steps of 0.02 s lift the bullet about 3.6 units, from 179 to some 182.6
    // and over the upper limit.
    GameObject* copy =
        Instantiate(Templates::Acquire(ToString(PooledObjectType::TurretBullet)), {0.0f, 179.0f}, 0.0f);
    copy->SetActive(true);
    copy->GetComponent<Rigidbody2D>()->SetVelocity({0.0f, 60.0f});
    Steps(3);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_FALSE(copy->IsDestroyed());
    // Leaving the play area does not count as a hit.
    EXPECT_FALSE(copy->GetComponent<BulletController>()->hasHit());
}

TEST_F(EnemyShotsTest, TurretBulletEndsOnGroundBarrelsThePlayerAndHisShield) {
    SoundEventProbe sounds;
    // Far above the targets, which stand at heights 0, 5, 10 and 15, so none of their bullets can
    // reach him.
    PlayerController* player = MakePlayer({0.0f, 40.0f});
    Engine::RunFrame();
    const int health = player->Health().HealthPoints();
    struct Case {
        const char* tag;
        bool ends;
        AudioEventType sound;
        int sounds;
    };
    // The last column is a running total: ground and barrel add one play each, the shield ends the
    // bullet silently, and wood neither ends it nor sounds, so the total stays at 2.
    const Case cases[] = {{"Ground", true, AudioEventType::Ground_Impact, 1},
                          {"Barrel", true, AudioEventType::Ground_Impact, 2},
                          {"EnergyShield", true, AudioEventType::Ground_Impact, 2},
                          {"Wood", false, AudioEventType::Ground_Impact, 2}};
    float y = 0.0f;
    for (const Case& c : cases) {
        GameObject* target = GameObject::Create("Target", stage);
        target->tag = c.tag;
        target->transform()->SetPosition({3.0f, y});
        target->AddComponent<BoxCollider2D>()->SetSize({0.5f, 2.0f});
        GameObject* bullet =
            Instantiate(Templates::Acquire(ToString(PooledObjectType::TurretBullet)), {0.0f, y}, 0.0f);
        bullet->GetComponent<Rigidbody2D>()->SetVelocity({30.0f, 0.0f});
        Ref<GameObject> alive = bullet;
        // 10 steps carry the bullet 6 units, past the target at x = 3, so a bullet that is still
        // alive was really let through.
        Steps(10);
        EXPECT_EQ(!alive, c.ends) << c.tag;
        EXPECT_EQ(sounds.Plays(c.sound), c.sounds) << c.tag;
        // Every case gets its own lane, because the earlier targets stay in the scene.
        y += 5.0f;
    }
    GameObject* bullet =
        Instantiate(Templates::Acquire(ToString(PooledObjectType::TurretBullet)), {-3.0f, 40.3f}, 0.0f);
    bullet->GetComponent<Rigidbody2D>()->SetVelocity({30.0f, 0.0f});
    Ref<GameObject> alive = bullet;
    Steps(10);
    EXPECT_FALSE(alive);
    // A turret bullet costs the player a single point.
    EXPECT_EQ(health - player->Health().HealthPoints(), 1);
    EXPECT_EQ(sounds.Plays(AudioEventType::Player_Impact), 1);
}

TEST_F(EnemyShotsTest, GroundDustIsChosenByTheStruckGround) {
    struct Case {
        const char* name;
        const char* parent;
        int level;
        PooledObjectType dust;
    };
    // The names win over the level: level 80 would give the second ground dust, but a concrete
    // parent decides first. Indestructible ground is known by the piece's own name, concrete by
    // its parent's, and a trailing number does not matter. For plain ground the change comes
    // between levels 50 and 51.
    const Case cases[] = {
        {"InDestructibleGround 3", "Ground", 1, PooledObjectType::IndestructibleGroundParticle},
        {"Piece", "Concrete 2", 80, PooledObjectType::ConcreteParticle},
        {"Piece", "Ground", 51, PooledObjectType::GroundParticle2},
        {"Piece", "Ground", 50, PooledObjectType::GroundParticle1},
    };
    for (const Case& c : cases) {
        // The choice takes only the piece as argument and reads the level from the session, so it
        // must be set before the call.
        GameSession::CurrentLevel = c.level;
        GameObject* holder = GameObject::Create(c.parent);
        GameObject* piece = GameObject::Create(c.name, holder->transform());
        EXPECT_EQ(EnemyCannonBallController::GroundParticleFor(*piece), c.dust)
            << c.name << " in " << c.parent;
    }
}

}  // namespace
}  // namespace ff::test
