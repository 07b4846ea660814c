#pragma once
// A breakable machine that feeds one shield bubble through a visible energy beam. The damage kit,
// grenades, cannon balls and thunder disable it; it also dies when its breakable body has gone
// some other way. Its death raises generatorDisabled, and the bubble falls once all of its
// generators are dead.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace ff {

class EnemyShield;

class ShieldGenerator : public Component {
public:
    static constexpr const char* kTag = "Generator";
    static constexpr float kFadeInDelay = 0.1f;  // s after start
    static constexpr float kFadeInSeconds = 1.0f;
    float beamStartOffset = 3.3f;                   // units from the generator to where the beam leaves it
    static constexpr float kEndGlowLimit = 0.2f;    // the bubble-end glow stays at most this bright
    static constexpr float kBeamChildLimit = 0.5f;  // and the beam's halo at most this

    std::vector<Ref<SpriteRenderer>> particles;  // the generator's own glow
    Ref<SpriteRenderer> lineStart, lineEnd;      // glows at the beam's ends
    Ref<LineRenderer> line1;                     // the beam
    Ref<LineRenderer> line_child;                // its halo
    Ref<GameObject> explodable;                  // the breakable body; its children fly apart
    bool isDeactivated = false;
    Event<> generatorDisabled;
    Ref<Transform> shieldTransform;  // the bubble it feeds; null: the nearest bubble, found at start

    ShieldGenerator();

    // The bubble this generator feeds (looked up on first use), or null.
    EnemyShield* Feeds();
    void Alert();
    // Kills the generator once.
    void DisableGenerator(Vec2 position);
    float beamAlpha() const { return alpha; }

    void Start() override;
    void FixedUpdate() override;

private:
    void LayBeam();
    void SetBeamAlpha(float value);
    void FadeInBeam();

    bool alerted = false;
    bool shieldLookedUp = false;
    float alpha = 0.0f;
    Vec2 toShield;
};

}  // namespace ff
