/*
 * Builds a level's stars and handles their pick-up. Start chooses an idle look and removes the
 * star if the level's star key is already stored. Trigger contacts are filtered by TakesStar,
 * while particle hits go straight to PickUp, which plays the sound, reports to LevelProgression
 * and starts the taken animation. The object is deactivated after a delay.
 */
#include "src/level/StarCollectible.h"

#include <array>
#include <string_view>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelImpacts.h"
#include "src/level/LevelProgression.h"
#include "src/progress/GameSession.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
constexpr std::array<std::string_view, 7> kTakingTags = {"Rocket", "SkillRocket", "Enemy", "Player1",
                                                         "Wood",   "Stone",       "Metal"};

std::shared_ptr<const AnimatorController> StarController() {
    // Loaded on first use and shared by the stars after that. A load that yields null is not tried
    // again, and such stars keep their still picture.
    static std::shared_ptr<const AnimatorController> controller =
        AnimatorController::LoadFile(StarCollectible::kAnimator);
    return controller;
}
}  // namespace

GameObject* StarCollectible::Build(Vec2 position, Transform* parent) {
    GameObject* star = GameObject::Create("Star", parent);
    star->tag = "Star";
    star->layer = LayerMask::NameToLayer("Triggers");
    star->transform()->SetPosition(position);
    auto* trigger = star->AddComponent<CircleCollider2D>();
    trigger->SetRadius(kRadius);
    trigger->SetIsTrigger(true);
    star->AddComponent<StarCollectible>();

    GameObject* look = GameObject::Create("Look", star->transform());
    auto* picture = look->AddComponent<SpriteRenderer>();
    picture->sprite = Sprite::Load(kPicture);
    picture->sortingLayerName = "Foreground";
    if (auto controller = StarController()) look->AddComponent<Animator>(controller);
    return star;
}

bool StarCollectible::TakesStar(const Collider2D& other) {
    for (std::string_view tag : kTakingTags) {
        if (other.CompareTag(tag)) return true;
    }
    // An explosion may have several colliders tagged "impact"; just the one LevelImpacts knows as
    // the killer radius counts. Without a LevelImpacts, no impact takes a star.
    const LevelImpacts* impacts = Provider<LevelImpacts>::Current();
    return other.CompareTag("impact") && impacts && impacts->IsKillerRadius(&other);
}

void StarCollectible::Awake() {
    // PickUp invokes Deactivate by this name, so the binding has to exist before then.
    BindMethod("Deactivate", &StarCollectible::Deactivate);
}

void StarCollectible::Start() {
    levelNumber = GameSession::CurrentLevel;
    animator = GetComponentInChildren<Animator>(true);
    colliders.clear();
    for (Collider2D* collider : GetComponentsInChildren<Collider2D>(true)) colliders.emplace_back(collider);
    // The upper bound is left out, giving 1, 2 or 3 and never 4, the taken state.
    look = Random::Range(1, 4);
    if (animator) animator->SetInteger("state", look);
    if (Storage::GetBool(LevelProgression::StarKey(levelNumber))) Destroy(gameObject());
}

void StarCollectible::OnTriggerEnter2D(Collider2D* other) {
    if (other && TakesStar(*other)) PickUp();
}

void StarCollectible::OnParticleCollision(GameObject*) {
    PickUp();
}

void StarCollectible::PickUp() {
    // Several contacts can arrive before the colliders are off; this check keeps the star from
    // being counted twice.
    if (taken) return;
    Required<SoundManager>([&](SoundManager& sound) {
        sound.PlayDistantAudio(transform()->position(), AudioEventType::Level_Stars);
    });
    for (const Ref<Collider2D>& collider : colliders) {
        if (collider) collider->SetEnabled(false);
    }
    taken = true;
    if (LevelProgression* progression = IfPresent<LevelProgression>()) progression->TakeStar();
    if (animator) animator->SetInteger("state", kTakenState);
    // The delay leaves the taken animation a second to play before the star disappears.
    Invoke("Deactivate", kDeactivateDelay);
}

void StarCollectible::Deactivate() {
    gameObject()->SetActive(false);
}

}  // namespace ff
