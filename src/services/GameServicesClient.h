#pragma once
// The game's thin wrapper of the game-services SDK: signs the local player in, reports the
// sign-in to analytics and reports achievements once. The SDK's answers run on the main thread.
#include <functional>
#include <string>

namespace ff {

class GameServicesClient {
public:
    using Action = std::function<void()>;

    // Activates the platform on first use, then asks the SDK.
    static bool IsSignedIn();
    // Nothing when already signed in; otherwise starts the sign-in. Either action may be empty.
    static void SignIn(Action onSuccess, Action onFailure);
    // The sign-out is the player's recorded choice only (the settings keep it); the SDK is left alone.
    static void SignOut() {}
    // Reports the achievement as complete unless Storage already holds its id; signs in first
    // when needed. Every action may be empty.
    static void CompleteAchievement(const std::string& achievementId, Action onStart, Action onSuccess,
                                    Action onFailure);

    // Back to the state of a fresh start (tests).
    static void Reset() { platformActivated = false; }

private:
    static void ActivatePlatform();
    static inline bool platformActivated = false;
};

}  // namespace ff
