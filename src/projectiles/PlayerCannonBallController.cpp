/*
 * Runs the cannon ball from its enable to its end. Update checks the bounds first and then
 * switches the ball between harmful and harmless by its speed, while collisions are sorted by tag
 * and fast touches of creatures share one damage path. The blasted flag allows one blast per
 * enable, whichever contact comes first. Reporting the end and destroying the ball are separate
 * steps: a ball that has hit the ground has reported its end but stays in the scene. The blast
 * itself waits for a template to load, and is dropped if the ball has gone by then.
 */
#include "src/projectiles/PlayerCannonBallController.h"

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/enemies/EnemyController.h"
#include "src/frame/AssetLoader.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/BlastController.h"
#include "src/projectiles/EnemyCannonBallController.h"
#include "src/projectiles/ImpactHooks.h"
#include "src/projectiles/ImpactLinks.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/Explodable.h"

namespace ff {

// Called from both OnEnable and Start; a filled list turns the later call into a no-op. SetLayer
// reaches the ball's own object and the collected colliders, so this choice also decides which
// children change layer.
void PlayerCannonBallController::CollectColliders() {
    if (!colliders.empty()) return;
    if (auto* first = GetComponentInChildren<Collider2D>(true)) colliders.push_back(first);
}

void StoneCannonBallController::CollectColliders() {
    if (!colliders.empty()) return;
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>(true)) colliders.push_back(collider);
}

void PlayerCannonBallController::Start() {
    CollectColliders();
}

void PlayerCannonBallController::OnEnable() {
    Projectile::OnEnable();
    CollectColliders();
    // Needs the colliders collected above. The layer is harmful at once, while isHarmful turns
    // true on the first Update that finds the ball faster than damageSpeed.
    SetLayer(kHarmfulLayer);
    groundHit = false;
    isHarmful = false;
    startXTaken = false;
    blasted = false;
}

void PlayerCannonBallController::OnDisable() {
    Projectile::OnDisable();
    groundHit = false;
    isHarmful = false;
    blasted = false;
}

void PlayerCannonBallController::OnDestroy() {
    // Covers a ball destroyed from outside. After Deactivate has reported the end, NotifyEnded
    // drops this second report.
    if (ReportsDestruction()) NotifyEnded();
}

void PlayerCannonBallController::SetLayer(int layer) {
    gameObject()->layer = layer;
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider) collider->gameObject()->layer = layer;
    }
}

void PlayerCannonBallController::Update() {
    if (KeepsPictureLevel() && sprite) sprite->SetRotation(0.0f);
    const Vec2 position = transform()->position();
    // Taken on the first Update rather than in OnEnable, so a position given to the ball just
    // after activation still counts as its start.
    if (!startXTaken) {
        startX = position.x;
        startXTaken = true;
    }
    // A ball starting at x = 12 ends once it passes x = 112. Projectile::Update is not called, so
    // kHighestY does not apply and a high lob can come down again.
    if (position.y < kLowestY || position.x > startX + kRightReach) {
        Deactivate();
        return;
    }
    UpdateDamageState();
}

void PlayerCannonBallController::Deactivate() {
    if (!gameObject()->activeInHierarchy()) return;
    NotifyEnded();
    Destroy(gameObject());
}

void PlayerCannonBallController::UpdateDamageState() {
    Rigidbody2D* body = Body();
    if (!body) return;
    const float speed = body->velocity().Length();
    // Both tests are strict, so a speed equal to damageSpeed keeps the current state: at 20, a
    // harmful ball slowing from 21 to 20 stays harmful and turns harmless at 19.9.
    if (speed > damageSpeed && !isHarmful) {
        SetHarmful();
    } else if (speed < damageSpeed && isHarmful) {
        SetHarmless();
    }
}

void PlayerCannonBallController::SetHarmful() {
    isHarmful = true;
    SetLayer(kHarmfulLayer);
}

void PlayerCannonBallController::SetHarmless() {
    isHarmful = false;
    SetLayer(kHarmlessLayer);
}

