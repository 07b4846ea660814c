/*
 * Keeps one interstitial and one rewarded ad loaded and shows them on request. Callbacks of the ad
 * service are first passed to the main thread, where they find the manager again through a Ref.
 * Closing an ad then only sets a flag, and Update acts on it by resuming the scene change or
 * answering the caller. A scene change waits while an interstitial is up, so the paths that show
 * none must call ContinueLoadScene themselves.
 */
#include "src/services/AdsManager.h"

#include "engine/time/Time.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/FadeManager.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/InterstitialGate.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/ConsentSettings.h"
#include "src/services/FromAsyncThread.h"
#include "src/services/OutsideServices.h"
#include "src/services/RemoteConfigManager.h"
#include "src/services/ServiceComponentsWrapper.h"
#include "src/services/ServiceSettings.h"

namespace ff {

namespace {
// Both bounds are excluded: a remote interval of 31 to 129 is taken, while 30 or 130 leaves
// interTime as it was.
constexpr int kMinInterTimeExclusive = 30;
constexpr int kMaxInterTimeExclusive = 130;
constexpr int kRewardedLoadDelayFrames = 3;
constexpr int kInterstitialLoadDelayFrames = 2;
}  // namespace

AdsManager* AdsManager::CreateIfMissing() {
    if (Instance()) return Instance();
    return GameObject::Create("AdsManager")->AddComponent<AdsManager>();
}

void AdsManager::BuildAdsScene() {
    FadeManager::CreateForScene();
}

void AdsManager::Awake() {
    // A second manager removes itself before touching the hooks or the unit ids, so the first one
    // stays in charge.
    if (Instance() && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    // The root is kept, because an object lives through a scene change only if its whole parent
    // chain does, and this manager has to outlast the scene changes it interrupts.
    DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    interstitialUnitId = ServiceSettings::Get().interstitialUnitId;
    rewardedUnitId = ServiceSettings::Get().rewardedUnitId;
    BindToScenesLoader();
}

// The hooks look up Instance when they are called and hold no pointer, so they stay valid after
// the manager is gone; the scene change then goes on without an ad.
void AdsManager::BindToScenesLoader() {
    ScenesLoader::interstitial.shouldShow = InterstitialGate::ShouldShowInterstitial;
    ScenesLoader::interstitial.showInterTime = [] {
        if (AdsManager* manager = Instance()) {
            manager->ShowInter_time();
        } else {
            ScenesLoader::ContinueLoadScene(true);
        }
    };
    ScenesLoader::interstitial.resetWatched = ResetWatchedInterstitial;
}

void AdsManager::Start() {
    // Consent is passed on before Initialize, so that it is already set when the ad service starts
    // up.
    ApplyMediationConsent();
    OutsideServices::Ads().Initialize(OnMain(&AdsManager::OnAdsInitialized));
    ReadInterstitialInterval();
    // The remote setting may arrive later in the run than this start.
    fetchCompleted = RemoteConfigManager::OnFetchComplete.Subscribe([this] { ReadInterstitialInterval(); });
}

void AdsManager::OnDestroy() {
    // A duplicate destroyed in Awake also ends up here and must not clear the instance that
    // belongs to the first manager.
    if (instance.Get() != this) return;
    instance.Reset();
    Release(interstitial);
    Release(rewarded);
}

// Wraps a method as a callback that may be called from another thread. The Ref is resolved inside
// the main-thread job, so a manager destroyed in between is noticed and the call is dropped.
std::function<void()> AdsManager::OnMain(void (AdsManager::*method)()) {
    Ref<AdsManager> handle = this;
    return [handle, method] {
        FromAsyncThread::RunInMainThread([handle, method] {
            if (AdsManager* live = handle.Get()) (live->*method)();
        });
    };
}

void AdsManager::ApplyMediationConsent() {
    OutsideServices::Ads().SetMediationMetaData("gdpr.consent", ConsentSettings::Instance().MediationConsent);
}

void AdsManager::OnAdsInitialized() {
    DelayedActions::InvokeAfterFrames(this, kRewardedLoadDelayFrames, [this] { RequestRewarded(); });
    DelayedActions::InvokeAfterFrames(this, kInterstitialLoadDelayFrames,
                                      [this] { RequestInterstitial_And_Load(); });
    // Counts as a shown ad, so the first interstitial has to wait a full interval too: ready at 5
    // s with an interTime of 60, it can come after 65 s.
    lastFullScreenAdTime = static_cast<float>(Time::time());
}

void AdsManager::ReadInterstitialInterval() {
    const int remote = RemoteConfigManager::GetInt(RemoteConfigManager::kInterTime);
    if (remote > kMinInterTimeExclusive && remote < kMaxInterTimeExclusive) interTime = remote;
}

// The consent flag is read at every request, so a change in the settings applies to the next load.
AdRequest AdsManager::BuildAdRequest() {
    AdRequest request;
    // The extra asks for non-personalised ads; it is left out once the player has consented.
    if (!ConsentSettings::Instance().AdsConsent) request.extras.emplace("npa", "1");
    return request;
}

// Takes the member by reference and leaves it empty, so a null check is enough to tell that no ad
// is held. An empty pointer is accepted.
void AdsManager::Release(std::shared_ptr<FullScreenAd>& ad) {
    if (ad) ad->Destroy();
    ad.reset();
}

void AdsManager::Update() {
    if (rewardedClosed) {
        // The request and the earned flag are taken out and cleared before done runs, so a
        // callback that asks for another video does not have its new request wiped.
        std::optional<PendingRewardRequest> request = std::move(pendingReward);
        const bool earned = rewardEarned;
        pendingReward.reset();
        rewardedClosed = false;
        rewardEarned = false;
        // The answer is dropped when the asking component or its object is gone, since done may
        // use them. A video closed early reports false.
        if (request && request->owner && request->owner->gameObject() && request->done) request->done(earned);
    }
    if (interstitialClosed) {
        // Set before the scene change resumes, so that code run by it already sees the ad as
        // watched.
        WasInterstitionalWatched = true;
        interstitialClosed = false;
        ScenesLoader::ContinueLoadScene(false);
    }
    if (rewardedReadyChanged) {
        rewardedReadyChanged = false;
        OnRewardVideoReady.Raise();
    }
}

// Interstitial.

void AdsManager::RequestInterstitial_And_Load() {
    // No interstitial is held from here until the load succeeds; a scene change in that time goes
    // on without one.
    Release(interstitial);
    Ref<AdsManager> handle = this;
    OutsideServices::Ads().Load(AdKind::Interstitial, interstitialUnitId, BuildAdRequest(),
                                [handle](std::shared_ptr<FullScreenAd> ad, const SdkError& error) {
                                    FromAsyncThread::RunInMainThread([handle, ad, error] {
                                        if (AdsManager* live = handle.Get())
                                            live->OnInterstitialLoaded(ad, error);
                                    });
                                });
}

void AdsManager::OnInterstitialLoaded(std::shared_ptr<FullScreenAd> ad, const SdkError& error) {
    if (error || !ad) {
        ScheduleInterstitialRetry();
        return;
    }
    RecordInterstitialResponseId(*ad);
    // Another load may have delivered an ad since this one was requested; it is destroyed before
    // being replaced.
    Release(interstitial);
    interstitial = std::move(ad);
    FullScreenAd::Handlers handlers;
    handlers.closed = OnMain(&AdsManager::OnInterstitialClosed);
    const auto failed = OnMain(&AdsManager::OnInterstitialFailedToShow);
    // This handler receives a message that OnMain's callback has no parameter for, so it is
    // dropped here.
    handlers.failedToShow = [failed](const std::string&) { failed(); };
    interstitial->SetHandlers(std::move(handlers));
}

void AdsManager::ScheduleInterstitialRetry() {
    // Ends a retry that is still waiting, so that repeated failures do not pile up several loads.
    interstitialRetry.Kill();
    interstitialRetry = Tweens::DelayedCall(gameObject(), kInterstitialRetrySeconds, [this] {
                            RequestInterstitial_And_Load();
                        }).SetUpdate(true);
}

void AdsManager::ShowInter_time() {
    const float now = static_cast<float>(Time::time());
    // The interval must be exceeded, not just reached: with the last ad at 100 s and an interTime
    // of 60, a change at 160 s shows none and one just after does.
    if (!interstitial || !interstitial->CanShowAd() ||
        now <= lastFullScreenAdTime + static_cast<float>(interTime)) {
        ScenesLoader::ContinueLoadScene(true);
        return;
    }
    lastFullScreenAdTime = now;
    Ref<AdsManager> handle = this;
    // The ad is shown only once the ads scene is up. The manager may be gone by then, in which
    // case the scene change simply continues.
    ScenesLoader::LoadAdsScene([handle] {
        if (AdsManager* live = handle.Get()) {
            live->ShowLoadedInterstitial();
        } else {
            ScenesLoader::ContinueLoadScene(true);
        }
    });
}

void AdsManager::ShowLoadedInterstitial() {
    // Checked again because the ad can be released while the ads scene loads.
    if (!interstitial) {
        ScenesLoader::ContinueLoadScene(true);
        return;
    }
    interstitial->Show();
    ++interstitialsShown;
}

void AdsManager::OnInterstitialClosed() {
    interstitialClosed = true;
    // Replaces the ad just closed, as a shown ad cannot be shown again.
    RequestInterstitial_And_Load();
}

// A shown ad is spent: a fresh one is loaded so later changes can still show one.
void AdsManager::OnInterstitialFailedToShow() {
    // Resumes at once and leaves WasInterstitionalWatched alone, since the player saw no ad.
    ScenesLoader::ContinueLoadScene(true);
    RequestInterstitial_And_Load();
}

void AdsManager::RecordInterstitialResponseId(const FullScreenAd& ad) const {
    const std::string responseId = ad.ResponseId();
    if (responseId.empty() || !ServiceComponentsWrapper::IsServiceAvailable()) return;
    AnalyticsManager::SetCrashKey("interstitial_ad_response_id", responseId);
}

// Rewarded.

void AdsManager::RequestRewarded() {
    Release(rewarded);
    Ref<AdsManager> handle = this;
    OutsideServices::Ads().Load(AdKind::Rewarded, rewardedUnitId, BuildAdRequest(),
                                [handle](std::shared_ptr<FullScreenAd> ad, const SdkError& error) {
                                    FromAsyncThread::RunInMainThread([handle, ad, error] {
                                        if (AdsManager* live = handle.Get())
                                            live->OnRewardedLoaded(ad, error);
                                    });
                                });
}

void AdsManager::OnRewardedLoaded(std::shared_ptr<FullScreenAd> ad, const SdkError& error) {
    if (error || !ad) {
        HandleRewardBasedVideoFailedToLoad();
        return;
    }
    Release(rewarded);
    rewarded = std::move(ad);
    IsRewardedVideoReady = true;
    // Listeners are told from Update and not from here, after the handlers below are in place.
    rewardedReadyChanged = true;
    FullScreenAd::Handlers handlers;
    handlers.opened = OnMain(&AdsManager::HandleRewardBasedVideoOpened);
    handlers.closed = OnMain(&AdsManager::HandleRewardBasedVideoClosed);
    const auto closed = handlers.closed;
    // A failed show is handled as a close, so the waiting caller still gets an answer, with false
    // for the reward.
    handlers.failedToShow = [closed](const std::string&) { closed(); };
    handlers.earnedReward = OnMain(&AdsManager::HandleRewardBasedVideoRewarded);
    rewarded->SetHandlers(std::move(handlers));
}

void AdsManager::HandleRewardBasedVideoFailedToLoad() {
    rewardedRetry.Kill();
    rewardedRetry = Tweens::DelayedCall(gameObject(), kRewardedRetrySeconds, [this] {
                        RequestRewarded();
                    }).SetUpdate(true);
}

void AdsManager::ShowRewardedVideoWithCallback(Component* owner, std::function<void(bool rewarded)> done) {
    AdsManager* manager = Instance();
    if (!manager) return;
    // The request must be stored before the show starts, since Update looks for it when the video
    // closes.
    manager->pendingReward = PendingRewardRequest{owner, std::move(done)};
    manager->ShowRewardVideo();
}

void AdsManager::ShowRewardVideo() {
    if (!rewarded || !rewarded->CanShowAd()) return;
    // A rewarded video also restarts the interstitial interval, so a scene change soon after it
    // brings no second ad.
    lastFullScreenAdTime = static_cast<float>(Time::time());
    rewarded->Show();
}

void AdsManager::HandleRewardBasedVideoOpened() {
    ++rewardedShown;
    IsRewardedVideoReady = false;
}

void AdsManager::HandleRewardBasedVideoRewarded() {
    ++rewardedWatched;
    // Only noted here; the caller hears of it when the video has closed.
    rewardEarned = true;
}

void AdsManager::HandleRewardBasedVideoClosed() {
    // Starts loading the next video, which also destroys the one just closed.
    RequestRewarded();
    rewardedClosed = true;
}

void AdsManager::Reset() {
    lastFullScreenAdTime = 0.0f;
    IsRewardedVideoReady = false;
    WasInterstitionalWatched = false;
    // Drops the listeners as well, so whoever still wants the signal has to subscribe again.
    OnRewardVideoReady.Clear();
    interstitialsShown = 0;
    rewardedShown = 0;
    rewardedWatched = 0;
    rewardedReadyChanged = false;
}

}  // namespace ff
