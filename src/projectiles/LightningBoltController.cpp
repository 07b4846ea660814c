/*
 * Init attaches the ends, draws the first line and arms the timer; from then on Update checks the
 * length, follows the targets and redraws. The timer and the length check both end in DestroyBolt,
 * while OnEnd is raised from OnDestroy, so listeners also hear of a bolt destroyed from elsewhere.
 */
#include "src/projectiles/LightningBoltController.h"

#include "engine/core/Random.h"

namespace ff {

LightningBoltController::LightningBoltController() {
    BindMethod("DestroyBolt", &LightningBoltController::DestroyBolt);
}

void LightningBoltController::Init(Transform* start, Transform* end) {
    AttachEnds(start, end);
    if (DelayToDestroy > 0.0f) Invoke("DestroyBolt", DelayToDestroy);
}

void LightningBoltController::AttachEnds(Transform* start, Transform* end) {
    startTarget = start;
    endTarget = end;
    if (!StartHolder || !EndHolder || !start || !end) return;
    if (DestroyWhenTargetGone) {
        StartHolder->SetParent(start, false);
        StartHolder->SetLocalPosition({});
        EndHolder->SetParent(end, false);
    } else {
        StartHolder->SetParent(nullptr);
        EndHolder->SetParent(nullptr);
        StartHolder->SetPosition(start->position());
    }
    EndHolder->SetPosition(end->position());
    Redraw();
}

void LightningBoltController::Update() {
    if (!StartHolder || !EndHolder) {
        DestroyBolt();
        return;
    }
    // Measured before the holders are moved below, so unparented holders are judged by where the
    // last frame left them: targets that jump 90 units apart get one more redraw before the bolt
    // goes.
    const float apart = (EndHolder->position() - StartHolder->position()).Length();
    if (apart > kLongest || apart < kShortest) {
        DestroyBolt();
        return;
    }
    // Once a target is gone, an unparented holder stays at its last place and the bolt carries on.
    if (startTarget) StartHolder->SetPosition(startTarget->position());
    if (endTarget) EndHolder->SetPosition(endTarget->position());
    Redraw();
}

void LightningBoltController::Redraw() {
    if (!line || !StartHolder || !EndHolder) return;
    const Vec2 from = StartHolder->position();
    const Vec2 to = EndHolder->position();
    const Vec2 along = to - from;
    const float length = along.Length();
    // Unit vector across the bolt: along (3, 4) has length 5 and gives (-0.8, 0.6). Ends on the
    // same spot take a fixed direction, which avoids dividing by zero.
    const Vec2 side = length > 0.0f ? Vec2{-along.y / length, along.x / length} : Vec2{1.0f, 0.0f};
    std::vector<Vec2> points;
    const int count = std::max(segments, 1);
    for (int i = 0; i <= count; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(count);
        // The end points get no kink, so the line meets both holders exactly; 12 segments make 13
        // points, 11 of them free to shift.
        const float kink = (i == 0 || i == count) ? 0.0f : Random::Range(-jitter, jitter);
        points.push_back(from + along * t + side * kink);
    }
    line->SetPositions(std::move(points));
}

void LightningBoltController::DestroyBolt() {
    CancelInvoke();
    for (const Ref<Transform>& part : {StartHolder, EndHolder, startTarget, endTarget}) {
        if (part) Destroy(part->gameObject());
    }
    Destroy(gameObject());
}

void LightningBoltController::OnDestroy() {
    // Unparented holders would outlive the bolt without this. The targets are left alone here,
    // unlike in DestroyBolt.
    for (const Ref<Transform>& holder : {StartHolder, EndHolder}) {
        if (holder) Destroy(holder->gameObject());
    }
    OnEnd.Raise();
}

}  // namespace ff
