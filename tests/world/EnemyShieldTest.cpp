// The shield bubble and its generators in a bare scene: the strict inside test, the bubble that
// stands without generators, the collapse only after the last generator and only once, and the
// ripples' re-arm times.
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/projectiles/Projectile.h"
#include "src/world/EnemyShield.h"
#include "src/world/EnemyShieldNew.h"
#include "src/world/ShieldGenerator.h"
#include "src/world/ShieldKinds.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

class EnemyShieldTest : public test::EngineTest {
public:
    // Goes through the same builder that takes a placed object's definition, so the size arrives
    // as the "shieldSize" tuning value and is not set on the component.
    static EnemyShield* Bubble(Vec2 at, float size) {
        PlacedObjectDef place{.kind = ShieldKinds::kShield, .position = at, .tuning = {{"shieldSize", size}}};
        return ShieldKinds::BuildShield(place, nullptr)->GetComponent<EnemyShield>();
    }
    static ShieldGenerator* Generator(Vec2 at) {
        PlacedObjectDef place{.kind = ShieldKinds::kGenerator, .position = at};
        return ShieldKinds::BuildGenerator(place, nullptr)->GetComponent<ShieldGenerator>();
    }
    // A missing effect counts as not shown, so callers needn't check for null.
    static int Shown(const Ref<GameObject>& effect) { return effect && effect->activeSelf() ? 1 : 0; }
};

TEST_F(EnemyShieldTest, InsideIsStrictlyWithinTheGrownRadiusWidenedByTheMargin) {
    EnemyShield* shield = Bubble({0, 0}, 2.0f);
    // The bubble grows after a delay, and the radius below is the full one, so the test waits out
    // both times and a little more.
    Engine::RunForSeconds(EnemyShield::kGrowDelay + EnemyShield::kGrowSeconds + 0.1);
    const float radius = EnemyShield::kBubbleRadius * 2.0f;
    struct Case {
        Vec2 point;
        float margin;
        bool inside;
    };
    // The last two rows use a point 0.5 beyond the radius: a margin of 0.6 takes it in, while 0.5
    // puts it exactly on the edge, which counts as outside.
    const Case cases[] = {
        {{0, 0}, 0.0f, true},
        {{radius - 0.01f, 0}, 0.0f, true},
        {{radius, 0}, 0.0f, false},
        {{0, radius + 0.5f}, 0.6f, true},
        {{0, radius + 0.5f}, 0.5f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shield->IsInsideShield(c.point, c.margin), c.inside)
            << c.point.x << ", " << c.point.y << " +" << c.margin;
    }
    EXPECT_EQ(shield->GetShieldEdge(false), (Vec2{0, radius})) << "the bolts' entry point, on top";
}

TEST_F(EnemyShieldTest, ABubbleWithoutGeneratorsStandsForTheWholeLevel) {
    // Held through a Ref, which turns false once the object is destroyed, so the assert after 30 s
    // can tell whether the bubble is still there.
    Ref<EnemyShield> shield(Bubble({0, 0}, 3.0f));
    Engine::RunForSeconds(30.0);
    ASSERT_TRUE(shield);
    EXPECT_TRUE(shield->isGrown());
    EXPECT_TRUE(shield->shieldGenerators.empty());
}

TEST_F(EnemyShieldTest, ItCollapsesHalfASecondAfterItsLastGeneratorAndOnlyOnce) {
    Ref<EnemyShield> shield(Bubble({0, 0}, 3.0f));
    Ref<ShieldGenerator> left(Generator({-10, 0})), right(Generator({10, 0}));
    Ref<ShieldGenerator> elsewhere(Generator({100, 0}));
    Ref<EnemyShield> other(Bubble({100, 5}, 1.0f));
    Engine::RunForSeconds(1.5);
    // The generators at -10 and 10 are nearest to the bubble at the origin. The one at 100 is only
    // 5 from the other bubble and must not be counted here.
    ASSERT_EQ(shield->shieldGenerators.size(), 2u) << "each generator feeds the bubble nearest to it";
    EXPECT_FLOAT_EQ(left->beamAlpha(), 1.0f) << "the beam has faded in";

    // Two damage sources in one step: the object is gone only at the end of the frame.
    ShieldGenerator* hitTwice = left.Get();
    // The second call must not count as the loss of another generator. The 1 s wait is longer than
    // the collapse delay, so a bubble that had counted two losses would already be down.
    hitTwice->DisableGenerator({});
    hitTwice->DisableGenerator({});
    Engine::RunForSeconds(1.0);
    ASSERT_TRUE(shield);
    EXPECT_FALSE(shield->isDeactivated) << "the other generator still feeds it";

    right->DisableGenerator({});
    // Looks 0.1 s before the delay ends and, after another 0.2 s, 0.1 s past it. The collapse is
    // thus pinned to the delay from both sides.
    Engine::RunForSeconds(EnemyShield::kCollapseDelay - 0.1);
    EXPECT_FALSE(shield->isDeactivated);
    Engine::RunForSeconds(0.2);
    ASSERT_TRUE(shield);
    EXPECT_TRUE(shield->isDeactivated);
    EXPECT_EQ(EnemyShield::ActiveShields().size(), 1u) << "only the other bubble still stands";
    // A deactivated bubble still exists while it shrinks; the object itself goes only after this
    // further time.
    Engine::RunForSeconds(EnemyShield::kGrowSeconds + 0.1);
    EXPECT_FALSE(shield);
    EXPECT_TRUE(other && !other->isDeactivated);
}

