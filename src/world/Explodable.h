#pragma once
// Turns one sprite object into loose pieces. The pieces ("fragments") wait as hidden or frozen
// children and are released when the object breaks: Explode releases all of them,
// ExplodeAtPosition those inside a circle (the rest become one new structure body, split again
// by connectivity), Dig removes those inside a circle without effects. Also home to the debris
// helpers: timed disintegration, shader dissolve and the scorch trail of a flying piece.
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/projectiles/ScorchType.h"
#include "src/world/MaterialKind.h"
#include "src/world/ShatterType.h"

namespace ff {

// How Explode releases the pieces.
struct ExplodeDef {
    bool scorch = false;  // each piece flies with a trail of scorchType
    ScorchType scorchType = ScorchType::Fire;
    // The pieces move to kPassingPiecesLayer, which meets no figure, shield or other such piece,
    // so that a blast over a whole stage hurls them through everything standing there.
    bool piecesPassFigures = false;
    bool randomMass = false;  // each piece weighs 2.5 to 4 kg
};

class Explodable : public Component {
public:
    static constexpr const char* kPassingPiecesLayer = "explosionFragments";
    static constexpr Vec2 kParking{-500, 200};  // where disintegrated and dug-out pieces wait

    // What it is made of, which chooses what a break does besides releasing the pieces
    // (MaterialDef). Builders set it together with the tag that the object and its pieces carry.
    MaterialKind material = MaterialKind::Plain;
    bool allowRuntimeFragmentation = false;  // pieces may be cut at the break when there are none
    int extraPoints = 0;                     // random points added to the outline's before a shatter
    int subshatterSteps = 0;                 // how many times every piece is shattered again
    std::string fragmentLayer = "Default";   // physics layer of generated pieces
    std::string sortingLayerName = "Default";
    int orderInLayer = 0;
    ShatterType shatterType = ShatterType::Triangle;
    std::vector<Ref<GameObject>> fragments;
    bool doShowPiecesOnStart = true;  // the pieces stand in for the sprite from the start, frozen
    Event<GameObject*> exploded;      // raised with the object when it breaks

    // Releases every piece of the piece map.
    void Explode(const ExplodeDef& def = {});
    // Releases the pieces overlapping the circle (world units); the others become one "Parent"
    // structure body, which the material takes over (MaterialDef::takeOverRemainder).
    void ExplodeAtPosition(Vec2 centre, float radius, bool scorch, ScorchType scorchType);
    // As ExplodeAtPosition, but the pieces in the circle are parked and go with the object.
    void Dig(Vec2 centre, float radius);

    // Stands in for the authoring tool when a level loads: cuts the pieces now from the seed
    // (the same seed always gives the same pieces), keeps them as inactive children and makes
    // them the piece map.
    void PrepareFragments(uint32_t seed);
    int pieceMapSize() const { return static_cast<int>(pieceMap.size()); }

    // Hands the piece a fire or smoke trail by type through the effects service.
    static void GetScorch(ScorchType type, Rigidbody2D* body, Transform* target);
    // After a random wait in [minTime, maxTime] s the piece crumbles into dust for 0.4 s and is
    // parked, inactive. Start it on the RoutineHost. duration has no effect.
    static Routine DissolveParticle(Ref<GameObject> piece, float minTime, float maxTime, float duration);
    // After a random delay the piece's renderer dissolves over duration s; then the piece is
    // destroyed. Its collider goes once the picture is mostly gone.
    static void DissolveParticleWithShader(GameObject* piece, float minDelay, float maxDelay, float duration);

    void Awake() override;
    void Start() override;

private:
    using PieceMap = std::vector<std::pair<Ref<GameObject>, Ref<Rigidbody2D>>>;
    // What becomes of the pieces inside the circle of a partial break.
    enum class CirclePieces { Released, DugOut };

    void BuildPieceMap();
    bool Begin();
    void EnsureFragments();
    void GenerateFragments(std::mt19937& rng);
    void BreakAround(Vec2 centre, float radius, CirclePieces inCircle, bool scorch, ScorchType scorchType);
    void CutAtBreak();
    GameObject* MakeRemainder() const;
    void PlayBreakSound();
    void Finish();

    PieceMap pieceMap;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Rigidbody2D> body;
    bool broken = false;
    bool soundPlayed = false;
};

}  // namespace ff
