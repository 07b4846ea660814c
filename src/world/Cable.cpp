/*
 * Builds cables, links them into a network and carries out a cut. Create lays the same points into
 * a trigger edge and a drawn line, and Start looks for neighbours around both ends. After that
 * events drive it: a broken generator switches off the devices along the network, while a killer
 * radius leads through OnTriggerEnter2D to BreakCable, which replaces the laid line with a rope
 * and informs the neighbours. FixedUpdate moves the rope once isStatic is cleared.
 */
#include "src/world/Cable.h"

#include <unordered_set>

#include "engine/physics/Physics2D.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/projectiles/KillerRadius.h"
#include "src/world/DummyCable.h"
#include "src/world/PowerGenerator.h"
#include "src/world/PoweredDevice.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr const char* kConnectorPicture = "assets/art/mechanisms/cable_connector.svg";
constexpr const char* kCheckStartMethod = "CheckStartConnections";
constexpr const char* kConnectorMethod = "DisappearConnector";
constexpr const char* kDisappearMethod = "Disappear";
constexpr int kCableOrder = 1;      // behind the machines it feeds
constexpr int kConnectorOrder = 3;  // over the machines
const Color kCableColour = Color::FromHex("#39444e");

int DefaultLayerMask() {
    static const int mask = LayerMask::GetMask({kStructureLayer});
    return mask;
}

// The cables a walk may still enter, so a cable layout that loops back is walked once.
void DeactivateFrom(Cable& cable, std::unordered_set<const Cable*>& visited) {
    // A cable already in the set ends the walk here; without this a loop of cables would recurse
    // forever.
    if (!visited.insert(&cable).second) return;
    if (cable.poweredDevice) cable.poweredDevice->Deactivate();
    // Broken cables are not entered, so the walk stops at an earlier cut. The cable the walk
    // starts from is not tested.
    for (const Ref<Cable>& next : cable.endConnections) {
        if (next && !next->isBroken) DeactivateFrom(*next, visited);
    }
}

bool Contains(const std::vector<Ref<Cable>>& cables, const Cable* cable) {
    for (const Ref<Cable>& listed : cables) {
        if (listed.Get() == cable) return true;
    }
    return false;
}
}  // namespace

Cable::Cable() {
    BindMethod(kCheckStartMethod, &Cable::CheckStartConnections);
    BindMethod(kConnectorMethod, &Cable::DisappearConnector);
    BindMethod(kDisappearMethod, &Cable::Disappear);
}

// The points must not be empty, as the first one places the connector. Their order sets the
// direction of the feed, from first to last.
Cable* Cable::Create(const std::vector<Vec2>& points, Transform* parent) {
    GameObject* object = GameObject::Create("Cable", parent);
    object->tag = kTag;
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    auto* cable = object->AddComponent<Cable>();
    cable->edge = object->AddComponent<EdgeCollider2D>();
    cable->edge->SetIsTrigger(true);
    std::vector<Vec2> local;
    // The edge stores local points while the line gets world points; WorldPoints converts the edge
    // back.
    for (Vec2 point : points) local.push_back(object->transform()->InverseTransformPoint(point));
    cable->edge->SetPoints(std::move(local));
    cable->line = object->AddComponent<LineRenderer>();
    cable->line->startWidth = cable->line->endWidth = kLineWidth;
    cable->line->startColor = cable->line->endColor = kCableColour;
    cable->line->sortingOrder = kCableOrder;
    cable->line->SetPositions(points);

    GameObject* connector = GameObject::Create("Cable end", object->transform());
    connector->transform()->SetPosition(points.front());
    auto* look = connector->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(kConnectorPicture);
    look->sortingOrder = kConnectorOrder;
    cable->cableEnd = connector;

    GameObject* loose = GameObject::Create("Dummy cable", object->transform());
    cable->dummyCable = loose->AddComponent<DummyCable>();
    cable->dummyCable->line = loose->AddComponent<LineRenderer>();
    cable->dummyCable->line->startColor = cable->dummyCable->line->endColor = kCableColour;
    cable->dummyCable->line->sortingOrder = kCableOrder;
    // Hidden while the cable is whole; BreakCable hands it the cut-off points through Setup.
    cable->dummyCable->line->SetEnabled(false);
    return cable;
}

