/*
 * Burns a cord from one or both ends and sets off the barrel tied to it. line holds the cord in
 * world points, front to back, and leftPath and rightPath hold what each flame still has ahead.
 * Start or Setup supplies the path; a killer radius then lights an end or cuts the cord in two,
 * and particles light the front. Each physics step moves the flames and redraws cord and collider,
 * until a flame runs out of cord or meets the other, which ends in BurnOut or PutOut.
 */
#include "src/world/Fuse.h"

#include <limits>

#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "src/frame/SoundManager.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/ExplosiveBarrel.h"
#include "src/world/StructureFactory.h"

namespace ff {

namespace {
constexpr const char* kFlamePicture = "assets/art/mechanisms/fuse_flame.svg";
constexpr float kFlameScale = 0.6f;
constexpr float kCordWidth = 0.12f;  // units
constexpr int kCordOrder = 3;        // over structures and barrels, under the flames
constexpr int kFlameOrder = 4;
constexpr Vec2 kNoTarget{0.0f, 0.0f};
// Collider points closer than this are one point: Box2D refuses (or asserts on) shorter segments.
constexpr float kMinSegment = 0.01f;  // units

// Never overshoots: from (0, 0) towards (3, 4), a step of 1 gives (0.6, 0.8), and a step of 5 or
// more gives the target itself.
Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const Vec2 left = to - from;
    const float distance = left.Length();
    return distance <= step || distance <= 0.0f ? to : from + left * (step / distance);
}

GameObject* MakeFlame(const char* name, Transform* parent) {
    GameObject* flame = GameObject::Create(name, parent);
    auto* look = flame->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load(kFlamePicture);
    look->sortingOrder = kFlameOrder;
    flame->transform()->SetLocalScale({kFlameScale, kFlameScale});
    flame->SetActive(false);
    return flame;
}

void PlaceFlame(const Ref<GameObject>& flame, Vec2 position) {
    if (!flame) return;
    flame->transform()->SetPosition(position);
    flame->SetActive(true);
}
}  // namespace

Fuse::Fuse() {
    BindMethod("ClearIgnitionLock", &Fuse::ClearIgnitionLock);
}

// Takes world points and stores them on the collider in the object's own frame. line stays empty
// until Start, Init or Setup fills it, and an empty line cannot be lit.
Fuse* Fuse::Create(const std::vector<Vec2>& points, Transform* parent) {
    GameObject* object = GameObject::Create("Fuse", parent);
    object->layer = LayerMask::NameToLayer(kStructureLayer);
    auto* fuse = object->AddComponent<Fuse>();
    fuse->coll = object->AddComponent<EdgeCollider2D>();
    fuse->lineRenderer = object->AddComponent<LineRenderer>();
    fuse->lineRenderer->startWidth = fuse->lineRenderer->endWidth = kCordWidth;
    fuse->lineRenderer->startColor = fuse->lineRenderer->endColor = Color::FromHex("#6b4527");
    fuse->lineRenderer->sortingOrder = kCordOrder;
    fuse->leftFire = MakeFlame("Left fire", object->transform());
    fuse->rightFire = MakeFlame("Right fire", object->transform());
    std::vector<Vec2> local;
    for (Vec2 point : points) local.push_back(object->transform()->InverseTransformPoint(point));
    fuse->coll->SetPoints(std::move(local));
    return fuse;
}

void Fuse::Start() {
    // Init and Setup set this flag, so Start leaves the path and charge they chose alone.
    if (chargeLookedUp) return;
    // A fuse a level places finds its charge at its last point; cut-off pieces have none.
    std::vector<Vec2> points;
    if (coll) {
        for (Vec2 local : coll->points()) points.push_back(transform()->TransformPoint(local));
    }
    ExplosiveBarrel* found = nullptr;
    if (!points.empty()) {
        for (Collider2D* near : Physics2D::OverlapCircleAll(points.back(), kChargeSearchRadius)) {
            // The first barrel in the query's order is taken, not the nearest one.
            if ((found = ExplosiveBarrel::FromCollider(near))) break;
        }
    }
    Init(found);
}

