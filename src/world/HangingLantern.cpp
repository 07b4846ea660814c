/*
 * Assembles the lantern under an inactive holder and wakes it once the bodies, hinges and
 * references are wired. Both hangers are built for every lantern; the lantern's own hinge is then
 * connected to the chosen one and the other is switched off. The order in which the three are
 * created under the holder matters, because LanternController looks up the wood and chain hinges
 * as children 1 and 2.
 */
#include "src/world/HangingLantern.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/level/PlacementTuning.h"
#include "src/world/LanternController.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr const char* kArt = "assets/art/mechanisms/";
constexpr int kLanternOrder = 3, kLightOrder = 2, kFireOrder = 4;
constexpr float kLanternMass = 1.0f, kHangerMass = 0.3f;  // kg
constexpr float kHangerWidth = 0.15f;                     // units
constexpr float kFireScale = 0.35f;

// The picture is a bare name: "chain" loads assets/art/mechanisms/chain.svg. The position is
// relative to the parent.
GameObject* Part(const char* name, const std::string& picture, Transform* parent, Vec2 localPosition,
                 int order) {
    GameObject* part = GameObject::Create(name, parent);
    part->layer = LayerMask::NameToLayer(kStructureLayer);
    part->transform()->SetLocalPosition(localPosition);
    auto* look = part->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(kArt + picture + ".svg");
    look->sortingOrder = order;
    return part;
}

// A hanger: a light body hinged at its top to the world point it hangs from.
HingeJoint2D* Hanger(const char* name, const char* picture, Transform* holder) {
    // The centre lies half a length below the holder, so a hanger of length 1 spans y 0 to -1 and
    // its anchor at +0.5 falls on the holder's origin.
    GameObject* hanger =
        Part(name, picture, holder, {0.0f, -0.5f * HangingLantern::kHangerLength}, kLanternOrder);
    hanger->AddComponent<Rigidbody2D>()->SetMass(kHangerMass);
    hanger->AddComponent<BoxCollider2D>()->SetSize({kHangerWidth, HangingLantern::kHangerLength});
    auto* hinge = hanger->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({0.0f, 0.5f * HangingLantern::kHangerLength});
    return hinge;
}
}  // namespace

GameObject* HangingLantern::Build(const PlacedObjectDef& placement, Transform* parent) {
    GameObject* holder = GameObject::Create(kKind, parent);
    holder->SetActive(false);  // every part hangs in place before anything wakes
    holder->transform()->SetPosition(placement.position);
    bool byBracket = false;
    PlacementTuning(placement).Read("bracket", byBracket);

    // The lantern's top edge meets the hanger's lower end: the centre is at -1 - 0.45 = -1.45, and
    // the hinge anchor at +0.45 brings the joint back to y = -1.
    const Vec2 lanternAt{0.0f, -kHangerLength - 0.5f * kLanternSize.y};
    GameObject* lantern = Part("Lantern", "lantern", holder->transform(), lanternAt, kLanternOrder);
    lantern->AddComponent<Rigidbody2D>()->SetMass(kLanternMass);
    lantern->AddComponent<BoxCollider2D>()->SetSize(kLanternSize);
    auto* controller = lantern->AddComponent<LanternController>();
    GameObject* light = Part("Light", "lantern_light", lantern->transform(), {}, kLightOrder);
    GameObject* fire = Part("Fire", "fuse_flame", lantern->transform(), {0.0f, -0.05f}, kFireOrder);
    fire->transform()->SetLocalScale({kFireScale, kFireScale});
    // LanternController::Start stores the light's colour as its lit state, so the reference has to
    // be set before the holder is activated.
    controller->_light = light->GetComponent<SpriteRenderer>();
    controller->_fire = fire->GetComponent<SpriteRenderer>();

    HingeJoint2D* wood = Hanger("Wood hinge", "lantern_bracket", holder->transform());
    HingeJoint2D* chain = Hanger("Chain hinge", "chain", holder->transform());
    HingeJoint2D* hang = lantern->AddComponent<HingeJoint2D>();
    hang->SetAnchor({0.0f, 0.5f * kLanternSize.y});
    hang->SetConnectedBody((byBracket ? wood : chain)->GetComponent<Rigidbody2D>());
    (byBracket ? chain : wood)->gameObject()->SetActive(false);
    holder->SetActive(true);
    return holder;
}

}  // namespace ff
