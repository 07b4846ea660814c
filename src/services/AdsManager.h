#pragma once
// The game's only door to the advertising SDK. It keeps one interstitial and one rewarded ad
// loaded, shows the interstitial between scenes through the ads scene when the scene loader asks,
// and shows rewarded ads for the screens, answering each screen once, on the main thread, in the
// frame step after the ad closed. Every SDK callback is moved to the main thread; the frame step
// acts on the flags they set. One instance lives for the whole run.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Tween.h"
#include "src/services/AdvertisingSdk.h"

namespace ff {

class AdsManager : public Component {
public:
    static constexpr int kDefaultInterTime = 72;               // s of game time
    static constexpr float kInterstitialRetrySeconds = 30.0f;  // real time
    static constexpr float kRewardedRetrySeconds = 60.0f;      // real time

    static AdsManager* Instance() { return instance.Get(); }
    // Creates the manager on its own persistent object unless one exists.
    static AdsManager* CreateIfMissing();
    // The ads scene: an empty stage with its curtain, which stays down while the ad shows.
    static void BuildAdsScene();

    // Minimal game time between full-screen ads; the remote "interTime" when 30 < value < 130.
    int interTime = kDefaultInterTime;
    std::string interstitialUnitId;
    std::string rewardedUnitId;

    static inline float lastFullScreenAdTime = 0.0f;  // game seconds of the last full-screen ad
    static inline bool IsRewardedVideoReady = false;
    static inline bool WasInterstitionalWatched = false;
    // Raised by the frame step after a rewarded ad has loaded.
    static inline Event<> OnRewardVideoReady;
    static int InterstitialsShowCount() { return interstitialsShown; }
    static int RewardedAdsShowCount() { return rewardedShown; }
    static int RewardedAdsWatched() { return rewardedWatched; }

    // Shows the loaded rewarded ad for owner; done(rewarded) runs once, in the frame step after the
    // ad closed, while owner exists. Nothing happens (done never runs) when no ad can be shown.
    // A later request replaces an earlier one that has not been answered.
    static void ShowRewardedVideoWithCallback(Component* owner, std::function<void(bool rewarded)> done);
    // The scene loader's second step of a change that allows an advertisement.
    void ShowInter_time();
    // Called by the scene loader when a change has ended.
    static void ResetWatchedInterstitial() { WasInterstitionalWatched = false; }
    void RequestInterstitial_And_Load();
    void Request_Laod_new_Inter() { RequestInterstitial_And_Load(); }
    void InterstitionalAdClosed() { interstitialClosed = true; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Back to the state of a fresh start (tests).
    static void Reset();

private:
    struct PendingRewardRequest {
        Ref<Component> owner;
        std::function<void(bool)> done;
    };

    static void BindToScenesLoader();
    void ApplyMediationConsent();
    void OnAdsInitialized();
    void ReadInterstitialInterval();
    static AdRequest BuildAdRequest();
    // Runs a member on the main thread while the manager exists.
    std::function<void()> OnMain(void (AdsManager::*method)());

    void OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const SdkError& error);
    void ScheduleInterstitialRetry();
    void ShowLoadedInterstitial();
    void OnInterstitialClosed();
    void OnInterstitialFailedToShow();
    void RecordInterstitialResponseId(const FullScreenAd& ad) const;

    void RequestRewarded();
    void OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, const SdkError& error);
    void HandleRewardBasedVideoFailedToLoad();
    void ShowRewardVideo();
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoRewarded();
    void HandleRewardBasedVideoClosed();

    static void Release(std::shared_ptr<FullScreenAd>& ad);

    static inline Ref<AdsManager> instance;
    static inline int interstitialsShown = 0;
    static inline int rewardedShown = 0;
    static inline int rewardedWatched = 0;
    static inline bool rewardedReadyChanged = false;

    std::shared_ptr<FullScreenAd> interstitial;
    std::shared_ptr<FullScreenAd> rewarded;
    std::optional<PendingRewardRequest> pendingReward;
    bool rewardedClosed = false;
    bool rewardEarned = false;
    bool interstitialClosed = false;
    Tween interstitialRetry;
    Tween rewardedRetry;
    Subscription fetchCompleted;
};

}  // namespace ff
