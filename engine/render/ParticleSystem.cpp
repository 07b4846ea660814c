/*
 * Each step moves the living particles first and then, while playing, emits what fell due in that
 * time, so a scheduled particle first moves in the following step. Particles are stored in the
 * simulation space, either the object's own or the world, and are converted on spawning,
 * colliding, drawing and measuring. Emit works without Play, and living particles keep moving
 * after Stop. Random values come from a generator held by the system, which has to be seeded
 * before the first draw.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/Tint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleCollisionWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"

namespace ff {

namespace {

// Keeps lifetimes above zero, because Render divides the age by the lifetime.
constexpr float kMinimumLifetime = 1e-3f;
constexpr int kSpriteShapeTries = 16;

// A soft round dot, the picture of particles without a sprite.
Texture* DotTexture() {
    static auto* dot = [] {
        constexpr int kSize = 32;
        Bitmap pixels(kSize, kSize);
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                float dx = (static_cast<float>(x) + 0.5f) / kSize * 2 - 1;
                float dy = (static_cast<float>(y) + 0.5f) / kSize * 2 - 1;
                // Opaque out to half the radius, then a linear fade to the rim: at distance 0.75
                // the alpha is 0.5.
                float alpha = Mathf::Clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * 2.0f);
                pixels.At(x, y) = PackColor({1, 1, 1, alpha});
            }
        }
        return new Texture(std::move(pixels), "particle-dot");
    }();
    return dot;
}

Affine2 WithScale(Vec2 position, float rotation, Vec2 scale) {
    return Affine2::FromTRS(position, rotation, scale);
}

// A particle has a single size, so an uneven scale is reduced to one positive factor: (2, -4)
// gives 3.
float MeanAbs(Vec2 v) {
    return (std::fabs(v.x) + std::fabs(v.y)) * 0.5f;
}

}  // namespace

float ParticleSystem::Random01() {
    // xorshift64*: each system has its own stream so effects never disturb the game's random.
    uint64_t& x = run.rng;
    x ^= x >> 12;
    x ^= x << 25;
    x ^= x >> 27;
    // Keeps the top 24 bits of the product, which a float holds exactly, so the result lies in [0,
    // 1) and never reaches 1.
    return static_cast<float>((x * 2685821657736338717ull) >> 40) / static_cast<float>(1ull << 24);
}

float ParticleSystem::RandomRange(const MinMax& range) {
    // Equal bounds draw nothing from the generator, so turning a constant into a range shifts the
    // random values that follow.
    return range.min == range.max ? range.min : Mathf::LerpUnclamped(range.min, range.max, Random01());
}

void ParticleSystem::EnsureSeeded() {
    if (run.rng != 0) return;
    run.rng = randomSeed != 0 ? randomSeed : InstanceId() * 0x9E3779B97F4A7C15ull + 1;
    // Zero marks an unseeded system, and a zero state would stay zero through the shifts, so a
    // product that wraps to zero is replaced.
    if (run.rng == 0) run.rng = 1;
}

void ParticleSystem::Awake() {
    EnsureSeeded();
    if (playOnAwake) Play();
}

// Calling this while playing changes nothing. After a Stop it restarts the clock, start delay
// included, but keeps living particles and the random stream.
void ParticleSystem::Play() {
    if (run.playing) return;
    EnsureSeeded();
    run.playing = true;
    run.playTime = 0.0f;
    run.rateRemainder = 0.0f;
}

void ParticleSystem::Stop(bool clear) {
    run.playing = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    run.particles.clear();
}

bool ParticleSystem::isEmitting() const {
    // A system that does not loop can still be playing here without emitting, while its last
    // particles run out.
    return run.playing && (looping || run.playTime < startDelay + duration);
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{}, count);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    EnsureSeeded();
    for (int i = 0; i < count; ++i) Spawn(params);
}

void ParticleSystem::Simulate(float seconds) {
    constexpr float kStepsPerSecond = 60.0f;
    // Splits the time into steps of about 1/60 s, with at least one. The small subtraction stops a
    // rounding error from adding a step: 0.1 s gives 5.999, hence 6 steps.
    int steps = std::max(1, Mathf::CeilToInt(seconds * kStepsPerSecond - 1e-3f));
    for (int i = 0; i < steps; ++i) Step(seconds / static_cast<float>(steps));
}

void ParticleSystem::Update() {
    Step(useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void ParticleSystem::Step(float dt) {
    if (dt < 0) dt = 0;
    MoveAndCollide(dt);
    if (!run.playing) return;
    float before = run.playTime;
    run.playTime += dt;
    // Shifts the clock so that zero is the end of the start delay; the part before it is cut off
    // in EmitScheduled.
    EmitScheduled(before - startDelay, run.playTime - startDelay);
    // A single run ends only when its last particle is gone, since isPlaying should cover the
    // whole effect.
    if (!looping && run.playTime >= startDelay + duration && run.particles.empty()) run.playing = false;
}

void ParticleSystem::EmitScheduled(float from, float to) {
    if (to <= 0) return;
    from = std::max(0.0f, from);
    float loop = std::max(duration, 0.01f);
    // A single run earns no particles past its duration, even if the step reaches beyond it.
    float activeEnd = looping ? to : std::min(to, loop);
    if (activeEnd > from) {
        // The fraction left over is carried to the next step. At 10 particles per second and 60
        // steps per second each step adds about 0.17, so a particle appears roughly every sixth
        // step.
        run.rateRemainder += std::max(0.0f, rateOverTime) * (activeEnd - from);
        int count = Mathf::FloorToInt(run.rateRemainder);
        run.rateRemainder -= static_cast<float>(count);
        Emit(count);
    }
    // Bursts fire once per cycle when their moment falls in [from, to).
    for (const ParticleBurst& burst : bursts) {
        for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
            float moment = burst.time + static_cast<float>(cycle) * burst.interval;
            // Cycles that would start at or after the loop's end are dropped, not moved into the
            // next loop.
            if (moment >= loop) continue;
            int first = 0, last = 0;
            if (looping) {
                // Finds the loops k for which moment + k * loop lies in [from, to). With loop 5,
                // moment 1 and a step from 5.99 to 6.01, first and last are both 1, so the burst
                // fires once. A long step can cover several loops.
                first = std::max(0, Mathf::CeilToInt((from - moment) / loop));
                last = Mathf::CeilToInt((to - moment) / loop) - 1;
            } else {
                bool inside = moment >= from && moment < to;
                // Setting first above last makes the loop below run zero times.
                first = inside ? 0 : 1;
                last = 0;
            }
            for (int k = first; k <= last; ++k) Emit(burst.count);
        }
    }
}

Vec2 ParticleSystem::ScaleOfMode() const {
    switch (scalingMode) {
        case ParticleScalingMode::Hierarchy:
            return transform()->lossyScale();
        case ParticleScalingMode::Local:
            return transform()->localScale();
        default:
            return {1, 1};
    }
}

Affine2 ParticleSystem::SimulationToWorld() const {
    if (simulationSpace == ParticleSimulationSpace::World) return {};
    return WithScale(transform()->position(), transform()->rotation(), ScaleOfMode());
}

Affine2 ParticleSystem::ShapeToWorld() const {
    // In Shape mode the emission area still takes the full scale of the hierarchy, while
    // ScaleOfMode returns 1 and leaves the particles themselves unscaled.
    Vec2 scale =
        scalingMode == ParticleScalingMode::Local ? transform()->localScale() : transform()->lossyScale();
    return WithScale(transform()->position(), transform()->rotation(), scale) *
           Affine2::FromTRS(shape.offset, shape.rotation, {1, 1});
}

void ParticleSystem::Spawn(const EmitParams& params) {
    // At the limit new particles are dropped, not queued, and no random values are used up.
    if (static_cast<int>(run.particles.size()) >= std::max(0, maxParticles)) return;
    Affine2 shapeToWorld = ShapeToWorld();
    Vec2 local, direction{0, 1};
    bool fromSprite = false;
    Vec2 spritePoint;
    if (shape.enabled) {
        float u = Random01() * 2 - 1;
        switch (shape.type) {
            case ParticleShapeType::Circle: {
                float angle = Random01() * shape.arc * kDeg2Rad;
                // The square root spreads the particles evenly over the disc: a quarter of the
                // draws fall within half the radius, which holds a quarter of the area. Without it
                // they would crowd the centre.
                float r = shape.emitFromEdge ? shape.radius : shape.radius * std::sqrt(Random01());
                direction = {std::cos(angle), std::sin(angle)};
                local = direction * r;
                break;
            }
            case ParticleShapeType::Cone: {
                // The tilt follows the place on the base, so particles near the ends lean the
                // most. With no base width the tilt gets a draw of its own.
                float spread = shape.radius > 0 ? u : Random01() * 2 - 1;
                local = {u * shape.radius, 0};
                direction = Vec2::Rotate({0, 1}, -spread * shape.angle);
                break;
            }
            case ParticleShapeType::Box:
                local = {u * shape.boxSize.x * 0.5f, (Random01() - 0.5f) * shape.boxSize.y};
                break;
            case ParticleShapeType::Edge:
                local = {u * shape.radius, 0};
                break;
            case ParticleShapeType::Sprite: {
                SpriteRenderer* renderer = shape.spriteRenderer.Get();
                // Without a usable sprite the particle starts at the shape's origin and moves
                // along its up.
                if (renderer == nullptr || !renderer->sprite || !renderer->sprite->texture) break;
                const Sprite& s = *renderer->sprite;
                Rect b = s.bounds();
                Vec2 pick;
                // Tries random points until one is more than half opaque; after the last try the
                // point is used whatever its alpha, so a nearly empty sprite cannot stall the
                // spawn.
                for (int attempt = 0; attempt < kSpriteShapeTries; ++attempt) {
                    pick = {Random01(), Random01()};
                    Rect uv = s.uvRect();
                    if (s.texture->AlphaAt(uv.x + pick.x * uv.width, uv.y + pick.y * uv.height) > 0.5f) break;
                }
                Vec2 spriteLocal{b.x + pick.x * b.width, b.y + pick.y * b.height};
                if (renderer->flipX) spriteLocal.x = -spriteLocal.x;
                if (renderer->flipY) spriteLocal.y = -spriteLocal.y;
                spritePoint = renderer->transform()->TransformPoint(spriteLocal);
                fromSprite = true;
                break;
            }
        }
        if (shape.randomDirection) {
            float angle = Random01() * 2 * kPi;
            direction = {std::cos(angle), std::sin(angle)};
        }
    }
    Vec2 shapeWorld = fromSprite ? spritePoint : shapeToWorld.Apply(local);
    // Normalised after the transform, so the object's scale bends the direction but does not
    // change the start speed.
    Vec2 worldDirection = shapeToWorld.ApplyVector(direction).Normalized();
    Vec2 worldPosition = shapeWorld;
    if (params.position) {
        worldPosition = *params.position;
        // Adds only the shape point's distance from the object, so the given position takes the
        // place of the object's own.
        if (params.applyShapeToPosition) worldPosition += shapeWorld - transform()->position();
    }
    Vec2 worldVelocity = params.velocity ? *params.velocity : worldDirection * RandomRange(startSpeed);

    Particle p;
    Affine2 toSimulation = SimulationToWorld().Inverse();
    p.position = toSimulation.Apply(worldPosition);
    p.velocity = toSimulation.ApplyVector(worldVelocity);
    p.lifetime =
        std::max(kMinimumLifetime, params.startLifetime ? *params.startLifetime : RandomRange(startLifetime));
    // In world space the scale is fixed into the size at birth; in local space Render applies it
    // on each draw, so later scaling of the object affects only local particles.
    float sizeScale = simulationSpace == ParticleSimulationSpace::World ? MeanAbs(ScaleOfMode()) : 1.0f;
    p.size = (params.startSize ? *params.startSize : RandomRange(startSize)) * sizeScale;
    p.rotation = RandomRange(startRotation);
    p.angularVelocity = RandomRange(angularVelocity);
    p.color = params.startColor ? *params.startColor : Color::Lerp(startColor, startColor2, Random01());
    run.particles.push_back(p);
}

void ParticleSystem::MoveAndCollide(float dt) {
    if (run.particles.empty() || dt <= 0) return;
    Affine2 toWorld = SimulationToWorld();
    Affine2 toSimulation = toWorld.Inverse();
    // Gravity is a world vector, so it is turned into the simulation space; otherwise a rotated
    // local system would fall sideways.
    Vec2 gravity = toSimulation.ApplyVector(Physics2D::settings().gravity * gravityModifier);
    ParticleCollisionWorld* world = collision.enabled ? ParticleCollisionWorld::Get() : nullptr;
    // Hits are collected here and reported after the loop, because a handler may emit or clear and
    // so change the particle list being walked. An object hit by many particles is listed once per
    // step.
    std::vector<Ref<GameObject>> hitObjects;
    // The clamp stops strong drag from reversing the motion: drag 2 over 0.1 s keeps 0.8 of the
    // speed, and drag 20 keeps none.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (Particle& p : run.particles) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.rotation += p.angularVelocity * dt;
        Vec2 next = p.position + p.velocity * dt;
        ParticleHit hit;
        if (world != nullptr &&
            world->Cast(toWorld.Apply(p.position), toWorld.Apply(next), collision.collidesWith, hit)) {
            Vec2 v = toWorld.ApplyVector(p.velocity);
            Vec2 normalPart = hit.normal * Vec2::Dot(v, hit.normal);
            // Removes the normal part and returns a share of it reversed: velocity (3, -4) on
            // normal (0, 1) with bounce 0.5 and no dampening becomes (3, 2).
            Vec2 bounced = (v - normalPart - normalPart * collision.bounce) * (1.0f - collision.dampen);
            p.velocity = toSimulation.ApplyVector(bounced);
            // Leaves the particle just off the surface so that its next cast does not start on the
            // collider; the rest of this step's travel is dropped.
            next = toSimulation.Apply(hit.point + hit.normal * 0.01f);
            // Ageing past the lifetime here is enough to kill the particle, as the sweep after the
            // loop removes it in the same step.
            p.age += p.lifetime * collision.lifetimeLoss;
            if (hit.object != nullptr &&
                std::none_of(hitObjects.begin(), hitObjects.end(),
                             [&](const Ref<GameObject>& r) { return r == hit.object; }))
                hitObjects.emplace_back(hit.object);
        }
        p.position = next;
    }
    std::erase_if(run.particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!collision.sendCollisionMessages) return;
    // Both sides hear of the hit: the object hit learns the system's object, and the other way round.
    Ref<GameObject> self = gameObject();
    for (const Ref<GameObject>& target : hitObjects) {
        auto notify = [](const Ref<GameObject>& receiver, const Ref<GameObject>& other) {
            if (!receiver || !other) return;
            std::vector<Ref<Component>> components;
            // A handler may destroy objects or change the component list, so a copy is walked and
            // both ends are checked again before each call.
            for (const auto& c : receiver->AllComponents()) components.emplace_back(c.get());
            for (const Ref<Component>& c : components) {
                if (c && other && c->isActiveAndEnabled()) c->OnParticleCollision(other.Get());
            }
        };
        notify(target, self);
        notify(self, target);
    }
}

void ParticleSystem::Render(const RenderContext& context) {
    if (run.particles.empty()) return;
    const Material& mat = activeMaterial();
    Color tint = Color::White();
    Texture* source = sprite && sprite->texture ? sprite->texture.get() : DotTexture();
    Texture* texture = mat.Prepare(source, tint, variantTexture);
    Rect uv = sprite ? sprite->uvRect() : Rect{0, 0, 1, 1};
    // The size is the particle's height and the width follows the sprite: a 2:1 sprite at size 1
    // covers 2 by 1 world units.
    float aspect = sprite && sprite->rect.height > 0 ? sprite->rect.width / sprite->rect.height : 1.0f;
    Affine2 toScreen = context.worldToScreen * SimulationToWorld();
    float scale = simulationSpace == ParticleSimulationSpace::Local ? MeanAbs(ScaleOfMode()) : 1.0f;
    // Upright particles are blitted one by one (fast in software); turned ones go in one mesh.
    bool upright = std::all_of(run.particles.begin(), run.particles.end(),
                               [](const Particle& p) { return p.rotation == 0.0f; });
    run.vertices.clear();
    run.indices.clear();
    for (const Particle& p : run.particles) {
        float t = p.age / p.lifetime;
        // The corners are built directly in pixels and skip toScreen, so the object's rotation
        // moves the particles around but does not turn their pictures.
        float size = p.size * scale * context.pixelsPerUnit() *
                     (sizeOverLifetime.keys.empty() ? 1.0f : sizeOverLifetime.Evaluate(t));
        Color c = colorOverLifetime.keys.empty() ? p.color : Tint(p.color, colorOverLifetime.Evaluate(t));
        c = Tint(c, tint);
        Vec2 center = toScreen.Apply(p.position);
        Vec2 half{size * aspect * 0.5f, size * 0.5f};
        Vec2 corners[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
        Vec2 uvs[4] = {{uv.x, uv.y},
                       {uv.x + uv.width, uv.y},
                       {uv.x + uv.width, uv.y + uv.height},
                       {uv.x, uv.y + uv.height}};
        // A single turned particle sends them all through the mesh, so the list order is kept in
        // either case.
        if (upright) {
            Vec2 quad[4];
            for (int i = 0; i < 4; ++i) quad[i] = center + corners[i];
            Graphics::DrawQuad(texture, quad, uv, c, mat.blend());
            continue;
        }
        int base = static_cast<int>(run.vertices.size());
        for (int i = 0; i < 4; ++i) {
            Vec2 corner = p.rotation != 0.0f ? Vec2::Rotate(corners[i], p.rotation) : corners[i];
            run.vertices.push_back({center + corner, uvs[i], c});
        }
        // Two triangles share the quad's diagonal; the second particle, with base 4, adds 4, 5, 6
        // and 4, 6, 7.
        run.indices.insert(run.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    if (!upright) Graphics::DrawMesh(texture, run.vertices, run.indices, mat.blend());
}

Rect ParticleSystem::bounds() const {
    if (run.particles.empty()) return {};
    Affine2 toWorld = SimulationToWorld();
    // Starts from a real particle, so the box does not stretch to the origin.
    Vec2 lo = toWorld.Apply(run.particles.front().position), hi = lo;
    float largest = 0;
    for (const Particle& p : run.particles) {
        Vec2 w = toWorld.Apply(p.position);
        lo = {std::min(lo.x, w.x), std::min(lo.y, w.y)};
        hi = {std::max(hi.x, w.x), std::max(hi.y, w.y)};
        largest = std::max(largest, p.size);
    }
    // The box so far holds only the centres, so each side is pushed out for the pictures; the
    // constant keeps it from being empty at size zero.
    float pad = largest * MeanAbs(ScaleOfMode()) * 2.0f + 0.01f;
    return {lo.x - pad, lo.y - pad, hi.x - lo.x + pad * 2, hi.y - lo.y + pad * 2};
}

}  // namespace ff
