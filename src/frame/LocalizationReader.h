#pragma once
// Reads the two kinds of localisation resource: a text table (child elements of the root, each with
// an "ID" attribute, whose inner text is the entry) and an outfit table (child elements with "ID",
// holding a "name" and a "description" element). Element names other than those play no part.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ff {

struct OutfitText {
    std::string name;
    std::string description;
};

using TextTable = std::map<std::string, std::string, std::less<>>;
using OutfitTable = std::map<std::string, OutfitText, std::less<>>;

class LocalizationReader {
public:
    // bytes: the raw resource; its byte-order mark or XML declaration gives the encoding, comments
    // are ignored. Entries are added in document order; an element whose "ID" is missing or empty
    // is skipped; a repeated id keeps its first entry and logs a warning naming the resource.
    // Any other fault (malformed XML, a child of the root that is not an element, an outfit without
    // "name" or "description", an entry whose markup nests elements more than 64 deep) stops the
    // reading there: entries before it stay, and the fault is returned. std::nullopt: the whole
    // resource was read.
    static std::optional<std::string> ReadTexts(std::string_view bytes, std::string_view resourceName,
                                                TextTable& texts);
    static std::optional<std::string> ReadOutfits(std::string_view bytes, std::string_view resourceName,
                                                  OutfitTable& outfits);
};

}  // namespace ff
