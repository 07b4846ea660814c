// The fan in a bare scene: its blow curve along its up axis, what it moves (free bodies, the
// triggers of rockets, dead enemies) and what it leaves alone (living enemies, solid colliders
// tagged "Rocket"), and how near an explosion must be to blow it apart.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Templates.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "src/world/FanController.h"
#include "src/world/PowerKinds.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// The helpers build a fan at the origin through PowerKinds, the way a placed object is built, and
// loose bodies for it to push. The bodies have no gravity, so vertical speed comes from the fan
// and the tests can read velocity().y directly.
class FanTest : public test::EngineTest {
public:
    // An unpowered fan at the origin turned by rotation, blowing over an area 4 wide and 10 tall.
    static FanController* Fan(float rotation, std::map<std::string, float> tuning) {
        // emplace leaves a key alone when it is already there, so a width, height or powered value
        // passed by a test wins over these defaults. The map is a copy, so the caller's tuning is
        // not changed.
        tuning.emplace("width", 4.0f);
        tuning.emplace("height", 10.0f);
        tuning.emplace("powered", 0.0f);
        PlacedObjectDef place{
            .kind = PowerKinds::kFan, .position = {0, 0}, .rotation = rotation, .tuning = tuning};
        return PowerKinds::BuildFan(place, nullptr)->GetComponent<FanController>();
    }
    // A weightless body in the fan's area, so only the fan moves it.
    static Rigidbody2D* Floating(Vec2 at, const char* tag, bool trigger) {
        GameObject* object = GameObject::Create("Floating");
        object->tag = tag;
        object->transform()->SetPosition(at);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        auto* circle = object->AddComponent<CircleCollider2D>();
        circle->SetRadius(0.3f);
        circle->SetIsTrigger(trigger);
        return body;
    }
};

