#include "src/frame/GDPR.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/frame/StartScene.h"
#include "src/frame/UiBuilder.h"
#include "src/progress/SaveKeys.h"
#include "src/services/ConsentFormManager.h"
#include "src/services/ConsentSettings.h"

namespace ff {

void GDPR::BuildScene() {
    StartScene::CreatePersistentObjects();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Consent");
    Image* background = UiBuilder::AddImage(UiBuilder::CreateStretched("Background", canvas->transform()),
                                            Color::FromHex("#2b2118"));
    RectTransform* logo = UiBuilder::CreateStretched("Logo", canvas->transform());
    UiBuilder::AddText(logo, "Fortfall", 96);
    logo->gameObject()->SetActive(false);
    auto* consent = GameObject::Create("GDPR")->AddComponent<GDPR>();
    consent->background = background;
    consent->logo = logo->gameObject();
}

void GDPR::Start() {
    DecideConsent();
}

void GDPR::DecideConsent() {
    ConsentSettings::Instance().Load();
    inConsentRegion = false;
    if (PreferenceStore::HasKey(PreferenceKeys::gdpr)) {
        if (PreferenceStore::GetInt(PreferenceKeys::gdpr) != 0) {
            GoOn();
        } else {
            StartCoroutine(WaitForConsentRoutine());
            ApplyDefaultBackground();
        }
        return;
    }
    const std::string region = DeviceLocale::Get().region;
    if (std::find(consentRegions.begin(), consentRegions.end(), region) != consentRegions.end()) {
        PreferenceStore::SetInt(PreferenceKeys::gdpr, 0);
        StartCoroutine(WaitForConsentRoutine());
        ApplyDefaultBackground();
        inConsentRegion = true;
        return;
    }
    YesButton();
}

Routine GDPR::WaitForConsentRoutine() {
    ConsentOutcome outcome = ConsentFormManager::Outcome();
    while (outcome == ConsentOutcome::Pending) {
        co_await NextFrame();
        outcome = ConsentFormManager::Outcome();
    }
    if (outcome == ConsentOutcome::Settled) {
        YesButton();
        co_return;
    }
    Log::Warning("Consent form ", outcome == ConsentOutcome::FormError ? "failed" : "not answered",
                 ": consent counts as refused");
    Answer(false, false, false, false, false);
}

void GDPR::ApplyDefaultBackground() {
    if (background) background->color = DefaultBackgroundColor;
}

void GDPR::YesButton() {
    Answer(inConsentRegion, true, false, true, true);
}

void GDPR::NoButton() {
    Answer(true, false, false, false, false);
}

void GDPR::SubmitButton() {
    Answer(true, analyticsToggle, gameServicesToggle, adsToggle, mediationToggle);
}

void GDPR::PlayButtonClick(bool play) {
    if (!play) return;
    SoundManager::PlayButtonClick();
}

void GDPR::Answer(bool click, bool analytics, bool gameServices, bool ads, bool mediation) {
    if (answered) return;
    answered = true;
    PlayButtonClick(click);
    StoreAnswers(analytics, gameServices, ads, mediation);
    FinishConsent();
}

void GDPR::StoreAnswers(bool analytics, bool gameServices, bool ads, bool mediation) {
    ConsentSettings& settings = ConsentSettings::Instance();
    settings.SetAnalyticsConsent(analytics);
    settings.SetGameServicesConsent(gameServices);
    settings.SetAdsConsent(ads);
    settings.SetMediationConsent(mediation);
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    PreferenceStore::Save();
}

void GDPR::FinishConsent() {
    for (EventSystem* input : GameObject::FindObjectsOfType<EventSystem>()) input->SetEnabled(false);
    DelayedActions::InvokeAfter(
        this, kGoOnDelaySeconds, [this] { GoOn(); }, true);
}

void GDPR::GoOn() {
    if (logo) logo->SetActive(true);
    ScenesLoader::LoadSceneAsync(ScenesLoader::Init_Scene_Index, true);
}

}  // namespace ff
