/*
 * Builds the consent scene, decides whether the player must be asked, stores the answer and goes
 * on to the next scene. DecideConsent goes on directly, asks, or accepts without asking. While a
 * question is open, a coroutine watches for a failed form or a timeout, and the buttons may answer
 * first. All these ways meet in Answer, which takes effect once, stores four consents and leads
 * through FinishConsent to GoOn.
 */
#include "src/frame/GDPR.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/DelayedActions.h"
#include "src/frame/ScenesLoader.h"
#include "src/frame/SoundManager.h"
#include "src/frame/StartScene.h"
#include "src/frame/UiBuilder.h"
#include "src/progress/SaveKeys.h"
#include "src/services/ConsentFormManager.h"
#include "src/services/ConsentRegion.h"
#include "src/services/ConsentSettings.h"

namespace ff {

namespace {
constexpr const char* kQuestionTextId = "CONSENT_QUESTION";
constexpr const char* kQuestionText =
    "Fortfall and its partners use data from this device for analytics and personalised "
    "advertisements. Do you agree?";

Button* AddAnswerButton(const char* name, Transform* parent, const UiText& label, Vec2 offset,
                        const char* colour) {
    RectTransform* rect = UiBuilder::CreateAnchored(name, parent, {0.5f, 0.0f}, {260, 84}, offset);
    UiBuilder::AddImage(rect, Color::FromHex(colour));
    UiBuilder::AddText(UiBuilder::CreateStretched("Label", rect->transform()), label, 40);
    return rect->gameObject()->AddComponent<Button>();
}
}  // namespace

void GDPR::BuildScene() {
    StartScene::CreatePersistentObjects();
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("Consent");
    Image* background = UiBuilder::AddImage(UiBuilder::CreateStretched("Background", canvas->transform()),
                                            Color::FromHex("#2b2118"));
    RectTransform* question =
        UiBuilder::CreateAnchored("ConsentQuestion", canvas->transform(), {0.5f, 0.5f}, {880, 420});
    UiBuilder::AddImage(question, Color::FromHex("#4a372a"));
    RectTransform* body =
        UiBuilder::CreateAnchored("Text", question->transform(), {0.5f, 1.0f}, {800, 240}, {0, -40});
    UiBuilder::AddText(body, {kQuestionTextId, kQuestionText}, 36);
    Button* yes = AddAnswerButton(kYesButtonName, question->transform(), {"CONSENT_ACCEPT", "Accept"},
                                  {-150, 40}, "#f0a830");
    Button* no = AddAnswerButton(kNoButtonName, question->transform(), {"CONSENT_REFUSE", "Refuse"},
                                 {150, 40}, "#7c776d");
    // The question and the logo both start hidden: Ask shows the first, GoOn swaps it for the
    // second.
    question->gameObject()->SetActive(false);
    RectTransform* logo = UiBuilder::CreateStretched("Logo", canvas->transform());
    UiBuilder::AddText(logo, "Fortfall", 96);
    logo->gameObject()->SetActive(false);

    auto* consent = GameObject::Create("GDPR")->AddComponent<GDPR>();
    consent->background = background;
    consent->logo = logo->gameObject();
    consent->question = question->gameObject();
    // The handlers hold a plain pointer to the component, and their subscriptions are kept in that
    // same component.
    consent->yesClick = yes->onClick.Subscribe([consent] { consent->YesButton(); });
    consent->noClick = no->onClick.Subscribe([consent] { consent->NoButton(); });
}

void GDPR::Start() {
    DecideConsent();
}

void GDPR::DecideConsent() {
    ConsentSettings::Instance().Load();
    inConsentRegion = false;
    if (question) question->SetActive(false);
    // The stored value has three states: no key means not yet decided, 0 means asked but
    // unanswered, and 1 means answered, whether yes or no.
    if (PreferenceStore::HasKey(PreferenceKeys::gdpr)) {
        // 0: asked on an earlier run and never answered, so it is asked again.
        if (PreferenceStore::GetInt(PreferenceKeys::gdpr) != 0) {
            GoOn();
        } else {
            Ask();
        }
        return;
    }
    if (ConsentRegion::NeedsConsentHere()) {
        // Written before the question appears. Only StoreAnswers turns it into 1, so a later start
        // that finds 0 asks again.
        PreferenceStore::SetInt(PreferenceKeys::gdpr, 0);
        Ask();
        return;
    }
    // Elsewhere no question is shown and the accepting answers are stored at once. inConsentRegion
    // is still false here, so no click sounds.
    YesButton();
}

void GDPR::Ask() {
    // Also set when an earlier run left the question open; the region is not tested again then. It
    // makes YesButton play its click.
    inConsentRegion = true;
    ApplyDefaultBackground();
    if (question) question->SetActive(true);
    StartCoroutine(WaitForAnswerRoutine());
}

// The player's tap ends the wait; without one it ends as a refusal.
Routine GDPR::WaitForAnswerRoutine() {
    // Measured in real time, so the limit does not depend on the time scale.
    const double askedAt = Time::realtimeSinceStartup();
    while (!answered) {
        if (const char* reason = RefusalReason(askedAt)) {
            Log::Warning("Consent: ", reason, "; consent counts as refused");
            // The same four refusals as NoButton, but without the click, since nobody tapped.
            Answer(false, false, false, false, false);
            co_return;
        }
        co_await NextFrame();
    }
}

// Gives the reason to stop waiting, or null to go on. The form's outcome is looked at before the
// clock, so a failed form ends the wait at once and is the reason logged even when the time is
// also up.
const char* GDPR::RefusalReason(double askedAt) const {
    switch (ConsentFormManager::Outcome()) {
        case ConsentOutcome::FormError:
            return "the consent form failed";
        case ConsentOutcome::TimedOut:
            return "the consent form was not answered";
        case ConsentOutcome::Pending:
        // A settled form does not end the wait; the question still needs its answer or the
        // timeout.
        case ConsentOutcome::Settled:
            break;
    }
    if (Time::realtimeSinceStartup() - askedAt >= answerTimeoutSeconds)
        return "the question was not answered";
    return nullptr;
}

void GDPR::ApplyDefaultBackground() {
    if (background) background->color = DefaultBackgroundColor;
}

void GDPR::YesButton() {
    // Accepting grants analytics, ads and mediation but leaves game services off.
    Answer(inConsentRegion, true, false, true, true);
}

void GDPR::NoButton() {
    Answer(true, false, false, false, false);
}

void GDPR::SubmitButton() {
    // The one way in which the four consents are taken singly from the toggles.
    Answer(true, analyticsToggle, gameServicesToggle, adsToggle, mediationToggle);
}

void GDPR::PlayButtonClick(bool play) {
    if (!play) return;
    SoundManager::PlayButtonClick();
}

void GDPR::Answer(bool click, bool analytics, bool gameServices, bool ads, bool mediation) {
    // The first answer wins. A second tap, or a tap during the delay before the scene change,
    // neither overwrites the stored values nor starts another load.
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
    // Marked as answered only after the four consents are set. A refusal or a timeout also stores
    // 1, so the next start goes straight on.
    PreferenceStore::SetInt(PreferenceKeys::gdpr, 1);
    PreferenceStore::Save();
}

void GDPR::FinishConsent() {
    // Input is switched off for the whole delay, so no button reacts between the answer and the
    // scene change.
    for (EventSystem* input : GameObject::FindObjectsOfType<EventSystem>()) input->SetEnabled(false);
    // The delay runs in real time, so a stopped game clock cannot hold it up.
    DelayedActions::InvokeAfter(
        this, kGoOnDelaySeconds, [this] { GoOn(); }, true);
}

// Reached after the delay, or directly from DecideConsent when the answer is already stored; in
// that case the question was never shown.
void GDPR::GoOn() {
    if (question) question->SetActive(false);
    if (logo) logo->SetActive(true);
    ScenesLoader::LoadSceneAsync(ScenesLoader::Init_Scene_Index, true);
}

}  // namespace ff
