/*
 * Plays the advertising SDK locally: loads, shows and consent requests are answered through
 * StandInDelivery with the outcome chosen in LocalAdvertisingDef. Load hands out ads and
 * LoadConsentForm hands out forms, each with its own copy of the def, so changing a switch later
 * affects only objects made afterwards. Ads and forms point back to the SDK weakly, to count shows
 * and, for a form, to record the player's answer. The consent status starts as Unknown, is set by
 * RequestConsentInfoUpdate and becomes Obtained through a form.
 */
#include "src/services/LocalAdvertisingSdk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/frame/UiBuilder.h"
#include "src/services/ConsentRegion.h"

namespace ff {

namespace {
constexpr int kPlaceholderSortingOrder = 1000;  // over every scene's interface and curtain

// One loaded ad, good for a single Show. It must be owned by a shared_ptr, because Show calls
// shared_from_this.
class LocalFullScreenAd : public FullScreenAd, public std::enable_shared_from_this<LocalFullScreenAd> {
public:
    LocalFullScreenAd(AdKind kind_, const LocalAdvertisingDef& def_, std::weak_ptr<LocalAdvertisingSdk> sdk_,
                      std::string responseId_)
        : kind(kind_), def(def_), sdk(std::move(sdk_)), responseId(std::move(responseId_)) {}
    ~LocalFullScreenAd() override { RemovePlaceholder(); }

    bool CanShowAd() const override { return !shown && !destroyed; }
    std::string ResponseId() const override { return responseId; }
    void SetHandlers(Handlers value) override { handlers = std::move(value); }
    // Silences the ad by dropping its handlers. A placeholder already on screen stays until End or
    // the destructor removes it.
    void Destroy() override {
        destroyed = true;
        handlers = {};
    }

    void Show() override {
        // The delivered callbacks hold this pointer, so a shown ad lives until its last callback
        // has run, even if the game lets go of it at once.
        std::shared_ptr<LocalFullScreenAd> self = shared_from_this();
        if (!CanShowAd()) {
            def.delivery.Deliver(
                [self] { self->Raise(self->handlers.failedToShow, "the ad cannot be shown"); });
            return;
        }
        // Set before the outcome is chosen, so a show that fails also uses up the ad. Such a show
        // is counted in shows too, while a refused one is not.
        shown = true;
        if (auto owner = sdk.lock()) ++owner->shows;
        if (def.show == LocalAdvertisingDef::ShowAnswer::FailToShow) {
            def.delivery.Deliver(
                [self] { self->Raise(self->handlers.failedToShow, "the ad failed to show"); });
            return;
        }
        MakePlaceholder();
        def.delivery.Deliver([self] { self->Raise(self->handlers.opened); });
        if (def.show == LocalAdvertisingDef::ShowAnswer::Close) {
            // Uses its own delay but the same thread choice as the other answers.
            StandInDelivery{def.displayMs, def.delivery.fromWorkerThread}.Deliver(
                [self] { self->End(true); });
        }
        // Armed for Close as well as Hang. With the defaults the ad ends at 3000 ms and the
        // watchdog at 10000 ms finds nothing to do; if displayMs were above watchdogMs, the
        // watchdog would win and no reward would be given.
        StandInDelivery{def.watchdogMs, def.delivery.fromWorkerThread}.Deliver([self] { self->End(false); });
    }

private:
    // Every shown ad ends exactly once: by its display time or by the watchdog.
    void End(bool watchedToTheEnd) {
        if (ended) return;
        ended = true;
        // The placeholder goes first, so it is already being removed when the game reacts. The
        // reward is then raised before closed, so a game that settles the ad on closing already
        // knows of it.
        RemovePlaceholder();
        if (kind == AdKind::Rewarded && watchedToTheEnd && def.rewardEarned) Raise(handlers.earnedReward);
        Raise(handlers.closed);
    }

    // Handlers are copied first: the game may replace or drop them while one runs.
    void Raise(std::function<void()> handler) const { def.delivery.Call(handler); }
    void Raise(std::function<void(const std::string&)> handler, const std::string& error) const {
        // The wrapping lambda is never empty itself, so an empty handler has to be caught here.
        if (handler) def.delivery.Call([&] { handler(error); });
    }

    void MakePlaceholder() {
        Canvas* canvas = UiBuilder::CreateScreenCanvas("AdPlaceholder", kPlaceholderSortingOrder);
        // Keeps the placeholder up if the scene changes while the ad is showing.
        DontDestroyOnLoad(canvas->gameObject());
        UiBuilder::AddImage(UiBuilder::CreateStretched("Backdrop", canvas->transform()),
                            Color::FromHex("#2b2118"));
        const char* caption = kind == AdKind::Rewarded ? "Rewarded advertisement" : "Advertisement";
        UiBuilder::AddText(UiBuilder::CreateStretched("Caption", canvas->transform()), caption, 56);
        placeholder = canvas->gameObject();
    }
    void RemovePlaceholder() {
        // The ff:: is needed because the member Destroy() hides the free function of that name.
        // Resetting the reference afterwards makes a second call harmless, as when the destructor
        // follows End.
        if (GameObject* object = placeholder.Get()) ff::Destroy(object);
        placeholder.Reset();
    }

