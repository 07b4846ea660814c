/*
 * Keeps copies of templates and lends them out by activating them; a copy counts as free again
 * once it is inactive. itemsToPool, pooledObjectsList and lastIndices run in parallel, and the
 * numeric value of a PooledObjectType is the index into all three. Awake fills the pools, so it
 * must run before objects are requested.
 */
#include "src/frame/ObjectPooler.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace ff {

ObjectPooler* ObjectPooler::Instance() {
    if (!instance) instance = GameObject::FindObjectOfType<ObjectPooler>();
    return instance.Get();
}

void ObjectPooler::Awake() {
    // Instance() may have stored this very pooler before its Awake ran, so only a different one
    // counts as a duplicate.
    if (instance && instance.Get() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    for (auto& item : itemsToPool) item.amountToPool = std::max(2, item.amountToPool);
    for (const auto& item : itemsToPool) FillPool(item);
    // The copies hang under this persistent object and outlive a scene change; switching them off
    // frees them all for the new scene.
    sceneLoaded = SceneManager::sceneLoaded.Subscribe([this](const SceneInfo&) {
        for (auto& pool : pooledObjectsList) {
            for (auto& object : pool) {
                if (object) object->SetActive(false);
            }
        }
    });
}

GameObject* ObjectPooler::MakeCopy(const ObjectPoolItem& item) {
    if (!item.objectToPool) return nullptr;
    GameObject* copy = Instantiate(item.objectToPool.Get(), transform());
    return copy;
}

void ObjectPooler::FillPool(const ObjectPoolItem& item) {
    std::vector<Ref<GameObject>> pool;
    for (int i = 0; i < item.amountToPool; ++i) {
        if (GameObject* copy = MakeCopy(item)) {
            copy->SetActive(false);
            pool.emplace_back(copy);
        }
    }
    // Pushed even when a missing template left the pool empty; otherwise all later pools would
    // shift to the wrong index.
    pooledObjectsList.push_back(std::move(pool));
    lastIndices.push_back(0);
}

GameObject* ObjectPooler::GetPooledObject(PooledObjectType type, bool activate) {
    size_t poolIndex = static_cast<size_t>(type);
    if (poolIndex >= pooledObjectsList.size()) {
        Log::Error("ObjectPooler: no pool for ", ToString(type));
        return nullptr;
    }
    auto& pool = pooledObjectsList[poolIndex];
    int& last = lastIndices[poolIndex];
    int count = static_cast<int>(pool.size());
    for (int step = 1; step < count; ++step) {
        // The modulo wraps the search: with 4 copies and last at 2, the slots tried are 3, 0, 1.
        int slot = (last + step) % count;
        GameObject* object = pool[static_cast<size_t>(slot)].Get();
        if (object && !object->activeSelf()) {
            last = slot;
            if (activate) object->SetActive(true);
            return object;
        }
    }
    const ObjectPoolItem& item = itemsToPool[poolIndex];
    if (!item.shouldExpand) return nullptr;
    GameObject* copy = MakeCopy(item);
    // The new copy joins the pool, so later searches can hand it out too.
    if (copy) pool.emplace_back(copy);
    return copy;
}

GameObject* ObjectPooler::GetRandomPooledObject(const std::vector<PooledObjectType>& types) {
    if (types.empty()) return nullptr;
    return GetPooledObject(types[static_cast<size_t>(Random::Range(0, static_cast<int>(types.size())))], true);
}

// An unknown type gets a shared empty list. Don't hold the reference across AddObject, which may
// move the pools in memory.
const std::vector<Ref<GameObject>>& ObjectPooler::GetAllPooledObjects(PooledObjectType type) const {
    static const std::vector<Ref<GameObject>> none;
    size_t index = static_cast<size_t>(type);
    return index < pooledObjectsList.size() ? pooledObjectsList[index] : none;
}

int ObjectPooler::AddObject(GameObject* objectToPool, int amount, bool shouldExpand) {
    itemsToPool.emplace_back(objectToPool, amount, shouldExpand);
    FillPool(itemsToPool.back());
    return static_cast<int>(itemsToPool.size()) - 1;
}

}  // namespace ff
