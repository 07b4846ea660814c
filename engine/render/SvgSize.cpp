/*
 * Finds the root tag of an SVG in plain text and reads its width and height without parsing the
 * document. FromFile passes just the head of the file to FromText, so a root tag that does not end
 * within it gives no size.
 */
#include "engine/render/SvgSize.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace ff {

namespace {

// The attribute's value when it is a plain number in double quotes.
std::optional<double> NumberAttribute(std::string_view element, std::string_view name) {
    // The leading space keeps "width" from matching inside "stroke-width".
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = element.find(key);
    if (at == std::string_view::npos) return std::nullopt;
    const char* begin = element.data() + at + key.size();
    const char* end = element.data() + element.size();
    double value = 0.0;
    auto [rest, error] = std::from_chars(begin, end, value);
    // The closing quote must follow the number directly, which turns down "100px" and "50%".
    if (error != std::errc() || rest == end || *rest != '"') return std::nullopt;
    return value;
}

std::optional<int> Side(std::string_view element, std::string_view name) {
    std::optional<double> value = NumberAttribute(element, name);
    // Written as a negation so that NaN, which from_chars accepts, is refused too.
    if (!value || !(*value > 0.0) || *value > SvgSize::kMaxSide) return std::nullopt;
    return static_cast<int>(std::ceil(*value));
}

}  // namespace

std::optional<SvgPixelSize> SvgSize::FromText(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view element = text.substr(open, close - open);
    std::optional<int> width = Side(element, "width"), height = Side(element, "height");
    if (!width || !height) return std::nullopt;
    return SvgPixelSize{*width, *height};
}

std::optional<SvgPixelSize> SvgSize::FromFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string head(kHeadBytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    // A short file leaves zero bytes behind the text; they are cut off here.
    head.resize(static_cast<size_t>(file.gcount()));
    return FromText(head);
}

}  // namespace ff
