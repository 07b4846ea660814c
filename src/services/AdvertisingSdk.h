#pragma once
// The advertising SDK as the game sees it: initialisation, full-screen ads (interstitial and
// rewarded) loaded per unit, mediation metadata and the consent form. Every callback may arrive
// on any thread; the game moves them to the main thread itself.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ff {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };
enum class AdKind { Interstitial, Rewarded };

struct AdRequest {
    std::map<std::string, std::string> extras;  // "npa" = "1": non-personalised advertisements
};

using SdkError = std::optional<std::string>;  // none: no error

// One loaded full-screen ad. It can be shown once.
class FullScreenAd {
public:
    struct Handlers {
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void(const std::string& error)> failedToShow;
        std::function<void()> earnedReward;  // rewarded ads: watched to the end
    };

    virtual ~FullScreenAd() = default;
    virtual bool CanShowAd() const = 0;
    // The response id of the ad network; empty when the ad carries no response information.
    virtual std::string ResponseId() const = 0;
    // Replaces the handlers; empty handlers unhook the ad.
    virtual void SetHandlers(Handlers handlers) = 0;
    virtual void Show() = 0;
    // Unhooks and releases the ad; it can no longer be shown.
    virtual void Destroy() = 0;
};

class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    virtual void Show(std::function<void(const SdkError&)> dismissed) = 0;
};

class AdvertisingSdk {
public:
    using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, const SdkError& error)>;

    virtual ~AdvertisingSdk() = default;
    virtual void Initialize(std::function<void()> completed) = 0;
    virtual void SetMediationMetaData(const std::string& key, bool value) = 0;
    // Answers with an ad or an error, or (as real networks sometimes do) with neither.
    virtual void Load(AdKind kind, const std::string& unitId, const AdRequest& request,
                      LoadCallback done) = 0;

    virtual ConsentStatus consentStatus() const = 0;
    virtual void RequestConsentInfoUpdate(bool underAgeOfConsent,
                                          std::function<void(const SdkError&)> done) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual void LoadConsentForm(std::function<void(std::shared_ptr<ConsentForm>, const SdkError&)> done) = 0;
};

}  // namespace ff
