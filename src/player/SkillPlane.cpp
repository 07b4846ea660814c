/*
 * Takes a strike plane through aiming, flight and, if it meets the ground, a crash. Dragging moves
 * a row of drop points and simulates each one's path again to place its marks; ending the drag
 * launches, and the flight begins only when the camera's zoom-out calls back. In flight, tweens
 * move the transform while Update gives each frame to the subclass's payload. The launched, flying
 * and crashed flags gate the stages: a launched plane ignores drags, and a crashed one ignores its
 * flight tweens. Delayed callbacks hold Refs and test them before use.
 */
#include "src/player/SkillPlane.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/terrain/DestructibleTerrain.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/CameraController.h"
#include "src/player/StrikeLinks.h"
#include "src/projectiles/ExplosionKit.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/ParticleEmitter.h"

namespace ff {

namespace {

constexpr Vec2 kAttachedPartVelocity{35.0f, 18.0f};
constexpr Vec2 kLoosePartVelocity{30.0f, 15.0f};
// 25 ticks of 0.2 s last 5 s, as long as the fade to black, so the part is black when its dissolve
// begins; change these three together.
constexpr float kBurnTick = 0.2f;     // s
constexpr int kBurnTicks = 25;        // then the part dissolves
constexpr float kBurnSeconds = 5.0f;  // to black
constexpr float kDissolveSeconds = 2.0f;
constexpr float kColliderOffBelow = 0.4f;  // of the dissolve's value

// Plays an explosion's parts at a point and cuts its crater; the task ends on its own.
Task<> CrashExplosion(ExplosionKit::Request request, const StampShape* shape, float holeSize) {
    std::function<bool()> always = [] { return true; };
    Task<bool> parts = ExplosionKit::SpawnParts(request, std::move(always));
    // The crater and the distant sound wait here for the explosion's parts. The request is taken
    // by value because the coroutine still reads it afterwards; shape is only a pointer and must
    // stay valid until then.
    co_await parts;
    const Vec2 at = request.places.impactAt;
    DestructibleTerrain::Stamp({.shape = shape,
                                .centre = at,
                                .width = holeSize,
                                .height = holeSize,
                                .angle = Random::Range(0.0f, ExplosionKit::kMaxCraterTurn),
                                .layerMask = ExplosionKit::kGroundMask});
    ImpactLinks::PlayDistantSound(at, AudioEventType::Rocket_Explosion);
}

}  // namespace

SkillPlane::SkillPlane() = default;

StrikePathDef SkillPlane::PathFrom(Vec2 start) const {
    return {.start = start,
            .velocity = bombVelocity,
            .gravityScale = aimGravityScale,
            .probeRadius = kBombRadius,
            .layerMask = LayerMask::GetMask(
                {"Default", "Concrete", "enemy", "Ground", "walkingEnemy", "player", "Shield"}),
            .ignoredTags = {"Fan", "Cable"},
            .stepSeconds = kPathStep};
}

std::vector<Vec2> SkillPlane::LandingMarks() const {
    std::vector<Vec2> marks;
    for (const Ref<GameObject>& point : aimPoints) {
        // Marks that were not created or are gone are skipped, so the result can be shorter than
        // the drop points and its indices need not match theirs.
        if (point) marks.push_back(point->transform()->position());
    }
    return marks;
}

void SkillPlane::Start() {
    // While the player aims, only the marks show; the plane itself waits out of sight.
    if (!flying && !crashed) transform()->SetPosition(kWaitingPlace);
    // A drag that came before Start has already built the marks.
    if (!aimRoot) SetupAim();
}

void SkillPlane::SetupAim() {
    PrepareAim();
    // With a stage camera size of 10 the dive height is (10 + 10) * 0.8 = 16.
    diveHeight = (StrikeLinks::StageCameraSize() + 10.0f) * 0.8f;
    const int count = std::max(MarkCount(), 0);
    aimRoot = GameObject::Create("ParentAim");
    // The first drop point lies 35% across the view at its top edge; with top.x = -3 and a spacing
    // of 4 the points are at x = -3, 1 and 5.
    const Vec2 top = StrikeLinks::ViewToWorld({0.35f, 1.0f});
    aimRoot->transform()->SetPosition(top);
    for (int j = 0; j < count; ++j) {
        dropPoints.push_back({top.x + MarkSpacing() * static_cast<float>(j), top.y});
        GameObject* point = Templates::Create(aimPoint);
        GameObject* arrow = Templates::Create(aimArrows);
        for (GameObject* mark : {point, arrow}) {
            if (mark) mark->transform()->SetParent(aimRoot->transform());
        }
        // Even a null mark takes its slot, because RefreshMarks uses one index for drop points,
        // aim points and arrows.
        aimPoints.emplace_back(point);
        aimArrowObjects.emplace_back(arrow);
    }
    RefreshMarks();
}

void SkillPlane::RefreshMarks() {
    for (size_t j = 0; j < dropPoints.size(); ++j) {
        const std::vector<Vec2> path = StrikePath::Simulate(PathFrom(dropPoints[j]));
        // Relies on a path of at least one point; back() on an empty vector is undefined.
        const Vec2 mark = path.back();
        if (aimPoints[j]) aimPoints[j]->transform()->SetPosition(mark);
        if (aimArrowObjects[j]) aimArrowObjects[j]->transform()->SetPosition(mark + arrowOffset);
    }
}

void SkillPlane::MoveAim(float x) {
    // The marks move along as children of the root, but are then placed anew, since a path from
    // the new x may end at another height.
    if (aimRoot) aimRoot->transform()->SetPosition({x, aimRoot->transform()->position().y});
    for (size_t j = 0; j < dropPoints.size(); ++j)
        dropPoints[j].x = x + MarkSpacing() * static_cast<float>(j);
    RefreshMarks();
}

void SkillPlane::OnDrag(PointerEventData&) {
    if (launched) return;
    if (!aimRoot) SetupAim();
    MoveAim(StrikeLinks::PointerWorldX());
}

void SkillPlane::OnEndDrag(PointerEventData&) {
    if (launched) return;
    if (!aimRoot) SetupAim();
    // BeforeLaunch still sees the drop points as aimed; Launch shifts them next. launched is set
    // last, so isLaunched() is still false when BeforeLaunch runs.
    BeforeLaunch();
    Launch();
    launched = true;
}

void SkillPlane::Launch() {
    // The marks were set in the unwidened view; the drops move with the view's widening.
    if (const Camera* camera = Camera::main()) {
        // For a size of 12 against a stage size of 10, every drop point moves (12 - 10) * 0.45 =
        // 0.9 to the right.
        const float shift = (camera->orthographicSize - StrikeLinks::StageCameraSize()) * 0.45f;
        if (shift != 0.0f) {
            for (Vec2& point : dropPoints) point.x += shift;
        }
    }
    if (aimRoot) aimRoot->SetActive(false);
    Ref<SkillPlane> self = this;
    StrikeLinks::ZoomOutForStrike(
        2.0f, 10.0f,
        [self] {
            if (self) self->PlayFlightSound();
        },
        [self] {
            if (self) self->Flight();
        });
    StrikeLinks::RestoreShooting();
}

void SkillPlane::PlayFlightSound() {
    Required<SoundManager>(
        [&](SoundManager& sound) { flightSound = sound.PlayEvent(AudioEventType::Bomber_Plane); });
}

void SkillPlane::LateUpdate() {
    if (!flightSound) return;
    if (Time::timeScale() == 0.0f) {
        flightSound->Pause();
    } else {
        flightSound->UnPause();
    }
}

void SkillPlane::Flight() {
    flying = true;
    const Camera* camera = Camera::main();
    const float size = camera ? camera->orthographicSize : CameraController::kDefaultSize;
    const float cameraX = camera ? camera->transform()->position().x : 0.0f;
    const float startY = size;
    // The flight spans six orthographic sizes: with the camera at x = 0 and size 10, the plane
    // goes from -30 to 30.
    transform()->SetPosition({cameraX - 3.0f * size, startY});
    Ref<SkillPlane> self = this;
    // Two tweens run side by side on one transform, so each setter writes its own axis and keeps
    // the other's current value. The crashed test stops them from pulling the wreck back onto the
    // flight path.
    auto setX = [self](float x) {
        if (self && !self->crashed) self->transform()->SetPosition({x, self->transform()->position().y});
    };
    auto setY = [self](float y) {
        if (self && !self->crashed) self->transform()->SetPosition({self->transform()->position().x, y});
    };
    auto x = [self] { return self ? self->transform()->position().x : 0.0f; };
    auto y = [self] { return self ? self->transform()->position().y : 0.0f; };
    Tweens::To(gameObject(), x, setX, cameraX + 3.0f * size, kFlightSeconds).OnComplete([self] {
        if (self && !self->crashed) Destroy(self->gameObject());
    });
    // Down and up take 2 * 1.2 = 2.4 s of the 4 s; after that the height stays. With size 20 and a
    // dive height of 16 it goes 20, 16, 25.
    Sequence::Create(gameObject())
        .Append(Tweens::To(gameObject(), y, setY, diveHeight, kDiveSeconds))
        .Append(Tweens::To(gameObject(), y, setY, startY + 5.0f, kDiveSeconds));
}

void SkillPlane::Update() {
    if (flying) Payload();
}

void SkillPlane::OnTriggerEnter2D(Collider2D* other) {
    if (crashed || !flying || !other || !other->CompareTag("Ground")) return;
    Crash();
}

void SkillPlane::Crash() {
    // The flags change first, so a further ground contact cannot crash the plane twice and Update
    // releases no more load.
    crashed = true;
    flying = false;
    OnCrashed();
    if (planeCollider) planeCollider->SetEnabled(false);
    for (const Ref<Collider2D>& collider : bodyColliders) {
        if (collider) collider->SetEnabled(true);
    }
    for (size_t i = 0; i < bodyParts.size(); ++i) {
        GameObject* part = bodyParts[i].Get();
        if (!part) continue;
        if (i > 0) part->transform()->SetParent(nullptr);
        auto* body = part->GetComponent<Rigidbody2D>();
        if (!body) body = part->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Dynamic);
        body->SetGravityScale(1.0f);
        body->SetSimulated(true);
        body->SetVelocity(i == 0 ? kAttachedPartVelocity : kLoosePartVelocity);
    }
    if (glassSr) glassSr->gameObject()->SetActive(false);
    Explode(transform()->position());
    if (propeller) {
        propeller->SetParent(nullptr);
        ThrowPartToScreen(propeller.Get());
    }
    if (!bodySRs.empty()) {
        // The hull starts grey and emits twice as much as the other parts, but the wreck's
        // explosion destroys it after 3 s of the 5 s burn, before any dissolve.
        StartCoroutine(Burn(bodySRs[0], Color{0.4f, 0.4f, 0.4f, 1.0f}, 2));
        StartCoroutine(ExplodeWreckAfter(bodySRs[0], kWreckDelay));
    }
    for (size_t i = 1; i < std::min<size_t>(bodySRs.size(), 3); ++i)
        StartCoroutine(Burn(bodySRs[i], Color::White(), 1));
    Destroy(gameObject(), kRemoveAfterCrash);
}

