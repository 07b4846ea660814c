/*
 * Runs the consent panel: three switches start from stored preferences, clicks flip them, and
 * submitting hands their states to ConsentSettings. Until then a flip changes only the switch, so
 * the stored choices stay as they were. The submit handler stores first and then leads back to the
 * settings panel; the page and form buttons play a click and open their targets.
 */
#include "src/menus/InterestAdsController.h"

#include "engine/core/SceneRequirements.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/UrlOpener.h"
#include "src/frame/SoundManager.h"
#include "src/menus/MenuWidgets.h"
#include "src/menus/SettingsController.h"
#include "src/progress/SaveKeys.h"
#include "src/services/ConsentFormManager.h"
#include "src/services/ConsentSettings.h"
#include "src/services/ExternalLinks.h"

namespace ff {

namespace {
// The stored flag is inverted: 0 means given and any other value means refused. A key that was
// never written falls back to 0, so its switch starts on.
bool StoredAsGiven(const char* key) {
    return PreferenceStore::GetInt(key, 0) == 0;
}
}  // namespace

std::vector<std::string> InterestAdsController::MissingReferences() const {
    return UnsetReferences("InterestAdsController", {{"settingsPanel", settingsPanel},
                                                     {"privacyBtn", privacyBtn},
                                                     {"optOutBtn", optOutBtn},
                                                     {"submitBtn", submitBtn},
                                                     {"consentFormBtn", consentFormBtn},
                                                     {"analyticsBtn", analyticsBtn},
                                                     {"adsBtn", adsBtn},
                                                     {"mediationBtn", mediationBtn}});
}

void InterestAdsController::Start() {
    // The stored states are shown before any click is bound, since Flip derives the next state
    // from the current one.
    analyticsToggle.Show(StoredAsGiven(PreferenceKeys::visiblToggleAnalytics));
    adsToggle.Show(StoredAsGiven(PreferenceKeys::visiblToggleAdMob));
    mediationToggle.Show(StoredAsGiven(PreferenceKeys::visiblToggleQorvexAds));
    using MenuWidgets::BindClick;
    BindClick(clicks, analyticsBtn, [this] { Flip(analyticsToggle); });
    BindClick(clicks, adsBtn, [this] { Flip(adsToggle); });
    BindClick(clicks, mediationBtn, [this] { Flip(mediationToggle); });
    BindClick(clicks, privacyBtn, [this] { OpenPrivacyPage(); });
    BindClick(clicks, optOutBtn, [this] { OpenOptOutPage(); });
    BindClick(clicks, consentFormBtn, [this] { OpenConsentForm(); });
    BindClick(clicks, submitBtn, [this] { SubmitConsents(); });
}

void InterestAdsController::Flip(const OnOffSwitch& toggle) {
    toggle.Show(!toggle.IsOn());
    SoundManager::PlayButtonClick();
}

void InterestAdsController::OpenPrivacyPage() {
    SoundManager::PlayButtonClick();
    UrlOpener::Open(ExternalLinks::Get().PrivacyPolicyLink);
}

void InterestAdsController::OpenOptOutPage() {
    SoundManager::PlayButtonClick();
    UrlOpener::Open(ExternalLinks::Get().PartnerPrivacyLink);
}

void InterestAdsController::OpenConsentForm() {
    SoundManager::PlayButtonClick();
    // Without a consent form manager the click only makes its sound.
    if (ConsentFormManager* form = ConsentFormManager::Instance()) form->ShowGDPR();
}

// All three states are passed on, changed or not, so an untouched switch confirms what it showed.
void InterestAdsController::StoreConsents() {
    ConsentSettings& consent = ConsentSettings::Instance();
    consent.SetAnalyticsConsent(analyticsToggle.IsOn());
    consent.SetAdsConsent(adsToggle.IsOn());
    consent.SetMediationConsent(mediationToggle.IsOn());
}

void InterestAdsController::SubmitConsents() {
    StoreConsents();
    SettingsController::ReturnToSettings(gameObject(), settingsPanel);
}

}  // namespace ff
