/*
 * Hands a web address to the system's browser through SDL, after a check of its prefix and
 * characters. Open, Opened and Clear share one list that lives as long as the program and grows
 * with each accepted address until Clear.
 */
#include "engine/platform/UrlOpener.h"

#include <SDL2/SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace ff {

namespace {
std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    return opened;
}

bool StartsWith(const std::string& text, const char* prefix) {
    return text.rfind(prefix, 0) == 0;
}
}  // namespace

bool UrlOpener::IsWebAddress(const std::string& url) {
    if (!StartsWith(url, "https://") && !StartsWith(url, "http://")) return false;
    for (char c : url) {
        // The unsigned cast keeps UTF-8 bytes of 0x80 and above from counting as negative, and so
        // as control characters; the comparison refuses the space and 0x00 to 0x1F.
        if (static_cast<unsigned char>(c) <= ' ' || c == '"' || c == '\'' || c == '`' || c == '\\')
            return false;
    }
    return true;
}

bool UrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Refused to open \"", url, "\": not a web address");
        return false;
    }
    OpenedList().push_back(url);
    if (Engine::IsHeadless()) return true;
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Could not open ", url, ": ", SDL_GetError());
        return false;
    }
    return true;
}

const std::vector<std::string>& UrlOpener::Opened() {
    return OpenedList();
}

void UrlOpener::Clear() {
    OpenedList().clear();
}

}  // namespace ff
