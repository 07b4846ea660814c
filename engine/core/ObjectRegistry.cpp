/*
 * Owns the game objects and drives their components through Awake, OnEnable, Start, the updates,
 * OnDisable and OnDestroy. Attaching or activating runs Awake and OnEnable at once, unless a
 * BuildScope holds them back, and queues Start for RunStarts; the update loops pass over
 * components that have not started. Destruction has two stages: RequestDestroy marks objects dead
 * and queues them, then ProcessDestroys runs the callbacks and frees the memory. Callbacks may
 * re-enter the registry, so loops here work on copies, batches or indexes.
 */
#include "engine/core/ObjectRegistry.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace ff {

namespace {
// Owns roots and children alike, in creation order, which is also the order searches return.
std::vector<std::unique_ptr<GameObject>> objects;
std::vector<Component*> behaviours;  // every attached component, in creation order
// Destroyed components leave a null slot in behaviours, so indexes stay put until ProcessDestroys
// closes the gaps.
bool behavioursHaveHoles = false;
std::vector<Ref<Component>> pendingStarts;
std::vector<Ref<Component>> invokers;
// Raw pointers to objects already marked destroyed; their memory lasts until ProcessDestroys takes
// them from here.
std::vector<Object*> destroyQueue;
struct TimedDestroy {
    Ref<Object> target;
    double dueTime;
};
std::vector<TimedDestroy> timedDestroys;
ObjectRegistry::BuildScope* currentScope = nullptr;
// One counter feeds both the component stamps and the children stamps, so no value is handed out
// twice.
uint64_t componentStamps = 0;

uint64_t NextComponentStamp() {
    return ++componentStamps;
}

// Goes by index because a callback may attach components and make the vector reallocate, which
// would break iterators.
template <class Callback>
void ForEachLive(Callback&& callback) {
    size_t count = behaviours.size();  // components added meanwhile wait for the next loop
    for (size_t i = 0; i < count; ++i) {
        Component* component = behaviours[i];
        if (component) callback(component);
    }
}
}  // namespace

GameObject* ObjectRegistry::NewObject(const std::string& name, Transform* parent, bool asAsset) {
    auto* object = new GameObject();
    object->name = name;
    object->isAsset = asAsset;
    objects.emplace_back(object);
    // While the flag is set, Attach, SetActive and SetComponentEnabled change state but run no
    // callbacks; the end of the scope catches up.
    if (currentScope) {
        object->awaitingActivation = true;
        currentScope->created.push_back(object);
    }
    auto* transform = new Transform();
    // A Transform is never cloned: the copy gets a new one here and Instantiate fills in its
    // values.
    transform->cloner = nullptr;
    // Must be set before Attach, which compares against it to keep the Transform out of
    // behaviours.
    object->transformComponent = transform;
    Attach(object, transform);
    if (parent) {
        transform->parentTransform = parent;
        parent->childList.push_back(transform);
        NoteChildrenChange(parent);
    }
    return object;
}

void ObjectRegistry::NoteChildrenChange(Transform* parent) {
    if (parent) parent->childrenStamp = NextComponentStamp();
}

void ObjectRegistry::TouchComponents(GameObject* object) {
    object->componentStamp = NextComponentStamp();
    // A change to an object's components also counts as a change for its parent, one level up and
    // no further.
    if (Transform* transform = object->transform()) NoteChildrenChange(transform->parent());
}

void ObjectRegistry::Attach(GameObject* object, Component* component) {
    component->owner = object;
    object->components.emplace_back(component);
    TouchComponents(object);
    // Transforms have no callbacks; keeping them out halves the update loops.
    if (component != object->transformComponent) behaviours.push_back(component);
    // On a live, active object Awake and OnEnable run right here, before AddComponent returns;
    // Start waits for RunStarts.
    if (!object->awaitingActivation && object->activeInHierarchy()) ActivateComponent(component);
}