void Fuse::Init(ExplosiveBarrel* charge_) {
    chargeLookedUp = true;
    std::vector<Vec2> points;
    if (coll) {
        for (Vec2 local : coll->points()) points.push_back(transform()->TransformPoint(local));
    }
    SetPath(std::move(points));
    dynamite = charge_;
}

// Prepares the front piece of a cut cord: its back end is the cut, so the right flame starts there
// at once. No charge is set.
void Fuse::Setup(const std::vector<Vec2>& positions) {
    chargeLookedUp = true;
    SetPath(positions);
    LockIgnition();
    if (!rightBurning && !line.empty()) {
        PlaceFlame(rightFire, line.back());
        if (line.size() >= 2) rightTarget = line[line.size() - 2];
        rightBurning = true;
    }
}

void Fuse::SetPath(std::vector<Vec2> points) {
    line = std::move(points);
    // Both flames start from the full cord again, so callers must also renew the targets of flames
    // that already burn.
    leftPath = rightPath = line;
    if (lineRenderer) lineRenderer->SetPositions(line);
    RebuildCollider();
}

ExplosiveBarrel* Fuse::charge() const {
    return dynamite.Get();
}

Vec2 Fuse::leftFlame() const {
    return leftFire ? leftFire->transform()->position() : Vec2{};
}

Vec2 Fuse::rightFlame() const {
    return rightFire ? rightFire->transform()->position() : Vec2{};
}

// For a moment after lighting, further hits are ignored, so the blast that cut the cord does not
// cut the new pieces again.
void Fuse::LockIgnition() {
    ignitionLock = true;
    Invoke("ClearIgnitionLock", kIgnitionLockSeconds);
}

void Fuse::ClearIgnitionLock() {
    ignitionLock = false;
}

void Fuse::OnTriggerEnter2D(Collider2D* other) {
    if (ignitionLock || done || line.empty() || !other->CompareTag(KillerRadius::kTag)) return;
    if (!other->GetComponent<KillerRadius>()) return;
    IgniteNear(other->transform()->position());
}

void Fuse::OnParticleCollision(GameObject*) {
    if (ignitionLock || done || line.empty()) return;
    // No call to clear the lock follows, so later blasts are ignored as well. The front end lights
    // wherever the particles hit.
    ignitionLock = true;  // fire lights a fuse once, and for good
    LightEnd(0);
}

// Finds roughly where the blast touches the cord: from the nearest point it steps along a
// neighbouring segment by the distance to the hit. For (0, 0), (4, 0), (8, 0) and a hit at (5, 1),
// the nearest is (4, 0) at 1.41; of the candidates (2.59, 0) and (5.41, 0) the second is closer to
// the hit and is used.
void Fuse::IgniteNear(Vec2 hit) {
    int nearest = 0;
    float distance = std::numeric_limits<float>::max();
    for (size_t i = 0; i < line.size(); ++i) {
        const float d = Vec2::Distance(line[i], hit);
        if (d < distance) {
            distance = d;
            nearest = static_cast<int>(i);
        }
    }
    const int last = static_cast<int>(line.size()) - 1;
    const Vec2 at = line[nearest];
    auto toward = [&](int other) { return MoveTowards(at, line[other], distance); };
    Vec2 point = at;
    if (last == 0) {
        point = at;
    } else if (nearest == last || nearest == 0) {
        const int neighbour = nearest == last ? last - 1 : 1;
        // A hit beyond the end is farther from the neighbour than the end itself, so the point
        // stays on the end.
        if (Vec2::Distance(hit, line[neighbour]) <= Vec2::Distance(at, line[neighbour]))
            point = toward(neighbour);
    } else {
        const Vec2 before = toward(nearest - 1), after = toward(nearest + 1);
        point = Vec2::Distance(before, hit) < Vec2::Distance(after, hit) ? before : after;
    }
    IgniteAt(point, nearest);
}

