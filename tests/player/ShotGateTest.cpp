// The shot gate on a ready gunner: each reason to hold the shots is named, and holds exactly the
// steps whose rule it belongs to (a swap lets a drag begin but not leave; a minigun burst keeps
// the dots running; only death, a swap and a steered rocket silence an empty press).
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "tests/player/PlayerFixture.h"

namespace ff {
namespace {

// The order is a contract: a row's answers are matched to these steps by index, and the CanShoot
// check reads index 0 as the answer for Fire, so Fire must stay first. A step added here needs a
// fifth-plus-one value in each row; a shorter brace list still compiles and fills the rest with
// the enumerator of value zero.
constexpr std::array kSteps{ShotStep::Fire, ShotStep::Aim, ShotStep::Preview, ShotStep::EmptyPress,
                            ShotStep::Tap};
using Answers = std::array<ShotBlock, kSteps.size()>;  // in the order of kSteps

// The weapon goes into the first slot, then hold brings about the one situation under test. The
// name becomes part of the test's name, so it must be unique and hold no spaces or punctuation.
struct GateRow {
    std::string name;
    PooledObjectType weapon = PooledObjectType::RegularRocket;
    // Gets the fixture as well as the gunner, because some holds need a drag or a second weapon
    // from it.
    std::function<void(test::PlayerFixture&, PlayerController&)> hold;
    Answers answers;
};

class ShotGateTest : public test::PlayerFixture, public ::testing::WithParamInterface<GateRow> {};

TEST_P(ShotGateTest, EachHoldIsNamedForTheStepsItStops) {
    const GateRow& row = GetParam();
    // The grenade in the second slot gives the swap row something to change to.
    PlayerController* player = ReadyPlayer({WeaponOf(row.weapon), WeaponOf(PooledObjectType::BasicGrenade)});
    // Without this precondition, a gunner already held for another reason could make a row pass or
    // fail whatever its hold does.
    ASSERT_TRUE(player->Gate().CanShoot()) << ToString(player->Gate().Check());
    row.hold(*this, *player);
    for (size_t i = 0; i < kSteps.size(); ++i) {
        // EXPECT rather than ASSERT, so one wrong step does not hide the others.
        EXPECT_EQ(player->Gate().Check(kSteps[i]), row.answers[i])
            << "step " << i << ": " << ToString(player->Gate().Check(kSteps[i]));
    }
    // CanShoot has to agree with Fire alone: with empty slots the other four steps answer None,
    // yet NoAmmo on Fire makes it false.
    EXPECT_EQ(player->Gate().CanShoot(), row.answers[0] == ShotBlock::None);
}

constexpr ShotBlock kNone = ShotBlock::None;

INSTANTIATE_TEST_SUITE_P(
    Table, ShotGateTest,
    ::testing::Values(
        GateRow{"Ready",
                PooledObjectType::RegularRocket,
                [](auto&, auto&) {},
                {kNone, kNone, kNone, kNone, kNone}},
        GateRow{"AnEntryOrVictoryClearsCanShoot",
                PooledObjectType::RegularRocket,
                [](auto&, PlayerController& p) { p.Gate().SetCanShoot(false); },
                {ShotBlock::NotReady, ShotBlock::NotReady, ShotBlock::NotReady, kNone, ShotBlock::NotReady}},
        GateRow{
            "ASteeredRocketHoldsEveryShotButTheShopsTap",
            PooledObjectType::RegularRocket,
            [](auto&, auto&) { ShootingManager::CanShoot = false; },
            {ShotBlock::SceneBusy, ShotBlock::SceneBusy, ShotBlock::SceneBusy, ShotBlock::SceneBusy, kNone}},
        GateRow{"DisabledShooting",
                PooledObjectType::RegularRocket,
                [](auto&, PlayerController& p) { p.Aiming().DisableShooting(true); },
                {ShotBlock::ShootingDisabled, ShotBlock::ShootingDisabled, ShotBlock::ShootingDisabled, kNone,
                 kNone}},
        GateRow{"ASwapLetsADragBeginButNotLeave",
                PooledObjectType::RegularRocket,
                [](auto& f, PlayerController& p) {
                    // No frame runs between this call and the checks, so the gate is asked while
                    // the change is still under way.
                    p.Rack().ChangeWeapon(f.WeaponOf(PooledObjectType::BasicGrenade), false);
                },
                {ShotBlock::Swapping, kNone, kNone, ShotBlock::Swapping, ShotBlock::Swapping}},
        GateRow{"EmptySlotsInALevel",
                PooledObjectType::RegularRocket,
                [](auto&, PlayerController& p) {
                    for (int slot = 0; slot < WeaponRack::kSlotCount; ++slot) p.Rack().SetAmmo(slot, 0);
                },
                {ShotBlock::NoAmmo, kNone, kNone, kNone, kNone}},
        GateRow{"AMinigunBurstKeepsTheDotsRunning",
                PooledObjectType::MiniGun_Bullet,
                [](auto& f, auto&) {
                    f.Drag({-28, -4}, {-36, -8});
                    // Lets the burst get going; the checks follow at once, before it can end.
                    Engine::RunForSeconds(0.2);
                },
                {ShotBlock::MinigunFiring, ShotBlock::MinigunFiring, kNone, kNone, ShotBlock::MinigunFiring}},
        GateRow{"DeathComesFirstAndHoldsEverything",
                PooledObjectType::RegularRocket,
                [](auto&, PlayerController& p) {
                    // Emptying the slots first makes two reasons true together. Fire would answer
                    // NoAmmo, as in the row for empty slots, so Dead in its place proves which one
                    // wins.
                    for (int slot = 0; slot < WeaponRack::kSlotCount; ++slot) p.Rack().SetAmmo(slot, 0);
                    p.Health().Die(false, {});
                },
                {ShotBlock::Dead, ShotBlock::Dead, ShotBlock::Dead, ShotBlock::Dead, ShotBlock::Dead}}),
    [](const ::testing::TestParamInfo<GateRow>& info) { return info.param.name; });

}  // namespace
}  // namespace ff
