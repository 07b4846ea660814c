// The level validator on broken fixtures: every problem is reported once, with file, stage and
// field, and the game's own level files pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/level/LevelFileReader.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/LevelValidator.h"
#include "tests/level/ManyStagesLevel.h"

namespace ff {
namespace {

// Runs LevelValidator over level files on disk and over generated level text, turns the issues it
// returns into lines of text and compares whole lists, so an extra, missing or reordered problem
// fails a test. CheckFile and CheckFolder take paths relative to the working directory, which must
// therefore hold both tests/ and assets/. Generated levels go through LevelFileReader::Parse first
// and LevelValidator::CheckLayout second, with one LevelIssues passed to both so that reading and
// layout problems end up in the same list. The last test skips files and hands PenetrationDepth
// bare polygons.
const std::string kFixtures = "tests/level/fixtures/";

// The kinds of a category the game knows today, as the validator lists them.
std::string Known(LevelObjectCategory category) {
    // Building the enemy and prop lists from LevelObjectKinds keeps the expected text right when a
    // kind is added. The ground, material and joint lists are spelled out in the cases below, so a
    // new kind there means editing those lines.
    std::string known;
    for (const std::string& name : LevelObjectKinds::Names(category)) {
        // The separator is empty only before the first name: "A" and "B" give "A, B", and no names
        // give an empty string.
        known += (known.empty() ? "" : ", ") + name;
    }
    return known;
}

// Keeps the order of the issues, so comparing the result also checks the order in which problems
// are reported; as text, a failed comparison prints readable lines.
std::vector<std::string> Described(const std::vector<LevelIssue>& issues) {
    std::vector<std::string> lines;
    for (const LevelIssue& issue : issues) lines.push_back(issue.Describe());
    return lines;
}

TEST(LevelValidatorTest, BrokenFilesReportEachProblemOnceWithFileStageAndField) {
    struct Case {
        // Serves twice: as the middle of the file name and as the level name CheckFile expects, so
        // "Schema" means Level_Schema.json holding a level named "Schema".
        const char* file;
        std::vector<std::string> expected;
    };
    // Field paths count from 0 and stage numbers from 1, so stages[0] is stage 1. One mistake can
    // rightly give two lines: the misspelt "postion" is an unknown field and also leaves position
    // missing, and a joint that names a piece left out is reported besides the piece itself. The
    // order is part of the expectation: in the Layout case the missing enemy of stage 2 comes
    // before the overlaps of stage 1.
    const Case cases[] = {
        {"Schema",
         {"Level_Schema.json: stars: expected exactly 3 star positions, found 2",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].cameraX: expected a number from -2000 to 2000",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].stand: missing",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].ground[0].rect: expected [left, bottom, width, "
          "height]",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].structures[0].postion: unknown field",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].structures[0].size: expected a number from 0.1 to "
          "50",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].structures[0].position: missing",
          "Level_Schema.json: stage 1 \"Gate\": stages[0].enemies[0].facing: expected \"left\" or "
          "\"right\""}},
        {"Kinds",
         {"Level_Kinds.json: stage 1 \"Gate\": stages[0].ground[0].kind: unknown ground kind \"lava\" "
          "(known: "
          "destructible, concrete, indestructible)",
          "Level_Kinds.json: stage 1 \"Gate\": stages[0].structures[0].material: unknown material \"Glass\" "
          "(known: "
          "Wood, Stone, Metal)",
          "Level_Kinds.json: stage 1 \"Gate\": stages[0].joints[0].kind: unknown joint kind \"weld\" (known: "
          "fixed, "
          "hinge, welded)",
          "Level_Kinds.json: stage 1 \"Gate\": stages[0].joints[1].b: joins \"roof\", which was left out",
          "Level_Kinds.json: stage 1 \"Gate\": stages[0].enemies[0].kind: unknown enemy kind \"Dragon\" "
          "(known: " +
              Known(LevelObjectCategory::Enemy) + ")",
          "Level_Kinds.json: stage 1 \"Gate\": stages[0].enemies[1].tuning.speed: \"Dummy\" reads no tuning "
          "value "
          "\"speed\" (it reads: width, height)",
          "Level_Kinds.json: stage 1 \"Gate\": stages[0].props[0].kind: unknown prop kind \"Windmill\" "
          "(known: " +
              Known(LevelObjectCategory::Prop) + ")"}},
        {"Layout",
         {"Level_Layout.json: stage 2 \"Yard\": stages[1].enemies: no enemy: every stage needs at least one",
          "Level_Layout.json: stage 1 \"Gate\": stages[0].structures[0]: intersects stages[0].structures[1] "
          "by 0.50 "
          "units at rest",
          "Level_Layout.json: stage 1 \"Gate\": stages[0].structures[2]: sinks 0.25 units into the ground "
          "stages[0].ground[0]",
          "Level_Layout.json: stars[1]: lies outside the play area: no stage's view shows (200.00, 0.00)",
          "Level_Layout.json: stars[2]: cannot be reached: it lies inside stages[0].ground[0]",
          "Level_Layout.json: stage 1 \"Gate\": stages[0].props[1]: the fuse ends at (4.00, -9.90) with no "
          "barrel there: it would burn out for nothing"}},
    };
    for (const Case& c : cases) {
        LevelIssues issues = LevelValidator::CheckFile(kFixtures + "Level_" + c.file + ".json", c.file);
        // EXPECT rather than ASSERT lets the remaining fixtures run after a mismatch; the file
        // name tells which case failed.
        EXPECT_EQ(Described(issues.All()), c.expected) << c.file;
    }
}

