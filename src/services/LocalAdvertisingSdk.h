#pragma once
// The local stand-in of the advertising SDK. A shown ad is a full-screen placeholder (a dark
// panel with a caption) on a persistent canvas for a few seconds of real time; a watchdog ends
// every shown ad with "closed" at the latest, so no ad can hold the game behind the curtain.
// The consent side answers with the status its regional rule gives (ConsentRegion, unless a test
// pins it) and a form that the "player" answers after a moment. Switches let tests make loads,
// shows and the form fail, hang or be late.
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "src/services/AdvertisingSdk.h"
#include "src/services/StandInDelivery.h"

namespace ff {

struct LocalAdvertisingDef {
    enum class LoadAnswer { Ad, Error, Nothing, Never };
    enum class ShowAnswer { Close, FailToShow, Hang };
    enum class FormAnswer { Obtained, Error, Never };

    StandInDelivery delivery{0, false};
    LoadAnswer interstitialLoad = LoadAnswer::Ad;
    LoadAnswer rewardedLoad = LoadAnswer::Ad;
    ShowAnswer show = ShowAnswer::Close;
    bool rewardEarned = true;  // a rewarded ad is watched to the end
    bool responseInfo = true;  // loaded ads carry a response id
    int displayMs = 3000;      // ms of real time the placeholder stays
    int watchdogMs = 10000;    // ms of real time after which any shown ad ends as closed

    // Consent must be asked here; unset: as ConsentRegion decides for the current region.
    std::optional<bool> consentRequired;
    bool consentInfoError = false;
    bool formAvailable = true;
    bool formLoadError = false;
    FormAnswer formAnswer = FormAnswer::Obtained;
    int formAnswerMs = 1500;  // ms until the player answers a shown form
};

class LocalAdvertisingSdk : public AdvertisingSdk, public std::enable_shared_from_this<LocalAdvertisingSdk> {
public:
    struct LoadRecord {
        AdKind kind;
        std::string unitId;
        AdRequest request;
    };

    explicit LocalAdvertisingSdk(LocalAdvertisingDef def = {});

    void Initialize(std::function<void()> completed) override;
    void SetMediationMetaData(const std::string& key, bool value) override { mediationMetaData[key] = value; }
    void Load(AdKind kind, const std::string& unitId, const AdRequest& request, LoadCallback done) override;

    ConsentStatus consentStatus() const override { return status.load(); }
    void RequestConsentInfoUpdate(bool underAgeOfConsent, std::function<void(const SdkError&)> done) override;
    bool IsConsentFormAvailable() const override;
    void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, const SdkError&)> done) override;

    // Called by a shown form when the player has answered.
    void SetConsentStatus(ConsentStatus value) { status = value; }

    LocalAdvertisingDef def;
    std::vector<LoadRecord> loads;
    std::map<std::string, bool> mediationMetaData;
    int shows = 0;
    int formsShown = 0;

private:
    std::atomic<ConsentStatus> status{ConsentStatus::Unknown};
};

}  // namespace ff
