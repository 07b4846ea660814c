// How hits reach the foot enemies: through any of their body colliders (the zone) and by kind, who
// survives behind protection, and that a death is reported once however many hits land together.
#include "src/enemies/CrossbowmanController.h"
#include "src/enemies/GretchinArcher.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/KillerRadius.h"
#include "tests/enemies/EnemyTestScene.h"

namespace ff {
namespace {

using namespace test;

const char* const kKinds[] = {EnemyTemplates::kSwordsman, EnemyTemplates::kArcher,
                              EnemyTemplates::kCrossbowman};
const char* const kZones[] = {"BodyHead", "BodyTorso", "BodyHips"};
const DamageKind kDamageKinds[] = {DamageKind::Regular,     DamageKind::Barrel,     DamageKind::Nuke,
                                   DamageKind::NoPlayerDmg, DamageKind::CannonBall, DamageKind::Grenade};

class EnemyDamageTest : public EnemyTest {
protected:
    // The subscription's callback refers to this very object, so a Placed must stay where it is
    // after Place has filled it. As the last member, counted is destroyed first, while the counter
    // it refers to still exists.
    struct Placed {
        EnemyController* enemy = nullptr;
        int deaths = 0;
        Subscription counted;
    };

    void Place(Placed& placed, const char* kind, std::map<std::string, float> tuning = {}) {
        EnemyGround(-10, 10);
        placed.enemy = PlaceEnemy<EnemyController>(kind, {0, 0}, std::move(tuning));
        ASSERT_NE(placed.enemy, nullptr) << kind;
        placed.counted = placed.enemy->enemyDied.Subscribe([&placed] { ++placed.deaths; });
        Frames(2);
    }

