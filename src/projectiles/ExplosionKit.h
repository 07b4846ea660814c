#pragma once
// The parts every explosive shot spawns where it goes off, shared by the rockets, grenades,
// bullets and dynamite: the destruction radius of its type, the killer radius, the blast and the
// explosion effect, each template loaded and awaited before the next (so the parts of one
// explosion may appear in successive frames), and the craters and metal hole it cuts.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Task.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/DestructionType.h"
#include "src/projectiles/ScorchType.h"

namespace ff {

// The strengths of one explosion; the defaults are a rocket's.
struct ExplosionStrength {
    int playerDamage = 60;
    DestructionType destructionType = DestructionType::Regular;
    float destructionRadius = 2.3f;  // units
    ScorchType scorchType = ScorchType::Fire;
    float killerRadius = 3.8f;   // units
    float blastRadius = 7.0f;    // units
    int blastForce = 600;        // N
    float blastLifetime = 0.14f; // s
    float animationSize = 0.7f;  // scale of the explosion effect
};

// Where the parts go. The destruction radius's place is asked for once its template has loaded
// (a rocket places it at the point of the struck collider nearest to it then).
struct ExplosionPlaces {
    std::function<Vec2()> destructionAt;
    float destructionRotation = 0.0f;  // degrees
    Vec2 impactAt;                     // killer radius and blast
    Vec2 effectAt;                     // explosion effect
};

// The tuning of a shot that explodes: its strengths and the holes it cuts where it goes off.
struct ExplosiveTuning : ExplosionStrength {
    const StampShape* groundStamp = &StampShape::Crater();  // shared shapes live for the whole run
    int groundHoleSize = 13;                                // units, crater width and height
    const StampShape* metalStamp = &StampShape::Hole();
    float metalHoleSize = 1.3f;  // units

    ExplosionStrength Strength() const { return *this; }
};

class ExplosionKit {
public:
    static constexpr int kConcreteMask = 8;
    static constexpr int kGroundMask = 4096;
    static constexpr float kMaxCraterTurn = 90.0f;  // degrees
    static constexpr int kMetalDamage = 300;

    // Regular: DestructionRadius; Damage_100_Percent: CompleteDestructionRadius; ConeShaped:
    // ConeDestructionRadius.
    static PooledObjectType DestructionRadiusKey(DestructionType type);

    // Spawns the four parts in order. `alive` is asked after every load; when it says no, the
    // rest is left out and the task ends with false. `radiusKey` is the destruction radius
    // template, `radiusType` the type its Setup is given.
    struct Request {
        ExplosionStrength strength;
        ExplosionPlaces places;
        DamageKind kind = DamageKind::Regular;
        PooledObjectType radiusKey = PooledObjectType::DestructionRadius;
        DestructionType radiusType = DestructionType::Regular;
        PooledObjectType effect = PooledObjectType::RegularExplosion;
    };
    static Task<bool> SpawnParts(Request request, std::function<bool()> alive);

    // The concrete crater (concreteShare of size, or all of it when penetrateConcrete) and the
    // ground crater, each turned by its own random angle in [0, 90] degrees.
    static void CutCraters(const StampShape* stamp, Vec2 centre, float size, bool penetrateConcrete,
                           float concreteShare);
    static constexpr float kConcreteShare = 0.55f;  // of the crater size without penetrateConcrete

    // The three holes of a grenade or bullet: craters centred at `at`, the metal hole at `metalAt`
    // turned by metalAngle degrees.
    static void CutHoles(const ExplosiveTuning& tuning, Vec2 at, bool penetrateConcrete, Vec2 metalAt,
                         float metalAngle);
    // The hole cut into metal structures (layer mask 1).
    static void CutMetalHole(const StampShape* stamp, Vec2 centre, float size, float angle);
};

}  // namespace ff
