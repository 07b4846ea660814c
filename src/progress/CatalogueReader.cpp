/*
 * Turns one JSON object into typed values, collecting problems as text instead of stopping at the
 * first. The Field overloads go through Member, which records the name as read and checks presence
 * and kind; a value is written to out only once it passes, so a failed read leaves the caller's
 * default. Finish must come last, since it reports the names not recorded by then.
 */
#include "src/progress/CatalogueReader.h"

#include <cmath>
#include <cstdint>

namespace ff {

// Only pointers to node and problems are kept, so both must outlive the reader.
CatalogueReader::CatalogueReader(const nlohmann::json& node, std::string path,
                                 std::vector<std::string>& problems)
    : node(&node), path(std::move(path)), problems(&problems) {}

std::string CatalogueReader::PathOf(std::string_view field) const {
    return path.empty() ? std::string(field) : path + "." + std::string(field);
}

void CatalogueReader::Problem(std::string_view field, const std::string& what) {
    problems->push_back(PathOf(field) + ": " + what);
}

const nlohmann::json* CatalogueReader::Member(const char* name,
                                              bool (nlohmann::json::*isKind)() const noexcept,
                                              const char* kind) {
    // Recorded before the checks, so a field of the wrong kind is reported once and not again by
    // Finish as unknown.
    read.insert(name);
    auto it = node->find(name);
    if (it == node->end()) {
        Problem(name, "missing");
        return nullptr;
    }
    if (!((*it).*isKind)()) {
        Problem(name, std::string("expected ") + kind + ", found " + it->type_name());
        return nullptr;
    }
    return &*it;
}

bool CatalogueReader::Field(const char* name, int& out) {
    const nlohmann::json* value = Member(name, &nlohmann::json::is_number_integer, "a whole number");
    if (!value) return false;
    // The parser stores non-negative whole numbers as unsigned; read as int64_t,
    // 18446744073709551615 would become -1 and pass the range check.
    const bool fits = value->is_number_unsigned()
                          ? value->get<uint64_t>() <= uint64_t{INT32_MAX}
                          : value->get<int64_t>() >= INT32_MIN && value->get<int64_t>() <= INT32_MAX;
    if (!fits) {
        Problem(name, "out of the 32-bit range");
        return false;
    }
    out = value->get<int>();
    return true;
}

bool CatalogueReader::Field(const char* name, float& out) {
    const nlohmann::json* value = Member(name, &nlohmann::json::is_number, "a number");
    if (!value) return false;
    const double number = value->get<double>();
    // The 1e30 bound lies below the largest float, about 3.4e38, so the cast cannot overflow.
    if (!std::isfinite(number) || std::fabs(number) > 1e30) {
        Problem(name, "not a finite number");
        return false;
    }
    out = static_cast<float>(number);
    return true;
}

bool CatalogueReader::Field(const char* name, bool& out) {
    const nlohmann::json* value = Member(name, &nlohmann::json::is_boolean, "true or false");
    if (value) out = value->get<bool>();
    return value != nullptr;
}

bool CatalogueReader::Field(const char* name, std::string& out) {
    const nlohmann::json* value = Member(name, &nlohmann::json::is_string, "a text");
    if (value) out = value->get<std::string>();
    return value != nullptr;
}

bool CatalogueReader::Field(const char* name, Vec2& out) {
    bool ok = false;
    // The single & evaluates both sides: with &&, a bad x would leave y unread and Finish would
    // call y unknown.
    Record(name, [&](CatalogueReader& vector) { ok = vector.Field("x", out.x) & vector.Field("y", out.y); });
    return ok;
}

void CatalogueReader::OptionalField(const char* name, bool& out) {
    if (node->contains(name)) Field(name, out);
    read.insert(name);
}

void CatalogueReader::Finish() {
    for (auto it = node->begin(); it != node->end(); ++it) {
        if (!read.count(it.key())) Problem(it.key(), "unknown field");
    }
}

}  // namespace ff
