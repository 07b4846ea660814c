#include "src/player/ShootingManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/DebugManager.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/CameraController.h"
#include "src/player/EnergyShieldController.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/TrajectoryFan.h"
#include "src/projectiles/Projectile.h"

namespace ff {

namespace {

constexpr int kQueryCapacity = 32;          // colliders one path query looks at
constexpr float kMinigunBackset = 2.0f;     // units behind the spawn point a minigun bullet starts
constexpr float kMinSampleSpacing = 0.05f;  // units between the tested points of one step, at least
constexpr int kMaxSamplesPerStep = 64;
// Halvings of the gap between the last free and the first touching point: 1/64 of a sample spacing.
constexpr int kTouchRefinements = 6;

// Fan debugging state: the marker picture (from the first fan found, kept) and the markers of the
// last call that had fan-pushed points.
std::shared_ptr<Sprite> fanMarkerSprite;
std::vector<Vec2> fanDebugPoints;
std::vector<Ref<GameObject>> fanDebugMarkers;

ContactFilter2D MaskFilter(int mask) {
    ContactFilter2D filter;
    filter.useTriggers = Physics2D::settings().queriesHitTriggers;
    filter.SetLayerMask(mask);
    return filter;
}

std::span<Collider2D*> Overlaps(Vec2 centre, float radius, int mask) {
    static std::array<Collider2D*, kQueryCapacity> found;
    int count = Physics2D::OverlapCircle(centre, radius, MaskFilter(mask), found);
    return std::span<Collider2D*>(found.data(), static_cast<size_t>(count));
}

bool StopsPath(const Collider2D* collider, const Transform* shooter) {
    // The player's own shield lets the player's shots out, so the preview runs through it too.
    if (collider->CompareTag(ShootingManager::kFanTag) || collider->CompareTag(ShootingManager::kCableTag) ||
        collider->CompareTag(EnergyShieldController::kTag))
        return false;
    return !shooter || !collider->transform()->IsChildOf(shooter);
}

bool CircleStopped(Vec2 position, float radius, const Transform* shooter) {
    for (Collider2D* collider : Overlaps(position, radius, ShootingManager::StopLayerMask())) {
        if (StopsPath(collider, shooter)) return true;
    }
    return false;
}

// Narrows the first touch down between a free point and a touching one.
Vec2 FirstTouch(Vec2 free, Vec2 touching, float radius, const Transform* shooter) {
    for (int i = 0; i < kTouchRefinements; ++i) {
        const Vec2 middle = Vec2::Lerp(free, touching, 0.5f);
        if (CircleStopped(middle, radius, shooter)) {
            touching = middle;
        } else {
            free = middle;
        }
    }
    return touching;
}

// The circle is tested at points along the move no more than half its radius apart, so a thin
// surface such as the ground's edge chains cannot be stepped over, and the first touch is then
// narrowed down between the last free point and the first touching one.
bool AdvanceCircle(Vec2& position, Vec2 move, float radius, const Transform* shooter) {
    const float spacing = std::max(radius * 0.5f, kMinSampleSpacing);
    const int samples = std::clamp(Mathf::CeilToInt(move.Length() / spacing), 1, kMaxSamplesPerStep);
    const Vec2 from = position;
    Vec2 free = from;
    for (int s = 1; s <= samples; ++s) {
        const Vec2 next = from + move * (static_cast<float>(s) / static_cast<float>(samples));
        if (CircleStopped(next, radius, shooter)) {
            position = FirstTouch(free, next, radius, shooter);
            return true;
        }
        free = next;
    }
    position = from + move;
    return false;
}

// The centre's move is one ray; it stops on the nearest collider it meets.
bool AdvanceCentre(Vec2& position, Vec2 move, const Transform* shooter) {
    const float length = move.Length();
    if (length > 1e-6f) {
        for (const RaycastHit2D& hit :
             Physics2D::RaycastAll(position, move / length, length, ShootingManager::StopLayerMask())) {
            if (!StopsPath(hit.collider, shooter)) continue;
            position = hit.point;
            return true;
        }
    }
    position += move;
    return false;
}

// The path check stops a triggered shot where its centre crosses a surface; its trigger, reported
// a step late, stops it at the end of the step after one that ended with the circle touching.
// `touching` carries that end state from step to step.
bool AdvanceTriggered(Vec2& position, Vec2 move, float radius, bool& touching, const Transform* shooter) {
    if (AdvanceCentre(position, move, shooter) || touching) return true;
    touching = CircleStopped(position, radius, shooter);
    return false;
}

// Moves the point by one step's move; true when the flight ends on the way, the point then where
// it ends.
bool Advance(Vec2& position, Vec2 move, const ShotFlight& flight, bool& touching, const Transform* shooter) {
    if (flight.impact == ShotFlight::Impact::PathOrTrigger)
        return AdvanceTriggered(position, move, flight.impactRadius, touching, shooter);
    return flight.impactRadius > 0.0f ? AdvanceCircle(position, move, flight.impactRadius, shooter)
                                      : AdvanceCentre(position, move, shooter);
}

// The summed velocity every working fan at the position adds in one step; none when no fan works.
std::optional<Vec2> FanPush(Vec2 position, float radius) {
    std::optional<Vec2> sum;
    for (Collider2D* collider : Overlaps(position, radius, ShootingManager::FanLayerMask())) {
        if (!collider->CompareTag(ShootingManager::kFanTag)) continue;
        auto* fan = collider->gameObject()->GetComponentInParent<TrajectoryFan>();
        if (!fan || !fan->IsOperational()) continue;
        sum = sum.value_or(Vec2{}) + fan->FanBlow(position);
    }
    return sum;
}

void PlaceFanDebugMarkers() {
    if (!fanMarkerSprite) {
        if (auto* fan = GameObject::FindObjectOfType<TrajectoryFan>()) fanMarkerSprite = fan->marker();
    }
    for (Ref<GameObject>& marker : fanDebugMarkers) {
        if (marker) Destroy(marker.Get());
    }
    fanDebugMarkers.clear();
    for (Vec2 point : fanDebugPoints) {
        GameObject* marker = GameObject::Create("FanDebugMarker");
        marker->transform()->SetPosition(point);
        auto* renderer = marker->AddComponent<SpriteRenderer>();
        renderer->sprite = fanMarkerSprite;
        renderer->color = Color{0, 0, 1, 1};
        renderer->sortingOrder = -10;
        fanDebugMarkers.push_back(marker);
    }
}

// Wall-clock milliseconds that pass while the game runs (time scale above 0), counted frame by
// frame; false when a scene change began or cancelled the wait. A delay of 0 returns at once.
Task<bool> RunningDelay(int milliseconds) {
    const double target = milliseconds / 1000.0;
    double elapsed = 0.0;
    double last = DelayNow();
    while (elapsed < target - 1e-9 || (milliseconds > 0 && Time::timeScale() <= 0.0f)) {
        if (!co_await Task<>::Delay(0) || ScenesLoader::isChangingScene) co_return false;
        double now = DelayNow();
        if (Time::timeScale() > 0.0f) elapsed += now - last;
        last = now;
    }
    co_return true;
}

// What every shot of one trigger pull shares.
struct ShotPlan {
    WeaponRef weapon;
    Ref<Transform> spawnPoint;
    float speed = 0.0f;  // units/s
    float rotation = 0.0f;
    ShotCallback callback;
};

// One shot of a pull.
struct ShotOrder {
    int delayMs = 0;
    std::optional<Vec2> position;  // none: behind the spawn point as it stands at launch (minigun)
    Vec2 direction;
    bool isMain = false;
};

// Logs where a trigger pull's main shot ends, once, beside the gunner's line of where its preview
// ended. The listener owns its own token and drops it when it has run.
void LogWhereShotEnds(Projectile* projectile) {
    auto token = std::make_shared<Subscription>();
    Ref<Projectile> shot = projectile;
    *token = projectile->projectileDisabled.Subscribe([shot, token] {
        token->Unsubscribe();
        if (!shot) return;
        const Vec2 at = shot->transform()->position();
        Log::Info("Shot ended at (", at.x, ", ", at.y, ")");
    });
}

void PlaceSpark(GameObject* sparkTemplate, const ShotPlan& plan, Vec2 position, bool atWeapon) {
    if (!sparkTemplate) return;
    Transform* spawnPoint = plan.spawnPoint.Get();
    GameObject* spark = atWeapon && spawnPoint
                            ? Instantiate(sparkTemplate, spawnPoint->position(), spawnPoint->rotation())
                            : Instantiate(sparkTemplate, position, plan.rotation);
    if (!spark) return;
    spark->SetActive(true);
    Destroy(spark, 1.0f);
}

Task<GameObject*> Launch(ShotPlan plan, ShotOrder order) {
    if (!co_await RunningDelay(order.delayMs)) co_return nullptr;
    const Weapon& weapon = *plan.weapon;
    GameObject* projectileTemplate = co_await AssetLoader::GetPooledObject(weapon.projectileInPool);
    const bool atWeapon = !order.position;
    if (!projectileTemplate || (atWeapon && !plan.spawnPoint)) co_return nullptr;
    Vec2 position = order.position ? *order.position : ShootingManager::ShotStart(weapon, *plan.spawnPoint);

    GameObject* copy = Instantiate(projectileTemplate, position, plan.rotation);
    copy->SetActive(true);
    auto* projectile = copy->GetComponent<Projectile>();
    if (!projectile) {
        Log::Error("The template \"", ToString(weapon.projectileInPool), "\" has no Projectile; no shot");
        Destroy(copy);
        co_return nullptr;
    }
    if (order.isMain) LogWhereShotEnds(projectile);
    const Vec2 direction = order.direction.Normalized();
    projectile->Shoot(direction, plan.speed);
    Ref<GameObject> shot = copy;
    ShootingManager::shotLaunched.Raise({projectile, position, direction, plan.speed, order.isMain});
    PlaceSpark(co_await AssetLoader::GetPooledObject(weapon.shotSparkInPool), plan, position, atWeapon);
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(weapon.shootSound); });
    if (!shot) co_return nullptr;

