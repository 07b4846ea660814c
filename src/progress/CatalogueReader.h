#pragma once
// Reads one JSON record of a catalogue file field by field and notes every problem with its place
// ("items[3].force: expected a number"), so a bad file is reported in full, not just at the first
// fault. Every field is required unless read with an Optional call; fields nobody read are
// reported too, which catches misspelt names.
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace ff {

class CatalogueReader {
public:
    CatalogueReader(const nlohmann::json& node, std::string path, std::vector<std::string>& problems);

    // Each gives false (and notes the problem) when the field is missing or has another kind.
    bool Field(const char* name, int& out);
    bool Field(const char* name, float& out);  // finite numbers only
    bool Field(const char* name, bool& out);
    bool Field(const char* name, std::string& out);
    bool Field(const char* name, Vec2& out);  // {"x": .., "y": ..}
    void OptionalField(const char* name, bool& out);

    // An enumeration written by its value's name.
    template <class E>
    void EnumField(const char* name, E& out, std::optional<E> (*fromName)(std::string_view)) {
        std::string text;
        if (!Field(name, text)) return;
        if (const std::optional<E> value = fromName(text)) {
            out = *value;
        } else {
            Problem(name, "no value named '" + text + "'");
        }
    }

    // A member record; readRecord gets a reader for it.
    template <class F>
    void Record(const char* name, F readRecord) {
        if (const nlohmann::json* child = Member(name, &nlohmann::json::is_object, "a record")) {
            CatalogueReader reader(*child, PathOf(name), *problems);
            readRecord(reader);
            reader.Finish();
        }
    }

    // An array of records; readElement gets a reader for each element in order.
    template <class F>
    void Array(const char* name, F readElement) {
        if (const nlohmann::json* array = Member(name, &nlohmann::json::is_array, "an array")) {
            for (size_t i = 0; i < array->size(); ++i) {
                const std::string elementPath = PathOf(name) + "[" + std::to_string(i) + "]";
                if (!(*array)[i].is_object()) {
                    problems->push_back(elementPath + ": expected a record");
                    continue;
                }
                CatalogueReader reader((*array)[i], elementPath, *problems);
                readElement(reader);
                reader.Finish();
            }
        }
    }

    // Notes a problem of a field of this record (one that reads but makes no sense, say).
    void Problem(std::string_view field, const std::string& what);
    // Reports every member of the record that no call read.
    void Finish();
    const std::string& Path() const { return path; }

private:
    std::string PathOf(std::string_view field) const;
    // The member when it exists and has the expected kind; otherwise a problem and null.
    const nlohmann::json* Member(const char* name, bool (nlohmann::json::*isKind)() const noexcept,
                                 const char* kind);

    const nlohmann::json* node;
    std::string path;
    std::vector<std::string>* problems;
    std::set<std::string, std::less<>> read;
};

}  // namespace ff
