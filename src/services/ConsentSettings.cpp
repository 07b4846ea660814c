/*
 * Keeps the consent flags in memory and in the preference store together: a setter changes both,
 * and Load rebuilds flags from the store through IsGiven. The setters leave the "gdpr" key alone,
 * so what they store counts at the next Load only if that key is 1 by then.
 */
#include "src/services/ConsentSettings.h"

#include "engine/platform/PreferenceStore.h"
#include "src/progress/SaveKeys.h"

namespace ff {

namespace {
void Store(const char* key, bool given) {
    PreferenceStore::SetInt(key, given ? 0 : 1);
}
}  // namespace

ConsentSettings& ConsentSettings::Instance() {
    static ConsentSettings settings;
    return settings;
}

void ConsentSettings::Load() {
    AnalyticsConsent = IsGiven(PreferenceKeys::visiblToggleAnalytics);
    AdsConsent = IsGiven(PreferenceKeys::visiblToggleAdMob);
    MediationConsent = IsGiven(PreferenceKeys::visiblToggleQorvexAds);
}

void ConsentSettings::SetAnalyticsConsent(bool given) {
    AnalyticsConsent = given;
    Store(PreferenceKeys::visiblToggleAnalytics, given);
}

void ConsentSettings::SetGameServicesConsent(bool given) {
    GameServicesConsent = given;
    Store(PreferenceKeys::visiblToggleGPGS, given);
}

void ConsentSettings::SetAdsConsent(bool given) {
    AdsConsent = given;
    Store(PreferenceKeys::visiblToggleAdMob, given);
}

void ConsentSettings::SetMediationConsent(bool given) {
    MediationConsent = given;
    Store(PreferenceKeys::visiblToggleQorvexAds, given);
}

bool ConsentSettings::AnswersStored() {
    return PreferenceStore::HasKey(PreferenceKeys::gdpr) &&
           PreferenceStore::GetInt(PreferenceKeys::gdpr) == 1;
}

bool ConsentSettings::IsGiven(const char* key) {
    // The stored-answers test must stay: an absent key reads as 0, which means given, so without
    // it a player who was never asked would count as consenting.
    return AnswersStored() && PreferenceStore::GetInt(key, 0) == 0;
}

}  // namespace ff
