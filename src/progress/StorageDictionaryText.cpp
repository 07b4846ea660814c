// The Base64-wrapped dictionary text form of Storage (see Storage.h).
#include <algorithm>
#include <optional>

#include "engine/core/Log.h"
#include "src/progress/SaveNumberFormat.h"
#include "src/progress/Storage.h"

namespace ff {

namespace {
constexpr char kEntrySeparator = '?';
constexpr char kPairSeparator = '+';
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Text(int value) {
    return SaveNumberFormat::FormatInt(value);
}
std::string Text(float value) {
    return SaveNumberFormat::FormatFloat(value);
}
std::string Text(const std::string& value) {
    return value;
}

std::optional<int> Read(std::string_view text, int*) {
    return SaveNumberFormat::ParseInt(text);
}
std::optional<float> Read(std::string_view text, float*) {
    return SaveNumberFormat::ParseFloat(text);
}
std::optional<std::string> Read(std::string_view text, std::string*) {
    return std::string(text);
}

int SextetOf(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

std::string Storage::Base64Encode(const std::string& text) {
    std::string out;
    out.reserve((text.size() + 2) / 3 * 4);
    for (size_t i = 0; i < text.size(); i += 3) {
        const size_t n = std::min<size_t>(3, text.size() - i);
        uint32_t bits = 0;
        for (size_t k = 0; k < 3; ++k) {
            bits = (bits << 8) | (k < n ? static_cast<unsigned char>(text[i + k]) : 0u);
        }
        for (size_t k = 0; k < 4; ++k) {
            out += k <= n ? kAlphabet[(bits >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return out;
}

std::string Storage::Base64Decode(const std::string& base64) {
    if (base64.size() % 4 != 0) {
        if (!base64.empty()) Log::Error("Storage: malformed Base64 text ignored");
        return "";
    }
    std::string out;
    for (size_t i = 0; i < base64.size(); i += 4) {
        int padding = 0;
        if (i + 4 == base64.size() && base64[i + 3] == '=') padding = base64[i + 2] == '=' ? 2 : 1;
        uint32_t bits = 0;
        for (int k = 0; k < 4; ++k) {
            const int sextet = k < 4 - padding ? SextetOf(base64[i + k]) : 0;
            if (sextet < 0) {
                Log::Error("Storage: malformed Base64 text ignored");
                return "";
            }
            bits = (bits << 6) | static_cast<uint32_t>(sextet);
        }
        for (int k = 0; k < 3 - padding; ++k) out += static_cast<char>((bits >> (16 - 8 * k)) & 0xFF);
    }
    return out;
}

template <class K, class V>
std::string Storage::SerializeDictionary(const std::map<K, V>& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        if (!text.empty()) text += kEntrySeparator;
        text += Text(key) + kPairSeparator + Text(value);
    }
    return Base64Encode(text);
}

template <class K, class V>
std::map<K, V> Storage::DeserializeDictionary(const std::string& base64) {
    std::map<K, V> dictionary;
    const std::string text = Base64Decode(base64);
    if (text.empty()) return dictionary;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(kEntrySeparator, start);
        if (end == std::string::npos) end = text.size();
        const std::string_view piece = std::string_view(text).substr(start, end - start);
        start = end + 1;
        // Only the first "+" separates: float texts such as "1E+07" hold one too.
        const size_t pair = piece.find(kPairSeparator);
        const auto key = pair == std::string_view::npos
                             ? std::nullopt
                             : Read(piece.substr(0, pair), static_cast<K*>(nullptr));
        const auto value = pair == std::string_view::npos
                               ? std::nullopt
                               : Read(piece.substr(pair + 1), static_cast<V*>(nullptr));
        if (!key || !value) {
            Log::Error("Storage: dictionary entry '", piece, "' does not read; skipped");
            continue;
        }
        dictionary.emplace(*key, *value);
    }
    return dictionary;
}

template std::string Storage::SerializeDictionary(const std::map<std::string, int>&);
template std::string Storage::SerializeDictionary(const std::map<std::string, std::string>&);
template std::string Storage::SerializeDictionary(const std::map<std::string, float>&);
template std::string Storage::SerializeDictionary(const std::map<int, std::string>&);
template std::string Storage::SerializeDictionary(const std::map<int, int>&);
template std::map<std::string, int> Storage::DeserializeDictionary(const std::string&);
template std::map<std::string, std::string> Storage::DeserializeDictionary(const std::string&);
template std::map<std::string, float> Storage::DeserializeDictionary(const std::string&);
template std::map<int, std::string> Storage::DeserializeDictionary(const std::string&);
template std::map<int, int> Storage::DeserializeDictionary(const std::string&);

}  // namespace ff
