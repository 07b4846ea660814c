/*
 * Partitions the outlines by shared vertices in two passes. Vertices become integer keys first, so
 * that touching is plain equality. Each outline then joins the first island it touches, the
 * islands are sorted by size, and those that still touch are merged into the earlier one. The sort
 * is not repeated after merging, so the groups need not come out largest first.
 */
#include "src/world/IslandGroups.h"

#include <algorithm>
#include <cmath>

namespace ff {

namespace {

using Key = IslandGroups::Key;

struct Island {
    std::vector<int> members;  // in insertion order
};

// Tries every pair until one matches. An empty list shares nothing, which leaves an outline
// without usable vertices on its own.
bool Share(const std::vector<Key>& a, const std::vector<Key>& b) {
    for (const Key& key : a) {
        if (std::find(b.begin(), b.end(), key) != b.end()) return true;
    }
    return false;
}

}  // namespace

Key IslandGroups::Round(Vec2 point) {
    // nearbyint rounds half to even under the default rounding mode.
    auto hundredths = [](float v) {
        // 0.125 gives 12.5 and rounds to 12, while 0.375 gives 37.5 and rounds to 38.
        return static_cast<int64_t>(std::nearbyint(static_cast<double>(v) * 100.0));
    };
    return {hundredths(point.x), hundredths(point.y)};
}

std::vector<std::vector<int>> IslandGroups::Find(const std::vector<std::vector<Vec2>>& worldOutlines) {
    std::vector<std::vector<Key>> keys;
    keys.reserve(worldOutlines.size());
    for (const auto& outline : worldOutlines) {
        std::vector<Key>& rounded = keys.emplace_back();
        for (Vec2 p : outline) {
            // A non-finite vertex joins nothing rather than reaching the integer conversion.
            if (std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) < 1e12f && std::fabs(p.y) < 1e12f)
                rounded.push_back(Round(p));
        }
    }

    // First pass: each outline joins the first island holding an outline it touches.
    std::vector<Island> islands;
    for (int c = 0; c < static_cast<int>(keys.size()); ++c) {
        Island* home = nullptr;
        for (Island& island : islands) {
            for (int member : island.members) {
                if (Share(keys[member], keys[c])) {
                    home = &island;
                    break;
                }
            }
            if (home) break;
        }
        // One home is enough here: if outline 2 touches both 0 and 1, which do not touch each
        // other, the islands become {0, 2} and {1}, and the merge below joins them.
        if (home) {
            home->members.push_back(c);
        } else {
            islands.push_back({{c}});
        }
    }
    // Stable, so islands of equal size stay in the order of their first outlines.
    std::stable_sort(islands.begin(), islands.end(),
                     [](const Island& a, const Island& b) { return a.members.size() > b.members.size(); });

    // Merge: islands that touch only through a later outline become one.
    auto touch = [&](const Island& a, const Island& b) {
        for (int i : a.members) {
            for (int j : b.members) {
                if (Share(keys[i], keys[j])) return true;
            }
        }
        return false;
    };
    for (size_t i = 0; i + 1 < islands.size(); ++i) {
        for (size_t j = i + 1; j < islands.size();) {
            if (touch(islands[i], islands[j])) {
                islands[i].members.insert(islands[i].members.end(), islands[j].members.begin(),
                                          islands[j].members.end());
                islands.erase(islands.begin() + static_cast<std::ptrdiff_t>(j));
                // The grown island may touch one it was already compared with, so the scan starts
                // again right behind it.
                j = i + 1;
            } else {
                ++j;
            }
        }
    }

    std::vector<std::vector<int>> groups;
    groups.reserve(islands.size());
    for (Island& island : islands) groups.push_back(std::move(island.members));
    return groups;
}

}  // namespace ff
