#pragma once
// The plane of the strike skills (bombardment, bunker bomb, napalm). While the player drags the
// skill's icon it is only an aiming aid: a row of aim points, each under an arrow, shows where
// each load lands and follows the finger. The end of the drag hides the marks and widens the
// camera; the plane then dives across the view from left to right in 4 s, releasing its load over
// the drop points, and is removed at the far side. A plane whose trigger meets the ground crashes:
// its parts fly apart, it explodes with the full damage kit, its propeller is thrown toward the
// viewer, the wreck burns, explodes again 3 s later and dissolves, and the plane is removed.
//
// The plane is a dynamic body with gravity 0 moved along its flight, so that its trigger really
// meets the static ground (two non-dynamic bodies never touch).
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/terrain/StampShape.h"
#include "engine/time/Routine.h"
#include "engine/ui/PointerEvents.h"
#include "src/player/StrikePath.h"
#include "src/projectiles/ScorchType.h"

namespace ff {

class SkillPlane : public Component, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float kFlightSeconds = 4.0f;
    static constexpr float kDiveSeconds = 1.2f;       // down to the dive height, and as long back up
    static constexpr float kReleaseLead = 1.5f;       // units ahead of the plane a drop point is released
    static constexpr float kPathStep = 0.02f;         // s
    static constexpr float kBombRadius = 0.56f;       // units, of the aim paths' probe
    static constexpr float kWreckDelay = 3.0f;        // s from the crash to the wreck's explosion
    static constexpr float kRemoveAfterCrash = 7.5f;  // s: every part has burnt and dissolved by then
    static constexpr Vec2 kWaitingPlace{-1000.0f, 1000.0f};  // out of every view until the flight

    // The crash explosion.
    int playerDamage = 60;
    float destructionRadius = 2.3f;  // units
    ScorchType scorchType = ScorchType::Fire;
    float killerRadius = 3.8f;  // units
    float blastRadius = 7.0f;   // units
    int blastForce = 600;
    float blastLifetime = 0.14f;  // s
    float animationSize = 1.0f;
    int groundHoleSize = 18;            // units, crater width and height
    float maxSizeOfPartToFace = 25.0f;  // scale the thrown propeller grows to
    const StampShape* shape = &StampShape::Crater();

    Ref<Collider2D> planeCollider;               // the flying plane's trigger
    std::vector<Ref<GameObject>> bodyParts;      // the first is the plane itself
    std::vector<Ref<Collider2D>> bodyColliders;  // switched on at a crash
    std::vector<Ref<SpriteRenderer>> bodySRs;    // 0: the hull (exploded later); 1 and 2 burn too
    Ref<SpriteRenderer> glassSr;
    Ref<Transform> propeller;
    std::string aimPoint = "StrikeAimPoint";  // template keys of the marks
    std::string aimArrows = "StrikeAimArrow";
    Vec2 arrowOffset{3.9f, 11.9f};  // of an arrow from its aim point

    SkillPlane();

    bool isCrashed() const { return crashed; }
    bool isFlying() const { return flying; }
    bool isLaunched() const { return launched; }
    const std::vector<Vec2>& DropPoints() const { return dropPoints; }
    // Where the marks stand: the end of each drop point's path.
    std::vector<Vec2> LandingMarks() const;
    GameObject* aimRootObject() const { return aimRoot.Get(); }

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnTriggerEnter2D(Collider2D* other) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

protected:
    virtual int MarkCount() const = 0;
    virtual float MarkSpacing() const = 0;
    // The path of the load dropped at a point.
    virtual StrikePathDef PathFrom(Vec2 start) const;
    // What the plane asks for before the first marks (the bomb template).
    virtual void PrepareAim() {}
    virtual void BeforeLaunch() {}
    // Every frame of the flight.
    virtual void Payload() = 0;
    virtual void OnCrashed() {}
    // The marks moved with new paths (a template that arrived late).
    void RefreshMarks();
    float aimGravityScale = 1.0f;
    Vec2 bombVelocity{10.0f, -10.0f};  // units/s of a released load
    std::vector<Vec2> dropPoints;

private:
    void SetupAim();
    void MoveAim(float x);
    void Launch();
    void PlayFlightSound();
    void Flight();
    void Crash();
    void Explode(Vec2 at);
    void ThrowPartToScreen(Transform* part);
    Routine ExplodeWreckAfter(Ref<SpriteRenderer> wreck, float delay);
    Routine Burn(Ref<SpriteRenderer> sprite, Color from, int intensity);

    Ref<GameObject> aimRoot;
    std::vector<Ref<GameObject>> aimPoints;
    std::vector<Ref<GameObject>> aimArrowObjects;
    Ref<AudioSource> flightSound;
    float diveHeight = 0.0f;
    bool crashed = false;
    bool flying = false;
    bool launched = false;
};

}  // namespace ff
