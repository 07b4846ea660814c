// Contact bookkeeping: the custom filter, touching collider pairs, the overlap pass for triggers
// that Box2D never pairs (two non-dynamic bodies), and the delivery of buffered callbacks.
#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PointEffector2D.h"
#include "engine/physics/WorldState.h"

namespace ff::detail {

namespace {

// Merges two sources of touch, Box2D's contact callbacks and the trigger pass, into one PairRecord
// per collider pair. A pair begins with its first touch and ends, at once or after being held,
// when neither source reports one. Begins, ends and stays are written as ContactEvents into a
// buffer, since game code must not run while the world is being stepped. DispatchEvents later
// hands each buffered event to Deliver, which calls the components on both sides. PairRecords are
// owned by pairIndex, while colliders, passPairs and heldPairs keep raw pointers to them, so
// RemovePair has to clear those lists first.
class ContactRelay final : public b2ContactFilter, public b2ContactListener {
public:
    explicit ContactRelay(WorldState& state) : state(state) {}

    // Replaces Box2D's default filter entirely, so fixture category, mask and group bits have no
    // say here. A fixture whose collider id no longer resolves collides with nothing.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        ColliderProxy* pa = state.ColliderOf(a);
        ColliderProxy* pb = state.ColliderOf(b);
        return pa && pb && state.ShouldCollide(pa, pb);
    }
    void BeginContact(b2Contact* contact) override { state.OnContactBegan(contact); }
    void EndContact(b2Contact* contact) override { state.OnContactEnded(contact); }

private:
    WorldState& state;
};

// Removes the first match and keeps the order of the rest; a value that is not in the list is
// ignored.
template <class T>
void EraseValue(std::vector<T>& list, const T& value) {
    auto found = std::find(list.begin(), list.end(), value);
    if (found != list.end()) list.erase(found);
}

// Any component outside these types counts as a possible listener, whether or not it overrides a
// physics callback.
bool IsEngineComponent(const Component* component) {
    return dynamic_cast<const Transform*>(component) || dynamic_cast<const Rigidbody2D*>(component) ||
           dynamic_cast<const Collider2D*>(component) || dynamic_cast<const Joint2D*>(component) ||
           dynamic_cast<const PointEffector2D*>(component);
}

// The component list is rescanned only when componentsVersion differs from the cached one, so
// repeated calls cost a single comparison.
bool Listens(const GameObject* object, ListenerCache& cache) {
    if (object->componentsVersion() == cache.componentsVersion) return cache.listens;
    cache.componentsVersion = object->componentsVersion();
    const auto& components = object->AllComponents();
    cache.listens = std::any_of(components.begin(), components.end(),
                                [](const auto& component) { return !IsEngineComponent(component.get()); });
    return cache.listens;
}

// The null test matters: two colliders that both have no body would otherwise compare equal and
// count as sharing one.
bool SameBody(const ColliderProxy* a, const ColliderProxy* b) {
    return a->body && a->body == b->body;
}

Rigidbody2D* AttachedBody(WorldState& state, const Collider2D* collider) {
    ColliderProxy* proxy = state.Find(collider);
    return proxy ? state.RigidbodyOf(proxy) : nullptr;
}

}  // namespace

void InstallContactRelay(WorldState& state) {
    auto relay = std::make_shared<ContactRelay>(state);
    state.world->SetContactFilter(relay.get());
    state.world->SetContactListener(relay.get());
    // Box2D keeps only the raw pointers set above, so the state has to own the relay for as long
    // as the world may call it.
    state.relay = relay;
}

// The fixture's user data holds a packed id instead of a pointer, so a collider that is gone
// resolves to null and callers can test for it.
ColliderProxy* WorldState::ColliderOf(b2Fixture* fixture) {
    return colliders.Get(ColliderId::FromPacked(fixture->GetUserData().pointer));
}

bool WorldState::ShouldCollide(const ColliderProxy* a, const ColliderProxy* b) const {
    // Each layer has a row of bits, one per other layer. With b on layer 3, a's row is shifted
    // right by 3 and its lowest bit decides.
    if (!((layerCollides[a->layer] >> b->layer) & 1u)) return false;
    // The two flags keep the set lookup away from pairs in which either side has no ignores.
    return !(a->hasIgnores && b->hasIgnores && Ignored(a->owner, b->owner));
}

