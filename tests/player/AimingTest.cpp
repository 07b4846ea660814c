// Drag aiming: the force rule, and the gates a release must pass to fire, played with scripted
// drags on a headless stage.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/EventSystem.h"
#include "src/frame/UiBuilder.h"
#include "tests/player/PlayerFixture.h"

namespace ff {
namespace {

struct ForceRow {
    const char* what;
    float dragFactor;
    float multiplier;  // the weapon's forceMultiplyer
    Vec2 start, end;
    float expected;
};

TEST(ShotForce, FollowsTheDragAwayFromTheTargetUpToTheMaximum) {
    const ForceRow rows[] = {
        {"a pull to the lower left counts its length", 6.5838f, 1.0f, {0, 0}, {-3, -4}, 5.0f * 6.5838f},
        {"a pull to the right counts only its vertical part", 6.5838f, 1.0f, {0, 0}, {3, -4}, 4.0f * 6.5838f},
        {"saturates at the maximum force from about 6.06 units", 6.5838f, 1.0f, {0, 0}, {-6.1f, 0}, 39.9f},
        {"a long pull stays at the maximum", 6.5838f, 1.0f, {0, 0}, {-30, -30}, 39.9f},
        {"the weapon's multiplier scales the saturated value", 6.5838f, 1.1f, {0, 0}, {-30, 0}, 39.9f * 1.1f},
        {"the drag factor sets how fast it grows", 3.3f, 0.95f, {2, 2}, {0, 2}, 2.0f * 3.3f * 0.95f},
        {"no pull, no force", 6.5838f, 1.0f, {1, 1}, {1, 1}, 0.0f},
    };
    Engine::Init({});
    for (const ForceRow& row : rows) {
        auto* player = GameObject::Create("Player")->AddComponent<PlayerController>();
        player->SetAimData(20.0f, 39.9f, row.dragFactor, 12, false);
        Weapon weapon;
        weapon.forceMultiplyer = row.multiplier;
        player->Rack().SetWeapon(0, std::make_shared<const Weapon>(weapon), -1);
        EXPECT_NEAR(player->Aiming().ComputeShotForce(row.start, row.end), row.expected, 1e-3f) << row.what;
    }
    Engine::Shutdown();
}

// ---- the gates ----

// The drag of the rows: from above the player to the lower left, which aims up and to the right.
constexpr Vec2 kDragStart{-28.0f, -4.0f};
Vec2 PullOf(float length) {
    return kDragStart - Vec2{0.866f, 0.5f} * length;
}

struct GateRow {
    std::string name;
    std::function<void(test::PlayerFixture&, PlayerController&)> before;  // empty: nothing
    float pull = 10.0f;                                                   // units of drag
    int shots = 1;
};

class AimGates : public test::PlayerFixture, public ::testing::WithParamInterface<GateRow> {};

// A screen canvas whose left part (up to screen x 560) is an interface panel.
void InterfaceOnTheLeft() {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Hud");
    RectTransform* panel = UiBuilder::CreateAnchored("Panel", canvas->transform(), {0, 0}, {560, 720});
    UiBuilder::AddImage(panel, Color::FromHex("#3b2a1e"));
}

TEST_P(AimGates, ReleaseFiresOnlyWhenEveryGatePasses) {
    const GateRow& row = GetParam();
    PlayerController* player = ReadyPlayer({WeaponOf(PooledObjectType::RegularRocket)});
    int shots = 0;
    Subscription counting = player->shotFired.Subscribe([&](const WeaponRef&, Projectile*) { ++shots; });
    if (row.before) row.before(*this, *player);
    Drag(kDragStart, PullOf(row.pull));
    Engine::RunFrames(3);
    Time::SetTimeScale(1.0f);
    EXPECT_EQ(shots, row.shots);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AimGates,
    ::testing::Values(
        GateRow{"AnOrdinaryDragFires", {}, 10.0f, 1},
        // The fixture's aim settings: minForce 20 at 3.3 per unit of drag, so 6.06 units is the edge.
        GateRow{"AReleaseBelowTheMinimumForceIsCancelled", {}, 5.8f, 0},
        GateRow{"AReleaseJustAboveTheMinimumFires", {}, 6.3f, 1},
        GateRow{"NotWhileThePlayerMayNotShoot",
                [](auto&, PlayerController& p) { p.Gate().SetCanShoot(false); }, 10.0f, 0},
        GateRow{"NotWhileASteeredRocketHoldsTheShots",
                [](auto&, auto&) { ShootingManager::CanShoot = false; }, 10.0f, 0},
        GateRow{"NotWhileShootingIsDisabled",
                [](auto&, PlayerController& p) { p.Aiming().DisableShooting(true); }, 10.0f, 0},
        GateRow{"NotWhilePaused", [](auto&, auto&) { Time::SetTimeScale(0.0f); }, 10.0f, 0},
        GateRow{"NotDuringAWeaponSwap",
                [](auto& f, PlayerController& p) {
                    p.Rack().ChangeWeapon(f.WeaponOf(PooledObjectType::BasicGrenade), false);
                },
                10.0f, 0},
        GateRow{"NotWithoutAmmunitionInALevel",
                [](auto&, PlayerController& p) {
                    for (int slot = 0; slot < WeaponRack::kSlotCount; ++slot) p.Rack().SetAmmo(slot, 0);
                },
                10.0f, 0},
        GateRow{"NotWhileAMinigunBurstRuns",
                [](auto& f, PlayerController& p) {
                    Weapon minigun = *f.WeaponOf(PooledObjectType::MiniGun_Bullet);
                    p.Rack().SetWeapon(1, std::make_shared<const Weapon>(minigun), -1);
                    p.Rack().SetAmmo(1, 3);
                    p.Rack().LauncherOf(0).animator->gameObject()->SetActive(false);
                    p.Rack().LauncherOf(1).animator->gameObject()->SetActive(true);
                    f.Drag(kDragStart, PullOf(10.0f));  // the burst lasts 3.35 s
                    Engine::RunForSeconds(0.9);         // its main bullet leaves 0.8 s after the release
                    p.Rack().LauncherOf(1).animator->gameObject()->SetActive(false);
                    p.Rack().LauncherOf(0).animator->gameObject()->SetActive(true);
                },
                10.0f, 1},
        GateRow{"APressOnTheInterfaceStartsNoDrag", [](auto&, auto&) { InterfaceOnTheLeft(); }, 10.0f, 0},
        GateRow{"ADragBegunOnTheBattlefieldGoesOnOverTheInterface",
                [](auto& f, auto&) {
                    InterfaceOnTheLeft();
                    // Start right of the panel and end over it; the row's own drag then begins on it.
                    Vec2 start = Camera::main()->ScreenToWorldPoint({600, 400});
                    f.Drag(start, start - Vec2{12, 4});
                },
                10.0f, 1}),
    [](const ::testing::TestParamInfo<GateRow>& info) { return info.param.name; });

}  // namespace
}  // namespace ff
