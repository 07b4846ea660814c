/*
 * Runs the consent dialogue as a chain of SDK callbacks: information update, form load, display,
 * dismissal, then load again. Each step starts the next from its own callback, and an error ends
 * the chain and is remembered. Callers poll the outcome, which is worked out afresh from the SDK
 * status, the error flag and the time since creation.
 */
#include "src/services/ConsentFormManager.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "src/services/FromAsyncThread.h"
#include "src/services/OutsideServices.h"

namespace ff {

namespace {
// Runs a member on the main thread while the manager still exists.
template <class... Args>
auto OnMain(ConsentFormManager* manager, void (ConsentFormManager::*method)(Args...)) {
    // The handle is looked up only when the main-thread task runs, so an answer arriving after the
    // manager is gone is ignored. The arguments are captured by value because the SDK's references
    // may not outlive its callback.
    Ref<ConsentFormManager> handle = manager;
    return [handle, method](std::decay_t<Args>... args) {
        FromAsyncThread::RunInMainThread([handle, method, args...] {
            if (ConsentFormManager* live = handle.Get()) (live->*method)(args...);
        });
    };
}
}  // namespace

ConsentFormManager* ConsentFormManager::CreateIfMissing() {
    if (Instance()) return Instance();
    return GameObject::Create("ConsentFormManager")->AddComponent<ConsentFormManager>();
}

ConsentOutcome ConsentFormManager::Outcome() {
    ConsentFormManager* manager = Instance();
    if (!manager) return ConsentOutcome::FormError;
    const ConsentStatus status = OutsideServices::Ads().consentStatus();
    // The SDK status is tested before the error and the timeout, so a settled answer wins even if
    // a form failed earlier or the wait has run out.
    if (status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired)
        return ConsentOutcome::Settled;
    if (manager->hasFormError) return ConsentOutcome::FormError;
    if (Time::realtimeSinceStartup() - manager->createdAt >= manager->answerTimeoutSeconds) {
        return ConsentOutcome::TimedOut;
    }
    return ConsentOutcome::Pending;
}

void ConsentFormManager::Awake() {
    // A second manager removes itself before it takes the instance or sends a request.
    if (Instance() && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
    DontDestroyOnLoad(gameObject());
    createdAt = Time::realtimeSinceStartup();
    RequestConsentInfo();
}

void ConsentFormManager::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the live manager.
    if (instance.Get() == this) instance.Reset();
}

void ConsentFormManager::RequestConsentInfo() {
    OutsideServices::Ads().RequestConsentInfoUpdate(false,
                                                    OnMain(this, &ConsentFormManager::OnConsentInfoUpdated));
}

void ConsentFormManager::OnConsentInfoUpdated(const SdkError& error) {
    if (error) {
        RecordError("consent information update", *error);
        return;
    }
    if (OutsideServices::Ads().IsConsentFormAvailable()) LoadForm();
}

void ConsentFormManager::LoadForm() {
    OutsideServices::Ads().LoadConsentForm(OnMain(this, &ConsentFormManager::OnFormLoaded));
}

void ConsentFormManager::OnFormLoaded(std::shared_ptr<ConsentForm> loaded, const SdkError& error) {
    if (error) {
        RecordError("consent form load", *error);
        return;
    }
    // The form is kept even when consent is not required, so that the settings button has one to
    // show.
    form = std::move(loaded);
    if (OutsideServices::Ads().consentStatus() == ConsentStatus::Required) ShowForm();
}

void ConsentFormManager::OnFormDismissed(const SdkError& error) {
    if (error) {
        RecordError("consent form", *error);
        return;
    }
    // Loading again supplies a form for the next request, and shows it at once if the status is
    // still Required.
    LoadForm();
}

void ConsentFormManager::ShowGDPR() {
    ShowForm();
}

void ConsentFormManager::ShowForm() {
    if (form) form->Show(OnMain(this, &ConsentFormManager::OnFormDismissed));
}

void ConsentFormManager::RecordError(const char* step, const std::string& message) {
    Log::Error("Consent: ", step, " failed: ", message);
    // Nothing resets this flag, so one failure lasts for the manager's lifetime.
    hasFormError = true;
}

}  // namespace ff
