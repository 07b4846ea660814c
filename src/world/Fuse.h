#pragma once
// A burning fuse laid along a path of points, with an explosive charge (a barrel) at its last
// point. Fire particles light its first point; an explosion's killer radius lights the end it is
// nearest to, or cuts the fuse in two where it reaches the middle, and two flames then run outward
// from the cut. A flame moves burningSpeed along the path every physics step; reaching the end of
// a fuse with a charge sets the charge off, two flames that meet put each other out. The burnt
// part leaves the collider: it always holds the unburnt path alone, without coincident points.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"

namespace ff {

class ExplosiveBarrel;

class Fuse : public Component {
public:
    static constexpr float kReach = 0.05f;  // units: a flame at a point, two flames meeting
    static constexpr float kIgnitionLockSeconds = 0.1f;
    static constexpr float kChargeSearchRadius = 0.75f;  // units around the last point

    Ref<EdgeCollider2D> coll;
    Ref<LineRenderer> lineRenderer;
    Ref<GameObject> leftFire, rightFire;  // inactive until lit
    float burningSpeed = 0.02f;           // units per physics step

    Fuse();

    // A fuse object along the world points (at least two), its flames inactive.
    static Fuse* Create(const std::vector<Vec2>& points, Transform* parent);

    // The path is the collider's points in world space; charge (may be null) goes off at the end.
    void Init(ExplosiveBarrel* charge);
    // Makes this fuse a piece cut off another one: the path is `positions` (world), burning from
    // its last point.
    void Setup(const std::vector<Vec2>& positions);
    void ClearIgnitionLock();

    const std::vector<Vec2>& path() const { return line; }  // world points, burnt part at the flames
    bool isLeftBurning() const { return leftBurning; }
    bool isRightBurning() const { return rightBurning; }
    bool isIgnitionLocked() const { return ignitionLock; }
    Vec2 leftFlame() const;
    Vec2 rightFlame() const;
    ExplosiveBarrel* charge() const;

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnParticleCollision(GameObject* particles) override;
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;

private:
    void IgniteNear(Vec2 hit);
    void IgniteAt(Vec2 point, int index);
    void LightEnd(int index);
    void CutAndIgnite(Vec2 point, int index);
    void SetPath(std::vector<Vec2> points);
    void LockIgnition();
    // One physics step of a flame; false once the fuse is gone.
    bool BurnLeft();
    bool BurnRight();
    // The flame reached the end of the path: the charge goes off, or the flame goes out.
    void BurnOut(Vec2 flame);
    void PutOut(Vec2 flame);
    void RebuildCollider();
    void StopSound();

    std::vector<Vec2> line;                 // the line's positions, world space
    std::vector<Vec2> leftPath, rightPath;  // the path still ahead of each flame
    Vec2 leftTarget, rightTarget;           // (0, 0): none
    bool leftBurning = false, rightBurning = false;
    bool ignitionLock = false;
    bool chargeLookedUp = false;
    Ref<ExplosiveBarrel> dynamite;
    Ref<AudioSource> fuseSound;
    bool done = false;
};

}  // namespace ff