    if (!order.isMain) {
        if (!ShootingManager::IsMinigun(weapon)) {
            PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
            if (holder && holder->ActivePlayer)
                holder->ActivePlayer->Shooter().ResetRecoil(weapon.projectileInPool);
        }
        co_return shot.Get();
    }
    if (plan.callback) plan.callback(plan.weapon, projectile);
    if (!shot) co_return nullptr;
    CameraController* camera = CameraController::Instance();
    if (camera && ScenesLoader::CurrentScene() == ScenesLoader::Level_Scene_Index) {
        camera->FollowProjectile(ShootingManager::lastHighestY, shot.Get());
    }
    co_return shot.Get();
}

// The volley directions of a minigun pull: the shot direction with a random offset per bullet,
// each component within the spread times the spawn point's up axis (bounds in order).
std::vector<Vec2> MinigunDirections(Vec2 direction, Vec2 up, float spread, int count) {
    Vec2 base = direction.Normalized();
    float reachX = std::fabs(spread * up.x), reachY = std::fabs(spread * up.y);
    std::vector<Vec2> directions;
    for (int i = 0; i < std::max(count, 1); ++i) {
        directions.push_back(base + Vec2{Random::Range(-reachX, reachX), Random::Range(-reachY, reachY)});
    }
    return directions;
}

