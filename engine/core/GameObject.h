#pragma once
// GameObject: a named node of the scene that carries components. Its Transform is always its
// first component. Objects live in the object registry; Destroy (Object.h) removes them.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ff {

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    // Creates an active object in the running scene, under parent when given.
    static GameObject* Create(const std::string& name, Transform* parent = nullptr);

    Transform* transform() const { return transformComponent; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool value);
    bool CompareTag(std::string_view value) const { return tag == value; }
    bool IsPersistent() const;
    // Template roots held as assets (see Templates.h) never run and are not part of any scene.
    bool IsAsset() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto* component = new T(std::forward<Args>(args)...);
        component->cloner = [](const Component& source) -> Component* {
            return new T(static_cast<const T&>(source));
        };
        Attach(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& component : components) {
            if (component->IsDestroyed()) continue;
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (auto& component : components) {
            if (component->IsDestroyed()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitTree(includeInactive, [&](const GameObject& object) {
            if (!found) found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitTree(includeInactive, [&](const GameObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
            return true;
        });
        return found;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    // Searches active objects of the running and persistent scenes.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        for (GameObject* object : AllObjects(includeInactive)) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> found;
        for (GameObject* object : AllObjects(includeInactive)) {
            for (T* match : object->GetComponents<T>()) found.push_back(match);
        }
        return found;
    }

    const std::vector<std::unique_ptr<Component>>& AllComponents() const { return components; }
    // Changes whenever a component is added or removed, and is never the same for two such
    // changes: a cheap check of whether what was learned about the components still holds.
    uint64_t componentsVersion() const { return componentStamp; }

private:
    friend class ObjectRegistry;
    friend class Transform;
    friend GameObject* Instantiate(GameObject*, Transform*);

    GameObject() = default;
    void Attach(Component* component);
    GameObject* Parent() const;
    // Visits this object and its descendants depth first; the visitor returns false to stop.
    void VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    static std::vector<GameObject*> AllObjects(bool includeInactive);

    std::vector<std::unique_ptr<Component>> components;
    uint64_t componentStamp = 0;
    Transform* transformComponent = nullptr;
    bool isActiveSelf = true;
    bool persistent = false;
    bool isAsset = false;  // a template kept by the asset loader: never runs, never found
    bool awaitingActivation = false;  // created inside a build scope that has not ended yet
};

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return owner->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return owner->GetComponentInParent<T>();
}

}  // namespace ff

#include "engine/core/Transform.h"