// Safe to repeat: awoken lets Awake run once, and isOn lets OnEnable run only on a change from off
// to on.
void ObjectRegistry::ActivateComponent(Component* component) {
    if (component->IsDestroyed()) return;
    if (!component->awoken) {
        component->awoken = true;
        component->Awake();
        // Awake may have destroyed the component or switched its object off, and then OnEnable
        // must not follow.
        if (component->IsDestroyed() || !component->owner->activeInHierarchy()) return;
    }
    if (component->isEnabled && !component->isOn) {
        // Set before the callback, so that a component disabling itself inside OnEnable is seen as
        // on and gets its OnDisable.
        component->isOn = true;
        component->OnEnable();
        QueueStart(component);
    }
}

void ObjectRegistry::DeactivateComponent(Component* component) {
    // Pairs OnDisable with an earlier OnEnable; a component that never came on gets neither.
    if (!component->isOn) return;
    component->isOn = false;
    component->OnDisable();
}

void ObjectRegistry::QueueStart(Component* component) {
    // Start runs once per component, and startQueued prevents a second entry when it is toggled
    // off and on before RunStarts.
    if (component->started || component->startQueued) return;
    component->startQueued = true;
    pendingStarts.push_back(component);
}

void ObjectRegistry::Activate(GameObject* object) {
    if (object->IsDestroyed() || object->awaitingActivation) return;
    // Components added during Awake or OnEnable are activated by Attach itself.
    for (size_t i = 0; i < object->components.size(); ++i) {
        // Checked on each pass, because the previous component's callback may have deactivated the
        // object.
        if (!object->activeInHierarchy()) return;
        ActivateComponent(object->components[i].get());
    }
    // Walks a copy, as callbacks may reparent or add children. Parents' components come before
    // those of their children.
    auto children = object->transform()->children();
    for (Transform* child : children) {
        GameObject* childObject = child->gameObject();
        if (childObject->activeSelf() && object->activeInHierarchy()) Activate(childObject);
    }
}

// Works from the children up, the reverse of Activate. Children whose own flag is off are skipped,
// as their subtrees are already inactive.
void ObjectRegistry::Deactivate(GameObject* object) {
    auto children = object->transform()->children();
    for (Transform* child : children) {
        if (child->gameObject()->activeSelf()) Deactivate(child->gameObject());
    }
    for (size_t i = 0; i < object->components.size(); ++i) {
        Component* component = object->components[i].get();
        DeactivateComponent(component);
        // Runs for disabled components too. Disabling a single component does not pass through
        // here, so its coroutines are not stopped by that.
        component->StopAllCoroutines();
    }
}

void ObjectRegistry::SetActive(GameObject* object, bool value) {
    if (object->isActiveSelf == value) return;
    // Activity in the hierarchy is compared before and after, since the object's own flag may
    // change nothing: under an inactive parent both are false and no callback runs.
    bool wasActive = object->activeInHierarchy();
    object->isActiveSelf = value;
    bool isActive = object->activeInHierarchy();
    if (object->awaitingActivation || object->IsDestroyed()) return;
    if (!wasActive && isActive) Activate(object);
    if (wasActive && !isActive) Deactivate(object);
}

void ObjectRegistry::SetComponentEnabled(Component* component, bool value) {
    if (component->isEnabled == value) return;
    // Stored even when the object is inactive or waiting; ActivateComponent reads it once the
    // object comes on.
    component->isEnabled = value;
    GameObject* object = component->owner;
    if (!object || object->awaitingActivation || !object->activeInHierarchy() || component->IsDestroyed()) return;
    if (value) {
        ActivateComponent(component);
    } else {
        DeactivateComponent(component);
    }
}

// The caller must determine wasActive before the move, because the old parent is no longer known
// here.
void ObjectRegistry::OnReparented(GameObject* object, bool wasActive) {
    if (object->awaitingActivation || object->IsDestroyed()) return;
    bool isActive = object->activeInHierarchy();
    if (!wasActive && isActive) Activate(object);
    if (wasActive && !isActive) Deactivate(object);
}

