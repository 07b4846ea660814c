// Weapon slots and swaps: a swap locks firing until its animation ends, shows the slot holding
// the new weapon and fires from it; preview swaps wait their turn; one weapon in two slots shares
// its rounds.
#include <gtest/gtest.h>

#include "tests/player/PlayerFixture.h"

namespace ff {
namespace {

class WeaponSwapTest : public test::PlayerFixture {
protected:
    int CountShots(PlayerController& player, const std::function<void()>& action) {
        int shots = 0;
        Subscription counting = player.shotFired.Subscribe([&](const WeaponRef&, Projectile*) { ++shots; });
        action();
        Engine::RunFrames(3);
        return shots;
    }
    void Shoot() { Drag({-28, -4}, {-36, -8}); }
};

TEST_F(WeaponSwapTest, ASwapLocksFiringUntilItsAnimationEndsThenFiresTheNewWeapon) {
    PlayerController* player =
        ReadyPlayer({WeaponOf(PooledObjectType::RegularRocket), WeaponOf(PooledObjectType::BasicGrenade)});
    const WeaponRef grenade = player->Weapons[1];
    player->ChangeWeapon(grenade, false);
    EXPECT_NE(player->SwapState(), WeaponSwapState::none);
    EXPECT_TRUE(player->SwapState() == WeaponSwapState::bazooka1 ||
                player->SwapState() == WeaponSwapState::bazooka2);
    EXPECT_EQ(CountShots(*player, [&] { Shoot(); }), 0) << "a release during the swap is cancelled";

    Engine::RunForSeconds(0.8);
    EXPECT_EQ(player->SwapState(), WeaponSwapState::none);
    EXPECT_TRUE(player->canShoot);
    EXPECT_EQ(player->ActiveSlot(), 1) << "only the slot holding the new weapon shows its launcher";
    EXPECT_EQ(player->activeWeaponIndex, 1);
    WeaponRef fired;
    Subscription which =
        player->shotFired.Subscribe([&](const WeaponRef& weapon, Projectile*) { fired = weapon; });
    EXPECT_EQ(CountShots(*player, [&] { Shoot(); }), 1);
    EXPECT_EQ(fired, grenade);
    EXPECT_EQ(player->Ammo[1], grenade->maxAmmo - 1);
    EXPECT_EQ(player->Ammo[0], player->Weapons[0]->maxAmmo);
}

TEST_F(WeaponSwapTest, SwapsToAndFromTheMinigunTakeTheirOwnAnimations) {
    PlayerController* player =
        ReadyPlayer({WeaponOf(PooledObjectType::RegularRocket), WeaponOf(PooledObjectType::MiniGun_Bullet)});
    player->ChangeWeapon(player->Weapons[1], false);
    WeaponSwapState toMinigun = player->SwapState();
    EXPECT_TRUE(toMinigun == WeaponSwapState::bazookaToMinigun1 ||
                toMinigun == WeaponSwapState::bazookaToMinigun2);
    Engine::RunForSeconds(0.9);
    EXPECT_EQ(player->state, PlayerAnimState::minigunIdle);
    player->ChangeWeapon(player->Weapons[0], false);
    WeaponSwapState fromMinigun = player->SwapState();
    EXPECT_TRUE(fromMinigun == WeaponSwapState::minigunToBazooka1 ||
                fromMinigun == WeaponSwapState::minigunToBazooka2);
    Engine::RunForSeconds(0.9);
    EXPECT_EQ(player->state, PlayerAnimState::idle);
    EXPECT_EQ(player->ActiveSlot(), 0);
}

TEST_F(WeaponSwapTest, APreviewSwapWaitsForTheOneUnderWayAndForAMinigunBurst) {
    PlayerController* player = ReadyPlayer({WeaponOf(PooledObjectType::MiniGun_Bullet)});
    const WeaponRef rocket = WeaponOf(PooledObjectType::RegularRocket);
    const WeaponRef grenade = WeaponOf(PooledObjectType::BasicGrenade);

    CountShots(*player, [&] { Shoot(); });
    ASSERT_TRUE(player->IsMinigunFiring());
    player->SetWeaponForPreview(rocket);
    EXPECT_EQ(player->SwapState(), WeaponSwapState::none) << "not during a minigun burst";
    Engine::RunForSeconds(3.4);
    ASSERT_FALSE(player->IsMinigunFiring());

    player->SetWeaponForPreview(rocket);
    const WeaponSwapState first = player->SwapState();
    ASSERT_NE(first, WeaponSwapState::none);
    player->SetWeaponForPreview(grenade);
    EXPECT_EQ(player->activeWeapon, rocket) << "a second preview swap waits for the first";
    Engine::RunForSeconds(0.9);
    EXPECT_EQ(player->Weapons[0], rocket) << "a preview swap puts the weapon into slot 0";
    player->SetWeaponForPreview(grenade);
    EXPECT_EQ(player->activeWeapon, grenade);
    player->SetWeaponForPreview(grenade);
    EXPECT_EQ(player->activeWeapon, grenade) << "the active weapon is not swapped to itself";
}

TEST_F(WeaponSwapTest, OneWeaponInTwoSlotsSharesItsRounds) {
    const WeaponRef rocket = WeaponOf(PooledObjectType::RegularRocket);
    PlayerController* player = ReadyPlayer({rocket, WeaponOf(PooledObjectType::BasicGrenade), rocket});
    EXPECT_EQ(CountShots(*player, [&] { Shoot(); }), 1);
    EXPECT_EQ(player->Ammo[0], rocket->maxAmmo - 1);
    EXPECT_EQ(player->Ammo[2], rocket->maxAmmo - 1);
    player->AddAmmo(rocket, 3);
    EXPECT_EQ(player->Ammo[0], rocket->maxAmmo + 2);
    EXPECT_EQ(player->Ammo[2], rocket->maxAmmo + 2);
    EXPECT_EQ(player->Ammo[1], player->Weapons[1]->maxAmmo);
}

}  // namespace
}  // namespace ff