// Orders the ids so that both argument orders give one key: ids 9 and 4 yield {4, 9} either way.
std::pair<uint64_t, uint64_t> WorldState::IgnoreKey(const Collider2D* a, const Collider2D* b) {
    uint64_t x = a->InstanceId(), y = b->InstanceId();
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

bool WorldState::Ignored(const Collider2D* a, const Collider2D* b) const {
    return ignoredPairs.count(IgnoreKey(a, b)) > 0;
}

void WorldState::ForgetIgnores(const Collider2D* collider) {
    uint64_t id = collider->InstanceId();
    // A collider without a count takes part in no ignored pair, which avoids walking the whole
    // set.
    if (!ignoreCounts.count(id)) return;
    for (auto it = ignoredPairs.begin(); it != ignoredPairs.end();) {
        if (it->first != id && it->second != id) {
            ++it;
            continue;
        }
        // The other collider of the pair loses one ignore as well. When its count reaches zero the
        // entry goes, so its own later call can take the early return above.
        uint64_t partner = it->first == id ? it->second : it->first;
        if (--ignoreCounts[partner] <= 0) ignoreCounts.erase(partner);
        // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
        it = ignoredPairs.erase(it);
    }
    ignoreCounts.erase(id);
}

namespace {
// The lower serial fills the high 32 bits: serials 7 and 3 give (3 << 32) | 7 in either order.
// Keys stay distinct as long as serials fit in 32 bits.
uint64_t PairKey(const ColliderProxy* a, const ColliderProxy* b) {
    uint64_t lo = std::min(a->serial, b->serial), hi = std::max(a->serial, b->serial);
    return (lo << 32) | hi;
}
}  // namespace

PairRecord* WorldState::FindPair(const ColliderProxy* a, const ColliderProxy* b) const {
    auto found = pairIndex.find(PairKey(a, b));
    return found == pairIndex.end() ? nullptr : found->second.get();
}

PairRecord* WorldState::FindOrCreatePair(ColliderProxy* a, ColliderProxy* b) {
    // Side a is the collider with the lower serial, whatever order the caller used. Velocities and
    // normals in events are stored relative to this order.
    if (b->serial < a->serial) std::swap(a, b);
    uint64_t key = PairKey(a, b);
    // Indexing inserts an empty slot for an unknown key, which is filled below before anything
    // else can look it up.
    std::unique_ptr<PairRecord>& slot = pairIndex[key];
    if (slot) return slot.get();
    slot = std::make_unique<PairRecord>();
    PairRecord* pair = slot.get();
    pair->a = a->self;
    pair->b = b->self;
    pair->key = key;
    a->pairs.push_back(pair);
    b->pairs.push_back(pair);
    return pair;
}

// The record is freed by the last line, so each list that holds its raw pointer must drop it
// first. The passTouching and held flags tell which of the two world lists contain it.
void WorldState::RemovePair(PairRecord* pair) {
    EraseValue(SideA(pair).pairs, pair);
    EraseValue(SideB(pair).pairs, pair);
    if (pair->passTouching) EraseValue(passPairs, pair);
    if (pair->held) EraseValue(heldPairs, pair);
    pairIndex.erase(pair->key);
}

void WorldState::OnContactBegan(b2Contact* contact) {
    ColliderProxy* a = ColliderOf(contact->GetFixtureA());
    ColliderProxy* b = ColliderOf(contact->GetFixtureB());
    PairRecord* pair = FindOrCreatePair(a, b);
    // Read before the contact is added, because adding it makes the pair touch. If two fixtures of
    // one collider land on the same partner, the first contact begins the pair and the second only
    // joins the list.
    bool wasTouching = pair->Touching();
    pair->contacts.push_back(contact);
    if (!wasTouching) BeginPair(pair, contact);
}

void WorldState::OnContactEnded(b2Contact* contact) {
    PairRecord* pair = FindPair(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB()));
    // The pair may already have been removed, in which case there is nothing left to end.
    if (!pair) return;
    EraseValue(pair->contacts, contact);
    if (!pair->Touching()) LoseTouch(pair);
}

void WorldState::BeginPair(PairRecord* pair, b2Contact* contact) {
    // The kind is fixed when the pair begins and copied into its later events, so a pair that
    // entered as a trigger also exits as one even if isTrigger changes in between.
    pair->trigger = SideA(pair).owner->isTrigger() || SideB(pair).owner->isTrigger();
    pair->beganStep = stepCount;
    RecordEvent(pair, ContactPhase::Enter, contact);
}

