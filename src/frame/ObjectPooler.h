#pragma once
// A persistent pool of inactive copies of templates, one pool per item, handed out in turn.
// Spawns in the game go through the asset loader; the pool is kept for code that wants reuse.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "src/frame/PooledObjectType.h"

namespace ff {

struct ObjectPoolItem {
    Ref<GameObject> objectToPool;
    PooledObjectType Description = PooledObjectType::RegularRocket;
    int amountToPool = 2;
    bool shouldExpand = true;

    ObjectPoolItem() = default;
    ObjectPoolItem(GameObject* object, int amount, bool expand)
        : objectToPool(object), amountToPool(std::max(2, amount)), shouldExpand(expand) {}
};

class ObjectPooler : public Component {
public:
    std::vector<ObjectPoolItem> itemsToPool;  // in PooledObjectType order
    std::vector<std::vector<Ref<GameObject>>> pooledObjectsList;
    std::vector<int> lastIndices;

    // The kept instance, else the first pooler found in the scene.
    static ObjectPooler* Instance();

    void Awake() override;

    // The first free copy after the one handed out last (wrapping), activated when asked; a new
    // copy when none is free and the pool may grow; else null.
    GameObject* GetPooledObject(PooledObjectType type, bool activate);
    GameObject* GetRandomPooledObject(const std::vector<PooledObjectType>& types);
    const std::vector<Ref<GameObject>>& GetAllPooledObjects(PooledObjectType type) const;
    // Appends a pool for the template and fills it; returns its index.
    int AddObject(GameObject* objectToPool, int amount, bool shouldExpand);

private:
    static inline Ref<ObjectPooler> instance;
    Subscription sceneLoaded;
    void FillPool(const ObjectPoolItem& item);
    GameObject* MakeCopy(const ObjectPoolItem& item);
};

}  // namespace ff
