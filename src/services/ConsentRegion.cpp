/*
 * Checks the shape of a region code before looking it up in the header's list, so "us" and "" ask
 * for consent, "DE" asks because it is listed, and "US" does not ask. NeedsConsentHere reads the
 * region once, so its warning and its answer concern the same value.
 */
#include "src/services/ConsentRegion.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/DeviceLocale.h"
#include "src/services/ServiceSettings.h"

namespace ff {

namespace {
bool IsRegionCode(std::string_view region) {
    return region.size() == 2 &&
           std::all_of(region.begin(), region.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}
}  // namespace

std::string ConsentRegion::Current() {
    std::string chosen = ServiceSettings::Get().ConsentRegion();
    return chosen.empty() ? DeviceLocale::Get().region : chosen;
}

bool ConsentRegion::NeedsConsent(std::string_view region) {
    if (!IsRegionCode(region)) return true;
    return std::find(consentRegions.begin(), consentRegions.end(), region) != consentRegions.end();
}

bool ConsentRegion::NeedsConsentHere() {
    const std::string region = Current();
    if (!IsRegionCode(region)) Log::Warning("Consent region \"", region, "\" is unknown: consent is asked");
    return NeedsConsent(region);
}

}  // namespace ff
