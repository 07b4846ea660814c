/*
 * Runs the crank operator as a small state machine: alerts, animation events and the player's
 * death set animState, and Update writes it to the animator each frame. Fear leads to cranking
 * after a delay, and the cranking clip's event sends the tank back. Damage goes to the tank while
 * he is protected; once he dies, he takes the tank with him.
 */
#include "src/vehicles/TankOperator.h"

#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "src/enemies/EnemyLinks.h"
#include "src/frame/SoundManager.h"
#include "src/vehicles/TankBase.h"

namespace ff {

TankOperator::TankOperator() {
    // Bound by name because Alert schedules it through Invoke with this string.
    BindMethod("StartRotate", &TankOperator::StartRotate);
    BindMethod("StartEscape", &TankOperator::StartEscape);
    BindMethod("StopIgnoreCollision", &TankOperator::StopIgnoreCollision);
    BindMethod("IgnoreCollision", &TankOperator::Nothing);
    BindMethod("ReAlert", &TankOperator::Nothing);
    BindMethod("Talking", &TankOperator::Nothing);
}

// Protection is switched on again here, so RemoveProtection has an effect only when called after
// Start.
void TankOperator::Start() {
    animator = GetComponent<Animator>();
    hasProtection = true;
    Invoke("SubscribeToPlayerEvents", kSubscribeDelay);
    WriteState(animator.Get(), static_cast<int>(animState));
}

// A scared operator repeats his fright and cranks 0.7 s later; otherwise the alert passes straight
// on to the tank.
void TankOperator::Alert() {
    isVictory = false;
    if (isScared) {
        GetScared();
        Invoke("StartRotate", kRotateAfterAlert);
    } else if (tank) {
        tank->ReAlert();
    }
}

void TankOperator::GetScared() {
    isScared = true;
    animState = OperatorAnimState::scared;
    EnemyLinks::Play(AudioEventType::Enemy_Alert);
}

void TankOperator::StartRotate() {
    if (isDead) return;
    animState = OperatorAnimState::escape;
    isRotating = true;
}

void TankOperator::StartEscape() {
    if (isVictory || !tank) return;
    tank->StartEscape();
    tank->ReAlert();
}

void TankOperator::StopIgnoreCollision() {
    animState = OperatorAnimState::idle;
}

void TankOperator::Update() {
    // isVictory lets this run once per player death, and Alert clears it again. Stopping the
    // rotation also silences the crank in this same frame.
    if (animator && animator->enabled() && EnemyLinks::ActivePlayerIsDead() && !isVictory && !isDead) {
        animState = static_cast<OperatorAnimState>(Random::Range(1, 4));
        isRotating = false;
        if (tank) tank->Victory();
        isVictory = true;
    }
    WriteState(animator.Get(), static_cast<int>(animState));
    UpdateCrankSound();
}

// Holds at most one sound. A pause destroys it, and the first unpaused frame with the crank still
// turning starts a new one.
void TankOperator::UpdateCrankSound() {
    const bool paused = Time::timeScale() == 0.0f;
    if (crankSound) {
        if (isDead || paused || !isRotating) {
            Destroy(crankSound->gameObject());
            crankSound = nullptr;
        }
        return;
    }
    if (!isRotating || isDead || paused) return;
    if (SoundManager* sound = SoundManager::Instance())
        crankSound = sound->PlayEventRepeatable(AudioEventType::Cannon_Rotate_Fast, 0.0f);
}

void TankOperator::DamageEnemy(Vec2 hitPosition, Vec2 sourcePosition, bool fall, bool electric,
                               DamageKind kind) {
    // Hits count only between the tank's calls to Visible and Invisible.
    if (!isVisible || isDead) return;
    if (hasProtection) {
        if (tank) tank->DamageEnemy(hitPosition, sourcePosition, fall, electric, kind);
        return;
    }
    Die({}, {}, false, electric);
}

void TankOperator::BodyParticleHitChild(GameObject*) {
    if (isBurning || isDead) return;
    isBurning = true;
    StartCoroutine(GetBurningParticles(burningParts));
    Die({}, {}, false, false);
}

void TankOperator::Die(Vec2 hitPosition, Vec2 sourcePosition, bool, bool electric) {
    // Everything below must happen once, so a second call stops here.
    if (!MarkDead()) return;
    if (animator) animator->SetEnabled(false);
    isRotating = false;
    Transform* root = transform()->parent() ? transform()->parent() : transform();
    // He is detached from the tank before the tank dies, so his body falls and is removed on its
    // own timer.
    root->SetParent(nullptr);
    if (electric) StartCoroutine(SkeletonFlash());
    for (const Ref<Rigidbody2D>& body : bodies) {
        if (body) body->SetBodyType(RigidbodyType2D::Dynamic);
    }
    EnemyLinks::PlayDistant(transform()->position(), AudioEventType::Enemy_Death);
    Invoke("SpawnSoul", kSoulDelay);
    if (tank) tank->Die(hitPosition, sourcePosition, false, false);
    if (crank) Destroy(crank.Get());
    Destroy(root->gameObject(), kBodyRemoveDelay);
}

// The sound sits on a separate object, so it has to be destroyed explicitly.
void TankOperator::OnDestroy() {
    if (crankSound) Destroy(crankSound->gameObject());
}

}  // namespace ff