void SkillPlane::Explode(Vec2 at) {
    ExplosionKit::Request request{.strength = {.playerDamage = playerDamage,
                                               .destructionRadius = destructionRadius,
                                               .scorchType = scorchType,
                                               .killerRadius = killerRadius,
                                               .blastRadius = blastRadius,
                                               .blastForce = blastForce,
                                               .blastLifetime = blastLifetime,
                                               .animationSize = animationSize},
                                  .places = {.impactAt = at, .effectAt = at}};
    CrashExplosion(std::move(request), shape, static_cast<float>(groundHoleSize));
    ImpactLinks::RaiseAttackedCastle();
}

void SkillPlane::ThrowPartToScreen(Transform* part) {
    GameObject* owner = part->gameObject();
    // Growing takes 1.3 s, the sum of the two moves below (0.45 + 0.85 s), so the part is
    // destroyed as its path ends.
    Tweens::Scale(part, maxSizeOfPartToFace, 1.3f)
        .SetEase(Ease::Linear)
        .OnComplete([owner = Ref<GameObject>(owner)] {
            if (owner) Destroy(owner.Get());
        });
    const Camera* camera = Camera::main();
    const Vec2 centre = camera ? camera->transform()->position() : part->position();
    // One side serves both legs: for side = 1 and a camera at the origin, the part rises to x =
    // 15, y 10 to 20, then falls to x 45 to 65, y -40 to -50.
    const float side = Random::value() < 0.5f ? 1.0f : -1.0f;
    const Vec2 first{centre.x + side * 15.0f, centre.y + Random::Range(10.0f, 20.0f)};
    const Vec2 second{centre.x + side * Random::Range(45.0f, 65.0f), centre.y - Random::Range(40.0f, 50.0f)};
    Ref<Transform> thrown = part;
    Tweens::Move(part, first, 0.45f).SetEase(Ease::Linear).OnComplete([thrown, second] {
        if (thrown) Tweens::Move(thrown.Get(), second, 0.85f).SetEase(Ease::Linear);
    });
}

