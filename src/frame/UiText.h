#pragma once
// A text as the interface builders take it: the id of its translation in the language tables and
// the text shown when the table lacks it. Numbers, names and other untranslated content pass a
// plain string and keep no id.
#include <string>
#include <utility>

namespace ff {

struct UiText {
    std::string id;
    std::string text;

    UiText(const char* shown) : text(shown) {}
    UiText(std::string shown) : text(std::move(shown)) {}
    UiText(std::string textId, std::string shown) : id(std::move(textId)), text(std::move(shown)) {}
};

}  // namespace ff
