/*
 * Runs a cart that rolls left with two swordsmen aboard until it is wrecked by sinking, tipping,
 * fire, a large blast, touching the player, or losing its base or both riders. The enemy hooks
 * start and stop it, and each physics step moves it, tests for a wreck and then settles what
 * follows from lost parts. Crash, Break and WatchBurning are the ways into the wrecked state; they
 * share the wrecked flag, end the boss bar and send living riders off. Later steps are scheduled
 * by method name, so those names must be bound in the constructor.
 */
#include "src/vehicles/BatteringRam.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/enemies/EnemyHooks.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/projectiles/KillerRadius.h"
#include "src/vehicles/VehicleLinks.h"
#include "src/world/Explodable.h"

namespace ff {

namespace {
// The swordsman's hooks reach whichever ram he pushes; they stay set while any ram lives.
int liveRams = 0;

// Gives null for a null object or one that is no ram, and the hooks then do nothing.
BatteringRam* RamOn(GameObject* object) {
    return object ? object->GetComponent<BatteringRam>() : nullptr;
}

// The body a rider stands on, which the cart carries.
Transform* StandOf(GretchinSwordsman& rider) {
    // A rider without a parent is his own stand. Crash detaches the stand and not the rider from
    // it, so SendOff can still reach the same colliders through this afterwards.
    return rider.transform()->parent() ? rider.transform()->parent() : rider.transform();
}

// A missing rider counts as dead.
bool Alive(const Ref<GretchinSwordsman>& rider) {
    return rider && !rider->isDead;
}

// The cart breaking its own part: the pieces pass through the cart's box, which they would
// otherwise shove into the air.
void BreakApart(const Ref<GameObject>& part) {
    if (!part) return;
    ExplodeDef def;
    def.piecesPassFigures = true;
    if (auto* structure = part->GetComponent<Explodable>()) structure->Explode(def);
}

// A wheel that leaves the cart: free, solid, on a body of its own.
void LooseWheel(GameObject& wheel) {
    wheel.transform()->SetParent(nullptr);
    auto* weight = wheel.GetComponent<Rigidbody2D>();
    // Only a body added here gets the loose wheel's mass and gravity; one already present keeps
    // its own. That also lets a second wreck call pass over a wheel that is already loose.
    if (!weight) {
        weight = wheel.AddComponent<Rigidbody2D>();
        weight->SetMass(BatteringRam::kLooseWheelMass);
        weight->SetGravityScale(BatteringRam::kLooseWheelGravity);
    }
    if (auto* rim = wheel.GetComponent<Collider2D>()) rim->SetEnabled(true);
}
}  // namespace

BatteringRam::BatteringRam() {
    // Invoke finds its target by these strings, so a renamed or newly delayed method needs its
    // entry here changed too.
    BindMethod("Move", &BatteringRam::Move);
    BindMethod("Break", &BatteringRam::Break);
    BindMethod("ReleaseFrontRider", &BatteringRam::ReleaseFrontRider);
    BindMethod("ReleaseRiders", &BatteringRam::ReleaseRiders);
    BindMethod("FreezeBody", &BatteringRam::FreezeBody);
}

void BatteringRam::Awake() {
    IgnoreRidersAgainstCart();
    ++liveRams;
    countedLive = true;
    EnemyHooks& hooks = EnemyHooks::Get();
    // The hooks capture no cart but look it up from the argument, so one pair serves all rams and
    // a further ram waking simply sets them again.
    hooks.ramStartMoving = [](GameObject* ram) {
        if (BatteringRam* cart = RamOn(ram)) cart->StartMoving();
    };
    hooks.ramStopMoving = [](GameObject* ram) {
        if (BatteringRam* cart = RamOn(ram)) cart->StopMoving();
    };
}

// The riders stand on kinematic bodies the cart carries: their colliders pass through the cart's,
// which they would otherwise shove with bodies the cart cannot move.
void BatteringRam::IgnoreRidersAgainstCart() {
    std::vector<Collider2D*> cart = GetComponentsInChildren<Collider2D>();
    for (const Ref<GretchinSwordsman>& rider : {enemy1, enemy2}) {
        if (!rider) continue;
        Transform* stand = StandOf(*rider);
        for (Collider2D* limb : stand->GetComponentsInChildren<Collider2D>(true)) {
            for (Collider2D* shape : cart) {
                // The cart's list can include colliders of the riders it carries. Those under this
                // rider's own stand are skipped, so his limbs are not set to ignore one another.
                if (!shape->transform()->IsChildOf(stand)) Physics2D::IgnoreCollision(limb, shape);
            }
        }
    }
}

void BatteringRam::OnDestroy() {
    cartSound.Stop();
    // Only a ram counted in Awake lowers the count. With two alive, the first destroyed takes it
    // from 2 to 1 and leaves the hooks; the second brings it to 0 and clears them.
    if (!countedLive || --liveRams > 0) return;
    EnemyHooks& hooks = EnemyHooks::Get();
    hooks.ramStartMoving = nullptr;
    hooks.ramStopMoving = nullptr;
}

void BatteringRam::Start() {
    body = GetComponent<Rigidbody2D>();
    animator = GetComponent<Animator>();
    boxCollider = GetComponent<BoxCollider2D>();
    // The resting height against which CrashTest measures how far the cart has sunk.
    if (holeChecker) holeCheckerStartY = holeChecker->position().y;
    for (const Ref<GretchinSwordsman>& rider : {enemy1, enemy2}) {
        if (!rider) continue;
        rider->hasProtection = true;
        // Inside the cart a rider has no use for his probes until he leaves it (AbandonRam).
        if (rider->triggers) rider->triggers->SetActive(false);
    }
}

// Rolling can begin with the next physics step, as the flag is set at once, while the animation
// and sound wait for Move. Repeated calls while moving do nothing, and the boss bar is set up only
// at the first start.
void BatteringRam::StartMoving() {
    if (moving) return;
    if (!bossBarShown) {
        bossBarShown = true;
        VehicleLinks::BossBarSetup(kBossHearts);
    }
    Invoke("Move", kMoveDelay);
    moving = true;
}

void BatteringRam::Move() {
    // A cart wrecked before it got going stays silent.
    if (wrecked) return;
    if (animator) animator->SetInteger(EnemyController::kStateParameter, 1);
    cartSound.Start();
}

void BatteringRam::StopMoving() {
    moving = false;
    if (animator) animator->SetInteger(EnemyController::kStateParameter, 0);
    cartSound.Stop();
}

void BatteringRam::Update() {
    cartSound.Follow(!wrecked);
    WatchBurning();
}

// ---- the physics step ----

void BatteringRam::FixedUpdate() {
    // Rolling comes first so that the tests see the new position. The flag is read again before
    // BreakTest because CrashTest may just have wrecked the cart. PartRules also runs on a wreck,
    // since parts can still go after it.
    Roll();
    if (!wrecked) CrashTest();
    if (!wrecked) BreakTest();
    PartRules();
}

// The cart holds still while no living player is found. At a speed of 2 and a step of 0.02 s it
// would move 0.04 units left.
void BatteringRam::Roll() {
    if (!moving || wrecked || !EnemyLinks::LivingPlayer()) return;
    transform()->SetPosition(transform()->position() - Vec2{speed * Time::fixedDeltaTime(), 0.0f});
}

// Brings the rotation into 0 to 360: 370 becomes 10 and -15 becomes 345. CrashTest can then use a
// single band for leans to either side.
float BatteringRam::TiltDegrees() const {
    const float degrees = std::fmod(transform()->rotation(), 360.0f);
    return degrees < 0.0f ? degrees + 360.0f : degrees;
}

void BatteringRam::CrashTest() {
    const bool sunk = holeChecker && holeChecker->position().y < holeCheckerStartY - kHoleDepth;
    const float tilt = TiltDegrees();
    if (sunk || (tilt > kTiltLow && tilt < kTiltHigh)) Crash();
}

// One living rider and the base are enough to keep the cart going; the front, back and top parts
// do not count here.
void BatteringRam::BreakTest() {
    if ((!Alive(enemy1) && !Alive(enemy2)) || !basePart) Break();
}

// Runs every physics step, so each rule has its own flag and acts once. Losing the front costs the
// boss bar a point; losing the top, or both front and back, costs one more. These rules therefore
// take at most 2 points, even if the top is lost after the front and back.
void BatteringRam::PartRules() {
    const bool frontAndBackGone = !forwardPart && !aftPart;
    if (frontAndBackGone && !breakScheduled) {
        breakScheduled = true;
        if (basePart) basePart->SetEnabled(true);
        Invoke("Break", kPartRuleDelay);
    }
    if (!forwardPart && !frontRiderReleased) {
        frontRiderReleased = true;
        Invoke("ReleaseFrontRider", kPartRuleDelay);
        VehicleLinks::BossBarReduceHp(1);
    }
    if ((frontAndBackGone || !topPart) && !topPartDone) {
        topPartDone = true;
        if (frontAndBackGone && topPart) DropRoof();
        VehicleLinks::BossBarReduceHp(1);
    }
    if (!basePart && !backWheelFreed) {
        backWheelFreed = true;
        FreeBackWheel();
        BreakApart(topPart);
        BreakApart(aftPart);
    }
}

// Nothing holds the top up any more: it falls on a body of its own.
void BatteringRam::DropRoof() {
    auto* roof = topPart->GetComponent<Rigidbody2D>();
    if (!roof) roof = topPart->AddComponent<Rigidbody2D>();
    roof->SetUseAutoMass(true);
    roof->SetBodyType(RigidbodyType2D::Dynamic);
}

// Adds a body without looking for an existing one, which relies on backWheelFreed letting
// PartRules call this only once.
void BatteringRam::FreeBackWheel() {
    if (!backWheelCollider) return;
    GameObject* wheel = backWheelCollider->gameObject();
    auto* weight = wheel->AddComponent<Rigidbody2D>();
    weight->SetMass(kLooseWheelMass);
    weight->SetGravityScale(kLooseWheelGravity);
    backWheelCollider->SetEnabled(true);
    wheel->transform()->SetParent(nullptr);
}

// ---- wrecks ----

void BatteringRam::EndBossBar() {
    if (animator) animator->SetEnabled(false);
    VehicleLinks::BossBarKill();
    cartSound.Stop();
}

// The box gives way to the body collider, and the base and back wheel become solid for the wreck.
// Living riders' stands are detached first, so they no longer follow the cart when they are sent
// off.
void BatteringRam::Crash() {
    EndBossBar();
    if (bodyCollider) bodyCollider->SetEnabled(true);
    if (boxCollider) boxCollider->SetEnabled(false);
    if (basePart) basePart->SetEnabled(true);
    if (backWheelCollider) backWheelCollider->SetEnabled(true);
    wrecked = true;
    DropFrontWheel();
    for (const Ref<GretchinSwordsman>& rider : {enemy1, enemy2}) {
        if (!Alive(rider)) continue;
        StandOf(*rider)->SetParent(nullptr);
        // Thrown clear of the cart, a rider has nothing left to shelter behind.
        SendOff(*rider, true);
    }
    Invoke("FreezeBody", kFreezeDelay);
}

// Does not test the flag itself: the delayed call from PartRules or a large blast can bring it to
// a cart already wrecked, so its steps must bear repeating.
void BatteringRam::Break() {
    wrecked = true;
    EndBossBar();
    ReleaseRiders();
    if (basePart) BreakApart(basePart->gameObject());
    DropFrontWheel();
    // A second pass for riders still alive by then, so AbandonRam can be called more than once on
    // the same rider.
    Invoke("ReleaseRiders", kReleaseRidersDelay);
    Invoke("FreezeBody", kFreezeDelay);
}

void BatteringRam::DropFrontWheel() {
    if (forwardWheel) LooseWheel(*forwardWheel);
}

void BatteringRam::ReleaseFrontRider() {
    // Tested when the delay has run out, since he may have died in the meantime.
    if (!Alive(enemy1)) return;
    if (basePart) basePart->SetEnabled(true);
    SendOff(*enemy1, false);
}

void BatteringRam::ReleaseRiders() {
    for (const Ref<GretchinSwordsman>& rider : {enemy1, enemy2}) {
        if (Alive(rider)) SendOff(*rider, false);
    }
}

// Unsheltered and on his own feet: he stands on the base, where it is left, on his way out.
void BatteringRam::SendOff(GretchinSwordsman& rider, bool throwWeapon) {
    rider.hasProtection = false;
    // Undoes the ignoring set up in Awake for the base alone; his pairs with the rest of the cart
    // stay ignored.
    if (basePart) {
        for (Collider2D* limb : StandOf(rider)->GetComponentsInChildren<Collider2D>(true))
            Physics2D::IgnoreCollision(limb, basePart.Get(), false);
    }
    rider.AbandonRam(throwWeapon);
}

// The wreck stands where it came to: no fall speed is kept, or it would sink through the ground.
void BatteringRam::FreezeBody() {
    if (!body) return;
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetVelocity({});
    body->SetAngularVelocity(0.0f);
    // Added to the constraints already set, which stay in force.
    body->SetConstraints(body->constraints() | kFreezePositionX);
}

// ---- what strikes it ----

bool BatteringRam::IsLargeBlast(const Collider2D& other) const {
    const auto* circle = dynamic_cast<const CircleCollider2D*>(&other);
    if (!circle) return false;
    const Vec2 scale = other.transform()->lossyScale();
    return circle->radius() * std::max(std::fabs(scale.x), std::fabs(scale.y)) >= kLargeBlastRadius;
}

void BatteringRam::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    if (other->CompareTag("Player1")) {
        if (!wrecked) Break();
    } else if (other->CompareTag(KillerRadius::kTag) && IsLargeBlast(*other)) {
        for (const Ref<GretchinSwordsman>& rider : {enemy1, enemy2}) {
            if (!rider) continue;
            rider->hasProtection = false;
            rider->Die({}, {}, false, false);
        }
        Break();
    }
}

