#include "src/services/OutsideServices.h"

#include "src/services/LocalAdvertisingSdk.h"
#include "src/services/LocalAnalyticsService.h"
#include "src/services/LocalGameServicesSdk.h"
#include "src/services/LocalRemoteConfigService.h"

namespace ff {

namespace {
struct Installed {
    std::shared_ptr<AdvertisingSdk> ads;
    std::shared_ptr<AnalyticsService> analytics;
    std::shared_ptr<RemoteConfigService> remoteConfig;
    std::shared_ptr<GameServicesSdk> gameServices;
};

Installed& Current() {
    static Installed installed;
    return installed;
}
}  // namespace

AdvertisingSdk& OutsideServices::Ads() {
    if (!Current().ads) Current().ads = std::make_shared<LocalAdvertisingSdk>();
    return *Current().ads;
}

AnalyticsService& OutsideServices::Analytics() {
    if (!Current().analytics) Current().analytics = std::make_shared<LocalAnalyticsService>();
    return *Current().analytics;
}

RemoteConfigService& OutsideServices::RemoteConfig() {
    if (!Current().remoteConfig) Current().remoteConfig = std::make_shared<LocalRemoteConfigService>();
    return *Current().remoteConfig;
}

GameServicesSdk& OutsideServices::GameServices() {
    if (!Current().gameServices) Current().gameServices = std::make_shared<LocalGameServicesSdk>();
    return *Current().gameServices;
}

void OutsideServices::Install(std::shared_ptr<AdvertisingSdk> sdk) {
    Current().ads = std::move(sdk);
}
void OutsideServices::Install(std::shared_ptr<AnalyticsService> service) {
    Current().analytics = std::move(service);
}
void OutsideServices::Install(std::shared_ptr<RemoteConfigService> service) {
    Current().remoteConfig = std::move(service);
}
void OutsideServices::Install(std::shared_ptr<GameServicesSdk> sdk) {
    Current().gameServices = std::move(sdk);
}

void OutsideServices::Reset() {
    Current() = {};
}

}  // namespace ff
