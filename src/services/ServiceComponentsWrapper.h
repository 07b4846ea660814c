#pragma once
// Starts the analytics and remote-configuration service: checks that it can run, fetches the
// remote configuration once and tells every ServiceComponent below it how the fetch went.
// RemoteResponse turns true when the first attempt has ended in any way: fetch answered, the
// dependency check failed, or the fetch time-out (real time) passed first.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/services/RemoteConfigService.h"
#include "src/services/ServiceComponent.h"

namespace ff {

class ServiceComponentsWrapper : public Component {
public:
    static constexpr int64_t kCacheExpirationSeconds = 12 * 60 * 60;

    static ServiceComponentsWrapper* Instance() { return instance.Get(); }
    // Builds the wrapper with its components (remote configuration, analytics) on a persistent
    // object unless one exists.
    static ServiceComponentsWrapper* CreateIfMissing();

    static bool RemoteResponse() { return remoteResponse; }
    // The result of the last fetch notification.
    static bool IsServiceAvailable() { return serviceAvailable; }

    float fetchTimeoutSeconds = 15.0f;  // s of real time

    // Starts another fetch (no new time-out).
    void FetchDataManually() { FetchData(); }
    // Zero (fetch fresh) on the first run of an install or a version; 12 hours otherwise.
    static int64_t GetCacheExpiration();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Back to the state of a fresh start (tests).
    static void Reset();

private:
    void OnDependenciesChecked(bool available);
    void StartFetchTimeout();
    void StopFetchTimeout();
    Routine FetchTimeoutRoutine();
    void FetchData();
    void OnFetchDone(const FetchOutcome& outcome);
    void NotifyComponents(bool success);

    static inline Ref<ServiceComponentsWrapper> instance;
    static inline bool remoteResponse = false;
    static inline bool serviceAvailable = false;
    std::vector<Ref<ServiceComponent>> components;
    RoutineHandle timeoutRoutine;
};

}  // namespace ff
