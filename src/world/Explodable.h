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
#include "src/world/ShatterType.h"

namespace ff {

class Explodable : public Component {
public:
    static constexpr int kFragmentLayer = 17;   // where pieces go when a caller asks for the move
    static constexpr Vec2 kParking{-500, 200};  // where disintegrated and dug-out pieces wait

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

    // Releases every piece of the piece map. moveToLayer17 puts them on the explosion fragment
    // layer; randomMass gives each 2.5 to 4 kg.
    void Explode(bool scorch, ScorchType scorchType, bool moveToLayer17 = false, bool randomMass = false);
    // Releases the pieces overlapping the circle (world units); the others become one "Parent"
    // structure body of the object's material, split again by connectivity.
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

    void BuildPieceMap();
    bool Begin();
    void EnsureFragments();
    void GenerateFragments(std::mt19937& rng);
    void ReleaseOrDig(Vec2 centre, float radius, bool dig, bool scorch, ScorchType scorchType);
    GameObject* MakeRemainder() const;
    void HandOverRemainder(GameObject& remainder) const;
    void PlayBreakSound();
    void Finish();

    PieceMap pieceMap;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<Rigidbody2D> body;
    bool broken = false;
    bool soundPlayed = false;
};

}  // namespace ff