void ObjectRegistry::MarkPersistent(GameObject* root) { root->persistent = true; }

void ObjectRegistry::RunStarts() {
    while (!pendingStarts.empty()) {
        // Start may bring further components on; they land in the emptied list, and the outer loop
        // starts them within the same call.
        auto batch = std::move(pendingStarts);
        pendingStarts.clear();
        for (auto& handle : batch) {
            Component* component = handle.Get();
            if (!component) continue;
            // Cleared before the isOn check, so a component that was switched off meanwhile can be
            // queued again when it comes back on.
            component->startQueued = false;
            if (!component->isOn || component->started) continue;
            component->started = true;
            component->Start();
        }
    }
}

void ObjectRegistry::RunFixedUpdate() {
    ForEachLive([](Component* c) {
        // A component attached or enabled mid-frame gets no update until its Start has run; the
        // two loops below keep the same rule.
        if (c->isOn && c->started && !c->IsDestroyed()) c->FixedUpdate();
    });
}

void ObjectRegistry::RunUpdate() {
    ForEachLive([](Component* c) {
        if (c->isOn && c->started && !c->IsDestroyed()) c->Update();
    });
}

void ObjectRegistry::RunLateUpdate() {
    ForEachLive([](Component* c) {
        if (c->isOn && c->started && !c->IsDestroyed()) c->LateUpdate();
    });
}

void ObjectRegistry::RunInvokes() {
    double now = Time::time();
    // Iterates over a copy because a due call may schedule another and so append to invokers.
    auto batch = invokers;
    for (auto& handle : batch) {
        if (Component* component = handle.Get()) component->RunDueInvokes(now);
    }
    // Pruned only after the calls have run, so a component that rescheduled itself stays listed.
    std::erase_if(invokers, [](const Ref<Component>& h) { return !h || !h->IsInvoking(); });
}

void ObjectRegistry::RequestDestroy(Object* object, float delaySeconds) {
    if (!object || object->IsDestroyed()) return;
    // Until the delay is over the object stays fully alive and can still be destroyed sooner. Zero
    // or negative delays take effect at once.
    if (delaySeconds > 0.0f) {
        timedDestroys.push_back({object, Time::time() + delaySeconds});
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        // The whole tree goes dead for handles now, but only its top is queued.
        MarkTreeDestroyed(gameObject);
        NoteChildrenChange(gameObject->transform()->parent());
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        if (dynamic_cast<Transform*>(component)) {
            Log::Error("Destroying a Transform is not allowed; destroy its GameObject instead");
            return;
        }
        component->MarkDestroyed();
        TouchComponents(component->gameObject());
    }
    destroyQueue.push_back(object);
}

void ObjectRegistry::MarkTreeDestroyed(GameObject* object) {
    object->MarkDestroyed();
    for (auto& component : object->components) component->MarkDestroyed();
    for (Transform* child : object->transform()->children()) MarkTreeDestroyed(child->gameObject());
}