Cable* Cable::FromCollider(const Collider2D* collider) {
    return collider ? collider->gameObject()->GetComponentInParent<Cable>() : nullptr;
}

std::vector<Vec2> Cable::WorldPoints() const {
    std::vector<Vec2> points;
    if (!edge) return points;
    for (Vec2 local : edge->points()) points.push_back(transform()->TransformPoint(local));
    return points;
}

// While the cable is as laid, this is its downstream end. Once the rope is stepped, the line
// starts at the anchor, so the same call returns the loose, swinging end.
Vec2 Cable::GetRopeEdge() const {
    return line && line->positionCount() > 0 ? line->positions.back() : transform()->position();
}

void Cable::Start() {
    // A device assigned beforehand wins over the one among the parents.
    if (!poweredDevice) poweredDevice = GetComponentInParent<PoweredDevice>();
    const std::vector<Vec2> points = WorldPoints();
    if (points.empty()) return;
    anchor = points.front();
    // A placeholder chain running diagonally down and left from the first point. BreakCable
    // replaces it before clearing isStatic.
    rope.segments.clear();
    for (int i = 0; i < kSegmentCount; ++i)
        rope.segments.emplace_back(anchor - Vec2{kSegmentLength, kSegmentLength} * static_cast<float>(i));
    rope.segmentLength = kSegmentLength;
    FindConnections();
}

void Cable::FindConnections() {
    if (connected) return;
    connected = true;
    const Vec2 start = cableEnd ? cableEnd->transform()->position() : WorldPoints().front();
    // Each cable searches for itself, so a joint is recorded from both sides: the upstream cable
    // lists the other in endConnections, the downstream one lists it in startConnections.
    for (Collider2D* near : Physics2D::OverlapCircleAll(start, kConnectionReach, DefaultLayerMask())) {
        if (Cable* other = FromCollider(near)) {
            if (other != this && !Contains(startConnections, other)) startConnections.push_back(other);
        } else if (PowerGenerator* generator = PowerGenerator::FromCollider(near)) {
            // A generator with several colliders in reach turns up more than once but must be
            // subscribed to only once.
            bool listed = false;
            for (const Ref<PowerGenerator>& known : connectedGenerators)
                listed = listed || known.Get() == generator;
            if (listed) continue;
            connectedGenerators.push_back(generator);
            // The handler holds a Ref rather than a bare pointer, so a break announced after the
            // cable is gone does nothing.
            Ref<Cable> self(this);
            generatorSubscriptions.push_back(generator->generatorBroken.Subscribe([self] {
                if (self) self->DeactivateAllDevices();
            }));
        }
    }
    for (Collider2D* near :
         Physics2D::OverlapCircleAll(WorldPoints().back(), kConnectionReach, DefaultLayerMask())) {
        Cable* other = FromCollider(near);
        if (other && other != this && !Contains(endConnections, other)) endConnections.push_back(other);
    }
}

void Cable::DeactivateAllDevices() {
    std::unordered_set<const Cable*> visited;
    DeactivateFrom(*this, visited);
}

void Cable::OnTriggerEnter2D(Collider2D* other) {
    if (isBroken || !other->CompareTag(KillerRadius::kTag) || !other->GetComponent<KillerRadius>()) return;
    const Vec2 at = other->transform()->position();
    const std::vector<Vec2> points = WorldPoints();
    // Distances go to the edge points, not to the stretches between them. With points at x = 0, 10
    // and 20, a blast at x = 12 picks index 1.
    int nearest = 0;
    float best = 10000.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        const float distance = (points[i] - at).Length();
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    // A cut before point 0 would leave no piece to fall, so it moves to point 1.
    BreakCable(nearest == 0 ? 1 : nearest);
}

