/*
 * Collects original-to-copy pairs and noted handles, then retargets the handles in one pass.
 * Contexts nest through a global pointer to the innermost one, so they must be destroyed in
 * reverse order of creation.
 */
#include "engine/core/CloneContext.h"

#include <algorithm>

namespace ff {

namespace {
CloneContext* current = nullptr;
}

CloneContext::CloneContext() : outer(current) { current = this; }

CloneContext::~CloneContext() { current = outer; }

void CloneContext::Map(Object* original, Object* copy) { copies[original] = copy; }

void CloneContext::ApplyRemaps() {
    // Moved out first, so notes made during retargeting can't disturb the loop.
    auto remaps = std::move(pending);
    pending.clear();
    for (auto& remap : remaps) {
        auto found = copies.find(remap.target);
        if (found != copies.end()) remap.retarget(found->second);
    }
}

bool CloneContext::Active() { return current != nullptr; }

void CloneContext::Note(const void* handle, Object* target, std::function<void(Object*)> retarget) {
    if (current) current->pending.push_back({handle, target, std::move(retarget)});
}

// Without this, ApplyRemaps would still call the handle's retarget function.
void CloneContext::Forget(const void* handle) {
    if (!current || current->pending.empty()) return;
    auto& list = current->pending;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const PendingRemap& r) { return r.handle == handle; }),
               list.end());
}

}  // namespace ff
