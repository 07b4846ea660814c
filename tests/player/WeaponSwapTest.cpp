// Weapon slots and swaps: a swap locks firing until its animation ends, shows the slot holding
// the new weapon and fires from it; preview swaps wait their turn; one weapon in two slots shares
// its rounds.
#include <gtest/gtest.h>

#include "tests/player/PlayerFixture.h"

namespace ff {
namespace {

class WeaponSwapTest : public test::PlayerFixture {
protected:
    // Counts shotFired events raised by the action and by the three frames after it, so a shot
    // that leaves slightly after the release still counts. The counter is declared before the
    // subscription that refers to it, so it outlives the subscription.
    int CountShots(PlayerController& player, const std::function<void()>& action) {
        int shots = 0;
        Subscription counting = player.shotFired.Subscribe([&](const WeaponRef&, Projectile*) { ++shots; });
        action();
        Engine::RunFrames(3);
        return shots;
    }
    // Drags 8 units left and 4 down, a pull of about 8.9 units. The tests that fire all use this
    // one drag, so a difference in shot counts comes from the state of the weapon.
    void Shoot() { Drag({-28, -4}, {-36, -8}); }
};

TEST_F(WeaponSwapTest, ASwapLocksFiringUntilItsAnimationEndsThenFiresTheNewWeapon) {
    PlayerController* player =
        ReadyPlayer({WeaponOf(PooledObjectType::RegularRocket), WeaponOf(PooledObjectType::BasicGrenade)});
    const WeaponRef grenade = player->Rack().WeaponIn(1);
    player->Rack().ChangeWeapon(grenade, false);
    EXPECT_NE(player->Rack().SwapState(), WeaponSwapState::none);
    EXPECT_TRUE(player->Rack().SwapState() == WeaponSwapState::bazooka1 ||
                player->Rack().SwapState() == WeaponSwapState::bazooka2);
    EXPECT_EQ(CountShots(*player, [&] { Shoot(); }), 0) << "a release during the swap is cancelled";

    // The drag and the three frames before this must fall inside the animation, and 0.8 seconds
    // must be enough to end it.
    Engine::RunForSeconds(0.8);
    EXPECT_EQ(player->Rack().SwapState(), WeaponSwapState::none);
    EXPECT_TRUE(player->Gate().IsReady());
    EXPECT_EQ(player->Rack().ActiveSlot(), 1) << "only the slot holding the new weapon shows its launcher";
    EXPECT_EQ(player->Rack().ActiveWeaponIndex(), 1);
    WeaponRef fired;
    // Listens beside the counter inside CountShots; both are told of the same shot, one for the
    // number and this one for the weapon.
    Subscription which =
        player->shotFired.Subscribe([&](const WeaponRef& weapon, Projectile*) { fired = weapon; });
    EXPECT_EQ(CountShots(*player, [&] { Shoot(); }), 1);
    EXPECT_EQ(fired, grenade);
    // Two drags were made but one round is gone, so the cancelled release cost nothing from either
    // slot.
    EXPECT_EQ(player->Rack().AmmoIn(1), grenade->maxAmmo - 1);
    EXPECT_EQ(player->Rack().AmmoIn(0), player->Rack().WeaponIn(0)->maxAmmo);
}

TEST_F(WeaponSwapTest, SwapsToAndFromTheMinigunTakeTheirOwnAnimations) {
    PlayerController* player =
        ReadyPlayer({WeaponOf(PooledObjectType::RegularRocket), WeaponOf(PooledObjectType::MiniGun_Bullet)});
    player->Rack().ChangeWeapon(player->Rack().WeaponIn(1), false);
    WeaponSwapState toMinigun = player->Rack().SwapState();
    EXPECT_TRUE(toMinigun == WeaponSwapState::bazookaToMinigun1 ||
                toMinigun == WeaponSwapState::bazookaToMinigun2);
    Engine::RunForSeconds(0.9);
    EXPECT_EQ(player->Animation().State(), PlayerAnimState::minigunIdle);
    player->Rack().ChangeWeapon(player->Rack().WeaponIn(0), false);
    WeaponSwapState fromMinigun = player->Rack().SwapState();
    EXPECT_TRUE(fromMinigun == WeaponSwapState::minigunToBazooka1 ||
                fromMinigun == WeaponSwapState::minigunToBazooka2);
    Engine::RunForSeconds(0.9);
    EXPECT_EQ(player->Animation().State(), PlayerAnimState::idle);
    EXPECT_EQ(player->Rack().ActiveSlot(), 0);
}

TEST_F(WeaponSwapTest, APreviewSwapWaitsForTheOneUnderWayAndForAMinigunBurst) {
    PlayerController* player = ReadyPlayer({WeaponOf(PooledObjectType::MiniGun_Bullet)});
    const WeaponRef rocket = WeaponOf(PooledObjectType::RegularRocket);
    const WeaponRef grenade = WeaponOf(PooledObjectType::BasicGrenade);

    CountShots(*player, [&] { Shoot(); });
    ASSERT_TRUE(player->Shooter().IsMinigunFiring());
    player->Rack().SetWeaponForPreview(rocket);
    EXPECT_EQ(player->Rack().SwapState(), WeaponSwapState::none) << "not during a minigun burst";
    Engine::RunForSeconds(3.4);
    ASSERT_FALSE(player->Shooter().IsMinigunFiring());

    // Asked for again now that the burst is over; the test does not count on the refused request
    // being remembered.
    player->Rack().SetWeaponForPreview(rocket);
    const WeaponSwapState first = player->Rack().SwapState();
    ASSERT_NE(first, WeaponSwapState::none);
    player->Rack().SetWeaponForPreview(grenade);
    // ActiveWeapon names the incoming weapon from the start of a swap, so the rocket here means
    // the grenade request changed nothing.
    EXPECT_EQ(player->Rack().ActiveWeapon(), rocket) << "a second preview swap waits for the first";
    Engine::RunForSeconds(0.9);
    // After 0.9 seconds slot 0 still holds the rocket: the grenade request was not carried out
    // when the first swap ended, so it has to be made again.
    EXPECT_EQ(player->Rack().WeaponIn(0), rocket) << "a preview swap puts the weapon into slot 0";
    player->Rack().SetWeaponForPreview(grenade);
    EXPECT_EQ(player->Rack().ActiveWeapon(), grenade);
    player->Rack().SetWeaponForPreview(grenade);
    EXPECT_EQ(player->Rack().ActiveWeapon(), grenade) << "the active weapon is not swapped to itself";
}

TEST_F(WeaponSwapTest, OneWeaponInTwoSlotsSharesItsRounds) {
    const WeaponRef rocket = WeaponOf(PooledObjectType::RegularRocket);
    PlayerController* player = ReadyPlayer({rocket, WeaponOf(PooledObjectType::BasicGrenade), rocket});
    EXPECT_EQ(CountShots(*player, [&] { Shoot(); }), 1);
    // Slots 0 and 2 read one shared count. With a maxAmmo of 5, the shot leaves 4 in both, and
    // adding 3 gives 7 in both, so AddAmmo does not stop at maxAmmo.
    EXPECT_EQ(player->Rack().AmmoIn(0), rocket->maxAmmo - 1);
    EXPECT_EQ(player->Rack().AmmoIn(2), rocket->maxAmmo - 1);
    player->Rack().AddAmmo(rocket, 3);
    EXPECT_EQ(player->Rack().AmmoIn(0), rocket->maxAmmo + 2);
    EXPECT_EQ(player->Rack().AmmoIn(2), rocket->maxAmmo + 2);
    EXPECT_EQ(player->Rack().AmmoIn(1), player->Rack().WeaponIn(1)->maxAmmo);
}

}  // namespace
}  // namespace ff
