/*
 * Registers one builder for each of two short-lived pictures, so that a copy made from either
 * template draws itself on the effects layer and removes itself when its lifetime is over.
 */
#include "src/player/PlayerEffectTemplates.h"

#include "engine/core/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/PooledObjectType.h"
#include "src/player/PlayerRig.h"
#include "src/projectiles/AutoDestroyInXSeconds.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {

// A picture on the effects layer that goes after its lifetime.
Templates::Builder Effect(const char* art, float lifetime) {
    // The builder outlives this call, so it captures by value; art stays a bare pointer and must
    // point to lasting text such as a literal.
    return [art, lifetime](GameObject& root) {
        auto* renderer = root.AddComponent<SpriteRenderer>();
        renderer->sprite = PlayerRig::Art(art);
        renderer->sortingLayerName = "Effects";
        renderer->sortingOrder = 6;
        root.AddComponent<AutoDestroyInXSeconds>()->t = lifetime;
    };
}

}  // namespace

void RegisterPlayerEffectTemplates() {
    ProjectileTemplates::RegisterOnce(ToString(PooledObjectType::Soul), Effect("soul", 1.5f));
    ProjectileTemplates::RegisterOnce(ToString(PooledObjectType::Revive_ImpactForce), Effect("muzzle_flash", 0.4f));
}

}  // namespace ff
