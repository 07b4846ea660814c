// The headless scenario: in the one-stage test level, a scripted drag from the gunner fires the
// active weapon, and the landing point the preview predicts at the release agrees with where the
// shot really comes down, for every weapon kind.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/Input.h"
#include "src/progress/CatalogueLoader.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff {
namespace {

struct FlightRow {
    PooledObjectType kind;
    float pull;               // units of drag
    float tolerance = 0.15f;  // units between the predicted and the real landing point
};

class PreviewMatchesFlight : public test::LevelSceneFixture, public ::testing::WithParamInterface<FlightRow> {
protected:
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    static WeaponRef WeaponOf(PooledObjectType kind) {
        static const WeaponsManager catalogue =
            *CatalogueLoader::ReadWeapons("assets/catalogues/weapons_3.json");
        for (const WeaponRef& weapon : catalogue.items) {
            if (weapon->projectileInPool == kind) return weapon;
        }
        return nullptr;
    }
};

TEST_P(PreviewMatchesFlight, ThePredictedLandingPointIsWhereTheShotComesDown) {
    const FlightRow& row = GetParam();
    LoadLevel(1);
    WaitUntilReady();
    PlayerController* player = Player();
    Weapon weapon = *WeaponOf(row.kind);
    // The minigun's random spread is checked with the volleys; its bullets leave 0.8 s after the
    // release from the launcher as it then stands, in its recoil, hence its wider tolerance.
    weapon.spreadMultiplier = 0.0f;
    player->SetWeapons({std::make_shared<const Weapon>(weapon)});
    player->Ammo[0] = 2;

    std::vector<Vec2> landings;
    Subscription watch;
    Subscription fired = player->shotFired.Subscribe([&](const WeaponRef&, Projectile* shot) {
        Ref<Projectile> projectile = shot;
        watch = shot->projectileDisabled.Subscribe([&landings, projectile] {
            if (projectile) landings.push_back(projectile->transform()->position());
        });
    });

    // Aim low to the right: the drag goes up and to the left of its start.
    const Vec2 start{-26.0f, -2.0f};
    const Vec2 end = start + Vec2{-0.94f, 0.34f} * row.pull;
    Input::SimulateTouch(0, TouchPhase::Began, Screen(start));
    Engine::RunFrame();
    for (int i = 1; i <= 8; ++i) {
        Input::SimulateTouch(0, TouchPhase::Moved, Screen(Vec2::Lerp(start, end, i / 8.0f)));
        Engine::RunFrame();
    }
    Engine::RunFrames(20);
    std::vector<Vec2> path(PlayerController::kPathBufferSize);
    const int n = player->ComputePath(path, player->pointsAmount * 10, false);
    ASSERT_GT(n, 0);
    ASSERT_LT(n, player->pointsAmount * 10) << "the preview reaches the ground";
    const Vec2 predicted = path[static_cast<size_t>(n - 1)];

    Input::SimulateTouch(0, TouchPhase::Ended, Screen(end));
    for (int frame = 0; frame < 300 && landings.empty(); ++frame) Engine::RunFrame();
    ASSERT_EQ(landings.size(), 1u) << "the shot came down";
    const float miss = Vec2::Distance(predicted, landings[0]);
    RecordProperty("miss", std::to_string(miss));
    EXPECT_LT(miss, row.tolerance) << "predicted (" << predicted.x << ", " << predicted.y << "), landed ("
                                   << landings[0].x << ", " << landings[0].y << ")";
    EXPECT_LT(predicted.y, -9.0f) << "on the ground";
    EXPECT_EQ(player->Ammo[0], 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWeaponKind, PreviewMatchesFlight,
    ::testing::Values(
        FlightRow{PooledObjectType::RegularRocket, 8}, FlightRow{PooledObjectType::BasicGrenade, 8},
        FlightRow{PooledObjectType::PlayerCannonBall, 8}, FlightRow{PooledObjectType::RapidRocket, 7},
        FlightRow{PooledObjectType::BouncingGrenade, 9}, FlightRow{PooledObjectType::StoneCannonBall, 10},
        FlightRow{PooledObjectType::DiggingRocket, 7}, FlightRow{PooledObjectType::ControllableRocket, 8},
        FlightRow{PooledObjectType::Piercing_Rocket, 7}, FlightRow{PooledObjectType::ClusterGrenade, 8},
        FlightRow{PooledObjectType::QuadroRocket, 8}, FlightRow{PooledObjectType::SmartRocket, 8},
        FlightRow{PooledObjectType::MiniGun_Bullet, 8, 0.3f}, FlightRow{PooledObjectType::Mini_Nuke, 9}),
    [](const ::testing::TestParamInfo<FlightRow>& info) { return ToString(info.param.kind); });

}  // namespace
}  // namespace ff