void Cable::BreakCable(int cutIndex) {
    const std::vector<Vec2> points = WorldPoints();
    if (isBroken || points.size() < 2) return;
    const int count = static_cast<int>(points.size());
    // Keeps at least one point on each side. With five points and a cut at 2, points 0 and 1 fall
    // away and points 2 to 4 stay as the rope.
    const int cut = std::clamp(cutIndex, 1, count - 1);
    if (dummyCable) dummyCable->Setup({points.begin(), points.begin() + cut});

    const std::vector<Vec2> kept(points.begin() + cut, points.end());
    const Vec2 last = kept.back();
    rope.segments.clear();
    // Lists the rope from the pinned end outwards by mirroring the kept offsets. Kept x values 10,
    // 12 and 15 become 15, 13 and 10, so the first segment lies on the anchor.
    for (Vec2 point : kept) rope.segments.emplace_back(last + (kept.front() - point));
    rope.segmentLength = VerletChain::PathLength(kept) / static_cast<float>(kept.size());
    anchor = last;
    if (line) line->SetPositions(kept);
    isStatic = false;
    // Must be set before AnnounceBreak: the walks and checks it starts in the neighbours read this
    // flag. It also blocks a second cut.
    isBroken = true;
    AnnounceBreak();
    Invoke(kDisappearMethod, kFadeDelay);
}

void Cable::AnnounceBreak() {
    breakCable.Raise();
    // Only upstream cables that are already broken are asked to recheck their connectors; a whole
    // one still holds its own.
    for (const Ref<Cable>& upstream : startConnections) {
        if (upstream && upstream->isBroken) upstream->CheckStartConnections();
    }
    if (AllStartConnectionsBroken()) Invoke(kConnectorMethod, kFadeDelay);
    for (const Ref<Cable>& downstream : endConnections) {
        if (!downstream) continue;
        // A cable cut earlier kept its connector while this one was whole. Now it fades at once,
        // without the usual delay; a whole cable loses its power instead.
        if (downstream->isBroken) {
            downstream->DisappearConnector();
        } else {
            downstream->DeactivateAllDevices();
        }
    }
}

// True as well when there are no upstream cables or they no longer exist, so a cable fed straight
// from a generator loses its connector after its own cut.
bool Cable::AllStartConnectionsBroken() const {
    for (const Ref<Cable>& upstream : startConnections) {
        if (upstream && !upstream->isBroken) return false;
    }
    return true;
}

void Cable::CheckStartConnections() {
    if (AllStartConnectionsBroken()) Invoke(kConnectorMethod, kFadeDelay);
}

void Cable::DisappearConnector() {
    if (!cableEnd) return;
    auto* look = cableEnd->GetComponent<SpriteRenderer>();
    // Several cables can ask for the same fade. Once it has lowered the alpha below 1, further
    // requests stop here.
    if (!look || look->color.a != 1.0f) return;
    // The tween may outlast the sprite, so both callbacks check this Ref before using it.
    Ref<SpriteRenderer> faded(look);
    Tweens::To(
        cableEnd.Get(), [faded] { return faded ? faded->color : Color::White(); },
        [faded](Color colour) {
            if (faded) faded->color = colour;
        },
        Color{1, 1, 1, 0}, kConnectorFadeSeconds);
}

void Cable::FixedUpdate() {
    if (isStatic) return;
    // The anchor is passed on every step to keep the rope pinned to the cable's old downstream
    // end.
    rope.Step(anchor, Time::fixedDeltaTime());
    if (line) line->SetPositions(rope.Positions());
}

// Fades the hanging remainder's line, kFadeDelay seconds after the cut.
void Cable::Disappear() {
    DummyCable::FadeOut(line.Get());
}

}  // namespace ff
