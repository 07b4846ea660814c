#pragma once
// The physics world's settings, layer rules and queries. Queries see colliders as of the last step
// plus any collider added or changed since; SyncTransforms also applies transform moves made since.
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactFilter2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace ff {

class Collider2D;

struct Physics2DSettings {
    Vec2 gravity{0.0f, -9.81f};  // units/s^2
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;       // for the queries that take a layer mask
    bool queriesStartInColliders = true;  // a ray or cast starting inside a collider hits it at 0
    bool allowSleeping = true;
};

class Physics2D {
public:
    static constexpr float kLinearSleepTolerance = 0.01f;  // units/s
    static constexpr float kAngularSleepTolerance = 2.0f;  // degrees/s
    static constexpr float kTimeToSleep = 0.5f;            // s
    static constexpr float kInfinity = 100000.0f;          // units; the reach of "endless" casts

    static Physics2DSettings& settings();

    // The collision matrix starts as the project's layer table.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
    // Per collider pair; kept until either collider is destroyed.
    static void IgnoreCollision(Collider2D* a, Collider2D* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider2D* a, const Collider2D* b);

    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::kEverything);
    // Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                                int layerMask = LayerMask::kEverything);
    static RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                   int layerMask = LayerMask::kEverything);
    static RaycastHit2D BoxCast(Vec2 origin, Vec2 size, float angle, Vec2 direction,
                                float distance = kInfinity, int layerMask = LayerMask::kEverything);

    static Collider2D* OverlapCircle(Vec2 center, float radius, int layerMask = LayerMask::kEverything);
    static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius,
                                                     int layerMask = LayerMask::kEverything);
    // Writes at most results.size() colliders; returns how many were written.
    static int OverlapCircle(Vec2 center, float radius, const ContactFilter2D& filter,
                             std::span<Collider2D*> results);
    static Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle,
                                  int layerMask = LayerMask::kEverything);
    static std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle,
                                                  int layerMask = LayerMask::kEverything);
    static Collider2D* OverlapPoint(Vec2 point, int layerMask = LayerMask::kEverything);
    static std::vector<Collider2D*> OverlapPointAll(Vec2 point, int layerMask = LayerMask::kEverything);

    static Vec2 ClosestPoint(Vec2 position, const Collider2D* collider);

    // Applies transform moves made since the last step to the bodies and colliders.
    static void SyncTransforms();

    // Emits the outline of every shape and joint in world space, for a debug overlay.
    using LineSink = std::function<void(Vec2 from, Vec2 to, Color color)>;
    static void DrawShapes(const LineSink& line);
};

}  // namespace ff
