#pragma once
// A collectible star of a level. Three lie in every battlefield; a shot, an explosion's creature
// radius, a piece of a structure, an enemy or the player touching one takes it, once. Once a level
// has been won with all three stars of one run its stars no longer appear.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace ff {

class StarCollectible : public Component {
public:
    static constexpr const char* kPicture = "assets/art/hud/star.svg";
    static constexpr const char* kAnimator = "assets/art/hud/star_animator.json";
    static constexpr float kRadius = 0.8f;           // units of the pick-up trigger
    static constexpr int kTakenState = 4;            // animator "state"; 1 to 3 are the idle looks
    static constexpr float kDeactivateDelay = 1.0f;  // s after the pick-up

    int levelNumber = 0;
    int look = 0;
    bool taken = false;

    // A star object at position under parent: trigger, picture and animator.
    static GameObject* Build(Vec2 position, Transform* parent);
    // Tags whose colliders take a star on contact.
    static bool TakesStar(const Collider2D& other);

    void PickUp();
    void Deactivate();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnParticleCollision(GameObject* particles) override;

private:
    Ref<Animator> animator;
    std::vector<Ref<Collider2D>> colliders;
};

}  // namespace ff
