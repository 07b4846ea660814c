/*
 * Simulates and draws a cut-off cable piece. Setup loads the points into the rope and schedules
 * Disappear by name; FixedUpdate then steps the rope and copies its positions to the line. FadeOut
 * is static and needs nothing but a LineRenderer, so it also works on a line that belongs to no
 * DummyCable.
 */
#include "src/world/DummyCable.h"

#include "engine/time/Time.h"
#include "engine/time/Tween.h"

namespace ff {

namespace {
constexpr const char* kDisappearMethod = "Disappear";
}  // namespace

DummyCable::DummyCable() {
    BindMethod(kDisappearMethod, &DummyCable::Disappear);
    rope.force = kForce;
}

void DummyCable::Setup(const std::vector<Vec2>& points) {
    // An empty list leaves setUp false, so a later call with points still works.
    if (setUp || points.empty()) return;
    anchor = points.front();
    rope.segments.clear();
    for (Vec2 point : points) rope.segments.emplace_back(point);
    rope.segmentLength = VerletChain::PathLength(points) / static_cast<float>(points.size());
    if (line) {
        line->startWidth = line->endWidth = kLineWidth;
        line->SetPositions(points);
        line->SetEnabled(true);
    }
    setUp = true;
    Invoke(kDisappearMethod, kFadeDelay);
}

void DummyCable::FixedUpdate() {
    if (!setUp) return;
    rope.Step(anchor, Time::fixedDeltaTime());
    if (line) line->SetPositions(rope.Positions());
}

void DummyCable::Disappear() {
    FadeOut(line.Get());
}

void DummyCable::FadeOut(LineRenderer* line) {
    if (!line) return;
    Ref<LineRenderer> faded(line);
    const Color start = line->startColor, end = line->endColor;
    // Scales the original alphas: a line that starts at 0.8 is at 0.4 when the factor is 0.5. Both
    // callbacks recheck the line, which may be destroyed meanwhile.
    Tweens::To(
        line->gameObject(), [] { return 1.0f; },
        [faded, start, end](float alpha) {
            if (!faded) return;
            faded->startColor = {start.r, start.g, start.b, start.a * alpha};
            faded->endColor = {end.r, end.g, end.b, end.a * alpha};
        },
        0.0f, kFadeSeconds)
        .OnComplete([faded] {
            if (faded) faded->SetEnabled(false);
        });
}

}  // namespace ff
