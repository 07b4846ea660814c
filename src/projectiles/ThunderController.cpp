/*
 * Runs the storm as one coroutine that takes turn after turn: wait, pick a kind from openKinds,
 * put a start object on the view's top edge and hand it to the matching Strike method. The Outcome
 * that comes back decides whether the start object is destroyed and whether the turn counts. The
 * Strike methods keep the done counters and the available flags, and these in turn shrink or
 * refill openKinds. Start has to set totalStrikes and openKinds before Storm runs, since the loop
 * reads both.
 */
#include "src/projectiles/ThunderController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelProgression.h"
#include "src/player/CameraController.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/LightningBoltController.h"
#include "src/projectiles/ShieldCover.h"
#include "src/world/Explodable.h"
#include "src/world/ExplosiveBarrel.h"

namespace ff {

namespace {

constexpr float kCloudDepthView = 1.0f;  // the cloud hangs on the view's top edge
constexpr float kCloudLingers = 1.0f;    // s after the last strike

// Holds Refs and not raw pointers, because the lists are filled once and used over many waits,
// during which a target may be destroyed.
template <class T>
std::vector<Ref<T>> Gather() {
    std::vector<Ref<T>> found;
    for (T* item : GameObject::FindObjectsOfType<T>()) found.emplace_back(item);
    return found;
}

// Filters anew at each strike, dropping items that are gone, inactive or refused by keep. The raw
// pointers it returns serve the current strike and must not be kept across a wait.
template <class T, class Keep>
std::vector<T*> Present(const std::vector<Ref<T>>& items, Keep keep) {
    std::vector<T*> present;
    for (const Ref<T>& item : items) {
        if (item && item->gameObject()->activeInHierarchy() && keep(*item)) present.push_back(item.Get());
    }
    return present;
}

template <class T>
T* PickOne(const std::vector<T*>& items) {
    // Needs a non-empty list; the Strike methods return Outcome::Nothing before they get here with
    // an empty one.
    return items[static_cast<size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

}  // namespace

ThunderController::ThunderController() = default;

void ThunderController::Start() {
    // The defaults give 3 + 4 + 3 = 10 counted turns.
    totalStrikes = strikesOnGround + strikesOnEnemies + strikesOnObjects;
    if (PlayerController* player = ImpactLinks::LivingPlayer()) {
        const CameraController* camera = CameraController::Instance();
        // The position is noted once, while the camera rests. NearPlayer and StrikeGround measure
        // against this copy, not against where the player goes later.
        if (camera && !camera->isCameraMoving) {
            ImpactLinks::RaiseAttackedCastle();
            playerPosition = player->transform()->position();
        }
    }
    openKinds = {StrikeTarget::ground, StrikeTarget::enemy, StrikeTarget::beams, StrikeTarget::barrels};
    // Passing the stage just sets a flag, which Storm reads after its current wait; a strike
    // already drawn is not taken back.
    if (LevelProgression* progression = LevelProgression::Instance())
        stagePassed = progression->stagePassed.Subscribe([this] { stopped = true; });
    StartCoroutine(Storm());
}

void ThunderController::Update() {
    if (!stormSound) return;
    if (Time::timeScale() == 0.0f) {
        stormSound->Pause();
    } else {
        stormSound->UnPause();
    }
}

GameObject* ThunderController::TopEdgePoint() {
    GameObject* point = GameObject::Create("ThunderStart");
    const Camera* camera = Camera::main();
    if (!camera) return point;
    const Rect pixels = camera->pixelRect();
    // The lower bound of 1 keeps the range from being empty when the view is less than a pixel
    // wide.
    const float column = static_cast<float>(Random::Range(0, std::max(static_cast<int>(pixels.width), 1)));
    point->transform()->SetPosition(
        camera->ScreenToWorldPoint({pixels.x + column, pixels.y + pixels.height}));
    return point;
}

Routine ThunderController::Storm() {
    cloud = Templates::Create(thunderParticle);
    if (cloud) {
        const Camera* camera = Camera::main();
        const Vec2 top = camera ? camera->ViewportToWorldPoint({0.5f, kCloudDepthView}) : Vec2{};
        cloud->transform()->SetPosition(top);
    }
    Required<SoundManager>(
        [&](SoundManager& sound) { stormSound = sound.PlayEvent(AudioEventType::Thunder_Storm); });
    // Targets are gathered once, so enemies and objects that appear later in the storm are not
    // struck.
    enemies = Gather<EnemyController>();
    blocks = Gather<Explodable>();
    barrels = Gather<ExplosiveBarrel>();
    enemiesAvailable = !enemies.empty();
    blocksAvailable = !blocks.empty();
    barrelsAvailable = !barrels.empty();

    int index = 0;
    int retries = 0;
    while (index < totalStrikes) {
        const float wait = Random::Range(minTimeBetweenThunders, maxTimeBetweenThunders);
        co_await WaitForSeconds(wait);
        // Tested after the wait, so that a stage passed meanwhile cancels the strike that was due.
        if (stopped || openKinds.empty()) break;
        ++turns;
        const StrikeTarget kind =
            openKinds[static_cast<size_t>(Random::Range(0, static_cast<int>(openKinds.size())))];
        GameObject* from = TopEdgePoint();
        Outcome outcome = Outcome::Nothing;
        switch (kind) {
            case StrikeTarget::ground:
                outcome = StrikeGround(from);
                break;
            case StrikeTarget::enemy:
                outcome = StrikeEnemy(from);
                break;
            case StrikeTarget::beams:
                outcome = StrikeBlock(from);
                break;
            case StrikeTarget::barrels:
                outcome = StrikeBarrel(from);
                break;
        }
        // After a Struck outcome Bolt has taken charge of the start object; in the other cases
        // nothing else would remove it.
        if (outcome != Outcome::Struck) Destroy(from);
        // A strike too close to the player is tried again, within a bound for the whole storm.
        if (outcome == Outcome::Retry && retries < kMaxRetries) {
            ++retries;
            continue;
        }
        // Nothing uses up a turn too, and so does a Retry once the retries are spent. The loop
        // therefore ends after at most totalStrikes + kMaxRetries turns, 70 with the defaults.
        ++index;
    }
    finished = true;
    if (cloud) Destroy(cloud.Get(), kCloudLingers);
}

bool ThunderController::NearPlayer(Vec2 point) const {
    return (point - playerPosition).Length() < playerSaveRadius;
}

// Does nothing when the kind is already closed, so callers need not check first.
void ThunderController::RemoveKind(StrikeTarget kind) {
    auto found = std::find(openKinds.begin(), openKinds.end(), kind);
    if (found != openKinds.end()) openKinds.erase(found);
}

void ThunderController::Bolt(GameObject* from, Vec2 at) {
    // Keeps the start's height and takes the end's x, so the bolt falls straight down whichever
    // column was drawn.
    from->transform()->SetPosition({at.x, from->transform()->position().y});
    GameObject* end = GameObject::Create("ThunderEnd");
    end->transform()->SetPosition(at);
    GameObject* bolt = Templates::Create(thunderTemplate);
    auto* controller = bolt ? bolt->GetComponent<LightningBoltController>() : nullptr;
    // The bolt's controller receives both end objects. Without one they would stay in the scene,
    // so they are destroyed here; the point is still recorded and the sound still plays.
    if (controller) {
        controller->Init(from->transform(), end->transform());
    } else {
        Destroy(from);
        Destroy(end);
    }
    struck.push_back(at);
    ImpactLinks::PlaySound(AudioEventType::Lightning_Strike);
}

void ThunderController::Flash(Vec2 at) {
    if (GameObject* flash = Templates::Create(lightningExplosion)) flash->transform()->SetPosition(at);
}

void ThunderController::SpawnBlast(Vec2 at) {
    // The settings are copied into locals because the template may arrive later; the callback then
    // reads the copies and not the members of a storm that may be gone.
    const float radius = blastRadius;
    const int force = blastForce;
    const float lifetime = blastLifetime;
    AssetLoader::GetPooledObject(PooledObjectType::BlastForce)
        .ContinueWith([=](GameObject* const& blastTemplate) {
            if (!blastTemplate) return;
            GameObject* blast = Instantiate(blastTemplate);
            if (auto* controller = blast->GetComponent<BlastController>())
                controller->Setup(radius, force, lifetime, 0.0f);
            blast->transform()->SetPosition(at);
            blast->SetActive(true);
        });
}

ThunderController::Outcome ThunderController::StrikeGround(GameObject* from) {
    const Vec2 top = from->transform()->position();
    // Only the horizontal distance counts, as this bolt runs down the whole column: with a radius
    // of 8 and the player at x = 10, columns between 2 and 18 are retried.
    if (std::fabs(top.x - playerPosition.x) < playerSaveRadius) return Outcome::Retry;
    const Camera* camera = Camera::main();
    const float size = camera ? camera->orthographicSize : 18.0f;
    // Twice orthographicSize is the view's full height, so the bolt ends at the bottom edge: a
    // size of 18 puts it 36 units below the start.
    Bolt(from, {top.x, top.y - 2.0f * size});
    if (++groundDone >= strikesOnGround) RemoveKind(StrikeTarget::ground);
    return Outcome::Struck;
}

ThunderController::Outcome ThunderController::StrikeEnemy(GameObject* from) {
    const std::vector<EnemyController*> living =
        Present(enemies, [](const EnemyController& e) { return !e.isDead; });
    if (living.empty()) return Outcome::Nothing;
    EnemyController* enemy = PickOne(living);
    Vec2 end = enemy->CenterPoint();
    // A shield edge above the enemy moves the strike's end there and skips the damage.
    if (const std::optional<Vec2> edge = ShieldCover::EdgeAbove(end)) {
        end = *edge;
    } else {
        enemy->DamageEnemy({}, {}, false, true, DamageKind::Regular);
    }
    Flash(end);
    if (NearPlayer(end)) return Outcome::Retry;
    Bolt(from, end);
    SpawnBlast(end);
    // The list was taken before the damage, so a size of 1 means there was no other enemy left for
    // a later strike.
    if (living.size() == 1) enemiesAvailable = false;
    ++enemyDone;
    if (enemyDone >= strikesOnEnemies) {
        RemoveKind(StrikeTarget::enemy);
    } else if (!enemiesAvailable) {
        // The enemy strikes left over go to the ground.
        RemoveKind(StrikeTarget::enemy);
        openKinds.push_back(StrikeTarget::ground);
        // Lowering groundDone grants extra ground strikes. With 4 enemy strikes planned, 2 done
        // and ground closed at 3 of 3, groundDone drops to 1 and ground takes 2 more.
        groundDone -= strikesOnEnemies - enemyDone;
    }
    return Outcome::Struck;
}

ThunderController::Outcome ThunderController::StrikeBlock(GameObject* from) {
    const std::vector<Explodable*> present = Present(blocks, [](const Explodable&) { return true; });
    if (present.empty()) return Outcome::Nothing;
    Explodable* block = PickOne(present);
    const Vec2 at = block->transform()->position();
    // Tested before the block is touched, so a retry leaves it and the counters as they were.
    if (NearPlayer(at)) return Outcome::Retry;
    SpawnBlast(at);
    if (present.size() == 1) blocksAvailable = false;
    Vec2 end = at;
    if (const std::optional<Vec2> edge = ShieldCover::EdgeAbove(at)) {
        end = *edge;
    } else if (block->CompareTag("Generator")) {
        // A generator is switched off through the hook in place of exploding; when no hook is set,
        // the bolt is drawn without that effect.
        const auto& disable = ImpactHooks::Get().disableGenerator;
        if (disable) disable(block->GetComponentInChildren<Collider2D>(), at);
    } else {
        block->ExplodeAtPosition(at, 0.1f, true, ScorchType::Fire);
    }
    Flash(end);
    Bolt(from, end);
    ++blockDone;
    if (!blocksAvailable) RemoveKind(StrikeTarget::beams);
    ApplyObjectsRule();
    return Outcome::Struck;
}

ThunderController::Outcome ThunderController::StrikeBarrel(GameObject* from) {
    const std::vector<ExplosiveBarrel*> present =
        Present(barrels, [](const ExplosiveBarrel&) { return true; });
    if (present.empty()) return Outcome::Nothing;
    ExplosiveBarrel* barrel = PickOne(present);
    const Vec2 at = barrel->transform()->position();
    // Must come before Explode, or a turn to be retried would already have spent the barrel.
    if (NearPlayer(at)) return Outcome::Retry;
    if (present.size() == 1) barrelsAvailable = false;
    Vec2 end = at;
    if (const std::optional<Vec2> edge = ShieldCover::EdgeAbove(at)) {
        end = *edge;
    } else {
        barrel->Explode();
    }
    Flash(end);
    Bolt(from, end);
    ++barrelDone;
    if (!barrelsAvailable) RemoveKind(StrikeTarget::barrels);
    ApplyObjectsRule();
    return Outcome::Struck;
}

// Structures and barrels share one quota, strikesOnObjects, so both strike methods call this after
// counting. While either is left, reaching the quota closes both kinds.
void ThunderController::ApplyObjectsRule() {
    if (blocksAvailable || barrelsAvailable) {
        if (blockDone + barrelDone >= strikesOnObjects) {
            RemoveKind(StrikeTarget::beams);
            RemoveKind(StrikeTarget::barrels);
        }
        return;
    }
    openKinds.push_back(StrikeTarget::ground);
    // With neither left, the rest of the quota goes to the ground: 3 planned, 1 block and 1 barrel
    // done, lowers groundDone by 1.
    groundDone -= strikesOnObjects - blockDone - barrelDone;
}

}  // namespace ff
