/*
 * Makes pieces breakable in turn by giving each its own Explodable, with the owner's material and
 * layer settings, and cutting it at once. The pieces receive no add-on here, so the nesting goes
 * one level deep.
 */
#include "src/world/ExplodableAddon.h"

#include "src/world/Explodable.h"

namespace ff {

void ExplodableFragments::OnFragmentsGenerated(const std::vector<GameObject*>& pieces, std::mt19937& rng) {
    const Explodable* owner = GetComponent<Explodable>();
    if (!owner) return;
    for (GameObject* piece : pieces) {
        auto* nested = piece->AddComponent<Explodable>();
        nested->material = owner->material;
        nested->shatterType = owner->shatterType;
        nested->fragmentLayer = owner->fragmentLayer;
        nested->sortingLayerName = owner->sortingLayerName;
        nested->orderInLayer = owner->orderInLayer;
        piece->layer = gameObject()->layer;
        // Each piece takes the next number as its seed, so the order of pieces matters for
        // repeatable cuts.
        nested->PrepareFragments(static_cast<uint32_t>(rng()));
    }
}

}  // namespace ff