void WorldState::EndPair(PairRecord* pair) {
    // The event must be recorded before removal, since it reads both sides from the record.
    RecordEvent(pair, ContactPhase::Exit, nullptr);
    RemovePair(pair);
}

// While holdingPairs is set, a lost touch is parked with the current step number instead of
// ending. If the pair touches again by the time ReleaseHeldPairs looks at it, no Exit is sent.
void WorldState::LoseTouch(PairRecord* pair) {
    if (!holdingPairs) {
        EndPair(pair);
        return;
    }
    pair->held = true;
    pair->heldSince = stepCount;
    heldPairs.push_back(pair);
}

void WorldState::ReleaseHeldPairs() {
    std::vector<PairRecord*> due;
    for (PairRecord* pair : heldPairs) {
        // A pair held in step 12 is not due until stepCount is at least 13, which gives it a
        // chance to touch again. Due pairs are copied out because the loop below erases from
        // heldPairs.
        if (pair->heldSince < stepCount) due.push_back(pair);
    }
    for (PairRecord* pair : due) {
        pair->held = false;
        EraseValue(heldPairs, pair);
        // Asked only after the held flag is cleared, so the answer rests on actual touches.
        if (!pair->Touching()) EndPair(pair);
    }
}

void WorldState::EndPassPairs(ColliderProxy* proxy) {
    // Collected first, because losing the touch can remove the pair from proxy->pairs, the list
    // being walked.
    std::vector<PairRecord*> touching;
    for (PairRecord* pair : proxy->pairs) {
        if (pair->passTouching) touching.push_back(pair);
    }
    for (PairRecord* pair : touching) {
        pair->passTouching = false;
        EraseValue(passPairs, pair);
        if (!pair->Touching()) LoseTouch(pair);
    }
}

// Keeps triggerPass in line with the collider's state; inTriggerPass mirrors membership, so
// repeated calls add nothing twice. Dynamic triggers stay out because Box2D makes contacts for
// them itself.
void WorldState::UpdateTriggerPass(ColliderProxy* proxy) {
    bool wanted = proxy->owner->isTrigger() && !proxy->fixtures.empty() && !IsDynamic(proxy);
    if (wanted == proxy->inTriggerPass) return;
    proxy->inTriggerPass = wanted;
    if (wanted) {
        triggerPass.push_back(proxy->self);
    } else {
        EraseValue(triggerPass, proxy->self);
    }
}

// Box2D makes no contacts between two non-dynamic bodies, so triggers on static and kinematic
// bodies find their non-dynamic partners here, once per step.
void WorldState::RunTriggerPass() {
    std::vector<PairRecord*> previous;
    // passPairs is rebuilt from nothing each step, and the old list is kept to find the overlaps
    // that were not seen again.
    previous.swap(passPairs);
    for (size_t t = 0; t < triggerPass.size(); ++t) {
        ColliderProxy* trigger = colliders.Get(triggerPass[t]);
        if (!trigger || !HostOf(trigger)->IsEnabled()) continue;
        for (b2Fixture* fixture : trigger->fixtures) {
            for (int child = 0; child < fixture->GetShape()->GetChildCount(); ++child) {
                auto visit = [&](b2Fixture* other) {
                    ColliderProxy* partner = ColliderOf(other);
                    // Returning true only moves the query on to the next fixture. Dynamic partners
                    // are left to Box2D's contacts.
                    if (!partner || partner == trigger || IsDynamic(partner) || SameBody(trigger, partner))
                        return true;
                    if (partner->owner->gameObject() == trigger->owner->gameObject()) return true;
                    if (!ShouldCollide(trigger, partner)) return true;
                    bool overlap = false;
                    for (int j = 0; j < other->GetShape()->GetChildCount() && !overlap; ++j) {
                        // The tree query compares bounding boxes only, so each candidate still
                        // needs the exact shape test, child by child for shapes such as chains.
                        overlap = b2TestOverlap(fixture->GetShape(), child, other->GetShape(), j,
                                                fixture->GetBody()->GetTransform(),
                                                other->GetBody()->GetTransform());
                    }
                    if (!overlap) return true;
                    PairRecord* pair = FindOrCreatePair(trigger, partner);
                    // One pair can turn up several times in a step, through several fixtures or
                    // children or because both sides are triggers that find each other. The stamp
                    // lets only the first one count.
                    if (pair->passStep == stepCount) return true;
                    pair->passStep = stepCount;
                    bool wasTouching = pair->Touching();
                    pair->passTouching = true;
                    passPairs.push_back(pair);
                    if (!wasTouching) BeginPair(pair, nullptr);
                    return true;
                };
                QueryAdapter<b2QueryCallback, decltype(visit)> query(visit);
                world->QueryAABB(&query, fixture->GetAABB(child));
            }
        }
    }
    for (PairRecord* pair : previous) {
        // Pairs without this step's stamp no longer overlap. They end only if nothing else, such
        // as a Box2D contact, still keeps them touching.
        if (pair->passStep == stepCount) continue;
        pair->passTouching = false;
        if (!pair->Touching()) EndPair(pair);
    }
}

