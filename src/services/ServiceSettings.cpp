/*
 * Loads the service settings from a JSON file once and keeps them until Reset. Get picks the path
 * and stores what Load returns, even when the file was unusable, so a bad file is not read again
 * on each call. Load fills the fields one by one through Read and ReadLinks, and an entry that is
 * absent or wrong leaves its default without stopping the others. The reference from Get points
 * into the stored object and must not be kept across Reset.
 */
#include "src/services/ServiceSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/UrlOpener.h"

namespace ff {

namespace {
std::optional<ServiceSettings>& Loaded() {
    static std::optional<ServiceSettings> settings;
    return settings;
}

// A missing key is silent, and a wrong type is logged. The conversion throws before the
// assignment, so the field keeps its earlier value: a versionCode given as the text "12" leaves 0.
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

void ReadLink(const nlohmann::json& links, const char* key, std::string& field) {
    // The address goes into a local first, so a refused one never reaches the field. An empty
    // address counts as not given and is skipped without a warning.
    std::string url;
    Read(links, key, url);
    if (url.empty()) return;
    if (UrlOpener::IsWebAddress(url)) {
        field = url;
    } else {
        Log::Warning("Service setting links.", key, " is not a web address; it is ignored");
    }
}

ExternalLinks ReadLinks(const nlohmann::json& root) {
    ExternalLinks links;
    auto found = root.find("links");
    if (found == root.end() || !found->is_object()) return links;
    const nlohmann::json& object = *found;
    ReadLink(object, "privacyPolicy", links.PrivacyPolicyLink);
    ReadLink(object, "terms", links.TermsLink);
    ReadLink(object, "partnerPrivacy", links.PartnerPrivacyLink);
    ReadLink(object, "developerPage", links.DeveloperPageLink);
    ReadLink(object, "storePage", links.StorePageLink);
    auto games = object.find("otherGames");
    if (games == object.end() || !games->is_array()) return links;
    // Entries match slots by position, so a skipped entry leaves a gap: if the first is not an
    // object, the second still fills slot 1. Entries beyond the link slots are ignored, and titles
    // are read only for the leading slots that have one.
    for (size_t i = 0; i < games->size() && i < links.OtherGameLinks.size(); ++i) {
        const nlohmann::json& game = (*games)[i];
        if (!game.is_object()) continue;
        ReadLink(game, "link", links.OtherGameLinks[i]);
        if (i < links.PromotedTitles.size()) Read(game, "title", links.PromotedTitles[i]);
    }
    return links;
}

std::string FromEnvironment(const char* variable, const std::string& fallback) {
    const char* chosen = std::getenv(variable);
    // A variable set to an empty text counts as unset. It is read on each call, so unlike the
    // settings path a change takes effect without Reset.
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
    // A file that cannot be loaded gives no root and logs the loader's problem; valid JSON of
    // another kind, such as an array, is reported separately. Both return the defaults.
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
    Read(*root, "versionName", settings.versionName);
    settings.links = ReadLinks(*root);
    return settings;
}

const ExternalLinks& ExternalLinks::Get() {
    return ServiceSettings::Get().links;
}

std::string ExternalLinks::PromotedLink(int index) const {
    // An index outside 0 to kPromotedCount - 1 gives an empty text instead of reading past the
    // array.
    return index >= 0 && index < kPromotedCount ? OtherGameLinks[static_cast<size_t>(index)] : std::string();
}

void ServiceSettings::Reset() {
    Loaded().reset();
}

}  // namespace ff
