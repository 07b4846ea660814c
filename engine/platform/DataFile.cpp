#include "engine/platform/DataFile.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/AssetPaths.h"

namespace ff {

namespace {
std::string TooLarge(size_t maxBytes) {
    return "is larger than " + std::to_string(maxBytes) + " bytes";
}

// Whether brackets outside strings open more than maxDepth deep, found in one pass before the
// parser builds anything. (nlohmann's parser callback could drop deep values too, but it scans a
// list for dropped members at the end of each object in it, which is quadratic in the list.)
// Malformed texts are left to the parser to report.
bool NestsDeeperThan(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}
}  // namespace

std::optional<std::string> DataFile::Read(const std::string& path, std::string& problem, size_t maxBytes) {
    const std::string resolved = AssetPaths::Resolve(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(resolved, error);
    if (!error && size > maxBytes) {
        problem = TooLarge(maxBytes);
        return std::nullopt;
    }
    std::ifstream in(resolved, std::ios::binary);
    if (!in) {
        problem = "cannot be read";
        return std::nullopt;
    }
    // The size is checked again while reading: the file may grow, or not be a plain file at all.
    std::string bytes;
    if (!error) bytes.reserve(static_cast<size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        const auto count = static_cast<size_t>(in.gcount());
        if (bytes.size() + count > maxBytes) {
            problem = TooLarge(maxBytes);
            return std::nullopt;
        }
        bytes.append(chunk, count);
    }
    if (in.bad()) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return bytes;
}

std::optional<nlohmann::json> DataFile::ParseJson(std::string_view text, std::string& problem, int maxDepth) {
    using Json = nlohmann::json;
    if (text.size() > kMaxBytes) {
        problem = TooLarge(kMaxBytes);
        return std::nullopt;
    }
    if (NestsDeeperThan(text, maxDepth)) {
        problem = "nests deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        problem = "is not valid JSON at byte " + std::to_string(error.byte);
    } catch (const Json::out_of_range&) {
        // The parser's own message quotes the whole number, which may be megabytes long.
        problem = "holds a number beyond the range of a double";
    }
    return std::nullopt;
}

std::optional<nlohmann::json> DataFile::LoadJson(const std::string& path, std::string& problem) {
    const std::optional<std::string> bytes = Read(path, problem);
    return bytes ? ParseJson(*bytes, problem) : std::nullopt;
}

}  // namespace ff
