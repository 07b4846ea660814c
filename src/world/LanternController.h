#pragma once
// A lantern hanging by a chain (or a wooden bracket). Any collision, an explosion's impact or a
// swing faster than 15 units/s breaks it: it drops with its hangers, flickers out three times and
// dissolves. It is the first child of its holder, whose second and third children carry the wood
// and chain hinges.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Routine.h"

namespace ff {

class LanternController : public Component {
public:
    static constexpr float kBreakSpeed = 15.0f;   // units/s along x or y
    static constexpr float kBrokenMass = 8.0f;    // kg of the lantern and each hanger once broken
    static constexpr float kFlickerStep = 0.04f;  // s
    static constexpr int kFlickers = 3;
    static constexpr Color kDark{0.75f, 0.75f, 0.75f, 1.0f};

    Ref<GameObject> attachToGround;
    Ref<GameObject> dummyCube;
    Ref<SpriteRenderer> _light, _fire;
    Ref<HingeJoint2D> woodHinge, chainHinge;

    // Hangs the lantern on the body, by its chain or by its bracket; only while it is not fixed
    // to the ground.
    void AttachLantern(bool toChain, Rigidbody2D* body);

    bool isBroken() const { return broken; }
    int flickers() const { return flickerCount; }

    void Start() override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void FixedUpdate() override;

private:
    void Break();
    Routine BreakRoutine();
    void Light(bool on);

    Ref<Rigidbody2D> body, woodBody, chainBody;
    Ref<SpriteRenderer> spriteRenderer;
    Color lightColour, spriteColour;
    bool broken = false;
    int flickerCount = 0;
};

}  // namespace ff
