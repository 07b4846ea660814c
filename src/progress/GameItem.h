#pragma once
// The base record of every item the player can own. Catalogue records are shared and never
// changed; slots and owned-item maps hold them by identity.
#include <string>

namespace ff {

struct GameItem {
    virtual ~GameItem() = default;

    std::string name;      // display name; also the Storage key of its ammunition or count
    int id = 0;            // identity within its catalogue
    std::string imageRef;  // sprite asset key of the icon; empty: no icon
    bool availableInShop = true;
    bool isPremiumItem = false;  // never marked as new in the shop
    int price = 0;               // gold
    int unlockStarAmount = 0;    // star total at which the item becomes available
    int unlockPrice = 0;         // gems to unlock it early
    std::string description;
};

}  // namespace ff
