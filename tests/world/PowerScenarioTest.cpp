// End to end in the powered fort test level (Level_TestPower): a generator feeds a fan through
// cable A and a turret through cable B, which starts at A's end; a shield bubble fed by its own
// generator stands over a training dummy. Breaking the generator or cutting A switches the fan
// and the turret off; the bubble absorbs a rocket until its generator breaks, and then the same
// shot kills the dummy; the fan lifts a light block and bends a grenade's path; the turret finds
// the player and hurts them only while it has power; the scripted player aims at what guards the
// dummy before the dummy. Screenshots: screenshots/power_fort.png,
// power_fort_unpowered.png and power_shield_absorbs.png.
#include <gtest/gtest.h>

#include <set>

#include "src/enemies/EnemyController.h"
#include "src/level/ScriptedAimer.h"
#include "src/projectiles/BulletController.h"
#include "src/projectiles/Projectile.h"
#include "src/world/Cable.h"
#include "src/world/EnemyShield.h"
#include "src/world/FanController.h"
#include "src/world/PowerGenerator.h"
#include "src/world/Rope.h"
#include "src/world/ShieldGenerator.h"
#include "src/world/TurretController.h"
#include "tests/world/MechanismScenarioFixture.h"

namespace ff {
namespace {

constexpr int kPowerLevel = 7;
constexpr Vec2 kLightBlockStart{16.0f, -9.75f};  // resting above the fan

template <class T>
Ref<T> Only() {
    std::vector<T*> found = GameObject::FindObjectsOfType<T>();
    EXPECT_EQ(found.size(), 1u);
    return found.empty() ? Ref<T>() : Ref<T>(found[0]);
}

class PowerScenario : public test::MechanismScenarioFixture {
public:
    void SetUp() override {
        test::MechanismScenarioFixture::SetUp();
        LoadMechanisms(kPowerLevel);
        Engine::RunForSeconds(1.0);  // the bubble has grown and the beam faded in
        generator = Only<PowerGenerator>();
        // The powered fan; the other one, without a cable, blows for itself.
        for (FanController* each : GameObject::FindObjectsOfType<FanController>()) {
            if (each->isPowerDriven) fan = each;
        }
        turret = Only<TurretController>();
        shield = Only<EnemyShield>();
        shieldGenerator = Only<ShieldGenerator>();
        for (EnemyController* enemy : GameObject::FindObjectsOfType<EnemyController>()) dummy = enemy;
    }

    static Ref<Rigidbody2D> LightBlock() {
        for (Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
            if (body->gameObject()->name == "Wood Block") return body;
        }
        return {};
    }
    // A player rocket flying straight along +x from the point.
    static Ref<Projectile> Rocket(Vec2 from) {
        const std::string key = ToString(PooledObjectType::RegularRocket);
        GameObject* rocket = Instantiate(Templates::Acquire(key), from, 0.0f);
        Templates::Release(key);
        rocket->SetActive(true);
        rocket->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);
        rocket->GetComponent<Projectile>()->Shoot({1, 0}, 25.0f);
        return rocket->GetComponent<Projectile>();
    }
    bool Powered() const { return fan->IsOperational() && turret->hasPower; }

