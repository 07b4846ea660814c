#pragma once
// A particle system: emits by rate and bursts (or on request), moves particles under gravity,
// fades and sizes them over their lifetime, bounces them off physics colliders and tells both
// sides of a hit through OnParticleCollision. Drawn as one batch of quads.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/ParticleModules.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace ff {

struct Particle {
    Vec2 position;  // in the simulation space (world units)
    Vec2 velocity;  // world units / s, in the simulation space
    float age = 0.0f;
    float lifetime = 1.0f;         // s
    float size = 1.0f;             // world units at the start
    float rotation = 0.0f;         // degrees
    float angularVelocity = 0.0f;  // degrees / s
    Color color;
};

// Overrides for one Emit call; what is left empty comes from the system's settings.
struct EmitParams {
    std::optional<Vec2> position;       // world units, world space
    std::optional<Vec2> velocity;       // world units / s, world space
    bool applyShapeToPosition = false;  // offset the given position by the emission shape
    std::optional<float> startSize;
    std::optional<float> startLifetime;
    std::optional<Color> startColor;
};

class ParticleSystem : public Renderer {
public:
    // Main settings.
    float duration = 5.0f;  // s per loop
    bool looping = true;
    bool playOnAwake = true;
    float startDelay = 0.0f;       // s
    MinMax startLifetime{5.0f};    // s
    MinMax startSpeed{5.0f};       // world units / s
    MinMax startSize{1.0f};        // world units
    MinMax startRotation{0.0f};    // degrees
    MinMax angularVelocity{0.0f};  // degrees / s
    Color startColor = Color::White();
    Color startColor2 = Color::White();  // each particle picks between the two colours
    float gravityModifier = 0.0f;        // times the physics world's gravity
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    ParticleScalingMode scalingMode = ParticleScalingMode::Local;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    uint32_t randomSeed = 0;  // 0: derived from the instance

    // Emission.
    float rateOverTime = 10.0f;  // particles / s while playing
    std::vector<ParticleBurst> bursts;
    ParticleShape shape;

    // Over lifetime (normalised age 0..1); empty curves leave the start values.
    AnimationCurve sizeOverLifetime;  // times the start size
    Gradient colorOverLifetime;       // times the start colour
    float drag = 0.0f;                // fraction of the speed lost per second

    ParticleCollisionModule collision;

    // Picture of each particle; null draws a soft round dot.
    std::shared_ptr<Sprite> sprite;

    void Play();
    // Stops emitting; living particles run out unless `clear` removes them too.
    void Stop(bool clear = false);
    void Clear();
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    // Advances the system by `seconds` at once (tests, warm-up).
    void Simulate(float seconds);

    bool isPlaying() const { return run.playing; }
    bool isEmitting() const;
    int particleCount() const { return static_cast<int>(run.particles.size()); }
    const std::vector<Particle>& GetParticles() const { return run.particles; }
    float time() const { return run.playTime; }

    void Awake() override;
    void Update() override;
    void Render(const RenderContext& context) override;
    Rect bounds() const override;

private:
    void Step(float dt);
    void EmitScheduled(float from, float to);
    void EnsureSeeded();
    void Spawn(const EmitParams& params);
    void MoveAndCollide(float dt);
    Affine2 SimulationToWorld() const;
    Affine2 ShapeToWorld() const;
    Vec2 ScaleOfMode() const;
    float RandomRange(const MinMax& range);
    float Random01();

    // Live state; a copied system (Instantiate) starts afresh.
    struct Runtime {
        std::vector<Particle> particles;
        bool playing = false;
        float playTime = 0.0f;       // s since Play, start delay included
        float rateRemainder = 0.0f;  // fractional particles owed by the rate
        uint64_t rng = 0;
        std::vector<Vertex2D> vertices;
        std::vector<int> indices;

        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };
    Runtime run;
};

}  // namespace ff
