#include "src/services/ServiceSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {
std::optional<ServiceSettings>& Loaded() {
    static std::optional<ServiceSettings> settings;
    return settings;
}

template <class T>
void Read(const nlohmann::json& object, const char* key, T& field) {
    auto found = object.find(key);
    if (found == object.end()) return;
    try {
        field = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        Log::Warning("Service setting ", key, " has the wrong type; it is ignored");
    }
}

std::string FromEnvironment(const char* variable, const std::string& fallback) {
    const char* chosen = std::getenv(variable);
    return chosen && *chosen ? std::string(chosen) : fallback;
}
}  // namespace

std::string ServiceSettings::RemoteConfigFile() const {
    return FromEnvironment(kRemoteConfigVariable, remoteConfigFile);
}

std::string ServiceSettings::ConsentRegion() const {
    return FromEnvironment(kConsentRegionVariable, consentRegion);
}

const ServiceSettings& ServiceSettings::Get() {
    if (!Loaded()) {
        const char* chosen = std::getenv(kPathVariable);
        Loaded() = Load(chosen && *chosen ? chosen : kDefaultPath);
    }
    return *Loaded();
}

ServiceSettings ServiceSettings::Load(const std::string& path) {
    ServiceSettings settings;
    std::string problem;
    const std::optional<nlohmann::json> root = DataFile::LoadJson(path, problem);
    if (!root || !root->is_object()) {
        Log::Error("Service settings ", path, " ", root ? "is not a JSON object" : problem,
                   "; the services run unconfigured");
        return settings;
    }
    Read(*root, "versionCode", settings.versionCode);
    Read(*root, "interstitialUnitId", settings.interstitialUnitId);
    Read(*root, "rewardedUnitId", settings.rewardedUnitId);
    Read(*root, "remoteConfigFile", settings.remoteConfigFile);
    Read(*root, "consentRegion", settings.consentRegion);
    return settings;
}

void ServiceSettings::Reset() {
    Loaded().reset();
}

}  // namespace ff
