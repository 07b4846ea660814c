// The shots one trigger pull spawns in the game's Level scene, by weapon kind, with the real shot
// templates and on the virtual clock: which shots, when, from where and how fast; minigun spread;
// pending shots held through a pause and dropped at a scene change.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "src/player/ShootingManager.h"
#include "src/progress/CatalogueLoader.h"
#include "src/projectiles/Projectile.h"
#include "tests/support/GameRunFixture.h"

namespace ff {
namespace {

struct Launch {
    double ms;  // wall-clock milliseconds after the pull
    Vec2 position;
    Vec2 direction;
    float speed;
    Ref<Projectile> projectile;
};

// The game's Level scene with the level's own shot templates; the pulls start from a spawn point of
// the test's own, high over the battlefield so that nothing stops the shots while they are timed.
class ShotScheduleTest : public test::GameRunFixture {
protected:
    static constexpr double kFrameMs = 1000.0 / 60.0;  // the longest frame the game runs
    static constexpr Vec2 kSpawn{5, 40};

    void SetUp() override {
        GameRunFixture::SetUp();
        ASSERT_TRUE(player.ReachLevel());
        launched = ShootingManager::shotLaunched.Subscribe([this](const ShotLaunch& shot) {
            launches.push_back({(DelayNow() - pullTime) * 1000.0, shot.position, shot.direction, shot.speed,
                                shot.projectile});
        });
        spawnPoint = GameObject::Create("SpawnPoint")->transform();
        spawnPoint->SetPosition(kSpawn);
        spawnPoint->SetRotation(30.0f);
    }

    static WeaponRef WeaponOf(PooledObjectType kind) {
        static const WeaponsManager catalogue =
            *CatalogueLoader::ReadWeapons("assets/catalogues/weapons_3.json");
        for (const WeaponRef& weapon : catalogue.items) {
            if (weapon->projectileInPool == kind) return weapon;
        }
        return nullptr;
    }

    // One pull with the templates already loaded, and the calls of its callback.
    Task<GameObject*> Pull(const WeaponRef& weapon, float force = 30.0f) {
        for (PooledObjectType kind : {weapon->projectileInPool, weapon->shotSparkInPool}) {
            Templates::Acquire(ToString(kind));
        }
        pullTime = DelayNow();
        return ShootingManager::ShootProjectile(
            weapon, spawnPoint, {1, 1}, force, 10.0f,
            [this](const WeaponRef&, Projectile* p) { announced.push_back(p); });
    }
    // Runs frames until the delay clock has moved on by ms, and one frame more.
    static void RunMs(double ms) {
        const double end = DelayNow() + ms / 1000.0;
        while (DelayNow() < end) Engine::RunFrame();
        Engine::RunFrame();
    }

