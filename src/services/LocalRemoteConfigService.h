#pragma once
// The local stand-in of the remote-configuration service: a fetch reads a JSON object of
// key -> value from a local file. Text values are kept as they are, other JSON values as their
// JSON text. Switches let tests make it fail, time out, answer late or fetch malformed data.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "src/services/RemoteConfigService.h"
#include "src/services/StandInDelivery.h"

namespace ff {

struct LocalRemoteConfigDef {
    enum class Answer { FromFile, Fail, Throttle, Fault, Never };

    bool dependenciesAvailable = true;
    Answer fetch = Answer::FromFile;
    StandInDelivery delivery{50, true};
    std::string filePath;                     // empty: the file the service settings name
    std::optional<std::string> bodyOverride;  // fetched in place of the file's content
};

class LocalRemoteConfigService : public RemoteConfigService,
                                 public std::enable_shared_from_this<LocalRemoteConfigService> {
public:
    explicit LocalRemoteConfigService(LocalRemoteConfigDef def = {});

    void CheckAndFixDependencies(std::function<void(bool available)> done) override;
    void Fetch(int64_t cacheExpirationSeconds, std::function<void(const FetchOutcome&)> done) override;
    void Activate(std::function<void(bool activated)> done) override;
    std::string GetValue(const std::string& key) const override;
    std::vector<std::string> Keys() const override;

    LocalRemoteConfigDef def;
    int fetchCount = 0;
    int64_t lastCacheExpiration = -1;  // seconds asked by the latest fetch

private:
    FetchOutcome ReadValues();

    std::map<std::string, std::string> fetched;
    std::map<std::string, std::string> active;
};

}  // namespace ff
