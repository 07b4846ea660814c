#pragma once
// The thunderstorm of the skills: a storm cloud at the top of the view and a number of lightning
// strikes, one at a time after random waits, on the ground, on living enemies, on structures and
// shield generators, and on explosive barrels, never within playerSaveRadius of the player. A
// strike whose target an enemy shield covers lands on the shield's top and spares the target.
// Strikes that would fall too close to the player are tried again, a bounded number of times;
// the storm ends when its strikes are spent or the stage is passed.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/enemies/EnemyController.h"
#include "src/world/Explodable.h"
#include "src/world/ExplosiveBarrel.h"

namespace ff {

enum class StrikeTarget { ground = 0, enemy = 1, beams = 2, barrels = 3 };

class ThunderController : public Component {
public:
    static constexpr int kMaxRetries = 60;  // strikes too close to the player, over the whole storm

    int strikesOnGround = 3;
    int strikesOnEnemies = 4;
    int strikesOnObjects = 3;             // structures and barrels together
    float minTimeBetweenThunders = 0.2f;  // s
    float maxTimeBetweenThunders = 2.0f;  // s
    float playerSaveRadius = 8.0f;        // units
    float blastRadius = 3.0f;             // units
    int blastForce = 300;
    float blastLifetime = 0.14f;                 // s
    std::string thunderParticle = "StormCloud";  // template keys
    std::string lightningExplosion = "LightningFlash";
    std::string thunderTemplate = "LightningBolt";

    ThunderController();

    int totalStrikesPlanned() const { return totalStrikes; }
    int turnsTaken() const { return turns; }
    bool isStopped() const { return stopped; }
    bool isFinished() const { return finished; }
    Vec2 protectedPosition() const { return playerPosition; }
    // Every point a bolt was drawn down to, in strike order.
    const std::vector<Vec2>& StruckPoints() const { return struck; }

    void Start() override;
    void Update() override;

private:
    enum class Outcome { Struck, Nothing, Retry };

    Routine Storm();
    Outcome StrikeGround(GameObject* from);
    Outcome StrikeEnemy(GameObject* from);
    Outcome StrikeBlock(GameObject* from);
    Outcome StrikeBarrel(GameObject* from);
    void ApplyObjectsRule();
    void RemoveKind(StrikeTarget kind);
    bool NearPlayer(Vec2 point) const;
    // Draws a bolt from the start object (moved above the end) to a new end object at `at`.
    void Bolt(GameObject* from, Vec2 at);
    void Flash(Vec2 at);
    void SpawnBlast(Vec2 at);
    GameObject* TopEdgePoint();

    int totalStrikes = 0;
    int groundDone = 0;
    int enemyDone = 0;
    int blockDone = 0;
    int barrelDone = 0;
    bool enemiesAvailable = false;
    bool blocksAvailable = false;
    bool barrelsAvailable = false;
    bool stopped = false;
    bool finished = false;
    int turns = 0;
    Vec2 playerPosition;
    std::vector<StrikeTarget> openKinds;
    std::vector<Ref<EnemyController>> enemies;
    std::vector<Ref<Explodable>> blocks;
    std::vector<Ref<ExplosiveBarrel>> barrels;
    std::vector<Vec2> struck;
    Ref<AudioSource> stormSound;
    Ref<GameObject> cloud;  // goes with the storm's last strike
    Subscription stagePassed;
};

}  // namespace ff
