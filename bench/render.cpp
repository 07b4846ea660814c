// Frames per second of a busy battlefield drawn headless: 2,000 sprites and 200 particle systems.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"

namespace {

// Both coordinates sit in a braced list, which C++ evaluates left to right, so x is drawn before
// y. A turned sprite takes a further random number for its angle, so the two variants do not use
// the random sequence alike.
void BuildScene(int sprites, int systems, bool rotated) {
    using namespace ff;
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = Camera::kMainCameraTag;
    cameraObject->AddComponent<Camera>();
    const char* art[] = {"assets/art/test/crate.svg", "assets/art/test/stone.svg",
                         "assets/art/test/marker.svg"};
    for (int i = 0; i < sprites; ++i) {
        GameObject* object = GameObject::Create("Sprite" + std::to_string(i));
        object->transform()->SetPosition({Random::Range(-30.0f, 30.0f), Random::Range(-16.0f, 16.0f)});
        if (rotated) object->transform()->SetRotation(Random::Range(0.0f, 360.0f));
        auto* renderer = object->AddComponent<SpriteRenderer>();
        // The picture repeats every 3 sprites and the sorting order every 7, so all 21 pairings
        // occur and neighbours in creation order differ in both. Sprite 22, for example, gets
        // picture 1 and order 1, as sprite 1 does.
        renderer->sprite = Sprite::Load(art[i % 3]);
        renderer->sortingOrder = i % 7;
    }
    for (int i = 0; i < systems; ++i) {
        GameObject* object = GameObject::Create("Particles" + std::to_string(i));
        object->transform()->SetPosition({Random::Range(-30.0f, 30.0f), Random::Range(-16.0f, 16.0f)});
        auto* particles = object->AddComponent<ParticleSystem>();
        particles->rateOverTime = 20;
        particles->startLifetime = {1.0f, 2.0f};
        particles->startSpeed = {0.5f, 2.0f};
        particles->startSize = {0.2f, 0.5f};
        particles->gravityModifier = 0.2f;
        particles->startColor = ff::Color::FromHex("#ffb23f");
        particles->startColor2 = ff::Color::FromHex("#5b5550");
        // One more than needed to clear the sprites, whose orders run from 0 to 6, would be 7; 10
        // leaves a gap.
        particles->sortingOrder = 10;
    }
}

void BM_RenderBattlefield(benchmark::State& state) {
    ff::Engine::Init({});
    ff::RenderSystem::Install();
    BuildScene(2000, 200, state.range(0) != 0);
    // The longest particle lifetime is 2 s, so these 120 frames cover it if each advances the
    // clock by at least 1/60 s.
    ff::Engine::RunFrames(120);  // particle systems reach their steady state
    for (auto _ : state) ff::Engine::RunFrame();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["drawCalls"] = ff::Graphics::DrawCallCount();
    // The library may call this function several times while it settles the iteration count, and
    // again for the other argument. Each call starts with Init, so each must end with everything
    // torn down.
    ff::Engine::Shutdown();
    ff::Graphics::Shutdown();
    ff::TextureCache::Clear();
}
// Argument 0: upright sprites (drawn as plain copies); 1: every sprite turned (drawn as triangles).
BENCHMARK(BM_RenderBattlefield)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
