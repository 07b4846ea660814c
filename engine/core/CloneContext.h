#pragma once
// While Instantiate copies an object tree, handles copied along with components note themselves
// here; once every copy exists they are pointed at the copies of what they pointed at.
#include <functional>
#include <unordered_map>
#include <vector>

namespace ff {

class Object;

class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    void Map(Object* original, Object* copy);
    // Points every noted handle whose target lies in the copied tree at that target's copy.
    void ApplyRemaps();

    static bool Active();
    static void Note(const void* handle, Object* target, std::function<void(Object*)> retarget);
    static void Forget(const void* handle);

private:
    struct PendingRemap {
        const void* handle;
        Object* target;
        std::function<void(Object*)> retarget;
    };
    std::unordered_map<Object*, Object*> copies;
    std::vector<PendingRemap> pending;
    CloneContext* outer;
};

}  // namespace ff