// Looks at the kind of the issues instead of their text, because the kind is what tells a file
// that still loads without some objects from one that is refused.
TEST(LevelValidatorTest, KindProblemsLeaveTheObjectOutButSchemaProblemsRefuseTheFile) {
    LevelIssues kinds = LevelValidator::CheckFile(kFixtures + "Level_Kinds.json", "Kinds");
    EXPECT_FALSE(kinds.Any(LevelIssueKind::Schema));
    EXPECT_TRUE(kinds.Any(LevelIssueKind::UnknownKind));
    LevelIssues schema = LevelValidator::CheckFile(kFixtures + "Level_Schema.json", "Schema");
    EXPECT_TRUE(schema.Any(LevelIssueKind::Schema));
    EXPECT_FALSE(schema.Any(LevelIssueKind::Layout));  // a file that does not read is not laid out
}

TEST(LevelValidatorTest, FolderChecksTheListAgainstItsFilesAndNamesAgainstFileNames) {
    // The malformed entry 3 is expected ahead of entries 1 and 2, whose shape is right but whose
    // content is not. "Entry 0" in the last line uses the same zero-based index as Levels[...].
    EXPECT_EQ(Described(LevelValidator::CheckFolder(kFixtures + "broken_list")),
              (std::vector<std::string>{
                  "levels.json: Levels[3]: expected {\"name\": text, \"Id\": whole number, \"LevelName\": "
                  "non-empty text}",
                  "levels.json: Levels[1].LevelName: level \"Missing\" has no file Level_Missing.json",
                  "levels.json: Levels[2].LevelName: level \"Alpha\" is already entry 0"}));
    // This file belongs to the folder that the next test expects to be free of problems, so the
    // wrong name passed here is the only thing left to report.
    LevelIssues misnamed = LevelValidator::CheckFile(kFixtures + "levels/Level_Test1.json", "Other");
    EXPECT_EQ(Described(misnamed.All()),
              (std::vector<std::string>{
                  "Level_Test1.json: name: \"Test1\" differs from the file's level name \"Other\""}));
    EXPECT_EQ(Described(LevelValidator::CheckFile(kFixtures + "Level_Nothing.json", "Nothing").All()),
              (std::vector<std::string>{"Level_Nothing.json: cannot be read"}));
}

TEST(LevelValidatorTest, TheGamesAndTheTestsLevelFilesAreValid) {
    // Comparing with an empty list instead of checking a count makes a failure print the problems
    // themselves.
    EXPECT_EQ(Described(LevelValidator::CheckFolder("assets/levels")), std::vector<std::string>{});
    EXPECT_EQ(Described(LevelValidator::CheckFolder(kFixtures + "levels")), std::vector<std::string>{});
}

