/*
 * Translates between PooledObjectType values and their names through one table, where the position
 * of a name is the number of its value. Both directions rely on that order.
 */
#include "src/frame/PooledObjectType.h"

#include <array>

namespace ff {

namespace {
// A new value needs its enumerator, a higher kPooledObjectTypeCount and a name at the same
// position. One name too many does not compile, but one too few does and leaves an empty name at
// the end.
constexpr std::array<std::string_view, kPooledObjectTypeCount> kNames = {
    "RegularRocket",
    "ObjectDestroyer",
    "DustFX",
    "DestructionRadius",
    "KillerRadius",
    "BlastForce",
    "RegularExplosion",
    "AimAssistParticle",
    "GrenadeLauncher_Shot_Spark",
    "Revive_ImpactForce",
    "RegularShotSpark",
    "GroundParticle1",
    "FlagFire",
    "CannonShotSpark",
    "Mini_Nuke",
    "Piercing_Rocket",
    "Cloud1",
    "Cloud2",
    "Cloud3",
    "Cloud4",
    "Cloud5",
    "BouncingGrenade",
    "ControllableRocket",
    "PlayerCannonBall",
    "RapidRocket",
    "DiggingRocket",
    "PiercingRocket_ShotSpark",
    "BouncingGrenade_Shot_Spark",
    "PiercingContactExplosion",
    "ClusterGrenade",
    "BombarderBomb",
    "BasicGrenade",
    "Soul",
    "QuadroRocket",
    "SmartRocket",
    "StoneCannonBall",
    "SmartShotSpark",
    "MiniNukeShotSpark",
    "CompleteDestructionRadius",
    "MeteorExplosion",
    "ConeDestructionRadius",
    "Meteorite",
    "TurretBullet",
    "ClusterGrenage_ShotSpark",
    "Cluster_Fragment",
    "MiniGun_Bullet",
    "ConnectionGear",
    "CannonTankBoss",
    "CannonTankRocket",
    "ClusterFragmetExplosion",
    "MinigunBulletExplosion",
    "MinigunShotSpark",
    "ArmoredCarRocket",
    "TowerTankBoss",
    "CannonTankRocket_Medium",
    "CannonTankRocket_Small",
    "BunkerBomb",
    "EnemyCannonBall_1",
    "EnemyCannonBall_2",
    "EnemyCannonBall_3",
    "NukeSkillBomb",
    "NukeWeaponExplosion",
    "NukeSkillExplosion",
    "NukeSkillExplosionNoFlash",
    "Meteor",
    "Cloud6",
    "Cloud7",
    "Cloud8",
    "Cloud9",
    "Cloud10",
    "GroundParticle2",
    "IndestructibleGroundParticle",
    "ConcreteParticle"};
}  // namespace

std::string ToString(PooledObjectType type) {
    int value = static_cast<int>(type);
    // Keeps the index inside the table for numbers cast to the type: 2 gives "DustFX", 73 gives
    // "73".
    if (value < 0 || value >= kPooledObjectTypeCount) return std::to_string(value);
    return std::string(kNames[static_cast<size_t>(value)]);
}

// Compares whole names, case included, from the first entry on. The decimal text ToString gives
// for an unknown number is not read back and yields nothing.
std::optional<PooledObjectType> PooledObjectTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<PooledObjectType>(i);
    }
    return std::nullopt;
}

}  // namespace ff