    // Gives null both for a missing part and for a part without a collider, so a caller must check
    // the result before using it.
    static Collider2D* Zone(EnemyController* enemy, const char* zone) {
        Transform* part = enemy->transform()->Find(zone);
        return part ? part->GetComponent<Collider2D>() : nullptr;
    }
};

// Runs 3 kinds x 3 zones x 6 damage kinds, 54 placements in all. The hit goes through
// FromCollider, as the test must show that a body part leads back to the enemy that owns it.
TEST_F(EnemyDamageTest, EveryKindOfHitOnEveryZoneKillsAnUnprotectedFootSoldierOnce) {
    for (const char* kind : kKinds) {
        for (const char* zone : kZones) {
            for (DamageKind damage : kDamageKinds) {
                Placed placed;
                Place(placed, kind);
                Collider2D* hit = Zone(placed.enemy, zone);
                ASSERT_NE(hit, nullptr) << kind << " " << zone;
                ASSERT_TRUE(hit->CompareTag("Enemy"));
                EnemyController* found = EnemyController::FromCollider(hit);
                ASSERT_EQ(found, placed.enemy) << kind << " " << zone;
                found->DamageEnemy(hit->transform()->position(), {0, 5}, false, false, damage);
                // A second hit in the same step finds the enemy already dead. The death count must
                // stay at 1, or one enemy would be reported twice.
                found->DamageEnemy(hit->transform()->position(), {0, 5}, false, false, damage);
                EXPECT_TRUE(placed.enemy->isDead)
                    << kind << " " << zone << " kind " << static_cast<int>(damage);
                EXPECT_EQ(placed.deaths, 1) << kind << " " << zone << " kind " << static_cast<int>(damage);
                // Starts a new world for the next combination, so that no ground, corpse or enemy
                // from this one can affect it. The enemy pointer in placed must not be used after
                // this.
                Engine::Shutdown();
                SetUp();
            }
        }
    }
}

TEST_F(EnemyDamageTest, ProtectionTable) {
    struct Row {
        const char* kind;
        bool fall;
        bool electric;
        bool dies;
    };
    // Protected bow troops die only of falls and electricity; a protected swordsman (on a ram)
    // only of electricity.
    const Row rows[] = {
        {EnemyTemplates::kArcher, false, false, false},
        {EnemyTemplates::kArcher, true, false, true},
        {EnemyTemplates::kArcher, false, true, true},
        {EnemyTemplates::kCrossbowman, false, false, false},
        {EnemyTemplates::kCrossbowman, true, false, true},
        {EnemyTemplates::kCrossbowman, false, true, true},
        {EnemyTemplates::kSwordsman, false, false, false},
        {EnemyTemplates::kSwordsman, true, false, false},
        {EnemyTemplates::kSwordsman, false, true, true},
    };
    // One enemy takes the six damage kinds in turn with the same flags. A row that survives must
    // withstand every kind; in a row that dies, hits after the fatal one must not add to the
    // count.
    for (const Row& row : rows) {
        Placed placed;
        Place(placed, row.kind, {{"hasProtection", 1.0f}});
        for (DamageKind damage : kDamageKinds)
            placed.enemy->DamageEnemy({0, 1}, {}, row.fall, row.electric, damage);
        EXPECT_EQ(placed.enemy->isDead, row.dies)
            << row.kind << " fall " << row.fall << " electric " << row.electric;
        EXPECT_EQ(placed.deaths, row.dies ? 1 : 0) << row.kind;
        Engine::Shutdown();
        SetUp();
    }
}

// Electricity is set through the fourth argument while the damage kind stays Regular, so the flash
// depends on the flag and not on the kind.
TEST_F(EnemyDamageTest, AnElectricDeathFlashesTheSkeletonAndLeavesItHidden) {
    Placed placed;
    Place(placed, EnemyTemplates::kArcher);
    ASSERT_FALSE(placed.enemy->skeletonBodyParts.empty());
    SpriteRenderer* bones = placed.enemy->skeletonBodyParts.front().Get();
    EXPECT_FALSE(bones->enabled());
    placed.enemy->DamageEnemy({0, 1}, {}, false, true, DamageKind::Regular);
    EXPECT_TRUE(bones->enabled()) << "shown first";
    int shownFrames = 0;
    // The first toggle shows the bones, so odd toggles show and even ones hide them; the tenth
    // leaves them hidden. Counting shown frames over the whole run proves that they did flash and
    // were not just hidden again at once.
    for (int frame = 0; frame < 70; ++frame) {
        Frames(1);
        shownFrames += bones->enabled() ? 1 : 0;
    }
    EXPECT_GT(shownFrames, 10);
    EXPECT_FALSE(bones->enabled()) << "hidden after the tenth toggle";
}

TEST_F(EnemyDamageTest, TwoExplosionsInTheSamePhysicsStepReportOneDeath) {
    for (const char* kind : kKinds) {
        Placed placed;
        Place(placed, kind);
        const Vec2 centre = placed.enemy->CenterPoint();
        // The centres lie 0.5 and about 0.54 units from the enemy's centre, well inside the 2.0
        // given to Setup, so both explosions reach it. They are created with no frame between
        // them, so neither gets a head start.
        for (Vec2 offset : {Vec2{-0.5f, 0.0f}, Vec2{0.5f, 0.2f}}) {
            GameObject* radius = Templates::Create(ToString(PooledObjectType::KillerRadius));
            ASSERT_NE(radius, nullptr);
            radius->transform()->SetPosition(centre + offset);
            radius->GetComponent<KillerRadius>()->Setup(2.0f, DamageKind::Regular, 10);
        }
        Frames(3);
        EXPECT_TRUE(placed.enemy->isDead) << kind;
        EXPECT_EQ(placed.deaths, 1) << kind;
        Engine::Shutdown();
        SetUp();
    }
}

TEST_F(EnemyDamageTest, ADeadFootSoldierFallsAsOneBodyPushedAwayFromTheBlastAndIsRemovedAfterSevenSeconds) {
    Placed placed;
    Place(placed, EnemyTemplates::kCrossbowman);
    // Taken before the hit, because the enemy's own pointer is no way to reach the holder once
    // both are gone. The Ref tests false after the object is removed.
    Ref<GameObject> holder = placed.enemy->transform()->parent()->gameObject();
    placed.enemy->DamageEnemy({0, 1}, {2, 1}, false, false, DamageKind::Regular);
    auto* corpse = placed.enemy->GetComponent<Rigidbody2D>();
    ASSERT_NE(corpse, nullptr);
    EXPECT_EQ(corpse->bodyType(), RigidbodyType2D::Dynamic);
    Frames(1);
    // The source is at x = 2, to the right of an enemy standing at 0, so a push away from it must
    // give a negative horizontal speed.
    EXPECT_LT(corpse->velocity().x, -1.0f) << "pushed away from a source on its right";
    Run(1.0);
    // The cast relies on Place having been given the crossbowman template. It is used one second
    // after the hit, while the body still exists.
    auto* crossbowman = static_cast<CrossbowmanController*>(placed.enemy);
    ASSERT_TRUE(crossbowman->crossbow);
    EXPECT_EQ(crossbowman->crossbow->transform()->parent(), nullptr) << "the crossbow was dropped";
    // Together with the second above this makes about 7.5 s since the hit, just past the seven
    // seconds a body is left lying.
    Run(6.5);
    EXPECT_FALSE(holder) << "the holder was removed";
}

}  // namespace
}  // namespace ff
