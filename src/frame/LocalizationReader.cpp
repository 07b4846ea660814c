/*
 * Parses a localisation resource and fills a caller's table with its entries. ReadTexts and
 * ReadOutfits both hand a callback to ReadEntries, which parses the bytes, walks the root's
 * children and passes on each one that has an ID. The callback takes its text through InnerText
 * and adds it to the table. An error is a returned message that travels unchanged to the caller,
 * and an empty optional means success.
 */
#include "src/frame/LocalizationReader.h"

#include <functional>
#include <pugixml.hpp>

#include "engine/core/Log.h"

namespace ff {

namespace {

using EntryReader = std::function<std::optional<std::string>(const std::string& id, pugi::xml_node element)>;

// No text of the game nests markup more than a few elements deep.
constexpr int kMaxElementDepth = 64;

// The concatenated character data of everything inside the node, markup dropped; nullopt when
// elements nest deeper than kMaxElementDepth. The walk goes down and back up the tree without
// recursing, so a deep document costs no stack.
std::optional<std::string> InnerText(pugi::xml_node node) {
    std::string text;
    // Counts the levels entered below the node, so the climb back knows where to stop. For
    // a<b>c</b>d inside the node, the walk goes down into b and up again, and the result is "acd".
    int depth = 0;
    pugi::xml_node child = node.first_child();
    while (child) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
        // An element without children is passed over like a leaf and adds no depth. The 64th level
        // is still entered; the 65th ends the walk.
        if (child.type() == pugi::node_element && child.first_child()) {
            if (++depth > kMaxElementDepth) return std::nullopt;
            child = child.first_child();
            continue;
        }
        // Climbs until an ancestor has a next sibling. At depth 0 the child is a direct child of
        // the node, and climbing further would leave the entry and collect its neighbours' text.
        while (!child.next_sibling() && depth > 0) {
            child = child.parent();
            --depth;
        }
        child = child.next_sibling();
    }
    return text;
}

std::string TooDeep(std::string_view resourceName, const std::string& id) {
    return std::string(resourceName) + ": entry \"" + id + "\" nests elements deeper than " +
           std::to_string(kMaxElementDepth);
}

void WarnDuplicate(std::string_view resourceName, const std::string& id) {
    Log::Warning(resourceName, ": duplicate id \"", id, "\", the first entry is kept");
}

// Stops at the first error, whether from the parser, the root's structure or the callback. Entries
// added before it stay in the table, so a caller may hold a partly filled one.
std::optional<std::string> ReadEntries(std::string_view bytes, std::string_view resourceName,
                                       const EntryReader& readEntry) {
    pugi::xml_document document;
    pugi::xml_parse_result parsed =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_auto);
    if (!parsed) {
        return std::string(resourceName) + ": malformed XML at byte " + std::to_string(parsed.offset) + ": " +
               parsed.description();
    }
    for (pugi::xml_node child : document.document_element().children()) {
        // The default parse options drop comments and whitespace-only text, so indentation between
        // entries does not end up here, but stray words or a CDATA section do.
        if (child.type() != pugi::node_element) {
            return std::string(resourceName) + ": the root holds a node that is not an element";
        }
        std::string id = child.attribute("ID").value();
        // A missing attribute reads as an empty string, so both cases are skipped, before the
        // callback could find fault with the element's content.
        if (id.empty()) continue;
        if (std::optional<std::string> error = readEntry(id, child)) return error;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> LocalizationReader::ReadTexts(std::string_view bytes,
                                                         std::string_view resourceName, TextTable& texts) {
    return ReadEntries(bytes, resourceName,
                       [&](const std::string& id, pugi::xml_node element) -> std::optional<std::string> {
                           std::optional<std::string> text = InnerText(element);
                           if (!text) return TooDeep(resourceName, id);
                           // emplace leaves an existing entry untouched, so an id already in the
                           // table from an earlier read also counts as a duplicate.
                           if (!texts.emplace(id, std::move(*text)).second) WarnDuplicate(resourceName, id);
                           return std::nullopt;
                       });
}

std::optional<std::string> LocalizationReader::ReadOutfits(std::string_view bytes,
                                                           std::string_view resourceName,
                                                           OutfitTable& outfits) {
    return ReadEntries(bytes, resourceName,
                       [&](const std::string& id, pugi::xml_node element) -> std::optional<std::string> {
                           pugi::xml_node name = element.child("name");
                           pugi::xml_node description = element.child("description");
                           // Just the presence of the elements is checked: an empty name element
                           // is accepted and gives an empty string.
                           if (!name || !description) {
                               return std::string(resourceName) + ": outfit \"" + id +
                                      "\" lacks its name or description";
                           }
                           std::optional<std::string> nameText = InnerText(name);
                           std::optional<std::string> descriptionText = InnerText(description);
                           // Both texts are read before anything is added, so an outfit never
                           // enters the table half filled.
                           if (!nameText || !descriptionText) return TooDeep(resourceName, id);
                           OutfitText outfit{std::move(*nameText), std::move(*descriptionText)};
                           if (!outfits.emplace(id, std::move(outfit)).second)
                               WarnDuplicate(resourceName, id);
                           return std::nullopt;
                       });
}

}  // namespace ff
