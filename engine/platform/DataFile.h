#pragma once
// The one way the game reads outside data (assets, saves, remote values): a file is read only up
// to a size cap, and JSON is parsed with a nesting limit, so no file can exhaust memory nor make
// the code that walks or prints its values recurse past the stack. Problems come back as text for
// the caller's own log line or issue report ("Font table X is larger than ...; built-in font").
#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

class DataFile {
public:
    // No data file or save of the game comes near these: the largest asset is 30 kB and the
    // deepest nests 13 levels.
    static constexpr size_t kMaxBytes = size_t{16} << 20;
    static constexpr int kMaxJsonDepth = 64;

    // The file's bytes ("assets/..." names are resolved under the data folder), or nullopt with
    // `problem` set: "cannot be read", "is larger than 16777216 bytes".
    static std::optional<std::string> Read(const std::string& path, std::string& problem,
                                           size_t maxBytes = kMaxBytes);
    // The text's JSON value, or nullopt with `problem` set: "is not valid JSON at byte 12",
    // "nests deeper than 64 levels", "is larger than 16777216 bytes".
    static std::optional<nlohmann::json> ParseJson(std::string_view text, std::string& problem,
                                                   int maxDepth = kMaxJsonDepth);
    // Read, then ParseJson.
    static std::optional<nlohmann::json> LoadJson(const std::string& path, std::string& problem);
};

}  // namespace ff