int VolleyCount(float volleySize) {
    if (!(volleySize > 0.0f)) return 0;
    return std::min(Mathf::CeilToInt(volleySize), ShootingManager::kMaxVolley);
}

}  // namespace

int ShootingManager::StopLayerMask() {
    static const int mask = LayerMask::GetMask({"Default", "Concrete", "enemy", "Ground", "walkingEnemy",
                                                "player", "Shield", "penetratingProjectile"});
    return mask;
}

int ShootingManager::FanLayerMask() {
    static const int mask = LayerMask::GetMask({"Default"});
    return mask;
}

int ShootingManager::DrawTrajectory(std::span<Vec2> points, const ShotFlight& flight, Vec2 start,
                                    Vec2 velocity, int count, bool quarterStep, const Transform* shooter) {
    const bool fanDebugging = DebugManager::FanDebugging();
    if (fanDebugging) fanDebugPoints.clear();
    const int pointsPerStep = quarterStep ? 4 : 1;
    const Vec2 gravityStep = flight.gravityScale > 0.0f
                                 ? Physics2D::settings().gravity * (flight.gravityScale * timeStep)
                                 : Vec2{};
    const float damping = 1.0f / (1.0f + timeStep * std::max(flight.drag, 0.0f));
    Vec2 position = start;
    bool touching = flight.impact == ShotFlight::Impact::PathOrTrigger &&
                    CircleStopped(start, flight.impactRadius, shooter);
    lastHighestY = -1000.0f;

    const int limit = std::min(count, static_cast<int>(points.size()));
    int written = 0;
    auto write = [&](Vec2 point) {
        points[static_cast<size_t>(written++)] = point;
        lastHighestY = std::max(lastHighestY, point.y);
    };
    while (written < limit) {
        if (std::optional<Vec2> push = FanPush(position, flight.impactRadius)) {
            velocity += *push;
            if (fanDebugging) fanDebugPoints.push_back(position);
        }
        // As Box2D steps a body: gravity, then drag, then the move at the new velocity.
        velocity = (velocity + gravityStep) * damping;
        const Vec2 from = position;
        const Vec2 move = velocity * timeStep;
        const bool stopped = Advance(position, move, flight, touching, shooter);
        const float reached =
            stopped && move.Length() > 0.0f ? Vec2::Distance(from, position) / move.Length() : 1.0f;
        for (int q = 1; q <= pointsPerStep && written < limit; ++q) {
            const float share = static_cast<float>(q) / static_cast<float>(pointsPerStep);
            if (share >= reached) {
                write(position);
                break;
            }
            write(from + move * share);
        }
        if (stopped) break;
    }
    if (fanDebugging && !fanDebugPoints.empty()) PlaceFanDebugMarkers();
    return written;
}

