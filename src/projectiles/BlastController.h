#pragma once
// The push of an explosion: while it lives (lifetime s) every physics step pushes each dynamic body
// whose centre of mass lies inside its circle away from the centre with forceMagnitude (N, plus a
// uniform variation). A body at the very centre has no direction and is not pushed; a body whose
// centre lies outside the circle is never pushed or pulled, even when its shape reaches inside.
// With doInvert the push turns once, shortly after the start, into a pull of twice the strength.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace ff {

class BlastController : public Component {
public:
    static constexpr float kInvertShare = 0.96f;  // of lifetime left when an inverting blast turns
    static constexpr float kInvertFactor = -2.0f;

    float lifetime = 0.14f;  // s
    bool doInvert = false;
    float forceMagnitude = 600.0f;  // N, away from the centre (negative pulls)
    float forceVariation = 0.0f;    // N, each push adds a uniform amount in [-variation, variation]

    BlastController();

    void Setup(float radius, int force, float lifetime, float forceVariation);
    void Deactivate();
    float radius() const;
    float timeLeft() const { return remaining; }

    // The force (N) the blast gives a body whose centre of mass is at bodyCentre.
    Vec2 PushOn(Vec2 bodyCentre, float magnitude) const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    // Layers whose bodies it pushes: those its own layer meets, its own excepted (the other parts
    // of the damage kit).
    int PushedLayers() const;

    Ref<CircleCollider2D> circle;
    float remaining = 0.0f;
    std::vector<Rigidbody2D*> pushed;  // scratch of one step
};

}  // namespace ff
