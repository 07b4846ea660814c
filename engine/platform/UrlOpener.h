#pragma once
// Opens outside pages (store, privacy, the maker's page) in the system's browser. Only web
// addresses are opened: anything else is refused with a log line, so a bad setting can never
// start a program. Headless runs open nothing and only remember the address (tests read it).
#include <string>
#include <vector>

namespace ff {

class UrlOpener {
public:
    // True when the address was handed on (or remembered, headless).
    static bool Open(const std::string& url);
    static bool IsWebAddress(const std::string& url);

    // The addresses handed on since the last Clear, oldest first.
    static const std::vector<std::string>& Opened();
    static void Clear();
};

}  // namespace ff