void PlayerCannonBallController::OnCollisionEnter2D(const Collision2D& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    // With the defaults this is 20 x 0.5 = 10 units/s, half of what it takes to hurt a creature.
    // The relative velocity is compared, so an object moving towards the ball adds to the impact.
    const float threshold = damageSpeed * speedMultiplierForConstructions;
    const bool hard = collision.relativeVelocity.Length() > threshold;
    ImpactLinks::RaiseAttackedCastle();
    Collider2D* touched = collision.collider;
    const Vec2 position = transform()->position();
    if (other->CompareTag("Enemy") || other->CompareTag("Player1")) {
        // A solid body part: the speed it was struck with, before the bounce.
        if (touched) TouchCreature(*touched, collision.relativeVelocity.Length());
    } else if (other->CompareTag("Ground")) {
        // The first ground contact reports the end and raises the dust; later bounces do neither.
        // The ball is not destroyed here and can roll on into other objects.
        if (!groundHit) {
            groundHit = true;
            NotifyEnded();
            ImpactLinks::PlayDistantSound(position, AudioEventType::Ground_Impact);
            if (!collision.contacts.empty())
                EnemyCannonBallController::GetParticle(other, collision.contacts.front().point,
                                                       kGroundDustTurn);
        }
    } else if (other->CompareTag("Wood") || other->CompareTag("Stone") || other->CompareTag("Metal")) {
        HitStructure(collision, threshold);
    } else if (other->CompareTag("Barrel")) {
        // The barrel's own contact rule gives the delayed explosion of a soft touch.
        if (hard) ImpactHooks::Call(ImpactHooks::Get().explodeBarrel, touched);
    } else if (Rigidbody2D* body = touched ? touched->attachedRigidbody() : nullptr;
               body && body->gameObject()->CompareTag("Fan")) {
        // The tag is read from the attached body, because the touched collider may sit on another
        // object than the body. Without a hook nothing is destroyed, so the end is not reported
        // either.
        if (hard && ImpactHooks::Get().destroyFan) {
            ImpactHooks::Get().destroyFan(touched);
            EndOnObjectKill();
        }
    } else if (other->CompareTag("Generator")) {
        if (hard && ImpactHooks::Get().disableGenerator) {
            ImpactHooks::Get().disableGenerator(touched, other->transform()->position());
            EndOnObjectKill();
        }
    } else if (other->CompareTag("Turret")) {
        if (hard && ImpactHooks::Get().destroyTurret) {
            ImpactHooks::Get().destroyTurret(touched);
            EndOnObjectKill();
        }
    } else if (other->CompareTag("FrostCannon")) {
        if (hard) {
            ImpactHooks::Call(ImpactHooks::Get().damageCannon, touched);
            EndOnObjectKill();
        }
    } else if (other->CompareTag("FrostCage")) {
        if (hard) {
            ImpactHooks::Call(ImpactHooks::Get().damageCage, touched);
            EndOnObjectKill();
        }
    }
    // Reached whatever the tag or speed, so a soft touch or an untagged object also uses up the
    // blast. If HitStructure has just made it, this call does nothing.
    BlastOnce(true);
}

void PlayerCannonBallController::BlastOnce(bool placed) {
    if (blasted) return;
    // Set before the template starts loading, so further contacts during the load cannot request a
    // second blast.
    blasted = true;
    SpawnBlastForce(kBlastRadius, kBlastForce, kBlastLifetime);
    if (placed) {
        ImpactLinks::PlayDistantSound(transform()->position(), AudioEventType::Cannon_Ball_Hit);
    } else {
        ImpactLinks::PlaySound(AudioEventType::Cannon_Ball_Hit);
    }
}

void PlayerCannonBallController::HitStructure(const Collision2D& collision, float threshold) {
    GameObject* other = collision.gameObject;
    auto* explodable = other->GetComponent<Explodable>();
    if (collision.relativeVelocity.Length() <= threshold || !explodable) return;
    explodable->ExplodeAtPosition(other->transform()->position(), kBreakRadius, false, ScorchType::Fire);
    // Breaking comes before this test, so later hard hits still break pieces. A ball that bounced
    // off the ground first has used its blast and throws no chips here.
    if (blasted) return;
    // A collision without contact points puts the chips at the ball's own position.
    const Vec2 at =
        collision.contacts.empty() ? Vec2(transform()->position()) : collision.contacts.front().point;
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) {
        if (other->CompareTag("Wood")) {
            effects->WoodBurst(at, kChips);
        } else if (other->CompareTag("Stone")) {
            effects->StoneBurst(at, kChips);
        } else {
            effects->MetalBurst(at, kChips);
        }
    }
    BlastOnce(false);
}