Routine SkillPlane::ExplodeWreckAfter(Ref<SpriteRenderer> wreck, float delay) {
    co_await WaitForSeconds(delay);
    if (!wreck) co_return;
    // Read after the wait, because the wreck may have moved since the crash.
    const Vec2 at = wreck->transform()->position();
    Explode(at);
    Destroy(wreck->gameObject());
}

Routine SkillPlane::Burn(Ref<SpriteRenderer> sprite, Color from, int intensity) {
    if (!sprite) co_return;
    sprite->color = from;
    Ref<SpriteRenderer> target = sprite;
    Tweens::To(
        sprite->gameObject(), [target] { return target ? target->color : Color::Black(); },
        [target](Color c) {
            // Alpha is left as it is, since the dissolve below drives it; this tween changes only
            // the colour.
            if (target) target->color = Color{c.r, c.g, c.b, target->color.a};
        },
        Color::Black(), kBurnSeconds)
        .SetEase(Ease::Linear);
    for (int tick = 1; tick <= kBurnTicks; ++tick) {
        co_await WaitForSeconds(kBurnTick);
        // A sprite destroyed or hidden in the meantime ends the routine here, without the
        // dissolve.
        if (!sprite || !sprite->gameObject()->activeInHierarchy()) co_return;
        if (ParticleEmitter* emitter = ParticleEmitter::Instance()) {
            for (int i = 0; i < intensity; ++i) emitter->BurnWood(sprite.Get());
        }
    }
    // The burnt part fades away; it stops being solid before it is gone.
    Ref<Collider2D> collider = sprite->GetComponent<Collider2D>();
    Tweens::To(
        sprite->gameObject(), [target] { return target ? target->color.a : 0.0f; },
        [target, collider](float alpha) {
            if (!target) return;
            target->color.a = alpha;
            // Alpha falls evenly from 1 to 0 in 2 s, so the collider goes after about 1.2 s.
            if (alpha < kColliderOffBelow && collider) collider->SetEnabled(false);
        },
        0.0f, kDissolveSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([target] {
            if (target) Destroy(target->gameObject());
        });
}

void SkillPlane::OnDestroy() {
    // Also covers a plane removed before its launch; after a launch this is a second call.
    StrikeLinks::RestoreShooting();
    // The root is not a child of the plane, so it has to be destroyed here, and its marks go with
    // it.
    if (aimRoot) Destroy(aimRoot.Get());
}

}  // namespace ff
