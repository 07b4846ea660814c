/*
 * Keeps the gunner's hit points and turns the loss of the last one into a rag-doll death. Direct
 * hits, head hits and flying debris all end in ReceiveDamage, which does nothing under god mode or
 * after death and calls Die at zero. Die stops the animation, has the platform pass its speed on
 * to two body parts, and then lets RagDoll throw them all. The soul and the dropped launcher
 * follow as delayed calls made through the owner.
 */
#include "src/player/PlayerHealth.h"

#include "engine/core/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/DebugManager.h"
#include "src/frame/SceneReference.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/player/LevelLinks.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/progress/GameSession.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
// The body of a rag-doll part, made when the figure dies (alive, the parts belong to the platform's body).
Rigidbody2D* PartBody(Collider2D* part) {
    GameObject* object = part->gameObject();
    // TransferVelocity may already have made this body, so it is reused and keeps its speed.
    if (auto* own = object->GetComponent<Rigidbody2D>()) return own;
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(1.0f);
    return body;
}

// Places a copy of a pooled effect at a point once its template is there.
void PlaceEffect(PooledObjectType type, Vec2 position) {
    // The template may arrive later, so the position is captured by value. Without a template no
    // effect appears.
    AssetLoader::GetPooledObject(type).ContinueWith([position](GameObject* const& effect) {
        if (!effect) return;
        GameObject* copy = Instantiate(effect, position, 0.0f);
        copy->SetActive(true);
    });
}
}  // namespace

void PlayerHealth::SetBody(Body body) {
    bodyparts = std::move(body.bodyparts);
    bloodSpawnPosition = std::move(body.bloodSpawnPosition);
}

void PlayerHealth::Awake() {
    allColliders.clear();
    // Takes in every collider under the figure, not just the rag-doll parts; IgnoreCollisionWith
    // works on this list.
    for (Collider2D* collider : owner->GetComponentsInChildren<Collider2D>(true))
        allColliders.push_back(collider);
    healthPoints = defaultPlayerHP;
}

void PlayerHealth::EndProtectionIfStageRuns() {
    if (DebugManager::IsGodModeON() || ScenesLoader::CurrentScene() != ScenesLoader::Level_Scene_Index)
        return;
    if (!LevelLinks::HasProgression() || LevelLinks::StageEnded()) return;
    godMode = false;
    // A fall under protection has already used up the platform's kill rule without killing, so it
    // must be armed again here.
    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) { holder.ResetDeath(); });
}

// ---- damage ----

void PlayerHealth::ReceiveDamage(int damage, Vec2 hitPosition, bool /*flag*/) {
    if (godMode || isDead) return;
    // Subtracting in double keeps extreme values from overflowing int; the result is held at the
    // int limits.
    healthPoints = Mathf::SaturatingToInt(static_cast<double>(healthPoints) - damage);
    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) { holder.AnimateHpLost(damage); });
    owner->Animation().Trigger("Hurt");
    hpChanged.Raise();
    if (healthPoints <= 0) {
        healthPoints = 0;
        Die(false, hitPosition);
    }
}

void PlayerHealth::ReceiveDamageFromCollider(const Collider2D* hit, Vec2 hitPosition, int damage) {
    // The head is known by its object's name, so renaming that object ends the doubling: a hit of
    // 3 there costs 6. A null collider counts as a body hit.
    const bool head = hit && hit->gameObject()->name == "Head";
    ReceiveDamage(head ? Mathf::SaturatingToInt(2.0 * damage) : damage, hitPosition, false);
}

void PlayerHealth::AddArmorHealth(int bonus) {
    healthPoints = Mathf::SaturatingToInt(static_cast<double>(healthPoints) + bonus);
    hpChanged.Raise();
}

void PlayerHealth::OnBodyPartHit(const Collision2D& collision) {
    GameObject* piece = collision.gameObject;
    if (!piece || !(piece->CompareTag("Wood") || piece->CompareTag("Stone") || piece->CompareTag("Metal")))
        return;
    // Debris without a parent does no harm unless it is named "Parent".
    if (!piece->transform()->parent() && piece->name != "Parent") return;
    const float speed = collision.relativeVelocity.Length();
    if (!(speed > speedThresholdForDamage) || isDead) return;
    const float mass = collision.rigidbody ? collision.rigidbody->mass() : 0.0f;
    // Speed and mass each count up to 50: with a multiplier of 0.01, speed 80 and mass 20 give
    // 0.01 * 50 * 20 = 10. A piece without a rigidbody has mass 0 and does no damage.
    const int damage =
        Mathf::SaturatingToInt(damageMultiplier * std::min(speed, 50.0f) * std::min(mass, 50.0f));
    if (damage < 1) return;
    const Vec2 point =
        collision.contacts.empty() ? owner->transform()->position() : collision.contacts.front().point;
    ReceiveDamage(damage, point, true);
}

