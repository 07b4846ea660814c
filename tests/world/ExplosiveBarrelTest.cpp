// The explosive barrel's rules: which hits start its warning and which set it off at once, how
// long each road to the explosion takes, the chain through the killer radius, and the nuke's show
// explosion that hurts nobody.
#include <gtest/gtest.h>

#include "src/projectiles/KillerRadius.h"
#include "src/world/ExplosiveBarrel.h"
#include "src/world/MechanismKinds.h"
#include "tests/projectiles/ProjectileTestScene.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

class ExplosiveBarrelTest : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        Ground(-0.5f * MechanismKinds::kBarrelSize.y);  // the barrels stand where they are put
    }
    Ref<ExplosiveBarrel> Barrel(Vec2 position) {
        PlacedObjectDef placement;
        placement.kind = MechanismKinds::kBarrel;
        placement.position = position;
        GameObject* object = MechanismKinds::BuildBarrel(placement, stage, true);
        return Ref<ExplosiveBarrel>(object->GetComponent<ExplosiveBarrel>());
    }
    static void Seconds(double seconds) { Engine::RunForSeconds(seconds); }
};

TEST_F(ExplosiveBarrelTest, HitsThatStartTheWarning) {
    struct Row {
        const char* what;
        float otherMass;  // kg; 0: the other collider has no body
        float speed;      // units/s
        bool warns;
    };
    const Row rows[] = {
        {"a 12 kg body at 10.5 (126 > 125)", 12.0f, 10.5f, true},
        {"a 12 kg body at exactly 10", 12.0f, 10.0f, false},
        {"a heavy body below the speed", 100.0f, 9.9f, false},
        {"a light fast body under the momentum", 5.0f, 25.0f, false},
        {"a light body just over the momentum", 5.0f, 25.1f, true},
        {"a bodiless collider however fast", 0.0f, 80.0f, false},
    };
    float x = 0.0f;
    for (const Row& row : rows) {
        x += 20.0f;  // out of the last row's explosion
        Ref<ExplosiveBarrel> barrel = Barrel({x, 0});
        Rigidbody2D* other =
            row.otherMass > 0 ? BodyOf("Hitter", RigidbodyType2D::Dynamic, row.otherMass) : nullptr;
        barrel->OnCollisionEnter2D(Contact(other, row.speed));
        EXPECT_EQ(barrel->isTriggered(), row.warns) << row.what;
        Seconds(ExplosiveBarrel::kWarningSeconds - 0.1);
        EXPECT_TRUE(barrel) << row.what << ": nothing explodes before the warning ends";
        Seconds(0.2);  // the explosion's parts may load over a few frames
        EXPECT_EQ(!barrel, row.warns) << row.what;
        if (barrel) Destroy(barrel->gameObject());
        if (other) Destroy(other->gameObject());
        Engine::RunFrame();
    }
}

TEST_F(ExplosiveBarrelTest, TheWarningFlashesAndEndsRedOrWhiteOnTime) {
    Ref<ExplosiveBarrel> barrel = Barrel({0, 0});
    auto* look = barrel->GetComponent<SpriteRenderer>();
    barrel->TriggerExplosion();
    Seconds(0.1);
    EXPECT_EQ(look->color, Color::White()) << "the first wait";
    Seconds(0.2);
    EXPECT_EQ(look->color, (Color{1, 0, 0, 1})) << "first toggle at 0.2 s";
    // An arrow or an explosion during the warning does not restart it.
    GameObject* arrow = GameObject::Create("Arrow");
    arrow->tag = "Arrow";
    barrel->OnTriggerEnter2D(arrow->AddComponent<BoxCollider2D>());
    Seconds(ExplosiveBarrel::kWarningSeconds - 0.3 - 0.05);
    EXPECT_TRUE(barrel) << "the warning was not restarted, nor cut short";
    Seconds(0.15);
    EXPECT_FALSE(barrel) << "exploded 1.5 s after the first warning";
}

TEST_F(ExplosiveBarrelTest, AKillerRadiusSetsItOffAtOnceAndTheChainRunsOn) {
    // Only the first barrel lies in the radius; the second lies in the first barrel's own.
    Ref<ExplosiveBarrel> first = Barrel({0, 0});
    Ref<ExplosiveBarrel> second = Barrel({3.5f, 0});
    Ref<ExplosiveBarrel> far = Barrel({12, 0});
    GameObject* killer = Instantiate(Templates::Acquire(ToString(PooledObjectType::KillerRadius)));
    Templates::Release(ToString(PooledObjectType::KillerRadius));
    killer->GetComponent<KillerRadius>()->Setup(1.0f, DamageKind::Regular, 0);
    killer->transform()->SetPosition({-1.0f, 0});
    killer->SetActive(true);
    Seconds(0.2);
    EXPECT_FALSE(first) << "no warning for an explosion";
    Seconds(0.2);
    EXPECT_FALSE(second)
        << "the chain: the first barrel's killer radius reaches the second, well within a warning";
    EXPECT_TRUE(far) << "out of every radius";
    Seconds(2.0);
    EXPECT_TRUE(far);
}

TEST_F(ExplosiveBarrelTest, FireBurnsItForTwoSecondsThenItExplodes) {
    Ref<ExplosiveBarrel> barrel = Barrel({0, 0});
    barrel->OnParticleCollision(nullptr);
    barrel->OnParticleCollision(nullptr);  // burning already: the same two seconds
    EXPECT_TRUE(barrel->isBurning());
    EXPECT_FALSE(barrel->isTriggered()) << "burning is not the warning";
    Seconds(1.9);
    EXPECT_TRUE(barrel);
    Seconds(0.2);
    EXPECT_FALSE(barrel);
}

TEST_F(ExplosiveBarrelTest, TheShowExplosionOfANukeHurtsNoOne) {
    RecordingEnemy* enemy = MakeEnemy({1.5f, 0});
    Ref<ExplosiveBarrel> shown = Barrel({0, 0});
    shown->RandomVisualExposion();
    EXPECT_FLOAT_EQ(shown->GetComponent<Rigidbody2D>()->mass(), ExplosiveBarrel::kShowBurnMass);
    Seconds(ExplosiveBarrel::kShowDelayHigh + 0.2);
    EXPECT_FALSE(shown) << "blown up within 0.9 to 2.1 s";
    EXPECT_TRUE(enemy->hits.empty()) << "no killer radius";

    Ref<ExplosiveBarrel> real = Barrel({0, 0});
    real->Explode();
    Seconds(0.2);
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_EQ(enemy->hits.front().kind, DamageKind::Barrel);
}

}  // namespace
}  // namespace ff::test