// Callbacks go to the collider's object and to its body's object, so either one having a listener
// is enough. Each has its own cache, as the two objects change independently.
bool WorldState::Interested(ColliderProxy* proxy) {
    if (Listens(proxy->object, proxy->objectListeners)) return true;
    const BodyProxy* body = BodyOf(proxy);
    // One transform per object: a body on the collider's own object was just asked.
    if (!body || body->transform == proxy->transform) return false;
    return Listens(body->owner->gameObject(), proxy->bodyListeners);
}

void WorldState::RecordEvent(PairRecord* pair, ContactPhase phase, b2Contact* only) {
    ColliderProxy& a = SideA(pair);
    ColliderProxy& b = SideB(pair);
    if (!Interested(&a) && !Interested(&b)) return;  // cheap: cached per object
    // Exits go to exitSink while one is set; everything else waits in pending.
    EventBuffer& out = exitSink && phase == ContactPhase::Exit ? *exitSink : pending;
    ContactEvent event;
    event.phase = phase;
    event.trigger = pair->trigger;
    event.a = a.owner;
    event.b = b.owner;
    event.rawA = a.owner;
    event.rawB = b.owner;
    // A collider between bodies (its old one gone, the new one not built yet) counts as still.
    auto velocityOf = [this](const ColliderProxy* proxy) {
        b2Body* host = HostOf(proxy);
        return host ? host->GetLinearVelocity() : b2Vec2(0.0f, 0.0f);
    };
    b2Vec2 velocityA = velocityOf(&a);
    b2Vec2 velocityB = velocityOf(&b);
    // Stored once, from a's point of view. If a moves at (3, 0) and b is still, this is (-3, 0);
    // Deliver negates it for b.
    event.velocityBMinusA = FromLibrary(velocityB - velocityA);
    // Events share one array of points and each refers to a slice of it. With 4 points already
    // stored and 2 added, firstPoint is 4 and pointCount is 2.
    event.firstPoint = static_cast<uint32_t>(out.points.size());
    // Exit and trigger events carry no points.
    if (phase != ContactPhase::Exit && !pair->trigger) {
        auto addPoints = [&](b2Contact* contact) {
            b2WorldManifold manifold;
            contact->GetWorldManifold(&manifold);
            // The library's normal points from its fixture A to B; ours from b towards a.
            bool aFirst = ColliderId::FromPacked(contact->GetFixtureA()->GetUserData().pointer) == pair->a;
            Vec2 normal = FromLibrary(aFirst ? -manifold.normal : manifold.normal);
            for (int i = 0; i < contact->GetManifold()->pointCount; ++i) {
                out.points.push_back({FromLibrary(manifold.points[i]), normal, manifold.separations[i]});
            }
        };
        // An Enter describes just the contact that began the pair, while a Stay passes null and
        // gathers the points of all current contacts.
        if (only) {
            addPoints(only);
        } else {
            for (b2Contact* contact : pair->contacts) addPoints(contact);
        }
    }
    event.pointCount = static_cast<uint32_t>(out.points.size()) - event.firstPoint;
    out.events.push_back(std::move(event));
}

// Only the pairs of colliders someone listens to; each pair once.
void WorldState::CollectStays() {
    colliders.ForEach([&](ColliderProxy& collider) {
        if (!collider.listening) return;
        for (PairRecord* pair : collider.pairs) {
            ColliderProxy& a = SideA(pair);
            // When both sides listen, the pair is handled from a only; when b alone listens, it is
            // handled from b.
            if (&a != &collider && a.listening) continue;  // visited from a
            // A pair that began in this step already has its Enter, so its first Stay comes in a
            // later step.
            if (pair->beganStep == stepCount || (pair->contacts.empty() && !pair->passTouching)) continue;
            // Sleeping pairs stay quiet, as the library does not update them either.
            if (!pair->passTouching && !HostOf(&a)->IsAwake() && !HostOf(&SideB(pair))->IsAwake()) continue;
            RecordEvent(pair, ContactPhase::Stay, nullptr);
        }
    });
}

