#pragma once
// A list that tells listeners about every item added or removed, then that it changed.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "src/progress/Observable.h"

namespace ff {

template <class T>
class ObservableList : public ObservableBase {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    int IndexOf(const T& item) const {
        auto it = std::find(items.begin(), items.end(), item);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Copies the items into target from the index on; target grows when it is too short.
    void CopyTo(std::vector<T>& target, size_t index) const {
        if (target.size() < index + items.size()) target.resize(index + items.size());
        std::copy(items.begin(), items.end(), target.begin() + static_cast<std::ptrdiff_t>(index));
    }
    size_t Count() const { return items.size(); }
    const T& operator[](size_t index) const { return items.at(index); }
    const_iterator begin() const { return items.begin(); }
    const_iterator end() const { return items.end(); }
    bool IsReadOnly() const { return false; }

    void Add(T item) { Insert(items.size(), std::move(item)); }
    void Insert(size_t index, T item) {
        items.insert(items.begin() + static_cast<std::ptrdiff_t>(std::min(index, items.size())), item);
        ItemAdded.Raise(item);
        OnChanged.Raise();
    }
    void RemoveAt(size_t index) {
        T removed = items.at(index);
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        ItemRemoved.Raise(removed);
        OnChanged.Raise();
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(static_cast<size_t>(index));
        return true;
    }
    // An equal item changes nothing; otherwise ItemAdded (new), ItemRemoved (old), OnChanged.
    void Set(size_t index, T item) {
        T& slot = items.at(index);
        if (slot == item) return;
        T old = std::exchange(slot, item);
        ItemAdded.Raise(item);
        ItemRemoved.Raise(old);
        OnChanged.Raise();
    }
    // ItemRemoved for every former item in order, then OnChanged once.
    void Clear() {
        std::vector<T> former;
        former.swap(items);
        for (const T& item : former) ItemRemoved.Raise(item);
        OnChanged.Raise();
    }
    std::string_view ValuePropName() const override { return "m_list"; }

    ListenerList<const T&> ItemAdded;
    ListenerList<const T&> ItemRemoved;

private:
    std::vector<T> items;
};

}  // namespace ff