bool ShootingManager::IsMinigun(const Weapon& weapon) {
    return weapon.projectileInPool == PooledObjectType::MiniGun_Bullet;
}

bool ShootingManager::IsSteerable(const Weapon& weapon) {
    return weapon.projectileInPool == PooledObjectType::ControllableRocket ||
           weapon.projectileInPool == PooledObjectType::SmartRocket;
}

float ShootingManager::LaunchSpeed(const Weapon& weapon, float dragForce) {
    float force = dragForce;
    if (IsSteerable(weapon)) force = maxForce;
    if (IsMinigun(weapon)) force = 1.5f * maxForce;
    return force + weapon.force;
}

Vec2 ShootingManager::ShotStart(const Weapon& weapon, const Transform& spawnPoint) {
    Vec2 position = spawnPoint.position();
    return IsMinigun(weapon) ? position - spawnPoint.right() * kMinigunBackset : position;
}

Task<GameObject*> ShootingManager::ShootProjectile(WeaponRef weapon, Ref<Transform> spawnPoint,
                                                   Vec2 direction, float force, float rotation,
                                                   ShotCallback callback) {
    if (!weapon || !spawnPoint) co_return nullptr;
    // Where the launcher points at the pull: a template that loads first must not let the shot
    // leave from the launcher as its recoil has moved it by then.
    const Vec2 p = spawnPoint->position();
    const Vec2 u = spawnPoint->up();
    GameObject* projectileTemplate = co_await AssetLoader::GetPooledObject(weapon->projectileInPool);
    co_await AssetLoader::GetPooledObject(weapon->shotSparkInPool);
    if (!projectileTemplate || !spawnPoint) co_return nullptr;
    ShotPlan plan{weapon, spawnPoint, LaunchSpeed(*weapon, force), rotation, std::move(callback)};
    auto extra = [&](int delayMs, std::optional<Vec2> position, Vec2 shotDirection) {
        Launch(plan, {delayMs, position, shotDirection, false});
    };
    auto main = [&](int delayMs, std::optional<Vec2> position, Vec2 shotDirection) {
        return Launch(plan, {delayMs, position, shotDirection, true});
    };

    switch (weapon->projectileInPool) {
        case PooledObjectType::Mini_Nuke:
            co_return co_await main(200, p, direction);
        case PooledObjectType::Piercing_Rocket:
            co_return co_await main(100, p, direction);
        case PooledObjectType::RapidRocket: {
            Task<GameObject*> shot = main(0, p, direction);
            extra(300, p, direction);
            extra(600, p, direction);
            co_return co_await shot;
        }
        case PooledObjectType::QuadroRocket: {
            Task<GameObject*> shot = main(0, p, direction);
            extra(100, p + u, direction);
            extra(200, p, direction);
            extra(300, p + u, direction);
            co_return co_await shot;
        }
        case PooledObjectType::MiniGun_Bullet: {
            const int volley = VolleyCount(weapon->volleySize);
            std::vector<Vec2> directions = MinigunDirections(direction, u, weapon->spreadMultiplier, volley);
            Task<GameObject*> shot = main(800, std::nullopt, directions.back());
            for (int i = 0; i < volley; ++i)
                extra(850 + 50 * i, std::nullopt, directions[static_cast<size_t>(i)]);
            co_return co_await shot;
        }
        default:
            co_return co_await main(0, p, direction);
    }
}

void ShootingManager::Reset() {
    CanShoot = true;
    maxForce = 39.9f;
    lastHighestY = -1000.0f;
    fanMarkerSprite.reset();
    fanDebugPoints.clear();
    fanDebugMarkers.clear();
}

}  // namespace ff
