// The one loader of outside data: hostile texts and files are refused with a problem that names
// what is wrong and never quotes the input, and what passes is the text's JSON unchanged.
#include "engine/platform/DataFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "tests/engine/platform/TempDirectory.h"

namespace ff {
namespace {

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    text.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Balanced brackets, so the text is valid JSON and depth alone can be the reason for refusing it.
std::string NestedLists(size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

TEST(DataFileTest, HostileJsonTextsAreRefusedWithTheirProblem) {
    // The unclosed record is 11 bytes long and fails at byte 12, one past its end, since positions
    // count from 1. The 100000 unclosed lists must report their depth and not the missing
    // brackets, so depth is checked before the end of the text matters. The oversized text is
    // kMaxBytes plus its two quotes.
    const struct {
        const char* name;
        std::string text;
        const char* problem;
    } rows[] = {
        {"100000 nested lists", NestedLists(100'000), "nests deeper than 64 levels"},
        {"100000 nested objects", Repeated(R"({"a":)", 100'000) + "0" + std::string(100'000, '}'),
         "nests deeper"},
        {"deep nesting in one member", R"({"fine": 1, "deep": )" + NestedLists(100'000) + "}",
         "nests deeper"},
        {"one level past the limit", NestedLists(65), "nests deeper than 64 levels"},
        {"100000 unclosed lists", std::string(100'000, '['), "nests deeper"},
        {"unclosed record", R"({"a": [1, 2)", "is not valid JSON at byte 12"},
        {"nothing", "", "is not valid JSON at byte 1"},
        {"a number past every double", "1e400", "holds a number beyond the range of a double"},
        {"a million digits", std::string(1'000'000, '7'), "holds a number beyond the range of a double"},
        {"bytes that are no UTF-8", "\"\xc3\x28\"", "is not valid JSON"},
        {"a text larger than any data file", "\"" + std::string(DataFile::kMaxBytes, 'x') + "\"",
         "is larger than 16777216 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::string problem;
        EXPECT_FALSE(DataFile::ParseJson(row.text, problem));
        EXPECT_NE(problem.find(row.problem), std::string::npos) << problem;
        // Several inputs run to 100000 bytes or more, so a problem that copied one in would
        // overshoot 80.
        EXPECT_LT(problem.size(), 80u) << "the input is never quoted";
    }
}

TEST(DataFileTest, TextsWithinTheLimitsReadWhole) {
    std::string problem;
    // Brackets inside texts, escaped quotes and all, are no nesting.
    const std::string brackets = R"({"text": "[[[[{{{{ \" ]]]] \\", "deep": )" + NestedLists(63) + "}";
    // The object is one level and the lists add 63, which lands exactly on the limit of 64. The
    // text ends in an escaped backslash, so its closing quote is a real one; missing that would
    // throw off the bracket count.
    const std::optional<nlohmann::json> read = DataFile::ParseJson(brackets, problem);
    ASSERT_TRUE(read) << problem;
    EXPECT_EQ((*read)["text"], "[[[[{{{{ \" ]]]] \\");

    // A long flat list is read in one pass: the nesting check is linear, as is the parse.
    const std::string list = "[" + Repeated(R"({"a": [1]},)", 200'000) + "{}]";
    const std::optional<nlohmann::json> flat = DataFile::ParseJson(list, problem);
    ASSERT_TRUE(flat) << problem;
    // 200000 repeated objects plus the closing {}, which is there because JSON allows no comma
    // before the bracket.
    EXPECT_EQ(flat->size(), 200'001u);
}

TEST(DataFileTest, FilesAreReadUpToTheirCapOnly) {
    test::TempDirectory folder;
    const std::string path = (folder.Path() / "data.json").string();
    // The temporary stream is destroyed at the end of this statement, which writes out and closes
    // the file before it is read.
    std::ofstream(path) << R"({"a": 1})";
    std::string problem;
    EXPECT_EQ(DataFile::Read(path, problem), R"({"a": 1})");
    EXPECT_EQ(DataFile::LoadJson(path, problem), nlohmann::json({{"a", 1}}));

    // The file holds 8 bytes, so a cap of 7 is one too few. /dev/zero never ends, so Read has to
    // stop by counting what it reads and cannot wait for the end of the file.
    const struct {
        const char* name;
        std::string path;
        size_t cap;
        const char* problem;
    } rows[] = {
        {"a missing file", (folder.Path() / "absent.json").string(), DataFile::kMaxBytes, "cannot be read"},
        {"a file over its cap", path, 7, "is larger than 7 bytes"},
        {"an endless device", "/dev/zero", 1 << 20, "is larger than 1048576 bytes"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the last row's text, so a Read that failed without setting a problem could not
        // pass on a stale one.
        problem.clear();
        EXPECT_FALSE(DataFile::Read(row.path, problem, row.cap));
        EXPECT_EQ(problem, row.problem);
    }
}

}  // namespace
}  // namespace ff