// Needs no test of blasted: there are no chips to hold back, and BlastOnce makes that test itself.
void StoneCannonBallController::HitStructure(const Collision2D& collision, float threshold) {
    GameObject* other = collision.gameObject;
    auto* explodable = other->GetComponent<Explodable>();
    if (collision.relativeVelocity.Length() <= threshold || !explodable) return;
    explodable->ExplodeAtPosition(other->transform()->position(), kBreakRadius, false, ScorchType::Fire);
    BlastOnce(false);
}

// Reports the end without destroying the ball, which flies on until Update finds it out of bounds;
// the report made then is dropped.
void PlayerCannonBallController::EndOnObjectKill() {
    ImpactLinks::PlaySound(AudioEventType::Cannon_Ball_Hit);
    NotifyEnded();
}

void PlayerCannonBallController::OnTriggerEnter2D(Collider2D* other) {
    if (!other) return;
    Rigidbody2D* body = Body();
    // A trigger contact carries no relative velocity, so the ball's own speed is used. Without a
    // body it is 0, which does not exceed a positive damageSpeed.
    TouchCreature(*other, body ? body->velocity().Length() : 0.0f);
}

void PlayerCannonBallController::TouchCreature(Collider2D& other, float speed) {
    // Tests the speed it is given, not isHarmful, which catches up with the speed only in Update.
    if (other.CompareTag("Enemy") && speed > damageSpeed) {
        HitEnemy(*other.gameObject(), other.transform()->position());
    } else if (other.CompareTag("Player1") && speed > damageSpeed) {
        HitPlayer();
    } else {
        return;
    }
    // Several creatures struck by one ball share a single hit sound.
    if (!enemyHitSoundPlayed) {
        enemyHitSoundPlayed = true;
        ImpactLinks::PlaySound(AudioEventType::Cannon_Enemy_Hit);
    }
}

void PlayerCannonBallController::HitEnemy(GameObject& target, Vec2 hitPosition) {
    ImpactLinks::RaiseAttackedCastle();
    // The struck collider may belong to a body part below the controller, hence the search through
    // its parents.
    EnemyController* enemy = target.GetComponentInParent<EnemyController>();
    if (enemy && !enemy->isDead)
        enemy->DamageEnemy(hitPosition, transform()->position(), false, false, DamageKind::CannonBall);
}

void PlayerCannonBallController::HitPlayer() {
    PlayerController* player = ImpactLinks::LivingPlayer();
    // The lock keeps one pass from hurting the player once per collider: two colliders met in the
    // same step cost one hit of 60, not two.
    if (!player || playerHitLock) return;
    player->Health().ReceiveDamage(playerDamage, transform()->position(), false);
    playerHitLock = true;
    StartCoroutine(PlayerHitCooldown());
}

Routine PlayerCannonBallController::PlayerHitCooldown() {
    // Counts physics steps, so the lock lasts equally long at any frame rate.
    for (int i = 0; i < kPlayerHitCooldownSteps; ++i) co_await WaitForFixedUpdate{};
    playerHitLock = false;
}

void PlayerCannonBallController::SpawnBlastForce(float radius, int force, float lifetime) {
    BlastTask(this, radius, force, lifetime);
}

Task<> PlayerCannonBallController::BlastTask(Ref<PlayerCannonBallController> self, float radius, int force,
                                             float lifetime) {
    GameObject* blastTemplate = co_await AssetLoader::GetPooledObject(PooledObjectType::BlastForce);
    // The ball may have been destroyed during the load. The Ref reveals that, and it must be
    // tested before transform() is used below.
    if (!self || !blastTemplate) co_return;
    GameObject* blast = Instantiate(blastTemplate);
    if (auto* controller = blast->GetComponent<BlastController>())
        controller->Setup(radius, force, lifetime, 0.0f);
    // Read after the load, so the blast appears where the ball is now, not where it touched.
    // Radius, force and position are set before the activation.
    blast->transform()->SetPosition(transform()->position());
    blast->SetActive(true);
}

}  // namespace ff
