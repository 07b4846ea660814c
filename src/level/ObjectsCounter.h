#pragma once
// A development overlay of the Level scene: how many wooden and stone structures, enemies and
// barrels the scene holds (inactive ones included), drawn at the bottom left. Debug builds only.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace ff {

class ObjectsCounter : public Component {
public:
    static constexpr float kRecountSeconds = 0.5f;  // real time

    struct Counts {
        int wood = 0;
        int stone = 0;
        int enemies = 0;
        int barrels = 0;
        int Total() const { return wood + stone + enemies + barrels; }
    };
    static Counts CountScene();
    // "Wood: 3\nStone: 1\nEnemies: 4\nBarrels: 0\n\nTotal: 8"
    static std::string Describe(const Counts& counts);

    // In debug builds, the overlay on a canvas of its own; nothing in other builds.
    static void AddInDebugBuilds();

    Ref<Text> text;

    void Update() override;

private:
    double nextCount = 0.0;
};

}  // namespace ff
