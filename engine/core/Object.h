#pragma once
// Base of everything that can be destroyed. Each object owns an anchor that handles (Ref<T>) share;
// the anchor goes dead the moment the object is destroyed, so handles read null from then on.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"

namespace ff {

class Object;
class GameObject;
class Transform;

struct ObjectAnchor {
    Object* object = nullptr;
    bool alive = true;
};

class Object {
public:
    Object();
    // A copy is a new object: fresh identity and anchor.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    uint64_t InstanceId() const { return instanceId; }
    // True from the moment Destroy takes effect (at once, or once its delay has passed).
    bool IsDestroyed() const { return destroyed; }
    const std::shared_ptr<ObjectAnchor>& Anchor() const { return anchor; }

protected:
    void MarkDestroyed() {
        destroyed = true;
        anchor->alive = false;
    }

private:
    std::shared_ptr<ObjectAnchor> anchor;
    uint64_t instanceId;
    bool destroyed = false;  // mirrors the anchor, kept here so the update loops avoid a pointer hop
};

// Destroys a GameObject (with its children) or a Component. Takes effect at once for handles and
// IsDestroyed; callbacks and memory release happen at the end of the frame.
void Destroy(Object* object, float delaySeconds = 0.0f);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject* root);
// Deep copy of an object tree, named "<name>(Clone)". Handles inside the tree that point into the
// tree are remapped to the copies. Awake and OnEnable run before it returns.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject* original, Vec2 position, float rotation, Transform* parent = nullptr);

}  // namespace ff
