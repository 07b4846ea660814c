// Every weapon of the catalogue, equipped on the gunner in the one-stage test level, fires one
// trigger pull through the game's shot spawner at the training dummy standing on the wooden roof:
// its projectile is its own kind (never a stand-in), and what it does is what that kind does: the
// rockets, bullets and grenades explode (the grenades only when their fuse has burnt), the cannon
// balls never do; every one kills the dummy, and the explosions at the dummy break the roof.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "src/level/LevelProgression.h"
#include "src/projectiles/BasicRocketController.h"
#include "src/projectiles/BouncingGrenadeController.h"
#include "src/projectiles/ClusterGrenade.h"
#include "src/projectiles/DiggingRocketController.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/MiniNukeController.h"
#include "src/projectiles/MinigunBullet.h"
#include "src/projectiles/PiercingRocket.h"
#include "src/projectiles/PlayerCannonBallController.h"
#include "src/projectiles/QuadroRocketController.h"
#include "src/projectiles/RapidRocketController.h"
#include "src/projectiles/SteerableRocket.h"
#include "src/world/Explodable.h"
#include "tests/player/LevelSceneFixture.h"
#include "tests/player/WeaponShotAim.h"

namespace ff {
namespace {

template <class Kind>
bool Is(const Projectile* shot) {
    return dynamic_cast<const Kind*>(shot) != nullptr;
}

// Whether the roof under the dummy breaks: a rocket explodes at the dummy, right over it; a
// grenade with a fuse explodes wherever it has rolled to when the fuse has burnt.
enum class Roof { Breaks, Spared, WhereItRolls };

struct WeaponRow {
    PooledObjectType kind;
    const char* projectile;  // what the main projectile is
    bool (*identify)(const Projectile*);
    bool explodes;  // a killer radius appears
    Roof roof;
};

const WeaponRow kRows[] = {
    {PooledObjectType::RegularRocket, "rocket", Is<BasicRocketController>, true, Roof::Breaks},
    {PooledObjectType::BasicGrenade, "grenade", Is<GrenadeController>, true, Roof::WhereItRolls},
    {PooledObjectType::PlayerCannonBall, "iron cannon ball", Is<PlayerCannonBallController>, false, Roof::Spared},
    {PooledObjectType::RapidRocket, "rapid rocket", Is<RapidRocketController>, true, Roof::Breaks},
    {PooledObjectType::BouncingGrenade, "bouncing grenade", Is<BouncingGrenadeController>, true, Roof::Breaks},
    {PooledObjectType::StoneCannonBall, "stone cannon ball", Is<StoneCannonBallController>, false, Roof::Spared},
    {PooledObjectType::DiggingRocket, "digging rocket", Is<DiggingRocketController>, true, Roof::Breaks},
    {PooledObjectType::ControllableRocket, "guided rocket", Is<SteerableRocket>, true, Roof::Breaks},
    {PooledObjectType::Piercing_Rocket, "piercing rocket", Is<PiercingRocket>, true, Roof::Breaks},
    {PooledObjectType::ClusterGrenade, "cluster grenade", Is<ClusterGrenade>, true, Roof::WhereItRolls},
    {PooledObjectType::QuadroRocket, "quadro rocket", Is<QuadroRocketController>, true, Roof::Breaks},
    {PooledObjectType::SmartRocket, "smart rocket", Is<SteerableRocket>, true, Roof::Breaks},
    {PooledObjectType::MiniGun_Bullet, "minigun bullet", Is<MinigunBullet>, true, Roof::Spared},
    {PooledObjectType::Mini_Nuke, "mini nuke", Is<MiniNukeController>, true, Roof::Breaks},
};

void PrintTo(const WeaponRow& row, std::ostream* out) {
    *out << ToString(row.kind);
}

class WeaponShotsInLevel : public test::LevelSceneFixture, public ::testing::WithParamInterface<WeaponRow> {};

TEST_P(WeaponShotsInLevel, TheWeaponFiresItsOwnProjectileAndItDoesItsOwnDamage) {
    const WeaponRow& row = GetParam();
    WeaponRef weapon = test::AimedCatalogueWeapon(row.kind);
    ASSERT_TRUE(weapon) << "the catalogue has the weapon";

    LevelProgression* level = LoadLevel(1);
    ASSERT_TRUE(level);
    WaitUntilReady();
    Player()->Rack().SetWeapons({weapon});

    std::set<uint64_t> killers;
    int breaks = 0;
    std::vector<Subscription> watches;
    for (Explodable* piece : GameObject::FindObjectsOfType<Explodable>()) {
        if (piece->CompareTag("Wood"))
            watches.push_back(piece->exploded.Subscribe([&breaks](GameObject*) { ++breaks; }));
    }
    auto dummies = GameObject::FindObjectsOfType<EnemyController>();
    ASSERT_EQ(dummies.size(), 2u);

    bool fired = false;
    bool identified = false;
    test::FireAtRoofDummy(weapon, [&](const WeaponRef&, Projectile* shot) {
        fired = shot != nullptr;
        identified = row.identify(shot);
    });
    for (int frame = 0; frame < 60 * 8; ++frame) {
        Engine::RunFrame();
        for (KillerRadius* killer : GameObject::FindObjectsOfType<KillerRadius>()) killers.insert(killer->InstanceId());
    }

    ASSERT_TRUE(fired) << "the spawner launched a " << row.projectile;
    EXPECT_TRUE(identified) << "the main projectile is a " << row.projectile;
    int dead = 0;
    for (EnemyController* dummy : dummies) dead += dummy && dummy->isDead ? 1 : 0;
    EXPECT_GE(dead, 1) << "the " << row.projectile << " killed the dummy";
    EXPECT_EQ(!killers.empty(), row.explodes) << "the " << row.projectile << " exploded";
    if (row.roof != Roof::WhereItRolls)
        EXPECT_EQ(breaks > 0, row.roof == Roof::Breaks) << "the " << row.projectile << " broke the roof";
    RecordProperty("brokenPieces", breaks);
    RecordProperty("killed", dead);
}

INSTANTIATE_TEST_SUITE_P(EveryWeapon, WeaponShotsInLevel, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<WeaponRow>& info) { return ToString(info.param.kind); });

}  // namespace
}  // namespace ff