// ---- death ----

void PlayerHealth::Die(bool /*flag*/, Vec2 hitPosition) {
    if (isDead || DebugManager::IsGodModeON() || godMode) return;
    if (GameSession::CurrentLevel == 1) AnalyticsManager::TutorialPlayerDied();
    if (Animator* anim = owner->Animation().Get()) {
        anim->Play("Base Layer.Death", 0);
        // A zero-length update applies the death pose at once. The animator is then switched off
        // so that it does not fight the physics over the parts.
        anim->Update(0.0f);
        anim->SetEnabled(false);
    }
    owner->Preview().DestroyCrosshair();

    Required<PlayerDynamicHolder>([&](PlayerDynamicHolder& holder) {
        // Saved counting from 1, the form in which CreateRevivedPlayer reads it.
        holder.SaveLastWeaponUsed(owner->Rack().ActiveSlot() + 1);
        holder.HideSpeechInstantly();
        // Must come before RagDoll: the falling platform's speed goes to the parts first, and the
        // push from the hit is added to it.
        holder.DisableCollider();
    });
    RagDoll(hitPosition);
    owner->Preview().SetContainersShown(false);
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Enemy_Death); });
    owner->Invoke("SpawnSoul", 1.2f);
    owner->Invoke("DropLauncher", Random::Range(0.1f, 0.3f));

    // The figure leaves the platform, which is soon moved back to its stand for the revival.
    owner->transform()->SetParent(nullptr);
    owner->Gate().SetCanShoot(false);
    isDead = true;
    owner->Aiming().ShowDragLine(false);
}

void PlayerHealth::TransferVelocity(Vec2 velocity) {
    // Only the parts at indices 1 and 3 take the platform's speed; a shorter list or an empty
    // entry is skipped.
    for (size_t part : {size_t{1}, size_t{3}}) {
        if (part < bodyparts.size() && bodyparts[part])
            PartBody(bodyparts[part].Get())->SetVelocity(velocity);
    }
}

void PlayerHealth::RagDoll(Vec2 hitPosition) {
    // Trigger colliders pass through things, so the parts must become solid to land on the ground.
    SetBodyPartsTrigger(false);
    std::vector<Collider2D*> parts;
    for (Ref<Collider2D>& part : bodyparts) {
        if (part) parts.push_back(part.Get());
    }
    // The parts overlap where they join; they must not blow each other apart.
    for (size_t a = 0; a < parts.size(); ++a) {
        for (size_t b = a + 1; b < parts.size(); ++b) Physics2D::IgnoreCollision(parts[a], parts[b]);
    }
    for (Collider2D* part : parts) {
        Rigidbody2D* body = PartBody(part);
        body->SetBodyType(RigidbodyType2D::Dynamic);
        // A hit position of exactly (0, 0) means no known point: the parts just fall.
        if (hitPosition == Vec2{}) continue;
        // The push points away from the hit and grows with distance: a part at (3, 2) hit from (1,
        // 2) gets (20, 0).
        body->AddForceAtPosition((body->position() - hitPosition) * 10.0f, hitPosition, ForceMode2D::Impulse);
    }
}

void PlayerHealth::SpawnSoul() {
    PlaceEffect(PooledObjectType::Soul,
                bloodSpawnPosition ? bloodSpawnPosition->position() : owner->transform()->position());
}

void PlayerHealth::SpawnReviveBlast() {
    const Vec2 position = owner->transform()->position();
    PlaceEffect(PooledObjectType::Revive_ImpactForce, position);
    LevelLinks::SpawnReviveBlast(position);
}

void PlayerHealth::IgnoreCollisionWith(Collider2D* other, bool ignore) {
    if (!other) return;
    // Passing false for ignore makes the same pairs collide again.
    for (Ref<Collider2D>& own : allColliders) {
        if (own) Physics2D::IgnoreCollision(own.Get(), other, ignore);
    }
}

void PlayerHealth::SetBodyPartsTrigger(bool trigger) {
    for (Ref<Collider2D>& part : bodyparts) {
        if (part) part->SetIsTrigger(trigger);
    }
}

}  // namespace ff
