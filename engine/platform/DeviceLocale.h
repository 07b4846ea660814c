#pragma once
// The device's language and region, as a phone reports them. On desktop builds they come from the
// POSIX locale variables; tests pin them with SetOverride so results never depend on the machine.
#include <optional>
#include <string>
#include <string_view>

namespace ff {

struct LocaleParts {
    std::string language;  // lower case ISO 639 code, "pt"; empty when unknown
    std::string region;    // upper case ISO 3166 code, "BR"; empty when the locale names none
};

class DeviceLocale {
public:
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG (or the override), split into its parts.
    static LocaleParts Get();

    // Language and region joined by an underscore ("pt_BR"); the language alone when no region is
    // given; "en_US" when the device names no language (unset, "C" or "POSIX").
    static std::string LanguageId();

    // Splits a POSIX locale name: "pt_BR.UTF-8" -> pt / BR, "sr_RS@latin" -> sr / RS, "de" -> de / "".
    // "C", "POSIX" and empty names give empty parts.
    static LocaleParts Parse(std::string_view posixLocale);

    // Replaces the environment as the source (tests); std::nullopt goes back to the environment.
    static void SetOverride(std::optional<std::string> posixLocale);
};

}  // namespace ff
