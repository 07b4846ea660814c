#pragma once
// Where consent must be asked. The region is the service settings' choice (Current), else the
// device's region. Consent is asked in the listed regions and wherever the region is unknown (no
// region at all, or not a two-letter upper-case code): a question too many beats a missing one.
#include <array>
#include <string>
#include <string_view>

namespace ff {

class ConsentRegion {
public:
    // Region codes where consent must be asked (exact, case-sensitive).
    static constexpr std::array<std::string_view, 31> consentRegions = {
        "AT", "BE", "BG", "HU", "GB", "GR", "DE", "DK", "IT", "IE", "ES", "CY", "LU", "LV", "LT", "MT",
        "NL", "PT", "PL", "RO", "SI", "SK", "FR", "FI", "HR", "CZ", "SE", "EE", "IS", "LI", "NO"};

    // The settings' region when they name one, else the device locale's; may be empty.
    static std::string Current();
    // True for a listed or an unknown region.
    static bool NeedsConsent(std::string_view region);
    // Both at once, logging an unknown region.
    static bool NeedsConsentHere();
};

}  // namespace ff