void Fuse::IgniteAt(Vec2 point, int index) {
    LockIgnition();
    // A cut this close to an end would leave a scrap of cord, so the end is lit instead.
    if (Vec2::Distance(point, line.front()) < kReach || Vec2::Distance(point, line.back()) < kReach) {
        LightEnd(index);
    } else {
        CutAndIgnite(point, index);
    }
}

// Only the first and last index light anything, and an end already burning keeps its flame. A cord
// of one point has no direction to burn in.
void Fuse::LightEnd(int index) {
    const int last = static_cast<int>(line.size()) - 1;
    if (last < 1) return;
    if (!rightBurning && index == last) {
        PlaceFlame(rightFire, line[last]);
        rightTarget = line[last - 1];
        rightBurning = true;
    } else if (index == 0 && !leftBurning) {
        PlaceFlame(leftFire, line[0]);
        leftTarget = line[1];
        leftBurning = true;
    }
}

// Splits the cord at the point. The front part becomes a new fuse, while this object keeps the
// back part and its charge; both burn away from the cut.
void Fuse::CutAndIgnite(Vec2 point, int index) {
    // Does the point lie on the segment before the nearest point, strictly between its ends?
    bool onSegmentBefore = false;
    if (index >= 1) {
        const Vec2 along = line[index] - line[index - 1];
        onSegmentBefore =
            Vec2::Dot(point - line[index], along) < 0.0f && Vec2::Dot(point - line[index - 1], along) > 0.0f;
    }
    // split is the first index behind the cut. For (0, 0), (4, 0), (8, 0) and index 1, a cut at
    // (3, 0) gives split 1 and keeps (3, 0), (4, 0), (8, 0); a cut at (5, 0) gives split 2 and
    // keeps (5, 0), (8, 0).
    const size_t split = static_cast<size_t>(onSegmentBefore ? index : index + 1);
    std::vector<Vec2> piecePoints(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(split));
    piecePoints.push_back(point);
    std::vector<Vec2> kept{point};
    kept.insert(kept.end(), line.begin() + static_cast<std::ptrdiff_t>(split), line.end());

    Fuse* piece = Create(piecePoints, transform()->parent());
    piece->Setup(piecePoints);
    // A flame already burning at the front belongs to the new piece. Its position must be read
    // before leftFire is moved to the cut below.
    if (leftBurning) {
        PlaceFlame(piece->leftFire, leftFlame());
        if (piecePoints.size() >= 2) piece->leftTarget = piecePoints[1];
        piece->leftBurning = true;
    }

    SetPath(std::move(kept));
    PlaceFlame(leftFire, point);
    leftBurning = true;
    leftTarget = line.size() >= 2 ? line[1] : kNoTarget;
    rightTarget = line.size() >= 2 ? line[line.size() - 2] : kNoTarget;
}

void Fuse::FixedUpdate() {
    if (done) return;
    // False means the fuse has just ended, so the right flame must not move or end it a second
    // time.
    if (!BurnLeft()) return;
    BurnRight();
}

bool Fuse::BurnLeft() {
    if (!leftBurning || leftTarget == kNoTarget || leftPath.empty() || !leftFire) return true;
    // burningSpeed is a distance per physics step, as no time factor is applied.
    const Vec2 flame = MoveTowards(leftFlame(), leftTarget, burningSpeed);
    leftFire->transform()->SetPosition(flame);
    leftPath.front() = flame;
    // Burnt points are pulled onto the flame instead of removed, so line keeps its length: with 5
    // points in line and 3 in leftPath, indices 0 to 2 move to the flame.
    const size_t burnt = line.size() - leftPath.size();
    for (size_t i = 0; i <= burnt && i < line.size(); ++i) line[i] = flame;
    if (lineRenderer) lineRenderer->SetPositions(line);
    RebuildCollider();
    // When the flames meet, no cord is left between them, and the fuse goes out without setting
    // off its charge.
    if (rightBurning && Vec2::Distance(flame, rightFlame()) < kReach) {
        PutOut(flame);
        return false;
    }
    if (Vec2::Distance(flame, leftTarget) < kReach) {
        // The reached point becomes the front of the path, and the flame heads for the one after
        // it. With a single point left, the cord is burnt up.
        leftPath.erase(leftPath.begin());
        if (leftPath.size() >= 2) {
            leftTarget = leftPath[1];
        } else {
            leftTarget = kNoTarget;
            leftBurning = false;
            BurnOut(flame);
            return false;
        }
    }
    return true;
}