void ObjectRegistry::ProcessDestroys() {
    double now = Time::time();
    // Keeps entries whose target is alive and whose time lies ahead: at time 5, one due at 7 stays
    // and one due at 5 fires. Entries with dead targets move to the fired part and are dropped
    // there.
    auto due = std::partition(timedDestroys.begin(), timedDestroys.end(),
                              [&](const TimedDestroy& d) { return d.target && d.dueTime > now; });
    std::vector<TimedDestroy> fired(std::make_move_iterator(due), std::make_move_iterator(timedDestroys.end()));
    timedDestroys.erase(due, timedDestroys.end());
    for (auto& destroy : fired) {
        // Looked up again for each entry, as an earlier one may have destroyed a tree that
        // contains this target.
        if (Object* target = destroy.target.Get()) RequestDestroy(target, 0.0f);
    }

    // OnDestroy may destroy more; keep going until nothing is left.
    while (!destroyQueue.empty()) {
        auto batch = std::move(destroyQueue);
        destroyQueue.clear();
        // Whatever lies inside another tree of the batch goes with that tree.
        std::unordered_set<Object*> inBatch(batch.begin(), batch.end());
        // If a child is destroyed and then its parent, both are in the batch; only the parent may
        // be finished, because that frees the child as well.
        auto coveredByAnother = [&](Object* object) {
            auto* component = dynamic_cast<Component*>(object);
            GameObject* start = component ? component->gameObject() : static_cast<GameObject*>(object);
            if (component && inBatch.count(start)) return true;
            for (Transform* t = start->transform()->parent(); t; t = t->parent()) {
                if (inBatch.count(t->gameObject())) return true;
            }
            return false;
        };
        // The tops are all chosen before anything is freed, since the check follows pointers
        // through objects of the batch.
        std::vector<Object*> tops;
        std::unordered_set<Object*> seen;
        for (Object* object : batch) {
            if (seen.insert(object).second && !coveredByAnother(object)) tops.push_back(object);
        }
        for (Object* object : tops) {
            if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
                FinishDestroy(gameObject);
            } else {
                FinishDestroy(static_cast<Component*>(object));
            }
        }
    }
    // Compacted once after all batches rather than per component, which would shift the vector
    // each time.
    if (behavioursHaveHoles) {
        std::erase(behaviours, nullptr);
        behavioursHaveHoles = false;
    }
}

void ObjectRegistry::FinishDestroy(Component* component) {
    GameObject* object = component->owner;
    DeactivateComponent(component);
    component->StopAllCoroutines();
    component->CancelInvoke();
    // OnDestroy is owed only to a component that had its Awake.
    if (component->awoken) component->OnDestroy();
    auto& list = object->components;
    // Searched for only after the callbacks, which may have changed the component list.
    auto found = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == component; });
    if (found == list.end()) return;
    // The raw pointer has to leave behaviours before the erase below deletes the component.
    std::replace(behaviours.begin(), behaviours.end(), component, static_cast<Component*>(nullptr));
    behavioursHaveHoles = true;
    list.erase(found);
    TouchComponents(object);
}

