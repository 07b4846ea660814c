/*
 * Runs the start-up sequence of the remote configuration: dependency check, then fetch and
 * time-out side by side, then a notification to the components below. The service may call back on
 * any thread, so each answer is moved to the main thread, and the wrapper is looked up again there
 * through a Ref because it may have been destroyed meanwhile. The static flags outlive the wrapper
 * and are set back only by Reset.
 */
#include "src/services/ServiceComponentsWrapper.h"

#include "engine/core/Log.h"
#include "src/progress/SaveKeys.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"
#include "src/services/FromAsyncThread.h"
#include "src/services/OutsideServices.h"
#include "src/services/RemoteConfigManager.h"
#include "src/services/ServiceSettings.h"

namespace ff {

ServiceComponentsWrapper* ServiceComponentsWrapper::CreateIfMissing() {
    if (Instance()) return Instance();
    GameObject* root = GameObject::Create("ServiceComponentsWrapper");
    DontDestroyOnLoad(root);
    // The components hang below the same root because Start gathers them from the wrapper's
    // children.
    GameObject::Create("RemoteConfigManager", root->transform())->AddComponent<RemoteConfigManager>();
    GameObject::Create("AnalyticsManager", root->transform())->AddComponent<AnalyticsManager>();
    return root->AddComponent<ServiceComponentsWrapper>();
}

void ServiceComponentsWrapper::Awake() {
    // The first wrapper stays: a later one destroys its own object and never takes over the
    // instance.
    if (Instance() && Instance() != this) {
        Destroy(gameObject());
        return;
    }
    instance = this;
}

void ServiceComponentsWrapper::Start() {
    for (ServiceComponent* component : GetComponentsInChildren<ServiceComponent>(true))
        components.push_back(component);
    Ref<ServiceComponentsWrapper> handle = this;
    OutsideServices::RemoteConfig().CheckAndFixDependencies([handle](bool available) {
        FromAsyncThread::RunInMainThread([handle, available] {
            if (handle) handle->OnDependenciesChecked(available);
        });
    });
}

void ServiceComponentsWrapper::OnDestroy() {
    // A duplicate being destroyed must not clear the reference to the wrapper that stays.
    if (instance.Get() == this) instance.Reset();
}

void ServiceComponentsWrapper::OnDependenciesChecked(bool available) {
    if (!available) {
        Log::Warning("Remote configuration unavailable on this device; cached values are used");
        // Components are told before remoteResponse turns true, so whoever waits for that flag
        // finds the cached values already applied. The time-out keeps the same order.
        NotifyComponents(false);
        remoteResponse = true;
        return;
    }
    StartFetchTimeout();
    FetchData();
}

void ServiceComponentsWrapper::StartFetchTimeout() {
    StopFetchTimeout();
    timeoutRoutine = StartCoroutine(FetchTimeoutRoutine());
}

void ServiceComponentsWrapper::StopFetchTimeout() {
    if (timeoutRoutine) StopCoroutine(timeoutRoutine);
    timeoutRoutine = {};
}

// Real time: the first fetch runs while the boot waits, whatever the time scale.
Routine ServiceComponentsWrapper::FetchTimeoutRoutine() {
    co_await WaitForRealSeconds(fetchTimeoutSeconds);
    // The time-out does not cancel the fetch. An answer arriving later still reaches OnFetchDone
    // and notifies the components again, so a late success replaces the cached values.
    if (remoteResponse) co_return;
    Log::Warning("Remote configuration fetch timed out after ", fetchTimeoutSeconds, " s");
    NotifyComponents(false);
    remoteResponse = true;
}

void ServiceComponentsWrapper::FetchData() {
    Ref<ServiceComponentsWrapper> handle = this;
    OutsideServices::RemoteConfig().Fetch(GetCacheExpiration(), [handle](const FetchOutcome& outcome) {
        // The outcome is captured by value, since the reference need not outlive the service's
        // callback.
        FromAsyncThread::RunInMainThread([handle, outcome] {
            if (handle) handle->OnFetchDone(outcome);
        });
    });
}

void ServiceComponentsWrapper::OnFetchDone(const FetchOutcome& outcome) {
    StopFetchTimeout();
    if (!outcome.cancelled && outcome.faulted) NotifyComponents(false);
    if (outcome.status == LastFetchStatus::Success) {
        NotifyComponents(true);
    } else if (outcome.status == LastFetchStatus::Failure &&
               (outcome.failureReason == FetchFailureReason::Throttled ||
                outcome.failureReason == FetchFailureReason::Error)) {
        NotifyComponents(false);
    }
    // The first attempt counts as ended even when no component was told, as with a status still
    // Pending or a failure of Unknown reason.
    remoteResponse = true;
}

void ServiceComponentsWrapper::NotifyComponents(bool success) {
    // Activation is requested first because components read the active values inside
    // FetchCompleteHandle.
    if (success) OutsideServices::RemoteConfig().Activate(nullptr);
    serviceAvailable = success;
    for (const Ref<ServiceComponent>& component : components) {
        if (component) component->FetchCompleteHandle(success);
    }
}

// The call also stores the current version code. If the stored code is 7 and the settings say 8,
// it returns 0 and stores 8; the next call under version 8 returns 12 hours.
int64_t ServiceComponentsWrapper::GetCacheExpiration() {
    const int versionCode = ServiceSettings::Get().versionCode;
    Storage::Init();
    if (Storage::HasKey(SaveKeys::VersionCode) && Storage::GetInt(SaveKeys::VersionCode) == versionCode) {
        return kCacheExpirationSeconds;
    }
    Storage::SetInt(SaveKeys::VersionCode, versionCode);
    return 0;
}

void ServiceComponentsWrapper::Reset() {
    remoteResponse = false;
    serviceAvailable = false;
}

}  // namespace ff
