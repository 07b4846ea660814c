// The swordsman's animation events: what its clips call at marked frames, and its throws.
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PolygonCollider2D.h"
#include "src/enemies/EnemyLinks.h"
#include "src/enemies/EnemyShots.h"
#include "src/enemies/EnemyStaticWeapon.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/enemies/SwordController.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/player/PlayerController.h"
#include "src/projectiles/ArrowController.h"

namespace ff {

namespace {
// A held weapon let go: free, dynamic, behind the scenery's front, sticking where it lands.
void DropWeapon(GameObject& weapon) {
    // Once detached, the weapon no longer moves with the figure and is not removed along with it;
    // it has its own removal delay below.
    weapon.transform()->SetParent(nullptr);
    // A weapon that already has a body keeps it, so a second one is not added.
    auto* body = weapon.GetComponent<Rigidbody2D>();
    if (!body) body = weapon.AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Dynamic);
    if (auto* sprite = weapon.GetComponent<SpriteRenderer>())
        sprite->sortingOrder = GretchinSwordsman::kDroppedOrder;
    // The first child may carry a sprite of its own, which must sink to the same order or it would
    // be drawn apart from the weapon.
    if (weapon.transform()->childCount() > 0) {
        if (auto* first = weapon.transform()->GetChild(0)->GetComponent<SpriteRenderer>()) {
            first->sortingOrder = GretchinSwordsman::kDroppedOrder;
        }
    }
    // The outline becomes a trigger, so it reports overlaps without blocking; the box below is
    // enabled with its trigger setting unchanged.
    if (auto* outline = weapon.GetComponent<PolygonCollider2D>()) {
        outline->SetIsTrigger(true);
        outline->SetEnabled(true);
    }
    if (auto* box = weapon.GetComponent<BoxCollider2D>()) box->SetEnabled(true);
    if (auto* sticking = weapon.GetComponent<EnemyStaticWeapon>()) sticking->SetEnabled(true);
    Destroy(&weapon, GretchinSwordsman::kDroppedRemoveDelay);
}
}  // namespace

// Chooses what follows the alert clip. Throw mode is tested first, so it overrides the level
// state.
void GretchinSwordsman::Alerted() {
    if (throwMode) {
        ThrowWeapon();
        return;
    }
    switch (levelState) {
        case LevelState::RunToPosition:
            RandomState(State::run1, State::run2);
            // The figure must face the obstacle before RunStep judges arrival. With the figure at
            // 4 and the obstacle at 10, facing left would count as already past it, and the run
            // would end on its first step.
            if (obstacle && transform()->position().x < obstacle->position().x) Face(false);
            SetLayer("walkingEnemy");
            break;
        case LevelState::InPosition:
            RandomState(State::scared1, State::scared3);
            SetLayer("enemy");
            break;
        case LevelState::Free:
            // Pushing needs both a ram and protection; with either one absent, the figure runs.
            if (ram && hasProtection) {
                animState = State::pushRam;
            } else {
                RandomState(State::run1, State::run2);
            }
            SetLayer("walkingEnemy");
            break;
    }
}

// Clearing the flag lets Alert act again, with a new subscription and a new count of misses.
void GretchinSwordsman::ReAlert() {
    alerted = false;
    animState = State::idle;
}

// Half of the calls return to idle. The others swap talking1 and talking2, and any other state
// goes to talking1. The sound is kept so that Update can destroy it when the game pauses.
void GretchinSwordsman::Talking() {
    if (!talking || !EnemyLinks::LivingPlayer()) return;
    if (Random::Range(0, 2) == 1) {
        animState = State::idle;
        return;
    }
    animState = animState == State::talking1 ? State::talking2 : State::talking1;
    Required<SoundManager>(
        [&](SoundManager& sound) { talkSound = sound.PlayEvent(AudioEventType::Enemy_Talking); });
}

void GretchinSwordsman::DamagePlayer() {
    PlayerController* player = EnemyLinks::ActivePlayer();
    if (!player) return;
    EnemyLinks::Play(AudioEventType::Player_Impact);
    // The blow is placed at the sword, or at the figure when it has none.
    const Vec2 blow = sword ? sword->transform()->position() : transform()->position();
    player->Health().ReceiveDamage(playerDamageMain, blow, false);
    // The strikes alternate only while the player lives; after a killing blow, Update moves on to
    // victory.
    if (!player->Health().IsDead()) ToggleAttack();
}

void GretchinSwordsman::ToggleAttack() {
    animState = animState == State::attack1 ? State::attack2 : State::attack1;
}

