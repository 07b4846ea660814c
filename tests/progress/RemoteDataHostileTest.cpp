// The remote records' readers against hostile texts: each is refused with a log line naming the
// record, and the game keeps its built-in values. The nested texts are far deeper than any stack
// could follow by recursion.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "src/progress/RemoteData.h"

namespace ff {
namespace {

// The brackets balance, as in [[]] for a depth of 2, so the text is well formed and only its depth
// can get it refused.
std::string Nested(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A depth of 2 gives {"a":{"a":0}}: the same idea through objects, which a parser may follow along
// another path than arrays.
std::string NestedObjects(size_t depth) {
    std::string text;
    for (size_t i = 0; i < depth; ++i) text += R"({"a":)";
    text += "0";
    return text + std::string(depth, '}');
}

// One text a reader must refuse, with the reason it must give.
struct Hostile {
    const char* name;
    std::string text;
    const char* logged;  // part of the log line that refuses it
};

using Reader = std::function<bool(const std::string&)>;  // true when the text was taken

// Runs one reader over its rows. The capture is made anew for each row, so a line logged for an
// earlier text cannot satisfy a later one.
void ExpectEachRefused(const std::vector<Hostile>& rows, const Reader& read) {
    for (const Hostile& row : rows) {
        SCOPED_TRACE(row.name);
        Log::Capture log;
        EXPECT_FALSE(read(row.text));
        EXPECT_TRUE(log.Contains(row.logged)) << (log.Lines().empty() ? "no log line" : log.Lines().back());
        // A fixed limit on the length shows that a text of 100,000 characters does not find its
        // way into the log.
        for (const std::string& line : log.Lines()) EXPECT_LT(line.size(), 200u) << "values are never echoed";
    }
}

TEST(RemoteDataHostileTest, WeaponDataRefusesEachHostileText) {
    // Valid JSON as a number, but far above the largest double, about 1.8e308.
    const std::string huge = std::string(1'000'000, '9');
    // 4294967297 is 2^32 + 1: cut to 32 bits it would become the valid index 1, so the range has
    // to be checked before narrowing. 2147483647 does fit and is refused only because there are 4
    // variants. The unclosed brackets must be refused for their depth, before the parser reaches
    // the missing end.
    ExpectEachRefused(
        {
            {"nested member", R"({"FreeProjectiles":)" + Nested(100'000) + R"(,"WeaponDBIndex":1})",
             "nests deeper than 64 levels"},
            {"nested objects", R"({"FreeProjectiles":)" + NestedObjects(100'000) + "}", "nests deeper"},
            {"nested root", Nested(100'000), "nests deeper"},
            {"unclosed nesting", std::string(100'000, '['), "nests deeper than 64 levels"},
            {"member of the wrong kind", R"({"WeaponDBIndex":[[1]]})",
             "'WeaponDBIndex' is not a 32-bit whole number (found array)"},
            {"index past 32 bits", R"({"WeaponDBIndex":4294967297})", "not a 32-bit whole number"},
            {"index of a million digits", R"({"WeaponDBIndex":)" + huge + "}",
             "beyond the range of a double"},
            {"index beyond every variant", R"({"WeaponDBIndex":2147483647})", "does not exist"},
            {"long text in a flag", R"({"FreeProjectiles":")" + std::string(100'000, 'x') + R"("})",
             "'FreeProjectiles' is not true or false (found string)"},
            {"bare number", "3", "not a JSON record but number"},
            {"bytes that are no text", std::string("{\"a\":\"\xff\xfe\"}"), "is not valid JSON"},
        },
        [](const std::string& text) { return RemoteWeaponData::Parse(text, 4).has_value(); });
}

TEST(RemoteDataHostileTest, AimingDataRefusesEachHostileText) {
    // 70 nested objects inside the record pass the limit of 64 only slightly, where the huge
    // depths would not reveal a limit set a little too high. The count of -9223372036854775808
    // fits 64 bits but not 32, and an integer of 401 digits is refused just like 1e400.
    ExpectEachRefused(
        {
            {"nested member", R"({"Min":)" + Nested(100'000) + "}", "nests deeper than 64 levels"},
            {"objects nested just past the limit", R"({"Speed":)" + NestedObjects(70) + "}", "nests deeper"},
            {"overflowing number", R"({"Max":1e400})", "beyond the range of a double"},
            {"overflowing integer", R"({"Max":1)" + std::string(400, '0') + "}",
             "beyond the range of a double"},
            {"count past 32 bits", R"({"PointsAmount":-9223372036854775808})",
             "'PointsAmount' is not a 32-bit"},
            {"flag as text", R"({"DisplayLast":"yes"})", "'DisplayLast' is not true or false (found string)"},
        },
        [](const std::string& text) { return RemoteAimingData::Parse(text).has_value(); });
}

TEST(RemoteDataHostileTest, LevelListRefusesEachHostileText) {
    // Stands in for the list of built-in levels and accepts the name "1" alone.
    const LevelNameCheck builtIn = [](std::string_view name) { return name == "1"; };
    // Where the first entry is good and the second is not, the whole list is refused, and the
    // index in the message points at the culprit.
    ExpectEachRefused(
        {
            {"nested level name", R"({"Levels":[{"LevelName":)" + Nested(100'000) + "}]}",
             "nests deeper than 64 levels"},
            {"nested list", R"({"Levels":)" + Nested(100'000) + "}", "nests deeper"},
            {"level name of the wrong kind", R"({"Levels":[{"LevelName":"1"},{"LevelName":{"x":1}}]})",
             "'Levels[1].LevelName' is not a text (found object)"},
            {"id of the wrong kind", R"({"Levels":[{"Id":[1],"LevelName":"1"}]})",
             "'Levels[0].Id' is not a 32-bit whole number (found array)"},
            {"a path for a name", R"({"Levels":[{"LevelName":"../../etc/passwd"}]})",
             "names no built-in level"},
        },
        [&](const std::string& text) { return RemoteLevelData::Parse(text, builtIn).has_value(); });
}

TEST(RemoteDataHostileTest, NestingUpToTheLimitStillReads) {
    // 63 levels inside the record: deeper than any record the game sends, and still taken apart.
    const auto data = RemoteAimingData::Parse(R"({"Min":1,"unused":)" + Nested(63) + "}");
    // The record itself is one level, so 63 inside it make exactly 64, the deepest text allowed.
    // The unknown member is skipped and Min is still read.
    ASSERT_TRUE(data);
    EXPECT_FLOAT_EQ(data->Min, 1.0f);
}

}  // namespace
}  // namespace ff
