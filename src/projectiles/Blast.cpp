/*
 * Greys out, fades and finally removes objects that touch the trigger. The trigger handler filters
 * the contact and starts one Disintegrate routine per accepted object, so many can run side by
 * side without sharing state. Each routine waits on Fade twice and checks its references again
 * after each wait, because the object can vanish in the meantime. Debris is thrown last, just
 * before the object is destroyed.
 */
#include "src/projectiles/Blast.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "src/projectiles/AutoDestroyInXSeconds.h"
#include "src/projectiles/extensions.h"

namespace ff {

namespace {
constexpr int kShortestDebrisLife = 3;  // s; a piece lives 3 or 4 s
constexpr int kLongestDebrisLife = 4;

// Tints the renderer from `from` to `to` over seconds of game time.
Routine Fade(Ref<Renderer> renderer, Color from, Color to, float seconds) {
    // The first pass sets exactly `from`, and the assignment after the loop sets exactly `to`, so
    // the end colour does not depend on the frame rate. While deltaTime is 0 the fade stands
    // still.
    for (float fraction = 0.0f; fraction < 1.0f; fraction += Time::deltaTime() / seconds) {
        if (!renderer) co_return;
        renderer->material()->color = Color::Lerp(from, to, fraction);
        co_await NextFrame();
    }
    if (renderer) renderer->material()->color = to;
}
}  // namespace

int Blast::DebrisPieces(Vec2 localScale, int count) {
    // The constant 1 stands in for a z scale, so even an object scaled to zero yields count
    // pieces. Scale (2, 2) with count 3 gives sqrt(4 + 4 + 1) = 3, hence 9 pieces.
    const double length = std::sqrt(localScale.x * localScale.x + localScale.y * localScale.y + 1.0);
    return Mathf::SaturatingToInt(length * count);
}

void Blast::OnTriggerEnter2D(Collider2D* other) {
    GameObject* object = other->gameObject();
    if (!object->GetComponentInChildren<Renderer>() || extensions::isTags(other, {"Nuke", "Debris"})) return;
    StartCoroutine(Disintegrate(object));
}

Routine Blast::Disintegrate(Ref<GameObject> target) {
    Ref<Renderer> renderer = target->GetComponentInChildren<Renderer>();
    // Measured once at contact; both the tint and the survival test use this value even if the
    // object moves during the fade.
    const float distance = Vec2::Distance(transform()->position(), target->transform()->position());
    // The square keeps near objects dark: 0 units gives black, 100 units gives 0.25, and from 200
    // units on the clamp holds the tint at 1.
    const float grey = Mathf::Clamp01(std::pow(distance / kGreyDistance, 2.0f));
    renderer->material()->SetFloat(kModeProperty, 2.0f);
    co_await Fade(renderer, Color::White(), {grey, grey, grey, 1.0f}, kGreySeconds);
    if (!target || !renderer) co_return;
    // Survivors are at least 100 units away, so they keep a tint of 0.25 or lighter. Their mode
    // goes back to 0, as no second fade follows.
    if (Random::value() <= kSurvivorOdds && distance >= kSurvivorDistance) {
        renderer->material()->SetFloat(kModeProperty, 0.0f);
        co_return;
    }
    co_await Fade(renderer, Color::Black(), Color::Clear(), kFadeSeconds);
    if (!target) co_return;
    // Must come before Destroy, since the pieces take their place and number from the target's
    // transform.
    if (generateDebris) ThrowDebris(*target);
    Destroy(target.Get());
}

void Blast::ThrowDebris(const GameObject& target) {
    if (debris.empty()) {
        Log::Warning("No debris meshes were added, skipping");
        return;
    }
    const Transform& place = *target.transform();
    const int pieces = DebrisPieces(place.localScale(), debrisCount);
    const int lastDrawn = static_cast<int>(debris.size()) - 1;  // the last template is never drawn
    for (int i = 0; i < pieces; ++i) {
        GameObject* pieceTemplate = debris[static_cast<size_t>(Random::Range(0, lastDrawn))].Get();
        // An empty template slot costs one piece and is not drawn again, so fewer than `pieces`
        // may appear.
        if (!pieceTemplate) continue;
        Vec2 position = place.position() + Random::insideUnitCircle() * place.localScale().x;
        GameObject* piece = Instantiate(pieceTemplate, position, Random::Range(0.0f, 360.0f));
        piece->SetActive(true);
        auto* body = piece->GetComponent<Rigidbody2D>();
        if (!body) body = piece->AddComponent<Rigidbody2D>();
        body->SetMass(kDebrisMass);
        Vec2 away = position - transform()->position();
        // The push points away from the blast, not from the broken object, and falls off linearly:
        // 250 units away leaves half, 40 N.
        float falloff = Mathf::Clamp01(1.0f - away.Length() / kDebrisForceRadius);
        body->AddForce(away.Normalized() * (kDebrisForce * falloff));
        piece->AddComponent<AutoDestroyInXSeconds>()->t =
            static_cast<float>(Random::Range(kShortestDebrisLife, kLongestDebrisLife + 1));
    }
}

}  // namespace ff
