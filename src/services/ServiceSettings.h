#pragma once
// The configuration of the outside services: ad unit ids, the application's version, the
// remote-configuration file, the consent region and the outside links. Nothing of it is built in: it is read
// from assets/services/settings.json, or the file $FORTFALL_SERVICE_SETTINGS names; $FORTFALL_REMOTE_CONFIG
// names another remote-configuration file and $FORTFALL_CONSENT_REGION another consent region.
#include <string>

#include "src/services/ExternalLinks.h"

namespace ff {

class ServiceSettings {
public:
    static constexpr const char* kDefaultPath = "assets/services/settings.json";
    static constexpr const char* kPathVariable = "FORTFALL_SERVICE_SETTINGS";
    static constexpr const char* kRemoteConfigVariable = "FORTFALL_REMOTE_CONFIG";
    static constexpr const char* kConsentRegionVariable = "FORTFALL_CONSENT_REGION";

    int versionCode = 0;      // the application's version code
    std::string versionName;  // the application's version as players read it ("1.0.0")
    std::string interstitialUnitId;
    std::string rewardedUnitId;
    std::string remoteConfigFile;  // from the settings file
    std::string consentRegion;     // from the settings file; empty: the device's region
    ExternalLinks links;

    // The remote-configuration file: the environment's choice, else the settings' one.
    std::string RemoteConfigFile() const;
    // The region code consent is decided by: the environment's choice, else the settings' one;
    // empty when neither names one.
    std::string ConsentRegion() const;

    // Read on first use; a missing or malformed file logs and leaves the fields empty.
    static const ServiceSettings& Get();
    static ServiceSettings Load(const std::string& path);
    // Reads the settings again on next use (tests).
    static void Reset();
};

}  // namespace ff
