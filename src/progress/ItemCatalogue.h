#pragma once
// A catalogue of shared item records in catalogue order, looked up by id.
#include <memory>
#include <vector>

namespace ff {

template <class T>
class ItemCatalogue {
public:
    using ItemRef = std::shared_ptr<const T>;

    std::vector<ItemRef> items;

    // The first record with the id; a fresh empty record when none has it. That record is a new
    // object on every call, so it matches no owned item and no equipment slot.
    ItemRef GetById(int id) const {
        for (const ItemRef& item : items) {
            if (item && item->id == id) return item;
        }
        return std::make_shared<const T>();
    }
};

}  // namespace ff
