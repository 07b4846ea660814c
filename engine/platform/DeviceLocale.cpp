/*
 * Works out the device's language and region from a POSIX locale name. Each query reads its source
 * afresh, the override if one is set and otherwise the environment, and passes it through Parse,
 * so a changed variable or override shows in the next call.
 */
#include "engine/platform/DeviceLocale.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace ff {

namespace {

// Holding a value, even an empty string, shuts the environment out: an override of "" parses to
// empty parts, so LanguageId gives "en_US".
std::optional<std::string> localeOverride;

std::string EnvironmentLocale() {
    // LC_ALL outranks the others, as POSIX orders them; a variable set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && value[0] != '\0') return value;
    }
    return "";
}

std::string Lower(std::string_view text) {
    std::string result(text);
    // The unsigned char cast is needed because std::tolower is undefined for negative char values,
    // such as UTF-8 bytes where char is signed.
    for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return result;
}

}  // namespace

LocaleParts DeviceLocale::Parse(std::string_view posixLocale) {
    // The codeset (".UTF-8") and modifier ("@euro") say nothing about the language.
    std::string_view name = posixLocale.substr(0, posixLocale.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return {};
    size_t separator = name.find_first_of("_-");
    LocaleParts parts;
    parts.language = Lower(name.substr(0, separator));
    if (separator != std::string_view::npos) parts.region = Upper(name.substr(separator + 1));
    return parts;
}

LocaleParts DeviceLocale::Get() {
    return Parse(localeOverride ? *localeOverride : EnvironmentLocale());
}

std::string DeviceLocale::LanguageId() {
    LocaleParts parts = Get();
    if (parts.language.empty()) return "en_US";
    if (parts.region.empty()) return parts.language;
    return parts.language + "_" + parts.region;
}

void DeviceLocale::SetOverride(std::optional<std::string> posixLocale) {
    localeOverride = std::move(posixLocale);
}

}  // namespace ff