// A copy from the template flies while the held sword is merely hidden, so SpawnWeapon can show it
// again. If nothing is spawned, the held sword stays visible.
void GretchinSwordsman::Throw() {
    animState = State::idle;
    if (!sword) return;
    Transform* held = sword->transform();
    GameObject* thrown = EnemyShots::Spawn(swordTemplate, held->position(), held->rotation());
    if (!thrown) return;
    const float throwForce = Random::Range(kThrowForceMin, kThrowForceMax);
    auto* body = thrown->GetComponent<Rigidbody2D>();
    // Predicted with the velocity, gravity and drag of the copy, over at most 160 steps of 0.02 s,
    // or 3.2 s. The direction is not of unit length: a factor of 20 gives (-10, 10), a speed of
    // about 14.1.
    flightTime = SwordController::PredictFlight(held->position(), kThrowDirection * throwForce,
                                                body ? body->gravityScale() : 1.0f,
                                                body ? body->drag() : 0.0f, kPredictStep, kPredictSteps);
    if (auto* flying = thrown->GetComponent<SwordController>()) {
        flying->swordDamage = playerDamageSecondary;
        flying->ThrowSword(throwForce, kThrowDirection, flightTime);
    }
    sword->SetActive(false);
}

// The sword reappears behind the figure, and ShowWeapon later brings it to the front.
void GretchinSwordsman::SpawnWeapon() {
    if (swordSprite) swordSprite->sortingOrder = kSwordBehindOrder;
    if (sword) sword->SetActive(true);
}

void GretchinSwordsman::ShowWeapon() {
    if (swordSprite) swordSprite->sortingOrder = kSwordFrontOrder;
}

void GretchinSwordsman::HideSword() {
    if (sword) sword->SetActive(false);
    animState = State::throwSpear;
}

// With missShotCount at 2, throws 1 and 2 draw from the miss range and throw 3 onward from the
// normal one. A count of 0 gives no misses, as throwCount starts at 1.
float GretchinSwordsman::NextSpearForce() {
    const bool miss = throwCount <= missShotCount;
    throwCount += 1;
    return miss ? Random::Range(minMissForce, maxMissForce) : Random::Range(minForce, maxForce);
}

void GretchinSwordsman::ThrowSpear() {
    if (!spearSpawnPosition) return;
    const Vec2 spawn = spearSpawnPosition->position();
    // Drawn before the spawn, so a throw that yields no spear is still counted.
    const float throwForce = NextSpearForce();
    // The tilt agrees with the flight direction: a rise of 0.3 over 0.7 is about 23 degrees.
    GameObject* thrown = EnemyShots::Spawn(spearTemplate, spawn, kSpearTurn);
    if (!thrown) return;
    auto* arrow = thrown->GetComponent<ArrowController>();
    if (arrow) {
        // The start point and damage are set before activation, so the arrow's code does not run
        // with unset values. isForceApplied follows only after the impulse.
        arrow->oldPosition = spawn;
        arrow->arrowDamage = playerDamageSecondary;
    }
    thrown->SetActive(true);
    if (auto* body = thrown->GetComponent<Rigidbody2D>())
        body->AddForce(kSpearDirection * throwForce, ForceMode2D::Impulse);
    if (arrow) arrow->isForceApplied = true;
}

// Works on bodyparts, the colliders, not on bodyParts, the objects whose layer SetLayer changes.
// As triggers they pass through things until StopIgnoreCollision or Die makes them solid.
void GretchinSwordsman::IgnoreCollision() {
    for (const Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(true);
    }
}

void GretchinSwordsman::StopIgnoreCollision() {
    for (const Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(false);
    }
}

// An up axis pointing right means the figure is tilted to the right; it is then turned left before
// the throw.
void GretchinSwordsman::Launch() {
    if (transform()->up().x > 0.0f) Face(true);
    ThrowHolder(HolderBody());
}

// Sets the scale to exactly 1 or -1, unlike Face, which keeps the figure's size.
void GretchinSwordsman::DoInvert(bool faceRight) {
    transform()->SetLocalScale({faceRight ? 1.0f : -1.0f, 1.0f});
}

void GretchinSwordsman::EnableDisableTriggers(bool shown) {
    if (triggers) triggers->SetActive(shown);
}

// Called shortly after death through Invoke; either weapon may be absent.
void GretchinSwordsman::DropWeapons() {
    if (sword) DropWeapon(*sword);
    if (spear) DropWeapon(*spear);
}

}  // namespace ff