bool Fuse::BurnRight() {
    if (!rightBurning || rightTarget == kNoTarget || rightPath.empty() || !rightFire) return true;
    const Vec2 flame = MoveTowards(rightFlame(), rightTarget, burningSpeed);
    rightFire->transform()->SetPosition(flame);
    rightPath.back() = flame;
    // Mirror of the left side: with 5 points in line and 4 in rightPath, indices 3 and 4 move to
    // the flame.
    for (size_t i = rightPath.size() - 1; i < line.size(); ++i) line[i] = flame;
    if (lineRenderer) lineRenderer->SetPositions(line);
    RebuildCollider();
    if (leftBurning && Vec2::Distance(flame, leftFlame()) < kReach) {
        PutOut(leftFlame());
        return false;
    }
    if (Vec2::Distance(flame, rightTarget) < kReach) {
        rightPath.pop_back();
        if (rightPath.size() >= 2) {
            rightTarget = rightPath[rightPath.size() - 2];
        } else {
            rightTarget = kNoTarget;
            rightBurning = false;
            BurnOut(flame);
            return false;
        }
    }
    return true;
}

void Fuse::BurnOut(Vec2 flame) {
    // The reference is null for a fuse without a charge or whose barrel is already gone; then the
    // flame merely goes out.
    if (ExplosiveBarrel* barrel = dynamite.Get()) {
        // Set before the explosion, so that its killer radius cannot light this fuse again.
        done = true;
        StopSound();
        barrel->Explode();
        Destroy(gameObject());
        return;
    }
    PutOut(flame);
}

void Fuse::PutOut(Vec2 flame) {
    done = true;
    if (ParticleEmitter* effects = ParticleEmitter::Instance()) effects->ExtinguishFire(flame);
    StopSound();
    Destroy(gameObject());
}

// The collider keeps the unburnt stretch only: the burnt points, all at a flame, would make
// segments of no length.
void Fuse::RebuildCollider() {
    if (!coll) return;
    std::vector<Vec2> points;
    for (Vec2 world : line) {
        const Vec2 local = transform()->InverseTransformPoint(world);
        if (points.empty() || Vec2::Distance(points.back(), local) >= kMinSegment) points.push_back(local);
    }
    // An edge needs two distinct points; a cord burnt down to less can no longer be hit.
    if (points.size() < 2) {
        coll->SetEnabled(false);
        return;
    }
    if (points != coll->points()) coll->SetPoints(std::move(points));
}

void Fuse::Update() {
    const bool burningNow = leftBurning || rightBurning;
    if (Time::timeScale() == 0.0f) {
        StopSound();
        return;
    }
    // done keeps the sound from starting again after the fuse has stopped it for good. After a
    // pause, fuseSound is null and a cord still burning gets a new sound.
    if (fuseSound || !burningNow || done) return;
    if (SoundManager* sound = SoundManager::Instance())
        fuseSound = sound->PlayEventRepeatable(AudioEventType::Dynamite_Fuse, 0.0f);
}

void Fuse::StopSound() {
    if (fuseSound) Destroy(fuseSound->gameObject());
    fuseSound = nullptr;
}

void Fuse::OnDisable() {
    StopSound();
}

}  // namespace ff
