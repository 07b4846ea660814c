// End to end: the player's launcher fires a rocket through the shot spawner into a small wooden
// fort with one enemy inside. The impact spawns one damage kit, cuts a crater into the ground,
// breaks the front wall, hurts the enemy by its kind, wakes the enemies and ends the shot once.
// Screenshots of the flight and the explosion are written beside the test executable
// (screenshots/rocket_flight.png, rocket_explosion.png).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/projectiles/BasicRocketController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/DestructionRadius.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/world/Explodable.h"
#include "src/world/StoneBarricade.h"
#include "src/world/StructureFactory.h"
#include "tests/projectiles/ProjectileTestScene.h"
#include "tests/world/StructureTestScene.h"

namespace ff::test {
namespace {

class RocketIntoFortScenario : public ProjectileTest {
protected:
    void SetUp() override {
        ProjectileTest::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
        StoneBarricade::ResetLifePoints();
    }
    void TearDown() override {
        ProjectileTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }

    bool Shot(const std::string& name) {
        RenderSystem::RequestScreenshot(ScreenshotPath(name));
        Engine::RunFrame();
        return RenderSystem::LastScreenshotSaved();
    }

    // Every damage-kit part that existed at some frame, by instance.
    void Track() {
        for (auto* part : GameObject::FindObjectsOfType<DestructionRadius>())
            radii.insert(part->InstanceId());
        for (auto* part : GameObject::FindObjectsOfType<KillerRadius>()) killers.insert(part->InstanceId());
        for (auto* part : GameObject::FindObjectsOfType<BlastController>()) blasts.insert(part->InstanceId());
    }

    std::set<uint64_t> radii, killers, blasts;
};

TEST_F(RocketIntoFortScenario, ARocketIntoAWoodenFortBreaksTheWallHurtsTheEnemyAndCratersTheGround) {
    DestructibleSprite* ground = MakeGround(-30.0f, 40.0f, 0.0f, 6.0f);
    BuildParticleEmitter();
    PlayerController* player = MakePlayer({-16.0f, 0.5f});
    Camera* camera = Camera::main();
    camera->transform()->SetPosition({-3.0f, 6.0f});
    camera->orthographicSize = 12.0f;

    GameObject* fort = GameObject::Create("Fort", stage);
    auto piece = [&](StructureShape shape, Vec2 at, float rotation, uint32_t seed) {
        return BuildStructure({StructureMaterial::Wood, shape, {}, at, rotation, false, seed},
                              fort->transform());
    };
    GameObject* frontWall = piece(StructureShape::Pillar, {6.0f, 1.5f}, 0.0f, 7);
    piece(StructureShape::Pillar, {10.5f, 1.5f}, 0.0f, 8);
    piece(StructureShape::Beam, {8.25f, 3.25f}, 0.0f, 9);
    RecordingEnemy* enemy = MakeEnemy({8.25f, 0.8f});
    int wallBreaks = 0;
    Subscription broke =
        frontWall->GetComponent<Explodable>()->exploded.Subscribe([&](GameObject*) { ++wallBreaks; });
    int alarms = 0;
    Subscription alarm = player->attackedCastleEvent.Subscribe([&] { ++alarms; });
    Engine::RunForSeconds(0.5);  // the fort settles on the ground
    const int64_t groundBefore = ground->solidTexelCount();

    // The player's launcher: the bazooka's record, a spawn point at the muzzle, and a shot aimed to
    // come down on the front wall 0.9 units above the ground.
    auto bazooka = std::make_shared<Weapon>();
    bazooka->name = "Bazooka";
    bazooka->projectileInPool = PooledObjectType::RegularRocket;
    bazooka->shotSparkInPool = PooledObjectType::RegularShotSpark;
    bazooka->shootSound = AudioEventType::Basic_Bazooka_Shot;
    bazooka->gravityScale = 1.0f;
    bazooka->force = 5.0f;
    GameObject* muzzle = GameObject::Create("Muzzle", player->transform());
    muzzle->transform()->SetPosition({-15.0f, 2.0f});
    const float speed = 30.0f;
    const Vec2 to = Vec2{5.5f, 0.9f} - muzzle->transform()->position();
    const float drop = 9.81f * to.x * to.x / (2.0f * speed * speed);
    const float slope = (to.x - std::sqrt(to.x * to.x - 4.0f * drop * (drop + to.y))) / (2.0f * drop);
    const Vec2 direction = Vec2{1.0f, slope}.Normalized();

    Ref<BasicRocketController> rocket;
    int ends = 0;
    Subscription ended;
    ShootingManager::ShootProjectile(bazooka, muzzle->transform(), direction, speed - bazooka->force,
                                     std::atan2(direction.y, direction.x) * kRad2Deg,
                                     [&](const WeaponRef&, Projectile* shot) {
                                         rocket = dynamic_cast<BasicRocketController*>(shot);
                                         if (shot)
                                             ended = shot->projectileDisabled.Subscribe([&] { ++ends; });
                                     });
    for (int i = 0; i < 10 && !rocket; ++i) Engine::RunFrame();
    ASSERT_TRUE(rocket) << "the shot spawner launched the rocket";

    bool flightShot = false;
    while (rocket && !rocket->hasExplodedFlag() && Time::time() < 10.0) {
        Engine::RunFrame();
        Track();
        if (!flightShot && rocket && rocket->transform()->position().x > -6.0f)
            flightShot = Shot("rocket_flight.png");
    }
    EXPECT_TRUE(flightShot);
    for (int i = 0; i < 8; ++i) {
        Engine::RunFrame();
        Track();
    }
    EXPECT_TRUE(Shot("rocket_explosion.png"));
    for (int i = 0; i < 30; ++i) {
        Engine::RunFrame();
        Track();
    }

    EXPECT_FALSE(rocket) << "the rocket is gone after its impact";
    EXPECT_EQ(radii.size(), 1u);
    EXPECT_EQ(killers.size(), 1u);
    EXPECT_EQ(blasts.size(), 1u);
    EXPECT_LT(ground->solidTexelCount(), groundBefore) << "a crater in the ground";
    EXPECT_EQ(wallBreaks, 1) << "the front wall breaks";
    ASSERT_FALSE(enemy->hits.empty()) << "the enemy is hurt";
    EXPECT_EQ(enemy->hits.front().kind, DamageKind::Regular);
    EXPECT_GE(alarms, 1) << "attackedCastleEvent";
    EXPECT_EQ(ends, 1) << "projectileDisabled once";
}

}  // namespace
}  // namespace ff::test
