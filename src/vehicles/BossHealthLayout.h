#pragma once
// Lays out the boss heart bar under the Level HUD: a panel at the top centre, below the stage
// bar, holding a row of heart slots; each slot's animator removes its right half on the base
// layer and its left half on "LeftLayer".
namespace ff {

class BossHealthUI;
class Transform;

class BossHealthLayout {
public:
    static constexpr const char* kArtFolder = "assets/art/bosses/";
    static constexpr const char* kHeartAnimator = "assets/art/bosses/heart_animator.json";
    // More than any boss asks for: the tower tank's 5 parts with their points stay under 10 hearts.
    static constexpr int kHeartSlots = 10;

    static BossHealthUI* Build(Transform* hudRoot);
};

}  // namespace ff