TEST_F(EnemyShieldTest, SolidThingsThatTouchItAreTakenAwayAndShotsEndedOnTheWay) {
    Bubble({0, 0}, 2.0f);
    Engine::RunForSeconds(1.5);
    // Makes a weightless body that flies right at 10 units per second. From x = -6 it covers 5
    // units in the 0.5 s run, enough to reach the bubble.
    auto thrown = [](const char* name, Vec2 from) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(from);
        auto* body = object->AddComponent<Rigidbody2D>();
        body->SetGravityScale(0.0f);
        object->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
        body->SetVelocity({10, 0});
        return object;
    };
    Ref<GameObject> crate(thrown("Crate", {-6, 0}));
    GameObject* grenade = thrown("Grenade", {-6, 1});
    Ref<Projectile> shot(grenade->AddComponent<Projectile>());
    int ended = 0;
    // The subscription has to stay in scope during the run for the event to be counted. The count
    // must be exactly 1, so ending the shot twice would fail as well.
    Subscription counting = shot->projectileDisabled.Subscribe([&] { ++ended; });
    Engine::RunForSeconds(0.5);
    // The crate is switched off and parked, not destroyed, so its Ref must still hold, while the
    // shot's Ref below must be empty.
    ASSERT_TRUE(crate);
    EXPECT_FALSE(crate->activeSelf());
    EXPECT_EQ(crate->transform()->position(), EnemyShield::kParking);
    EXPECT_EQ(ended, 1) << "the shot ended, so the player may shoot again";
    EXPECT_FALSE(shot);
}

TEST_F(EnemyShieldTest, PlainRipplesRearmAfterAThirdOfASecondAbsorbedOnesAfterATenth) {
    EnemyShield* shield = Bubble({0, 0}, 3.0f);
    Engine::RunForSeconds(1.5);
    // Each ripple moves its sparkle to where it hit.
    auto sparkleAt = [](const Ref<GameObject>& sparkle) { return sparkle->transform()->position(); };
    shield->PlayHitEffect({4, 0});
    Engine::RunForSeconds(0.1);
    shield->PlayHitEffect({0, 4});
    EXPECT_EQ(sparkleAt(shield->hitSparkle), (Vec2{4, 0})) << "two hits within 0.3 s show one ripple";
    // The third hit comes 0.35 s after the first but only 0.25 s after the second. It ripples, so
    // the swallowed second hit did not start the wait again.
    Engine::RunForSeconds(0.25);
    shield->PlayHitEffect({-4, 0});
    EXPECT_EQ(sparkleAt(shield->hitSparkle), (Vec2{-4, 0})) << "a hit after 0.3 s ripples again";
    EXPECT_EQ(Shown(shield->hitSparkle), 1);

    shield->PlayProjectileHitEffect({4, 0}, false);
    // 0.12 s is past the 0.1 s wait for absorbed projectiles but well short of the 0.3 s for plain
    // hits, so the two kinds can't be sharing one wait.
    Engine::RunForSeconds(0.12);
    shield->PlayProjectileHitEffect({0, 4}, false);
    EXPECT_EQ(sparkleAt(shield->projectileHitSparkle), (Vec2{0, 4}))
        << "absorbed projectiles 0.1 s apart ripple twice";
}

TEST_F(EnemyShieldTest, TheHiddenBubbleShowsItsHitsAsAFlashTurnedTowardThem) {
    PlacedObjectDef place{
        .kind = ShieldKinds::kShieldNew, .position = {0, 0}, .tuning = {{"shieldSize", 2.0f}}};
    // The builder's object is looked up by its base type, and the cast relies on BuildShieldNew
    // having added an EnemyShieldNew.
    auto* shield = static_cast<EnemyShieldNew*>(
        ShieldKinds::BuildShieldNew(place, nullptr)->GetComponent<EnemyShield>());
    Engine::RunForSeconds(1.5);
    EXPECT_FALSE(shield->GetComponent<SpriteRenderer>()->enabled()) << "the bubble itself stays hidden";
    EXPECT_TRUE(shield->isGrown());
    ASSERT_FALSE(shield->wave().empty());
    const SpriteRenderer& flash = *shield->wave().front();
    EXPECT_FLOAT_EQ(flash.color.a, 0.0f);

    // The hit lies straight above the centre, and the direction (0, 5) is an angle of 90 degrees.
    shield->PlayHitEffect({0, 5});
    EXPECT_FLOAT_EQ(shield->newHitWave->transform()->rotation(), 90.0f);
    // The flash is over by the end of the loop, so its peak is recorded frame by frame; reading
    // the alpha only afterwards would give 0.
    float brightest = 0.0f;
    for (int frame = 0; frame < 24; ++frame) {  // 0.4 s: the flash in and out
        Engine::RunFrame();
        brightest = std::max(brightest, flash.color.a);
    }
    EXPECT_GT(brightest, 0.9f);
    EXPECT_FLOAT_EQ(flash.color.a, 0.0f);
}

}  // namespace
}  // namespace ff