void WorldState::DispatchEvents() {
    if (pending.events.empty()) return;
    // Callbacks can cause new events. These go to the fresh pending buffer and wait for the next
    // dispatch, so the list being walked does not grow under the loop.
    std::swap(pending, delivering);
    pending.Clear();
    for (const ContactEvent& event : delivering.events) Deliver(delivering, event, false);
    delivering.Clear();
}

namespace {

// Calls every live component of the collider's object and of its body's object (once each).
template <class Call>
void ForEachReceiver(WorldState& state, Collider2D* receiver, Call&& call) {
    GameObject* own = receiver->gameObject();
    Rigidbody2D* body = AttachedBody(state, receiver);
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    // A body on the collider's own object is replaced by null, or its components would be called
    // twice.
    for (GameObject* object : {own, bodyObject == own ? nullptr : bodyObject}) {
        if (!object) continue;
        const auto& components = object->AllComponents();
        // Indexed, with the size read again each round, because a callback may add components and
        // invalidate iterators.
        for (size_t i = 0; i < components.size(); ++i) {
            // Once a callback destroys the receiving collider, the remaining components are not
            // called.
            if (receiver->IsDestroyed()) return;
            Component* component = components[i].get();
            if (!component->IsDestroyed()) call(component);
        }
    }
}

}  // namespace

// Immediate delivery uses the raw pointers, while buffered delivery goes through the handles,
// which can have become null since recording.
void WorldState::Deliver(const EventBuffer& buffer, const ContactEvent& event, bool immediate) {
    Collider2D* a = immediate ? event.rawA : event.a.Get();
    Collider2D* b = immediate ? event.rawB : event.b.Get();
    // Between buffering and delivery a side may have been destroyed: it gets no more callbacks.
    if (!a || !b) return;
    ++deliveryDepth;
    for (bool fromA : {true, false}) {
        Collider2D* receiver = fromA ? a : b;
        Collider2D* other = fromA ? b : a;
        // Checked for each side, since the callbacks of the first side may have destroyed the
        // second.
        if (receiver->IsDestroyed()) continue;
        if (event.trigger) {
            ForEachReceiver(*this, receiver, [&](Component* c) {
                switch (event.phase) {
                    case ContactPhase::Enter:
                        c->OnTriggerEnter2D(other);
                        break;
                    case ContactPhase::Stay:
                        c->OnTriggerStay2D(other);
                        break;
                    case ContactPhase::Exit:
                        c->OnTriggerExit2D(other);
                        break;
                }
            });
            continue;
        }
        Collision2D nested;
        // The outermost delivery reuses one Collision2D to save allocations. A delivery started
        // from inside a callback gets its own object, or it would overwrite the one that callback
        // is still reading.
        Collision2D& collision = deliveryDepth == 1 ? scratchCollision : nested;
        collision.collider = other;
        collision.otherCollider = receiver;
        collision.rigidbody = AttachedBody(*this, other);
        collision.otherRigidbody = AttachedBody(*this, receiver);
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        collision.relativeVelocity = fromA ? event.velocityBMinusA : -event.velocityBMinusA;
        collision.contacts.clear();
        for (uint32_t i = 0; i < event.pointCount; ++i) {
            ContactPoint2D point = buffer.points[event.firstPoint + i];
            // Stored normals point from b towards a, thus towards the receiver when that is a; for
            // b they are flipped.
            if (!fromA) point.normal = -point.normal;
            collision.contacts.push_back(point);
        }
        ForEachReceiver(*this, receiver, [&](Component* c) {
            switch (event.phase) {
                case ContactPhase::Enter:
                    c->OnCollisionEnter2D(collision);
                    break;
                case ContactPhase::Stay:
                    c->OnCollisionStay2D(collision);
                    break;
                case ContactPhase::Exit:
                    c->OnCollisionExit2D(collision);
                    break;
            }
        });
    }
    --deliveryDepth;
}

}  // namespace ff::detail
