/*
 * Finds, copies and walks scene objects, while ownership and the lifecycle callbacks stay with
 * ObjectRegistry, to which creation, activation, attachment and destruction are forwarded.
 * Questions about a whole tree are answered by climbing to parents or to the root, so they follow
 * the current hierarchy and nothing is cached. Instantiate copies in two passes inside a build
 * scope: first objects and transforms, then components, whose handles are remapped before the
 * scope ends and the callbacks run.
 */
#include "engine/core/GameObject.h"

#include "engine/core/CloneContext.h"
#include "engine/core/ObjectRegistry.h"

namespace ff {

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
    return ObjectRegistry::NewObject(name, parent);
}

bool GameObject::activeInHierarchy() const {
    // One inactive or asset ancestor is enough to make everything below it inactive, whatever the
    // flags of the lower objects say.
    for (const GameObject* object = this; object; object = object->Parent()) {
        if (!object->isActiveSelf || object->isAsset) return false;
    }
    return true;
}

void GameObject::SetActive(bool value) { ObjectRegistry::SetActive(this, value); }

// The flag counts only on the root, so an object moved under another root takes over that root's
// persistence.
bool GameObject::IsPersistent() const { return transform()->root()->gameObject()->persistent; }

bool GameObject::IsAsset() const { return transform()->root()->gameObject()->isAsset; }

void GameObject::Attach(Component* component) { ObjectRegistry::Attach(this, component); }

GameObject* GameObject::Parent() const {
    Transform* parent = transformComponent ? transformComponent->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

void GameObject::VisitTree(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    std::vector<const GameObject*> stack{this};
    while (!stack.empty()) {
        const GameObject* object = stack.back();
        stack.pop_back();
        // Skipping an object also skips its subtree, because its children are never pushed; none
        // of them could be active below it.
        if (!includeInactive && !object->activeInHierarchy()) continue;
        if (!visit(*object)) return;
        const auto& children = object->transform()->children();
        // Children go on in reverse so that the first one is popped first: for A and B, B is
        // pushed, then A, and all of A's subtree is visited before B.
        for (auto child = children.rbegin(); child != children.rend(); ++child) stack.push_back((*child)->gameObject());
    }
}

std::vector<GameObject*> GameObject::AllObjects(bool includeInactive) {
    return ObjectRegistry::Objects(includeInactive);
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* object : AllObjects(false)) {
        if (object->name == name) return object;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (GameObject* object : AllObjects(false)) {
        if (object->tag == tag) return object;
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    for (GameObject* object : AllObjects(false)) {
        if (object->tag == tag) found.push_back(object);
    }
    return found;
}

namespace {
// Copies a single object with its transform values; Instantiate walks the children and calls this
// for each.
GameObject* CopyTree(GameObject* original, Transform* parent, CloneContext& context) {
    GameObject* copy = ObjectRegistry::NewObject(original->name, parent);
    copy->tag = original->tag;
    copy->layer = original->layer;
    // Only stores the flag here: the copy is still waiting for its build scope, so no callback
    // fires.
    copy->SetActive(original->activeSelf());
    Transform* from = original->transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    context.Map(original, copy);
    context.Map(from, to);
    return copy;
}
}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original || original->IsDestroyed()) return nullptr;
    // Declared first and so destroyed last: Awake and OnEnable wait until remapping and renaming
    // are done.
    ObjectRegistry::BuildScope scope;
    CloneContext context;
    // Objects first, so that every copied handle finds its target's copy afterwards.
    std::vector<std::pair<GameObject*, GameObject*>> pairs;
    std::vector<std::pair<GameObject*, Transform*>> work{{original, parent}};
    while (!work.empty()) {
        auto [source, copyParent] = work.back();
        work.pop_back();
        GameObject* copy = CopyTree(source, copyParent, context);
        pairs.emplace_back(source, copy);
        const auto& children = source->transform()->children();
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            work.emplace_back((*child)->gameObject(), copy->transform());
        }
    }
    for (auto& [source, copy] : pairs) {
        for (auto& component : source->AllComponents()) {
            // NewObject has already given the copy its Transform, and Transforms have no cloner to
            // call.
            if (component.get() == source->transform() || component->IsDestroyed()) continue;
            Component* clone = component->cloner(*component);
            clone->cloner = component->cloner;
            context.Map(component.get(), clone);
            ObjectRegistry::Attach(copy, clone);
        }
    }
    // Must follow the whole loop, since a handle in the first object may point at a component of
    // the last.
    context.ApplyRemaps();
    GameObject* root = pairs.front().second;
    root->name = original->name + "(Clone)";
    return root;
}

GameObject* Instantiate(GameObject* original, Vec2 position, float rotation, Transform* parent) {
    GameObject* copy = Instantiate(original, parent);
    if (copy) {
        // Applied after the inner call returns, hence after Awake and OnEnable of an active copy.
        copy->transform()->SetPosition(position);
        copy->transform()->SetRotation(rotation);
    }
    return copy;
}

void Destroy(Object* object, float delaySeconds) { ObjectRegistry::RequestDestroy(object, delaySeconds); }

void DontDestroyOnLoad(GameObject* object) {
    if (object) ObjectRegistry::MarkPersistent(object->transform()->root()->gameObject());
}

}  // namespace ff
