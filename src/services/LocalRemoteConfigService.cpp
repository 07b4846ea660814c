/*
 * Serves remote configuration from a local JSON file or an override text. Values pass through two
 * maps: Fetch fills fetched through ReadValues, and Activate copies it to active, the only map
 * GetValue and Keys read. A fetch alone therefore changes nothing the game can see.
 */
#include "src/services/LocalRemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "src/services/ServiceSettings.h"

namespace ff {

namespace {
FetchOutcome Failed(FetchFailureReason reason) {
    return {false, false, LastFetchStatus::Failure, reason};
}
}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(LocalRemoteConfigDef def_) : def(std::move(def_)) {}

void LocalRemoteConfigService::CheckAndFixDependencies(std::function<void(bool available)> done) {
    const bool available = def.dependenciesAvailable;
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([delivery, done, available] { delivery.Call([done, available] { done(available); }); });
}

void LocalRemoteConfigService::Fetch(int64_t cacheExpirationSeconds,
                                     std::function<void(const FetchOutcome&)> done) {
    ++fetchCount;
    lastCacheExpiration = cacheExpirationSeconds;
    std::weak_ptr<LocalRemoteConfigService> self = weak_from_this();
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([self, delivery, done] {
        auto service = self.lock();
        // The switch and the file are read at delivery, so a change made after Fetch was called
        // still counts. If the service is gone or set to Never, done is not called.
        if (!service || service->def.fetch == LocalRemoteConfigDef::Answer::Never) return;
        const FetchOutcome outcome = service->ReadValues();
        delivery.Call([done, outcome] { done(outcome); });
    });
}

FetchOutcome LocalRemoteConfigService::ReadValues() {
    switch (def.fetch) {
        case LocalRemoteConfigDef::Answer::Fail:
            return Failed(FetchFailureReason::Error);
        case LocalRemoteConfigDef::Answer::Throttle:
            return Failed(FetchFailureReason::Throttled);
        case LocalRemoteConfigDef::Answer::Fault:
            // Differs from Failed only in the second flag, which is true here.
            return {false, true, LastFetchStatus::Failure, FetchFailureReason::Error};
        default:
            break;
    }
    const std::string path = def.filePath.empty() ? ServiceSettings::Get().RemoteConfigFile() : def.filePath;
    std::string problem;
    const std::optional<std::string> body =
        def.bodyOverride ? def.bodyOverride : DataFile::Read(path, problem);
    if (!body) {
        Log::Warning("Remote configuration ", path, " ", problem, "; the fetch fails");
        return Failed(FetchFailureReason::Error);
    }
    const std::optional<nlohmann::json> values = DataFile::ParseJson(*body, problem);
    if (!values || !values->is_object()) {
        Log::Warning("Remote configuration ", path, " ", values ? "is not a JSON object" : problem,
                     "; it is ignored");
        return Failed(FetchFailureReason::Error);
    }
    // Cleared only after the new text has parsed as an object, so a failed fetch keeps the values
    // of the last good one. Keys absent from the new text disappear.
    fetched.clear();
    // The parse bounded the nesting, so writing a value back out as text stays shallow.
    for (const auto& [key, value] : values->items()) {
        // Strings are taken as they are, because dump would add quotes. Other values become their
        // JSON text: 5 gives "5" and true gives "true".
        fetched[key] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return {false, false, LastFetchStatus::Success, FetchFailureReason::Unknown};
}

void LocalRemoteConfigService::Activate(std::function<void(bool activated)> done) {
    // The switch is made before returning, without waiting for done. Activating before any
    // successful fetch leaves active empty.
    active = fetched;
    if (!done) return;
    const StandInDelivery delivery = def.delivery;
    delivery.Deliver([delivery, done] { delivery.Call([done] { done(true); }); });
}

std::string LocalRemoteConfigService::GetValue(const std::string& key) const {
    auto found = active.find(key);
    // A missing key and a key holding an empty string look the same to the caller; Keys tells them
    // apart.
    return found == active.end() ? std::string() : found->second;
}

std::vector<std::string> LocalRemoteConfigService::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : active) keys.push_back(entry.first);
    return keys;
}

}  // namespace ff
