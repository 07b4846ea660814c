#pragma once
// The goblin cut-out rig the foot enemy templates share: the holder body at the feet, the figure
// (legs, torso, head, hat) that the animator moves, the body colliders that damage finds, the
// skeleton of the electric flicker, the alert mark and the sleeping Zs. Art is drawn facing right;
// the figure is mirrored to face left. Figure units: the feet at (0, 0), the goblin 1.6 tall.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/enemies/EnemyController.h"

namespace ff {

class EnemyDynamicHolder;

namespace EnemyRig {
constexpr const char* kArtFolder = "assets/art/enemies/";
constexpr const char* kAnimFolder = "assets/anim/enemies/";

// What sets one kind's figure apart.
struct Look {
    std::string folder;  // the kind's art folder under kArtFolder
    Vec2 torsoPivot;
    std::string hat;  // the headgear's art in the kind's folder
    Vec2 hatPivot;
    Vec2 hatPosition;  // on the head, units
};

// The parts a kind's builder goes on with.
struct Figure {
    GameObject* holder = nullptr;
    GameObject* figure = nullptr;
    Transform* torso = nullptr;
    Transform* head = nullptr;
    GameObject* alertMark = nullptr;
    GameObject* sleepEffect = nullptr;
    Transform* centerOfBody = nullptr;
    Transform* bloodSpawnPosition = nullptr;
    std::vector<Collider2D*> bodyColliders;
    std::vector<SpriteRenderer*> skeleton;
    std::vector<SpriteRenderer*> burning;
};

// The sprite of a file under kArtFolder ("common/head"), pivot as a fraction from bottom-left.
std::shared_ptr<Sprite> Art(const std::string& file, Vec2 pivot);
// A part under parent; no sprite when art is empty.
GameObject* Part(const std::string& name, Transform* parent, Vec2 position, const std::string& art,
                 Vec2 pivot, int order, float rotation = 0.0f);
// A hanging arm with a hand point at the fist.
Transform* HangingArm(const std::string& name, Transform* torso, Vec2 shoulder, int order);

// Builds holder, figure, body and head under root (root becomes the holder). A kind whose holder
// does more passes it, already added to root.
Figure BuildGoblin(GameObject& root, const Look& look, EnemyDynamicHolder* holder = nullptr);
// The same figure on root's body and feet, for a kind whose holder is not a balance holder (the
// kind adds its own).
Figure BuildGoblinOnBody(GameObject& root, const Look& look);
// Every part of the figure, bodies, colliders and probes hear the enemy: the holder's enemy, the
// body parts' parent, the enemy's shared fields.
void Attach(Figure& figure, EnemyController& enemy);
// The log a sleeper leans on, beside the holder.
Collider2D* WoodBlock(Figure& figure);
// An animator on the object with the controller of assets/anim/enemies/<kind>/controller.json,
// loaded once.
Animator* AddController(GameObject& object, const std::string& kind);
// The figure's animator with the kind's controller (assets/anim/enemies/<kind>/controller.json,
// loaded once) and the head pictures its clips swap ("head", "head_sleeping").
Animator* AddAnimator(Figure& figure, const std::string& kind);
}  // namespace EnemyRig

}  // namespace ff
