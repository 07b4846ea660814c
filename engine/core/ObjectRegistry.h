#pragma once
// The object registry owns every GameObject and runs the life cycle: activation (Awake, OnEnable),
// Start before the first update, the update loops and the deferred destruction at the end of the
// frame. Engine code drives it; game code uses GameObject, Component and Destroy instead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class ObjectRegistry {
public:
    static GameObject* NewObject(const std::string& name, Transform* parent, bool asAsset = false);
    static void Attach(GameObject* object, Component* component);
    static void SetActive(GameObject* object, bool value);
    static void SetComponentEnabled(Component* component, bool value);
    static void OnReparented(GameObject* object, bool wasActive);
    static void RequestDestroy(Object* object, float delaySeconds);
    static void MarkPersistent(GameObject* root);

    static void RunStarts();
    static void RunFixedUpdate();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunInvokes();
    // End of frame: timed destroys that fell due, then every destroy requested so far.
    static void ProcessDestroys();
    // Scene unload: destroys every object that is neither persistent nor an asset, at once.
    static void DestroySceneObjects();
    static void DestroyEverything();

    // Transform calls this when a child joins or leaves `parent` or moves among its siblings:
    // see Transform::childrenVersion.
    static void NoteChildrenChange(Transform* parent);

    static std::vector<GameObject*> Objects(bool includeInactive);
    static size_t ObjectCount();

    // Objects created while a scope lives wait for Awake and OnEnable until it ends, so a builder
    // can set every field first. Scopes nest; each activates its own objects when it ends.
    class BuildScope {
    public:
        BuildScope();
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        friend class ObjectRegistry;
        std::vector<Ref<GameObject>> created;
        BuildScope* outer;
    };

private:
    static void Activate(GameObject* object);
    static void Deactivate(GameObject* object);
    static void ActivateComponent(Component* component);
    static void DeactivateComponent(Component* component);
    static void QueueStart(Component* component);
    static void MarkTreeDestroyed(GameObject* object);
    static void FinishDestroy(GameObject* object);
    static void FinishDestroy(Component* component);
    static void Release(GameObject* object);
    // The object's components changed or are about to go: its stamp and its parent's children
    // stamp move on (a parent's cached interface lookups hold its children's components).
    static void TouchComponents(GameObject* object);
};

}  // namespace ff
