/*
 * Connects a component to the services that run it: enabling goes through ObjectRegistry, routines
 * through RoutineScheduler, and delayed calls wait in the component's own list. Invoke and
 * InvokeRepeating queue a method name, and RunDueInvokes later resolves it through SendMessage, so
 * the method has to be bound before it is queued.
 */
#include "engine/core/Component.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"

namespace ff {

void RegisterInvoker(Component* component);

// Owner, lifecycle flags, pending invokes and the routine count start at their defaults. Bound
// methods can be copied because each receives its component as an argument.
Component::Component(const Component& other)
    : Object(other), cloner(other.cloner), isEnabled(other.isEnabled), methods(other.methods) {}

Component::~Component() { StopAllCoroutines(); }

Transform* Component::transform() const { return owner ? owner->transform() : nullptr; }

void Component::SetEnabled(bool value) { ObjectRegistry::SetComponentEnabled(this, value); }

bool Component::isActiveAndEnabled() const { return isOn; }

bool Component::CompareTag(std::string_view tag) const { return owner && owner->CompareTag(tag); }

RoutineHandle Component::StartCoroutine(Routine routine) {
    // A refused start returns an empty handle.
    if (!owner || !owner->activeInHierarchy() || IsDestroyed()) {
        Log::Warning("Routine not started: ", owner ? owner->name : std::string("?"), " is inactive or destroyed");
        return {};
    }
    return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) { RoutineScheduler::Stop(handle); }

void Component::StopAllCoroutines() {
    if (routineCount > 0) RoutineScheduler::StopAllOwnedBy(this);
}


bool Component::HasMethod(const std::string& name) const {
    return std::any_of(methods.begin(), methods.end(), [&](const BoundMethod& m) { return m.name == name; });
}

bool Component::SendMessage(const std::string& name) {
    for (auto& method : methods) {
        if (method.name == name) {
            method.call(this);
            return true;
        }
    }
    Log::Warning("No method \"", name, "\" on ", owner ? owner->name : std::string("?"));
    return false;
}

// A repeat rate of 0 marks a call that runs once.
void Component::Invoke(const std::string& name, float delaySeconds) { InvokeRepeating(name, delaySeconds, 0.0f); }

void Component::InvokeRepeating(const std::string& name, float delaySeconds, float repeatRate) {
    if (!HasMethod(name)) {
        Log::Warning("Invoke of unknown method \"", name, "\" on ", owner ? owner->name : std::string("?"));
        return;
    }
    // A negative delay counts as 0, so the call is due at the next check.
    invokes.push_back({name, Time::time() + std::max(0.0f, delaySeconds), std::max(0.0f, repeatRate)});
    RegisterInvoker(this);
}

void Component::CancelInvoke() { invokes.clear(); }

void Component::CancelInvoke(const std::string& name) {
    std::erase_if(invokes, [&](const PendingInvoke& i) { return i.name == name; });
}

bool Component::IsInvoking(const std::string& name) const {
    return std::any_of(invokes.begin(), invokes.end(), [&](const PendingInvoke& i) { return i.name == name; });
}

void Component::RunDueInvokes(double now) {
    // Collect first: a called method may add or cancel invokes.
    std::vector<std::string> due;
    for (auto& invoke : invokes) {
        if (invoke.dueTime <= now) due.push_back(invoke.name);
    }
    if (due.empty()) return;
    // Rescheduling comes before the calls, so a method that cancels its own repetition finds the
    // entry in the list and removes it for good.
    for (auto it = invokes.begin(); it != invokes.end();) {
        if (it->dueTime > now) {
            ++it;
        } else if (it->repeatRate > 0.0f) {
            // Advances from the due time, not from now, so the rhythm doesn't drift. One interval
            // is added per check: due at 1.0 with rate 0.5, a check at 2.2 calls once and leaves
            // 1.5, which is due again next time.
            it->dueTime += it->repeatRate;
            ++it;
        } else {
            it = invokes.erase(it);
        }
    }
    for (auto& name : due) {
        // An earlier method may have destroyed this component; the remaining calls are then
        // dropped.
        if (IsDestroyed()) return;
        SendMessage(name);
    }
}

}  // namespace ff