TEST_F(FanTest, TheBlowFallsOffWithDistanceAlongTheUpAxis) {
    struct Case {
        const char* name;
        float rotation, Const, K1, K2;
        bool pulling;
        Vec2 point, blow;
    };
    // The expected blow is Const + K1 * exp(-K2 * d), with d measured along the fan's up axis and
    // the sign turned round when pulling. The third row gives 0.5 + exp(-0.5 * 4), about 0.635. In
    // the last row a turn of 90 degrees makes up point to -x, and K2 = 0 removes the fall-off, so
    // the blow is the full 2.
    const Case cases[] = {
        {"pulling, at the fan", 0, 0, 10, 1, true, {0, 0}, {0, -10}},
        {"pulling, 2 units up", 0, 0, 10, 1, true, {0, 2}, {0, -10 * std::exp(-2.0f)}},
        {"pushing with a constant part", 0, 0.5f, 1, 0.5f, false, {0, 4}, {0, 0.5f + std::exp(-2.0f)}},
        {"turned to blow left", 90, 0, 2, 0, false, {-3, 0}, {-2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FanController* fan =
            Fan(c.rotation,
                {{"Const", c.Const}, {"K1", c.K1}, {"K2", c.K2}, {"pulling", c.pulling ? 1.0f : 0.0f}});
        Engine::RunFrame();
        const Vec2 blow = fan->FanBlow(c.point);
        EXPECT_NEAR(blow.x, c.blow.x, 1e-4f);
        EXPECT_NEAR(blow.y, c.blow.y, 1e-4f);
        Destroy(fan->gameObject());
        // A frame runs after Destroy, before the next row builds its own fan at the same origin.
        Engine::RunFrame();
    }
}

TEST_F(FanTest, ItMovesFreeBodiesRocketTriggersAndTheDeadButNotTheLiving) {
    // With K2 at zero the blow is the same at every height, so the row of bodies at 3 and the
    // enemy at 6 can be held to the same speed limit.
    FanController* fan = Fan(0, {{"K1", 0.5f}, {"K2", 0.0f}});
    struct Case {
        const char* name;
        const char* tag;
        bool trigger;
        bool moved;
    };
    const Case cases[] = {
        {"a free body", "Untagged", false, true},
        {"a rocket's trigger", "Rocket", true, true},
        {"a solid collider tagged Rocket", "Rocket", false, false},
        {"a generator", "Generator", false, false},
    };
    std::vector<Ref<Rigidbody2D>> bodies;
    // The centres land at x = -1.5, -0.5, 0.5 and 1.5. With a radius of 0.3 that leaves gaps of
    // 0.4, so the bodies do not push each other, and the outer ones reach only to 1.8, inside the
    // half width of 2.
    for (size_t i = 0; i < std::size(cases); ++i)
        bodies.push_back(Floating({-1.5f + static_cast<float>(i), 3.0f}, cases[i].tag, cases[i].trigger));
    Rigidbody2D* living = Floating({0.0f, 6.0f}, "Enemy", false);
    auto* enemy = living->gameObject()->AddComponent<FakeEnemyController>();
    Engine::RunForSeconds(0.2);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // One comparison serves both outcomes: a row expected to stay put fails if its body is
        // faster than 1 unit/s, and a row expected to move fails if it is not.
        EXPECT_EQ(bodies[i]->velocity().y > 1.0f, cases[i].moved) << cases[i].name;
    }
    EXPECT_NEAR(living->velocity().y, 0.0f, 1e-4f) << "a living enemy holds its ground";
    // Only this flag changes between the two readings of the same body, so the drift that follows
    // is due to the death alone.
    enemy->isDead = true;
    Engine::RunForSeconds(0.1);
    EXPECT_GT(living->velocity().y, 1.0f) << "it drifts once dead";
    EXPECT_TRUE(fan->IsOperational());
}

TEST_F(FanTest, TheUnpoweredSimpleFanBlowsOnlyThePlayersShots) {
    PlacedObjectDef place{
        .kind = PowerKinds::kSimpleFan, .position = {0, 0}, .tuning = {{"K1", 0.5f}, {"K2", 0.0f}}};
    PowerKinds::BuildSimpleFan(place, nullptr);
    Rigidbody2D* shot = Floating({-0.5f, 3.0f}, "Rocket", true);
    // The layer is what marks this as the player's shot; the Rocket tag and the trigger are the
    // same as for the rocket in the test above.
    shot->gameObject()->layer = LayerMask::NameToLayer("playerProjectile");
    Rigidbody2D* crate = Floating({0.5f, 3.0f}, "Untagged", false);
    Engine::RunForSeconds(0.2);
    EXPECT_GT(shot->velocity().y, 1.0f);
    EXPECT_NEAR(crate->velocity().y, 0.0f, 1e-4f);
}

TEST_F(FanTest, AnExplosionBlowsItApartOnlyWithinSixUnitsOfTheAssembledFan) {
    // This has to come before the first explodeAt, which acquires the killer radius template by
    // its key.
    ProjectileTemplates::RegisterDamageKit();
    FanController* fan = Fan(0, {});
    Engine::RunFrame();
    // The copy gets its radius and position before SetActive, so it never acts from the wrong
    // place. Each Acquire is paired with a Release once the copy exists, and the 0.15 s run lets
    // the blast take effect before the caller checks.
    auto explodeAt = [](Vec2 at) {
        const std::string key = ToString(PooledObjectType::KillerRadius);
        GameObject* killer = Instantiate(Templates::Acquire(key));
        Templates::Release(key);
        killer->GetComponent<KillerRadius>()->Setup(0.5f, DamageKind::Regular, 0);
        killer->transform()->SetPosition(at);
        killer->SetActive(true);
        Engine::RunForSeconds(0.15);
    };
    // The fan stands at the origin, so the height of the blast is its distance. The miss has to
    // come first, because a fan already blown apart could not show that 6.5 is too far.
    explodeAt({0, 6.5f});  // inside the area, but too far from the fan
    EXPECT_FALSE(fan->isDestroyed());
    explodeAt({0, 5.5f});
    EXPECT_TRUE(fan->isDestroyed());
    EXPECT_FALSE(fan->IsOperational());
    EXPECT_FALSE(fan->fanBody->activeSelf());
    const Ref<GameObject>& housing = fan->fanExplodables.front();
    ASSERT_TRUE(housing);
    // activeInHierarchy also needs every ancestor to be active, so this holds only if the part
    // does not hang below the fanBody that was just switched off.
    EXPECT_TRUE(housing->activeInHierarchy()) << "its parts fly off";
    EXPECT_NE(housing->GetComponent<Rigidbody2D>(), nullptr);
}

}  // namespace
}  // namespace ff