void BatteringRam::OnParticleCollision(GameObject*) {
    Burn();
}

void BatteringRam::Burn() {
    // Particles can strike again and again; the flag is not cleared here, so the tint and dissolve
    // start only once.
    if (burning) return;
    burning = true;
    EnemyLinks::RaiseAttackedCastle();
    StartCoroutine(EnemyController::GetBurningParticles(burnSprites));
    for (const Ref<SpriteRenderer>& sprite : burnSprites) {
        if (sprite) BurnSprite(*sprite);
    }
}

// Darkens and dissolves the sprite over the same time. The callbacks hold Refs and test them,
// because the sprite or the cart may be gone before the burn ends.
void BatteringRam::BurnSprite(SpriteRenderer& sprite) {
    Ref<SpriteRenderer> tinted(&sprite);
    sprite.color = Color::White();
    Tweens::To(
        sprite.gameObject(), [tinted] { return tinted ? tinted->color : Color::Black(); },
        [tinted](Color c) {
            if (tinted) tinted->color = c;
        },
        Color::Black(), kBurnSeconds)
        .SetEase(Ease::Linear);
    auto* dissolve = sprite.gameObject()->AddComponent<DissolveEffect>();
    dissolve->duration = kBurnSeconds;
    Ref<GameObject> burnt(sprite.gameObject());
    Ref<BatteringRam> self(this);
    Burning& watched = burningSprites.emplace_back();
    watched.dissolve = dissolve;
    watched.done = dissolve->completed.Subscribe([self, burnt] {
        if (self) self->ReleaseRiders();
        if (burnt) burnt->SetActive(false);
    });
    dissolve->Play();
}

// The first sprite burnt far enough stops the cart for good and ends its boss bar.
void BatteringRam::WatchBurning() {
    for (Burning& sprite : burningSprites) {
        // The dissolve amount falls as the sprite burns, so an entry is passed over until it drops
        // below kBurntBelow, and again once handled.
        if (sprite.burntThrough || !sprite.dissolve || sprite.dissolve->amount() >= kBurntBelow) continue;
        sprite.burntThrough = true;
        if (auto* outline = sprite.dissolve->GetComponent<Collider2D>()) outline->SetEnabled(false);
        // Tested before the flag is set, so a cart already wrecked does not end its bar again
        // here. Every further sprite that burns through still releases the riders.
        if (!wrecked) EndBossBar();
        wrecked = true;
        ReleaseRiders();
    }
}

// Prefers the front part, then the back, then the base, and falls back to the cart's own position,
// so there is a point to return even when all three are gone.
Vec2 BatteringRam::ShieldingPoint() const {
    for (const Ref<GameObject>& part : {forwardPart, aftPart}) {
        if (part) return part->transform()->position();
    }
    if (basePart) return basePart->transform()->position();
    return transform()->position();
}

}  // namespace ff