    Ref<PowerGenerator> generator;
    Ref<FanController> fan;
    Ref<TurretController> turret;
    Ref<EnemyShield> shield;
    Ref<ShieldGenerator> shieldGenerator;
    Ref<EnemyController> dummy;
};

TEST_F(PowerScenario, BreakingTheGeneratorOrCuttingItsCableSwitchesTheFanAndTheTurretOff) {
    ASSERT_TRUE(generator && fan && turret && shield && shieldGenerator && dummy);
    ASSERT_TRUE(Powered());
    EXPECT_EQ(EnemyShield::ActiveShields().size(), 1u);
    EXPECT_FLOAT_EQ(shieldGenerator->beamAlpha(), 1.0f);
    Screenshot("power_fort.png", {20.0f, -5.0f}, 10.0f);

    struct Case {
        const char* name;
        std::function<Vec2(PowerScenario&)> where;  // of the killer radius
    };
    const Case cases[] = {
        {"the fan's cable is hit half way",
         [](PowerScenario& t) { return t.fan->GetComponentInChildren<Cable>()->WorldPoints()[1]; }},
        {"the generator is hit", [](PowerScenario& t) { return t.generator->transform()->position(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (&c != &cases[0]) {
            TearDown();
            SetUp();
        }
        KillerAt(c.where(*this), 0.4f);
        Engine::RunForSeconds(0.1);
        EXPECT_FALSE(fan->IsOperational());
        EXPECT_FALSE(turret->hasPower) << "fed through the fan's cable";
        EXPECT_FALSE(turret->redLight->activeSelf());
        EXPECT_TRUE(shield && !shield->isDeactivated) << "the bubble has its own generator";
    }
    KillerAt(shieldGenerator->transform()->position(), 0.4f);
    EXPECT_FALSE(shieldGenerator) << "disabled and gone";
    Engine::RunForSeconds(EnemyShield::kCollapseDelay + EnemyShield::kGrowSeconds + 0.2);
    EXPECT_FALSE(shield) << "the bubble collapsed";
    EXPECT_TRUE(EnemyShield::ActiveShields().empty());
    Screenshot("power_fort_unpowered.png", {20.0f, -5.0f}, 10.0f);
}

// The scripted player shoots what guards its target first: the generator of the bubble around the
// dummy, then the generator that feeds the turret, and only then the dummy.
TEST_F(PowerScenario, TheScriptedPlayerAimsAtWhatGuardsTheDummyFirst) {
    ASSERT_TRUE(dummy && generator && shieldGenerator);
    const Vec2 stand{-28.0f, -9.0f};
    EXPECT_EQ(ScriptedAimer::TargetFor(*dummy, stand), shieldGenerator->transform()->position());
    KillerAt(shieldGenerator->transform()->position(), 0.4f);
    Engine::RunForSeconds(EnemyShield::kCollapseDelay + 0.1);
    EXPECT_EQ(ScriptedAimer::TargetFor(*dummy, stand), generator->transform()->position()) << "the turret works";
    KillerAt(generator->transform()->position(), 0.4f);
    Engine::RunForSeconds(0.1);
    EXPECT_EQ(ScriptedAimer::TargetFor(*dummy, stand), dummy->CenterPoint());
}

TEST_F(PowerScenario, TheShieldAbsorbsARocketUntilItsGeneratorBreaksThenTheSameShotKillsTheDummy) {
    ASSERT_TRUE(dummy && shield && shieldGenerator);
    EXPECT_TRUE(shield->isGrown());
    auto* dummyBody = dummy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(dummyBody->bodyType(), RigidbodyType2D::Static) << "frozen inside the bubble";

    const Vec2 launch{29.0f, -7.8f};
    Ref<Projectile> first = Rocket(launch);
    for (int frame = 0; frame < 60 && first && first->gameObject()->activeSelf(); ++frame) Engine::RunFrame();
    Screenshot("power_shield_absorbs.png", shield->transform()->position(), 6.0f);
    Engine::RunForSeconds(0.5);
    EXPECT_TRUE(!first || !first->gameObject()->activeSelf()) << "absorbed";
    EXPECT_FALSE(dummy->isDead) << "spared inside the bubble";
    ASSERT_TRUE(shield);

    KillerAt(shieldGenerator->transform()->position(), 0.4f);
    Engine::RunForSeconds(EnemyShield::kCollapseDelay + 0.1);
    EXPECT_TRUE(!shield || shield->isDeactivated);
    EXPECT_EQ(dummyBody->bodyType(), RigidbodyType2D::Dynamic) << "released as the bubble falls";
    Engine::RunForSeconds(EnemyShield::kGrowSeconds + 0.2);

    Rocket(launch);
    for (int frame = 0; frame < 120 && !dummy->isDead; ++frame) Engine::RunFrame();
    EXPECT_TRUE(dummy->isDead);
}

TEST_F(PowerScenario, TheFanLiftsALightBlockAndBendsAGrenadesPath) {
    Ref<Rigidbody2D> block = LightBlock();
    ASSERT_TRUE(block);
    float highest = block->position().y;
    for (int frame = 0; frame < 150; ++frame) {
        Engine::RunFrame();
        highest = std::max(highest, block->position().y);
        ASSERT_LT(block->position().y, -2.0f) << "held in the fan's area";
    }
    EXPECT_GT(highest, kLightBlockStart.y + 1.5f) << "lifted off the ground";

    // The same throw over the fan, blowing and then switched off: the grenade's height as it
    // leaves the area. The block is taken away first, so it cannot be in the way.
    Destroy(block->gameObject());
    auto throwHeight = [&] {
        const std::string key = ToString(PooledObjectType::BasicGrenade);
        GameObject* grenade = Instantiate(Templates::Acquire(key), Vec2{12.0f, -5.0f}, 0.0f);
        Templates::Release(key);
        grenade->SetActive(true);
        grenade->GetComponent<Projectile>()->Shoot({1, 0}, 8.0f);
        Ref<Transform> flying = grenade->transform();
        for (int frame = 0; frame < 120 && flying && flying->position().x < 18.0f; ++frame)
            Engine::RunFrame();
        const float height = flying ? flying->position().y : -100.0f;
        if (flying) Destroy(flying->gameObject());
        return height;
    };
    const float blown = throwHeight();
    fan->Deactivate();
    Engine::RunFrame();
    const float still = throwHeight();
    EXPECT_GT(blown, still + 0.5f) << "the fan's wind bent the grenade upward";
    Engine::RunForSeconds(1.0);
    EXPECT_LT(fan->bladeSpeed(), 0.1f) << "the blades have run down";
}

TEST_F(PowerScenario, TheTurretFindsThePlayerAndHurtsThemOnlyWhilePowered) {
    WaitUntilReady();
    PlayerController* player = Player();
    ASSERT_NE(player, nullptr);
    const int startHealth = player->Health().HealthPoints();

    std::set<const BulletController*> seen;
    std::vector<double> shotTimes;
    auto watchFrame = [&] {
        Engine::RunFrame();
        for (const BulletController* bullet : GameObject::FindObjectsOfType<BulletController>()) {
            if (seen.insert(bullet).second) shotTimes.push_back(Time::time());
        }
    };
    auto watch = [&](double seconds) {
        const double end = Time::time() + seconds;
        while (Time::time() < end) watchFrame();
    };
    for (int frame = 0; frame < 1500 && !turret->isTargetLocked(); ++frame) watchFrame();
    ASSERT_TRUE(turret->isTargetLocked()) << "the sweep found the player";
    const Vec2 toPlayer = player->transform()->position() - turret->shootingPoint->position();
    const Vec2 aim = turret->AimDirection();
    EXPECT_GT((aim.x * toPlayer.x + aim.y * toPlayer.y) / toPlayer.Length(), 0.995f) << "aimed at the player";

    watch(2.5);
    ASSERT_GE(shotTimes.size(), 3u);
    EXPECT_NEAR(shotTimes[1] - shotTimes[0], 0.2, 0.05) << "one bullet per recoil";
    EXPECT_NEAR(shotTimes[2] - shotTimes[1], 0.2, 0.05);
    if (shotTimes.size() > 3) {
        EXPECT_GT(shotTimes[3] - shotTimes[2], 1.5) << "a pause and a cool-down between volleys";
    }
    EXPECT_LT(player->Health().HealthPoints(), startHealth) << "the bullets reached the player";

    KillerAt(turret->GetComponentInChildren<Cable>()->WorldPoints()[1], 0.4f);
    EXPECT_FALSE(turret->hasPower);
    watch(1.0);  // bullets already in the air arrive
    const size_t fired = shotTimes.size();
    const int health = player->Health().HealthPoints();
    watch(8.0);
    EXPECT_EQ(shotTimes.size(), fired) << "no bullet without power";
    EXPECT_EQ(player->Health().HealthPoints(), health);
}

}  // namespace
}  // namespace ff