    Transform* spawnPoint = nullptr;
    std::vector<Launch> launches;
    std::vector<Projectile*> announced;
    double pullTime = 0.0;
    Subscription launched;
};

struct Expected {
    int ms;
    bool aboveSpawn;  // one unit along the spawn point's up axis
};

struct ScheduleRow {
    PooledObjectType kind;
    std::vector<Expected> shots;  // the main shot first
};

TEST_F(ShotScheduleTest, EachKindSpawnsItsShotsOnTime) {
    const ScheduleRow rows[] = {
        {PooledObjectType::RegularRocket, {{0, false}}},
        {PooledObjectType::BasicGrenade, {{0, false}}},
        {PooledObjectType::PlayerCannonBall, {{0, false}}},
        {PooledObjectType::DiggingRocket, {{0, false}}},
        {PooledObjectType::ControllableRocket, {{0, false}}},
        {PooledObjectType::SmartRocket, {{0, false}}},
        {PooledObjectType::Mini_Nuke, {{200, false}}},
        {PooledObjectType::Piercing_Rocket, {{100, false}}},
        {PooledObjectType::RapidRocket, {{0, false}, {300, false}, {600, false}}},
        {PooledObjectType::QuadroRocket, {{0, false}, {100, true}, {200, false}, {300, true}}},
    };
    const Vec2 p = spawnPoint->position(), up = spawnPoint->up();
    for (const ScheduleRow& row : rows) {
        SCOPED_TRACE(ToString(row.kind));
        launches.clear();
        announced.clear();
        WeaponRef weapon = WeaponOf(row.kind);
        ASSERT_TRUE(weapon);
        Task<GameObject*> pull = Pull(weapon);
        // Positions are read at the pull: moving the spawn point afterwards changes nothing.
        spawnPoint->SetPosition(p + Vec2{3, 3});
        RunMs(800);
        spawnPoint->SetPosition(p);

        ASSERT_EQ(launches.size(), row.shots.size());
        for (size_t i = 0; i < row.shots.size(); ++i) {
            EXPECT_GE(launches[i].ms, row.shots[i].ms - 0.01) << "shot " << i;
            EXPECT_LT(launches[i].ms, row.shots[i].ms + kFrameMs + 0.01) << "shot " << i;
            Vec2 expected = row.shots[i].aboveSpawn ? p + up : p;
            EXPECT_NEAR(Vec2::Distance(launches[i].position, expected), 0.0f, 1e-4f) << "shot " << i;
            EXPECT_NEAR(launches[i].direction.Length(), 1.0f, 1e-5f);
            float speed = ShootingManager::IsSteerable(*weapon) ? ShootingManager::maxForce + weapon->force
                                                                : 30.0f + weapon->force;
            EXPECT_FLOAT_EQ(launches[i].speed, speed);
        }
        ASSERT_EQ(announced.size(), 1u) << "the callback names the main shot once";
        EXPECT_EQ(announced[0], launches[0].projectile.Get());
        ASSERT_TRUE(pull.IsDone());
        ASSERT_TRUE(launches[0].projectile) << "nothing stopped the shot";
        EXPECT_EQ(pull.Result(), launches[0].projectile->gameObject());
    }
}

TEST_F(ShotScheduleTest, AShotWhoseTemplatesStillLoadLeavesFromWhereTheSpawnPointWasAtThePull) {
    const Vec2 p = spawnPoint->position();
    // A weapon the level has not equipped, so its templates are not loaded yet.
    const WeaponRef digging = WeaponOf(PooledObjectType::DiggingRocket);
    ASSERT_FALSE(Templates::IsLoaded(ToString(digging->projectileInPool)));
    pullTime = DelayNow();
    ShootingManager::ShootProjectile(digging, spawnPoint, {1, 1}, 30.0f, 0.0f, nullptr);
    spawnPoint->SetPosition(p + Vec2{3, 3});  // the launcher recoils while the templates load
    RunMs(100);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_GT(launches[0].ms, 0.0) << "the templates loaded in a later frame";
    EXPECT_NEAR(Vec2::Distance(launches[0].position, p), 0.0f, 1e-4f);
}

TEST_F(ShotScheduleTest, AMinigunVolleyFollowsItsMainBulletFiftyMillisecondsApart) {
    WeaponRef catalogueMinigun = WeaponOf(PooledObjectType::MiniGun_Bullet);
    Weapon five = *catalogueMinigun;
    five.volleySize = 4.2f;  // rounded up: five bullets
    auto minigun = std::make_shared<const Weapon>(five);
    Pull(minigun, 3.0f);
    RunMs(400);
    // Read at launch: the bullets start 2 units behind the spawn point as it stands then.
    spawnPoint->SetPosition(kSpawn + Vec2{-9, -1});
    spawnPoint->SetRotation(0.0f);
    RunMs(900);

    ASSERT_EQ(launches.size(), 6u);
    const int times[] = {800, 850, 900, 950, 1000, 1050};
    for (size_t i = 0; i < launches.size(); ++i) {
        EXPECT_GE(launches[i].ms, times[i] - 0.01) << i;
        EXPECT_LT(launches[i].ms, times[i] + kFrameMs + 0.01) << i;
        EXPECT_NEAR(Vec2::Distance(launches[i].position, kSpawn + Vec2{-11, -1}), 0.0f, 1e-4f) << i;
        EXPECT_FLOAT_EQ(launches[i].speed, 1.5f * ShootingManager::maxForce + five.force)
            << "the drag force is ignored";
    }
    EXPECT_EQ(launches[0].direction, launches[5].direction)
        << "the main bullet flies along the last bullet's";
    bool anyDiffers = false;
    for (size_t i = 2; i < launches.size(); ++i)
        anyDiffers |= !(launches[i].direction == launches[1].direction);
    EXPECT_TRUE(anyDiffers) << "each bullet draws its own direction";
}

// True when some point t x direction (t > 0) lies in the box of half sizes reach around centre:
// the launch direction came from a drawn vector inside the spread box, normalised.
bool RayMeetsBox(Vec2 direction, Vec2 centre, Vec2 reach) {
    float low = 0.0f, high = 1e9f;
    for (int axis = 0; axis < 2; ++axis) {
        float d = axis == 0 ? direction.x : direction.y;
        float c = axis == 0 ? centre.x : centre.y;
        float r = axis == 0 ? reach.x : reach.y;
        if (std::fabs(d) < 1e-7f) {
            if (std::fabs(c) > r) return false;
            continue;
        }
        float a = (c - r) / d, b = (c + r) / d;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
    }
    return low <= high + 1e-4f;
}

TEST_F(ShotScheduleTest, MinigunSpreadStaysWithinItsBoundsWhateverWayTheSpawnPointTurns) {
    Weapon wide = *WeaponOf(PooledObjectType::MiniGun_Bullet);
    wide.spreadMultiplier = 0.5f;
    wide.volleySize = 40.0f;
    const Vec2 base = Vec2{1, 1}.Normalized();
    for (float turn : {30.0f, 150.0f}) {  // up axis with a positive and a negative x
        SCOPED_TRACE(turn);
        launches.clear();
        spawnPoint->SetRotation(turn);
        const Vec2 up = spawnPoint->up();
        Pull(std::make_shared<const Weapon>(wide));
        RunMs(3200);
        ASSERT_EQ(launches.size(), 41u);
        const Vec2 reach{std::fabs(0.5f * up.x), std::fabs(0.5f * up.y)};
        for (const Launch& launch : launches) EXPECT_TRUE(RayMeetsBox(launch.direction, base, reach));
    }
}

TEST_F(ShotScheduleTest, EachShotShowsItsMuzzleSparkForOneSecond) {
    WeaponRef rocket = WeaponOf(PooledObjectType::RegularRocket);
    Pull(rocket);
    const std::string spark = ToString(rocket->shotSparkInPool) + "(Clone)";
    auto sparks = [&] {
        int count = 0;
        for (Transform* object : GameObject::FindObjectsOfType<Transform>())
            count += object->gameObject()->name == spark;
        return count;
    };
    EXPECT_EQ(sparks(), 1);
    RunMs(900);
    EXPECT_EQ(sparks(), 1);
    RunMs(200);
    EXPECT_EQ(sparks(), 0);
}

TEST_F(ShotScheduleTest, AVolleyOfZeroFiresTheMainBulletAlone) {
    Weapon none = *WeaponOf(PooledObjectType::MiniGun_Bullet);
    none.volleySize = 0.0f;
    Pull(std::make_shared<const Weapon>(none));
    RunMs(1500);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_GE(launches[0].ms, 800 - 0.01);
}

TEST_F(ShotScheduleTest, APendingShotWaitsOutAPauseAndKeepsItsRemainingDelay) {
    Task<GameObject*> pull = Pull(WeaponOf(PooledObjectType::Mini_Nuke));
    RunMs(100);
    Time::SetTimeScale(0.0f);
    RunMs(1000);
    EXPECT_TRUE(launches.empty()) << "nothing fires while the game is paused";
    EXPECT_FALSE(pull.IsDone());
    Time::SetTimeScale(1.0f);
    RunMs(50);
    EXPECT_TRUE(launches.empty()) << "the paused time does not count";
    RunMs(100);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_TRUE(pull.IsDone());
}

TEST_F(ShotScheduleTest, ASceneChangeDropsEveryPendingShot) {
    Task<GameObject*> nuke = Pull(WeaponOf(PooledObjectType::Mini_Nuke));
    Pull(WeaponOf(PooledObjectType::RapidRocket));
    ASSERT_EQ(launches.size(), 1u) << "the rapid rocket's first shot leaves at once";
    SceneManager::LoadScene(ScenesLoader::Main_Menu_Index);
    RunMs(1000);
    EXPECT_EQ(launches.size(), 1u);
    ASSERT_TRUE(nuke.IsDone());
    EXPECT_EQ(nuke.Result(), nullptr);
}

TEST_F(ShotScheduleTest, ABegunSceneChangeDropsAShotBeforeTheSceneGoes) {
    Pull(WeaponOf(PooledObjectType::Piercing_Rocket));
    ScenesLoader::isChangingScene = true;
    RunMs(300);
    ScenesLoader::isChangingScene = false;
    EXPECT_TRUE(launches.empty());
}

}  // namespace
}  // namespace ff