    AdKind kind;
    LocalAdvertisingDef def;
    std::weak_ptr<LocalAdvertisingSdk> sdk;
    std::string responseId;
    Handlers handlers;
    Ref<GameObject> placeholder;
    bool shown = false;
    bool destroyed = false;
    bool ended = false;
};

// A form that answers by itself after formAnswerMs. Its callbacks capture copies and not the form,
// so the answer still arrives if the form is released first.
class LocalConsentForm : public ConsentForm {
public:
    LocalConsentForm(const LocalAdvertisingDef& def_, std::weak_ptr<LocalAdvertisingSdk> sdk_)
        : def(def_), sdk(std::move(sdk_)) {}

    void Show(std::function<void(const SdkError&)> dismissed) override {
        if (auto owner = sdk.lock()) ++owner->formsShown;
        const StandInDelivery answerLater{def.formAnswerMs, def.delivery.fromWorkerThread};
        std::weak_ptr<LocalAdvertisingSdk> owner = sdk;
        switch (def.formAnswer) {
            case LocalAdvertisingDef::FormAnswer::Obtained:
                answerLater.Deliver([answerLater, owner, dismissed] {
                    // The status changes before dismissed runs, so a caller that reads it there
                    // sees Obtained. If the SDK is gone, dismissed is still called.
                    if (auto live = owner.lock()) live->SetConsentStatus(ConsentStatus::Obtained);
                    answerLater.Call([dismissed] { dismissed(std::nullopt); });
                });
                break;
            case LocalAdvertisingDef::FormAnswer::Error:
                // A failed form leaves the consent status as it was.
                answerLater.Deliver([answerLater, dismissed] {
                    answerLater.Call([dismissed] { dismissed(std::string("the consent form failed")); });
                });
                break;
            case LocalAdvertisingDef::FormAnswer::Never:
                break;
        }
    }

private:
    LocalAdvertisingDef def;
    std::weak_ptr<LocalAdvertisingSdk> sdk;
};
}  // namespace

LocalAdvertisingSdk::LocalAdvertisingSdk(LocalAdvertisingDef def_) : def(std::move(def_)) {}

void LocalAdvertisingSdk::Initialize(std::function<void()> completed) {
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([delivery, completed] { delivery.Call(completed); });
}

void LocalAdvertisingSdk::Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                               LoadCallback done) {
    // Recorded before the answer is chosen, so loads that fail or never answer are listed too. The
    // new size also numbers the response id: the first load of unit "a" gives "a-response-1".
    loads.push_back({kind, unitId, request});
    using LoadAnswer = LocalAdvertisingDef::LoadAnswer;
    const LoadAnswer answer = kind == AdKind::Rewarded ? def.rewardedLoad : def.interstitialLoad;
    if (answer == LoadAnswer::Never) return;
    std::shared_ptr<FullScreenAd> ad;
    if (answer == LoadAnswer::Ad) {
        std::string responseId = def.responseInfo ? unitId + "-response-" + std::to_string(loads.size()) : "";
        ad = std::make_shared<LocalFullScreenAd>(kind, def, weak_from_this(), std::move(responseId));
    }
    // The Nothing answer reaches the callback with neither an ad nor an error, so done must test
    // the ad pointer as well as the error.
    const SdkError error = answer == LoadAnswer::Error ? SdkError("no fill") : std::nullopt;
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([delivery, done, ad, error] { delivery.Call([&] { done(ad, error); }); });
}

void LocalAdvertisingSdk::RequestConsentInfoUpdate(bool, std::function<void(const SdkError&)> done) {
    std::weak_ptr<LocalAdvertisingSdk> self = weak_from_this();
    const StandInDelivery delivery = def.delivery;
    // Decided here, on the caller's thread: the answer may be delivered from a worker.
    const bool required = def.consentRequired.value_or(ConsentRegion::NeedsConsent(ConsentRegion::Current()));
    delivery.Deliver([self, delivery, done, required] {
        auto sdk = self.lock();
        if (!sdk) return;
        // Read at delivery, unlike required, which was fixed at the request. An error leaves the
        // status untouched.
        if (sdk->def.consentInfoError) {
            delivery.Call([done] { done(std::string("consent information unavailable")); });
            return;
        }
        // An earlier Obtained survives a new request; otherwise the status follows required.
        if (sdk->status != ConsentStatus::Obtained) {
            sdk->status = required ? ConsentStatus::Required : ConsentStatus::NotRequired;
        }
        delivery.Call([done] { done(std::nullopt); });
    });
}

bool LocalAdvertisingSdk::IsConsentFormAvailable() const {
    // No form is on offer until an information update has succeeded and moved the status away from
    // Unknown.
    return def.formAvailable && status != ConsentStatus::Unknown;
}

void LocalAdvertisingSdk::LoadConsentForm(
    std::function<void(std::shared_ptr<ConsentForm>, const SdkError&)> done) {
    std::shared_ptr<ConsentForm> form;
    SdkError error;
    if (def.formLoadError) {
        error = "the consent form cannot be loaded";
    } else {
        form = std::make_shared<LocalConsentForm>(def, weak_from_this());
    }
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([delivery, done, form, error] { delivery.Call([&] { done(form, error); }); });
}

}  // namespace ff