void ObjectRegistry::FinishDestroy(GameObject* object) {
    // Callbacks first, over the whole tree, while every object still exists.
    std::vector<GameObject*> tree;
    // Inactive members are included, otherwise they would miss their callbacks.
    object->VisitTree(true, [&](const GameObject& o) {
        tree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    // Every component in the tree is switched off before the first OnDestroy runs, so no OnDestroy
    // meets a member that is still on.
    for (GameObject* member : tree) {
        for (size_t i = 0; i < member->components.size(); ++i) DeactivateComponent(member->components[i].get());
    }
    for (GameObject* member : tree) {
        for (size_t i = 0; i < member->components.size(); ++i) {
            Component* component = member->components[i].get();
            component->StopAllCoroutines();
            component->CancelInvoke();
            if (component->awoken) {
                // Cleared first, so the component cannot receive OnDestroy twice.
                component->awoken = false;
                component->OnDestroy();
            }
        }
    }
    // Unlinked only after the callbacks, which can therefore still reach the parent.
    if (Transform* parent = object->transform()->parent()) {
        std::erase(parent->childList, object->transform());
        NoteChildrenChange(parent);
    }
    object->transform()->parentTransform = nullptr;
    Release(object);
}

void ObjectRegistry::Release(GameObject* object) {
    // Gathered afresh, because OnDestroy may have altered the tree since FinishDestroy listed it.
    std::vector<GameObject*> tree;
    object->VisitTree(true, [&](const GameObject& o) {
        tree.push_back(const_cast<GameObject*>(&o));
        return true;
    });
    std::unordered_set<Component*> dying;
    for (GameObject* member : tree) {
        for (auto& component : member->components) dying.insert(component.get());
    }
    // Slots are nulled while the components still exist; the update loops hold raw pointers and
    // could not tell afterwards.
    for (auto& slot : behaviours) {
        if (slot && dying.count(slot)) {
            slot = nullptr;
            behavioursHaveHoles = true;
        }
    }
    std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
    // Components go before their objects: destructors may still look at their GameObject.
    for (GameObject* member : tree) {
        while (member->components.size() > 1) member->components.pop_back();
        // Just the Transform is left by now: it is the first component, and the others were
        // removed from the back.
        member->components.clear();
    }
    std::erase_if(objects, [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
}

void ObjectRegistry::DestroySceneObjects() {
    std::vector<GameObject*> roots;
    for (auto& object : objects) {
        // Only roots are requested, since their children go with them; persistent trees and asset
        // templates stay.
        if (!object->transform()->parent() && !object->persistent && !object->isAsset) roots.push_back(object.get());
    }
    for (GameObject* root : roots) RequestDestroy(root, 0.0f);
    // Timers aimed at persistent or asset objects survive the scene change. Those of scene objects
    // go, including targets the loop above has just marked dead.
    std::erase_if(timedDestroys, [](const TimedDestroy& d) {
        auto* target = d.target.Get();
        if (!target) return true;
        GameObject* object = dynamic_cast<GameObject*>(target);
        if (!object) object = static_cast<Component*>(target)->gameObject();
        return !object->IsPersistent() && !object->IsAsset();
    });
    // Frees the scene within this call instead of leaving it queued.
    ProcessDestroys();
}

void ObjectRegistry::DestroyEverything() {
    for (auto& object : objects) {
        // Unlike DestroySceneObjects, this takes persistent objects and asset templates too.
        if (!object->transform()->parent()) RequestDestroy(object.get(), 0.0f);
    }
    timedDestroys.clear();
    ProcessDestroys();
    pendingStarts.clear();
    invokers.clear();
    // The raw pointers go before the owners below, which also release anything the OnDestroy
    // callbacks created.
    behaviours.clear();
    objects.clear();
}

std::vector<GameObject*> ObjectRegistry::Objects(bool includeInactive) {
    std::vector<GameObject*> result;
    for (auto& object : objects) {
        // IsAsset asks the root, so the children of a template stay hidden as well, even when
        // inactive objects are wanted.
        if (object->IsDestroyed() || object->IsAsset()) continue;
        if (includeInactive || object->activeInHierarchy()) result.push_back(object.get());
    }
    return result;
}

size_t ObjectRegistry::ObjectCount() { return objects.size(); }

// Scopes nest: each remembers the one it replaced, and new objects are recorded in the innermost.
ObjectRegistry::BuildScope::BuildScope() : outer(currentScope) { currentScope = this; }

ObjectRegistry::BuildScope::~BuildScope() {
    // Restored before any activation, so that objects created by Awake belong to the outer scope
    // or, without one, come alive at once.
    currentScope = outer;
    std::unordered_set<GameObject*> members;
    // The flag is cleared on all members before the first activation, because Activate returns
    // early on a child that is still waiting. Objects destroyed inside the scope yield null and
    // are skipped.
    for (auto& handle : created) {
        if (GameObject* object = handle.Get()) {
            object->awaitingActivation = false;
            members.insert(object);
        }
    }
    for (auto& handle : created) {
        GameObject* object = handle.Get();
        if (!object) continue;
        Transform* parent = object->transform()->parent();
        // Activate descends into children itself, so only members whose parent is outside the
        // scope are started here: for a new A with a new child B, A is activated and B follows
        // through it.
        bool topOfScope = !parent || !members.count(parent->gameObject());
        if (topOfScope && object->activeInHierarchy()) Activate(object);
    }
}

// Registry hooks used by Component for its delayed calls.
void RegisterInvoker(Component* component) {
    // Each component is listed once, however many calls it schedules, so RunInvokes visits it once
    // per pass.
    for (auto& handle : invokers) {
        if (handle.Get() == component) return;
    }
    invokers.push_back(component);
}

}  // namespace ff
