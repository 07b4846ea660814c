#pragma once
// Component: a behaviour on a GameObject, called by the engine at fixed points of the frame
// (see Engine.h for the order). Override only the callbacks you need.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace ff {

class Collider2D;
struct Collision2D;
class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    Component(const Component& other);
    ~Component() override;

    GameObject* gameObject() const { return owner; }
    Transform* transform() const;

    // A disabled component gets no updates; its object and routines are untouched.
    bool enabled() const { return isEnabled; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    bool CompareTag(std::string_view tag) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Fed by the physics system after each step.
    virtual void OnCollisionEnter2D(const Collision2D&) {}
    virtual void OnCollisionStay2D(const Collision2D&) {}
    virtual void OnCollisionExit2D(const Collision2D&) {}
    virtual void OnTriggerEnter2D(Collider2D*) {}
    virtual void OnTriggerStay2D(Collider2D*) {}
    virtual void OnTriggerExit2D(Collider2D*) {}
    // Fed by particle systems whose particles hit a collider.
    virtual void OnParticleCollision(GameObject*) {}

    // Routines run on this component and stop when its object is deactivated or it is destroyed.
    // The routine runs at once up to its first wait.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

    // Methods callable by name, from delayed calls and animation events.
    template <class T>
    void BindMethod(const std::string& name, void (T::*method)()) {
        methods.push_back({name, [method](Component* self) { (static_cast<T*>(self)->*method)(); }});
    }
    bool HasMethod(const std::string& name) const;
    // Calls a bound method; an unknown name logs and returns false.
    bool SendMessage(const std::string& name);

    // Delayed calls by method name in game time. They keep running while the object is
    // inactive and die with the component.
    void Invoke(const std::string& name, float delaySeconds);
    void InvokeRepeating(const std::string& name, float delaySeconds, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const { return !invokes.empty(); }

private:
    friend class GameObject;
    friend class ObjectRegistry;
    friend GameObject* Instantiate(GameObject*, Transform*);
    friend class RoutineScheduler;

    struct BoundMethod {
        std::string name;
        std::function<void(Component*)> call;
    };
    struct PendingInvoke {
        std::string name;
        double dueTime;
        float repeatRate;  // 0 = once
    };

    using Cloner = Component* (*)(const Component&);

    void RunDueInvokes(double now);

    GameObject* owner = nullptr;
    Cloner cloner = nullptr;
    bool isEnabled = true;
    bool awoken = false;
    bool started = false;
    bool isOn = false;  // between OnEnable and OnDisable
    bool startQueued = false;
    std::vector<BoundMethod> methods;
    std::vector<PendingInvoke> invokes;
    int routineCount = 0;  // kept by the scheduler, so stopping all is free when none run
};

}  // namespace ff

// Component's lookup templates are defined after GameObject.
#include "engine/core/GameObject.h"
