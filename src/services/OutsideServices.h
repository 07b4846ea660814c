#pragma once
// Service locator of the outside services' SDKs. Each defaults, on first use, to its local
// stand-in configured from the service settings; tests install stand-ins with their own switches.
#include <memory>

#include "src/services/AdvertisingSdk.h"
#include "src/services/AnalyticsService.h"
#include "src/services/GameServicesSdk.h"
#include "src/services/RemoteConfigService.h"

namespace ff {

class OutsideServices {
public:
    static AdvertisingSdk& Ads();
    static AnalyticsService& Analytics();
    static RemoteConfigService& RemoteConfig();
    static GameServicesSdk& GameServices();

    static void Install(std::shared_ptr<AdvertisingSdk> sdk);
    static void Install(std::shared_ptr<AnalyticsService> service);
    static void Install(std::shared_ptr<RemoteConfigService> service);
    static void Install(std::shared_ptr<GameServicesSdk> sdk);

    // Drops every installed SDK; the next use makes fresh default stand-ins.
    static void Reset();
};

}  // namespace ff
