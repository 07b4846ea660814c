/*
 * Maps each key to a builder, at most one loaded asset tree and a count of its holders. Acquire
 * builds the tree on demand and Release destroys it with the last reference, while Create runs the
 * same builder on a live object and leaves the count alone.
 */
#include "engine/core/Templates.h"

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectRegistry.h"

namespace ff {

namespace {
struct Entry {
    Templates::Builder builder;
    // Reads null if the tree was destroyed elsewhere, which makes Acquire build it again.
    Ref<GameObject> loaded;
    int references = 0;
};
std::map<std::string, Entry> entries;

Entry* Find(const std::string& key) {
    auto found = entries.find(key);
    if (found == entries.end()) return nullptr;
    return &found->second;
}
}  // namespace

// Registering a known key swaps the builder only; a tree already loaded stays in use until it is
// released.
void Templates::Register(const std::string& key, Builder builder) { entries[key].builder = std::move(builder); }

bool Templates::Has(const std::string& key) { return entries.count(key) > 0; }

std::vector<std::string> Templates::Keys() {
    std::vector<std::string> keys;
    for (auto& [key, entry] : entries) keys.push_back(key);
    return keys;
}

GameObject* Templates::Acquire(const std::string& key) {
    Entry* entry = Find(key);
    if (!entry) {
        Log::Error("No template \"", key, "\"");
        return nullptr;
    }
    if (!entry->loaded) {
        GameObject* root = ObjectRegistry::NewObject(key, nullptr, true);
        entry->builder(*root);
        entry->loaded = root;
        // References to an earlier tree that has since been destroyed do not count towards the new
        // one.
        entry->references = 0;
    }
    entry->references += 1;
    return entry->loaded.Get();
}

bool Templates::IsLoaded(const std::string& key) {
    Entry* entry = Find(key);
    return entry && entry->loaded;
}

void Templates::Release(const std::string& key) {
    Entry* entry = Find(key);
    // Surplus releases are ignored, so the count never drops below zero.
    if (!entry || entry->references <= 0) return;
    entry->references -= 1;
    if (entry->references == 0 && entry->loaded) {
        Destroy(entry->loaded.Get());
        entry->loaded.Reset();
    }
}

GameObject* Templates::Create(const std::string& key) {
    Entry* entry = Find(key);
    if (!entry) {
        Log::Error("No template \"", key, "\"");
        return nullptr;
    }
    // Holds back Awake and OnEnable until the function returns, when the builder has set up the
    // whole tree.
    ObjectRegistry::BuildScope scope;
    GameObject* root = GameObject::Create(key);
    entry->builder(*root);
    return root;
}

void Templates::Clear() {
    for (auto& [key, entry] : entries) {
        if (entry.loaded) Destroy(entry.loaded.Get());
    }
    entries.clear();
}

}  // namespace ff
