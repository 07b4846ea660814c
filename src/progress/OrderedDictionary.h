#pragma once
// A dictionary that enumerates its entries in insertion order: the save writes its key spaces
// in this order. Replacing a value keeps the entry's place; removal closes the gap.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ff {

template <class K, class V>
class OrderedDictionary {
public:
    using Entry = std::pair<K, V>;

    const V* Find(const K& key) const {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    bool Contains(const K& key) const { return index.count(key) > 0; }

    // Adds the key at the end, or replaces its value in place.
    void Set(const K& key, V value) {
        if (V* existing = Find(key)) {
            *existing = std::move(value);
            return;
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
    }

    bool Remove(const K& key) {
        auto it = index.find(key);
        if (it == index.end()) return false;
        const size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, position] : index) {
            if (position > at) --position;
        }
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }

    size_t Size() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    typename std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::unordered_map<K, size_t> index;
};

}  // namespace ff
