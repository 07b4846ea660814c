#pragma once
// The remote-configuration service as the game sees it: a dependency check, a fetch, the
// activation of fetched values and the active values by key. The callbacks may arrive on any
// thread; the values are read on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ff {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Throttled, Error };

// How a fetch ended: the task's own state and the service's last-fetch status.
struct FetchOutcome {
    bool cancelled = false;
    bool faulted = false;
    LastFetchStatus status = LastFetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::Unknown;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;
    virtual void CheckAndFixDependencies(std::function<void(bool available)> done) = 0;
    // Values fetched less than cacheExpirationSeconds ago may be served from the service's cache.
    virtual void Fetch(int64_t cacheExpirationSeconds, std::function<void(const FetchOutcome&)> done) = 0;
    // Makes the fetched values the active ones.
    virtual void Activate(std::function<void(bool activated)> done) = 0;
    // The active value of a key, "" when it has none.
    virtual std::string GetValue(const std::string& key) const = 0;
    virtual std::vector<std::string> Keys() const = 0;
};

}  // namespace ff
