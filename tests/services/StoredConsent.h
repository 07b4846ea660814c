/*
 * Reads the four flags straight from the preference store into one value, which a test can compare
 * with a single equality check.
 */
#pragma once
// The four consent flags as the preference store holds them (-1: absent).
#include "engine/platform/PreferenceStore.h"
#include "src/progress/SaveKeys.h"

namespace ff::test {

struct Flags {
    int analytics, gameServices, ads, mediation;
    bool operator==(const Flags&) const = default;
};
inline constexpr Flags kYesAnswers{0, 1, 0, 0};
inline constexpr Flags kRefused{1, 1, 1, 1};

inline Flags StoredFlags() {
    // The braces fill Flags by position, so these reads must keep the order of its members.
    return {PreferenceStore::GetInt(PreferenceKeys::visiblToggleAnalytics, -1),
            PreferenceStore::GetInt(PreferenceKeys::visiblToggleGPGS, -1),
            PreferenceStore::GetInt(PreferenceKeys::visiblToggleAdMob, -1),
            PreferenceStore::GetInt(PreferenceKeys::visiblToggleQorvexAds, -1)};
}

}  // namespace ff::test
