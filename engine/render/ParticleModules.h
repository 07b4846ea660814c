#pragma once
// The tuning blocks of a ParticleSystem, each a plain struct with its defaults.
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Gradient.h"

namespace ff {

class SpriteRenderer;

// A value picked uniformly between two bounds each time it is used (equal bounds: a constant).
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    MinMax() = default;
    MinMax(float constant) : min(constant), max(constant) {}
    MinMax(float a, float b) : min(a), max(b) {}
};

enum class ParticleSimulationSpace { Local, World };
// Which scale of the system's object applies: all of its ancestors', its own, or the shape's only.
enum class ParticleScalingMode { Hierarchy, Local, Shape };

struct ParticleBurst {
    float time = 0.0f;  // s after the start of each loop
    int count = 10;
    int cycles = 1;
    float interval = 0.01f;  // s between cycles
};

enum class ParticleShapeType {
    Circle,  // inside a disc (or on its rim), moving outward
    Cone,    // from a base arc, moving along the shape's up within `angle` degrees
    Box,     // inside a box, moving along the shape's up
    Edge,    // along a segment of length 2 * radius on the shape's x axis, moving along its up
    Sprite,  // from the opaque pixels of a sprite renderer, moving along the shape's up
};

struct ParticleShape {
    bool enabled = true;
    ParticleShapeType type = ParticleShapeType::Cone;
    float radius = 1.0f;        // world units (circle, cone base, half the edge)
    float angle = 25.0f;        // degrees each side of the cone's axis
    float arc = 360.0f;         // degrees of the circle used, from its +x axis
    bool emitFromEdge = false;  // circle: start on the rim
    Vec2 boxSize{1, 1};         // world units
    Vec2 offset;                // world units in the system's space
    float rotation = 0.0f;      // degrees
    bool randomDirection = false;
    Ref<SpriteRenderer> spriteRenderer;  // for the Sprite type
};

struct ParticleCollisionModule {
    bool enabled = false;
    int collidesWith = -1;      // physics layer mask
    float bounce = 0.5f;        // fraction of the normal speed kept
    float dampen = 0.0f;        // fraction of the speed lost per hit
    float lifetimeLoss = 0.0f;  // fraction of the lifetime lost per hit (1 kills)
    bool sendCollisionMessages = true;
};

}  // namespace ff
