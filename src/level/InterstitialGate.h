#pragma once
// The rule the scene loader asks on every scene change that allows an advertisement: may an
// interstitial come before the target scene? It looks at the scene being left, the target scene
// and how many levels the player has passed; the advertisement manager then applies its interval.
namespace ff {

class InterstitialGate {
public:
    // Scene indices of the scene table. Without the player's progress no level counts as passed.
    static bool ShouldShowInterstitial(int fromScene, int toScene);
    // A level chest is waiting to be opened on the level map.
    static bool IsLevelChestWaiting();
};

}  // namespace ff
