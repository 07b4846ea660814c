#pragma once
// The spawnable templates. A value's name is the key of its template asset, letter for letter
// (including the historical spellings such as "ClusterGrenage_ShotSpark").
#include <optional>
#include <string>
#include <string_view>

namespace ff {

enum class PooledObjectType {
    RegularRocket = 0,
    ObjectDestroyer = 1,
    DustFX = 2,
    DestructionRadius = 3,
    KillerRadius = 4,
    BlastForce = 5,
    RegularExplosion = 6,
    AimAssistParticle = 7,
    GrenadeLauncher_Shot_Spark = 8,
    Revive_ImpactForce = 9,
    RegularShotSpark = 10,
    GroundParticle1 = 11,
    FlagFire = 12,
    CannonShotSpark = 13,
    Mini_Nuke = 14,
    Piercing_Rocket = 15,
    Cloud1 = 16,
    Cloud2 = 17,
    Cloud3 = 18,
    Cloud4 = 19,
    Cloud5 = 20,
    BouncingGrenade = 21,
    ControllableRocket = 22,
    PlayerCannonBall = 23,
    RapidRocket = 24,
    DiggingRocket = 25,
    PiercingRocket_ShotSpark = 26,
    BouncingGrenade_Shot_Spark = 27,
    PiercingContactExplosion = 28,
    ClusterGrenade = 29,
    BombarderBomb = 30,
    BasicGrenade = 31,
    Soul = 32,
    QuadroRocket = 33,
    SmartRocket = 34,
    StoneCannonBall = 35,
    SmartShotSpark = 36,
    MiniNukeShotSpark = 37,
    CompleteDestructionRadius = 38,
    MeteorExplosion = 39,
    ConeDestructionRadius = 40,
    Meteorite = 41,
    TurretBullet = 42,
    ClusterGrenage_ShotSpark = 43,
    Cluster_Fragment = 44,
    MiniGun_Bullet = 45,
    ConnectionGear = 46,
    CannonTankBoss = 47,
    CannonTankRocket = 48,
    ClusterFragmetExplosion = 49,
    MinigunBulletExplosion = 50,
    MinigunShotSpark = 51,
    ArmoredCarRocket = 52,
    TowerTankBoss = 53,
    CannonTankRocket_Medium = 54,
    CannonTankRocket_Small = 55,
    BunkerBomb = 56,
    EnemyCannonBall_1 = 57,
    EnemyCannonBall_2 = 58,
    EnemyCannonBall_3 = 59,
    NukeSkillBomb = 60,
    NukeWeaponExplosion = 61,
    NukeSkillExplosion = 62,
    NukeSkillExplosionNoFlash = 63,
    Meteor = 64,
    Cloud6 = 65,
    Cloud7 = 66,
    Cloud8 = 67,
    Cloud9 = 68,
    Cloud10 = 69,
    GroundParticle2 = 70,
    IndestructibleGroundParticle = 71,
    ConcreteParticle = 72,
};

constexpr int kPooledObjectTypeCount = 73;

// The key of a value; a number outside the enumeration gives its decimal text, which names no asset.
std::string ToString(PooledObjectType type);
std::optional<PooledObjectType> PooledObjectTypeFromName(std::string_view name);

}  // namespace ff