// Each structure is checked against its neighbours only: ten thousand stages are one pass.
TEST(LevelValidatorTest, ALevelOfTenThousandStagesIsCheckedInFull) {
    // The name only labels the messages; the level text is generated in memory and no such file is
    // opened.
    LevelIssues issues("Level_Many.json");
    // The grid is 100 columns wide with 38 units between centres, so the last stage, index 9999,
    // lands in column 99 and row 99 at -1900 + 38 * 99 = 1862 on both axes, still under the limit
    // of 2000.
    const std::optional<LevelDef> level = LevelFileReader::Parse(test::ManyStagesLevel(10'000), issues);
    // A failed parse must end the test here, since level is dereferenced below. The check for an
    // empty list keeps the message from indexing an issue that is not there.
    ASSERT_TRUE(level) << (issues.empty() ? "" : issues.All()[0].Describe());
    ASSERT_EQ(level->stages.size(), 10'000u);
    LevelValidator::CheckLayout(*level, issues);
    EXPECT_EQ(Described(issues.All()), std::vector<std::string>{});
}

// Stages piled on one spot make every structure meet every other: the list stops at its limit
// and says so, and the check stops with it.
TEST(LevelValidatorTest, ALevelBrokenEverywhereListsItsFirstProblemsAndSaysThereAreMore) {
    LevelIssues issues("Level_Many.json");
    // The lower blocks alone coincide in 2000 * 1999 / 2 = 1,999,000 pairs, far beyond what the
    // list may hold.
    const std::optional<LevelDef> level =
        LevelFileReader::Parse(test::ManyStagesLevel(2'000, test::StagePlacement::AllAtOneSpot), issues);
    ASSERT_TRUE(level);
    LevelValidator::CheckLayout(*level, issues);
    // The extra entry is the closing note that more problems follow. ASSERT also guards the first
    // and last elements read below.
    ASSERT_EQ(issues.All().size(), LevelIssues::kMaxListed + 1);
    // Both lower blocks are one unit square and centred on the same point, so they overlap by
    // their full side, 1.00.
    EXPECT_EQ(
        issues.All()[0].Describe(),
        "Level_Many.json: stage 1 \"Stage 1\": stages[0].structures[0]: intersects stages[1].structures[0] "
        "by 1.00 units at rest");
    EXPECT_EQ(issues.All().back().Describe(),
              "Level_Many.json: more problems follow; only the first 1000 are listed");
    EXPECT_TRUE(issues.Any(LevelIssueKind::Layout));
}

TEST(LevelValidatorTest, PenetrationDepthTellsRestingFromSinking) {
    const std::vector<Vec2> box = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    // Shifts a copy, so box stays where it is for each comparison.
    auto moved = [&](Vec2 by) {
        std::vector<Vec2> copy = box;
        for (Vec2& p : copy) p += by;
        return copy;
    };
    EXPECT_FLOAT_EQ(LevelValidator::PenetrationDepth(box, moved({0, 2})), 0.0f);  // stacked
    EXPECT_FLOAT_EQ(LevelValidator::PenetrationDepth(box, moved({3, 0})), 0.0f);  // apart
    // The boxes share 2 - 1.5 = 0.5 units across and 2 - 1.9 = 0.1 units upwards; the depth is the
    // smaller of the two, the shortest way to part them.
    EXPECT_NEAR(LevelValidator::PenetrationDepth(box, moved({1.5f, 1.9f})), 0.1f, 1e-5f);
    const std::vector<Vec2> tilted = {{1, 1.5f}, {2.5f, 3}, {1, 4.5f}, {-0.5f, 3}};  // a diamond above
    // The tip at y = 1.5 lies 0.5 below the box's top at y = 2. Measured across the diamond's
    // slanted sides the overlap is 1.5 / sqrt(2), about 1.06, so the vertical way out is the
    // shortest.
    EXPECT_NEAR(LevelValidator::PenetrationDepth(box, tilted), 0.5f, 1e-5f);         // its tip, straight down
}

}  // namespace
}  // namespace ff
