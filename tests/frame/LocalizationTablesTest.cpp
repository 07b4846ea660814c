// Loading the text and outfit tables, and the texts that ids resolve to.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "src/frame/LocalizationReader.h"
#include "src/frame/Localizations.h"

namespace ff {
namespace {

// Points the static resourceRoot at a small fixture directory, so each case loads tables written
// for it through the same LoadTables call that the other tests use.
class LocalizationTablesTest : public ::testing::Test {
protected:
    // The root goes back first, because LoadTables reads from wherever it points. In the other
    // order en_US would come from the fixture directory and stay loaded for the next test.
    void TearDown() override {
        Localizations::resourceRoot = savedRoot;
        Localizations::LoadTables(Language::en_US);
    }

    // LoadTables hands back no result here, so tests see a failed load through the log and through
    // lookups that find nothing.
    static void LoadFixture(const std::string& fixture, Language language) {
        Localizations::resourceRoot = "tests/frame/fixtures/" + fixture + "/";
        Localizations::LoadTables(language);
    }

private:
    // Read while the fixture object is being built, before a test body can change the root.
    // GoogleTest builds a new object for each test.
    std::string savedRoot = Localizations::resourceRoot;
};

TEST_F(LocalizationTablesTest, ReadsEntriesByIdInDocumentOrder) {
    // The capture has to exist before the load to see its messages. The empty log checked at the
    // end also shows that the lookups that find nothing, such as "Meteor", write no message.
    Log::Capture log;
    LoadFixture("loc_basic", Language::en_US);

    EXPECT_EQ(Localizations::FindText("greeting"), "Hello");
    // The table keeps the marker as it was written; a parameter is put in when the text is
    // resolved.
    EXPECT_EQ(Localizations::FindText("score"), "You scored {0} points, {0}!");
    // Inner text is everything inside the element, with nested markup dropped and CDATA kept.
    EXPECT_EQ(Localizations::FindText("rich"), "Get {0} gold");
    EXPECT_EQ(Localizations::FindText("tagged"), "<color=yellow>{0}</color> <gems>");
    EXPECT_EQ(Localizations::FindText(""), std::nullopt);

    std::optional<OutfitText> nuke = Localizations::GetOutfitText("Nuke");
    ASSERT_TRUE(nuke);
    EXPECT_EQ(nuke->name, "Nuke");
    EXPECT_EQ(nuke->description, "Flattens everything.");
    EXPECT_EQ(Localizations::GetOutfitText(std::nullopt), std::nullopt);
    EXPECT_EQ(Localizations::GetOutfitText("Meteor"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(LocalizationTablesTest, ParameterAndDefaultTexts) {
    LoadFixture("loc_basic", Language::en_US);
    using R = Localizations::ResolvedText;
    // Fixes the parameter at "12", so the three cases below differ only in their id and fallback.
    auto resolve = [](std::optional<std::string_view> id, std::string_view fallback) {
        return Localizations::ResolveLocalizedText(id, fallback, "12");
    };

    R found = resolve("score", "unused");
    EXPECT_EQ(found.text, "You scored 12 points, 12!");
    EXPECT_TRUE(found.translated);

    // An unknown id still gets its parameter, put into the fallback: "Buy x{0}" becomes "Buy x12".
    // The translated flag is what tells callers that the text is not from the table.
    R missing = resolve("not_there", "Buy x{0}");
    EXPECT_EQ(missing.text, "Buy x12");
    EXPECT_FALSE(missing.translated);

    // A null id differs from an unknown one: the fallback comes back untouched, with its marker
    // still in it.
    R nullId = resolve(std::nullopt, "Buy x{0}");
    EXPECT_EQ(nullId.text, "Buy x{0}");
    EXPECT_FALSE(nullId.translated);

    // The synchronous form never replaces the marker.
    R now = Localizations::ResolveTextNow("score", "unused");
    EXPECT_EQ(now.text, "You scored {0} points, {0}!");
    EXPECT_TRUE(now.translated);
    EXPECT_EQ(Localizations::ResolveTextNow("not_there", "Loading...").text, "Loading...");
    EXPECT_EQ(Localizations::ResolveTextNow(std::nullopt, "Loading...").text, "Loading...");
}

// Replacement passes over the text once and matches "{0}" exactly. Another index or an unclosed
// brace stays, so "{1} {0" is unchanged, and an empty parameter just removes the marker, leaving
// "Get " with its space.
TEST(LocalizationParameter, ReplacesEveryMarkerOnce) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Lvl {0}", "7", "Lvl 7"}, {"{0}/{0}", "3", "3/3"}, {"no marker", "3", "no marker"},
        {"{0}", "{0}", "{0}"},  // a parameter holding the marker is not expanded again
        {"{1} {0", "x", "{1} {0"}, {"", "x", ""},           {"Get {0}", "", "Get "},
    };
    for (const auto& [text, parameter, expected] : cases) {
        EXPECT_EQ(Localizations::ReplaceParameter(text, parameter), expected) << text;
    }
}

// A repeated id is reported but does not end the load: the first entry wins, the entries after it
// are still read, and the general "cause error" line is not written. Texts and outfits behave
// alike.
TEST_F(LocalizationTablesTest, DuplicateIdKeepsTheFirstAndReadsOn) {
    Log::Capture log;
    LoadFixture("loc_duplicate", Language::en_US);

    EXPECT_EQ(Localizations::FindText("twice"), "Kept");
    EXPECT_EQ(Localizations::FindText("after"), "After the duplicate");
    EXPECT_EQ(Localizations::GetOutfitText("Nuke")->description, "Kept");
    EXPECT_TRUE(Localizations::GetOutfitText("Meteor"));
    EXPECT_EQ(log.Count("duplicate id \"twice\""), 1);
    EXPECT_EQ(log.Count("Localizations/Localization_en_US"), 1);
    EXPECT_EQ(log.Count("duplicate id \"Nuke\""), 1);
    EXPECT_FALSE(log.Contains("cause error"));
}

// XML that does not parse yields no entries at all, and outfits are then missing too. Resolving
// still works on the caller's default, so "Hi {0}" with "you" shows "Hi you".
TEST_F(LocalizationTablesTest, MalformedTextTableLeavesBothTablesEmpty) {
    Log::Capture log;
    LoadFixture("loc_broken", Language::en_US);

    EXPECT_EQ(Localizations::FindText("greeting"), std::nullopt);
    EXPECT_EQ(Localizations::GetOutfitText("Nuke"), std::nullopt);
    EXPECT_EQ(Localizations::ResolveLocalizedText("greeting", "Hi {0}", "you").text, "Hi you");
    // Stops the test unless there are exactly two lines, as both are indexed next. The general
    // message comes first, then the one naming the resource and the cause.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0], "Switch to translation en_US cause error");
    EXPECT_NE(log.Lines()[1].find("Localizations/Localization_en_US: malformed XML"), std::string::npos);
}

// These resources parse as XML but break the expected structure, so unlike a malformed file they
// keep what was read before the fault.
TEST_F(LocalizationTablesTest, FaultStopsTheTableWhereItHappens) {
    {
        Log::Capture log;
        LoadFixture("loc_faults", Language::en_US);  // text between the entries
        // "greeting" stands before the stray text and survives; "after" follows it and is not
        // read.
        EXPECT_EQ(Localizations::FindText("greeting"), "Hello");
        EXPECT_EQ(Localizations::FindText("after"), std::nullopt);
        EXPECT_EQ(log.Count("cause error"), 1);
        EXPECT_EQ(log.Count("not an element"), 1);
    }
    {
        Log::Capture log;
        LoadFixture("loc_faults", Language::de_DE);  // an outfit without its description
        EXPECT_EQ(Localizations::FindText("greeting"), "Hallo");
        // Nuke comes before the fault and is kept. Meteor lacks its description and is not stored
        // half filled, and Napalm is not found either, because reading ended at Meteor.
        EXPECT_EQ(Localizations::GetOutfitText("Nuke")->name, "Atombombe");
        EXPECT_EQ(Localizations::GetOutfitText("Meteor"), std::nullopt);
        EXPECT_EQ(Localizations::GetOutfitText("Napalm"), std::nullopt);
        EXPECT_EQ(log.Count("Switch to translation de_DE cause error"), 1);
        EXPECT_EQ(log.Count("outfit \"Meteor\""), 1);
    }
}

// The language switches even though its resource cannot be read: the code and current language say
// fi_FI while the tables hold nothing for "greeting". No other language's table steps in, so the
// caller's default is shown.
TEST_F(LocalizationTablesTest, MissingResourceFallsBackToDefaults) {
    Log::Capture log;
    LoadFixture("loc_basic", Language::fi_FI);
    EXPECT_EQ(Localizations::LanguageCode(), "fi_FI");
    EXPECT_EQ(Localizations::CurrentLanguage(), Language::fi_FI);
    EXPECT_EQ(Localizations::ResolveLocalizedText("greeting", "Hello", "").text, "Hello");
    EXPECT_EQ(log.Count("Switch to translation fi_FI cause error"), 1);
    EXPECT_EQ(
        log.Count("Localizations/Localization_fi_FI: resource under tests/frame/fixtures/loc_basic/ cannot "
                  "be read"),
        1);
}

// "score" and "Nuke" are in the English fixture but not in the Arabic one. Finding neither after
// the second load shows that the tables are replaced, not merged.
TEST_F(LocalizationTablesTest, EachLoadReplacesTheTables) {
    LoadFixture("loc_basic", Language::en_US);
    LoadFixture("loc_basic", Language::ar_AA);
    EXPECT_EQ(Localizations::FindText("greeting"), "مرحبا");
    EXPECT_EQ(Localizations::FindText("score"), std::nullopt);
    EXPECT_EQ(Localizations::GetOutfitText("Nuke"), std::nullopt);
    EXPECT_TRUE(Localizations::IsRightToLeft());
    EXPECT_EQ(Localizations::CurrentFontFamily(), "Arabic");
}

// The resource's byte-order mark or declaration decides how its bytes are read.
TEST(LocalizationReader, HonoursTheDeclaredEncoding) {
    // Byte E9 is é in ISO-8859-1 but is not valid UTF-8 on its own, so the text comes out right
    // only if the declaration is followed.
    std::string latin1 = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><t ID=\"a\">Caf\xE9</t></r>";
    std::string utf16;
    // FF FE is the byte-order mark of little-endian UTF-16.
    for (char c : std::string("\xFF\xFE")) utf16 += c;
    // Each character becomes its low byte followed by a zero byte. This holds for code points
    // below U+0100, so E9 becomes E9 00, which is é.
    for (char c : std::string("<r><t ID=\"a\">Caf\xE9</t></r>")) {
        utf16 += c;
        utf16 += '\0';
    }
    for (const std::string& bytes : {latin1, utf16}) {
        TextTable texts;
        EXPECT_EQ(LocalizationReader::ReadTexts(bytes, "fixture", texts), std::nullopt);
        // Both inputs must end as the same UTF-8, where é is the two bytes C3 A9.
        EXPECT_EQ(texts["a"], "Caf\xC3\xA9");
    }
}

std::string Repeated(const std::string& piece, size_t times) {
    std::string text;
    for (size_t i = 0; i < times; ++i) text += piece;
    return text;
}

// Wraps the text in the given number of elements: a depth of 2 gives <b><b>x</b></b>. Markup
// passed as the inside adds its own levels to that depth.
std::string NestedElements(size_t depth, const std::string& inside = "x") {
    return Repeated("<b>", depth) + inside + Repeated("</b>", depth);
}

// Hostile resources: each is refused at its fault, with the entries before it kept; the walk of
// an entry's markup follows no recursion, so no depth of nesting reaches the stack.
TEST(LocalizationReader, HostileResourcesStopAtTheirFault) {
    // The outfits flag picks the reader and which table is checked. The depth limit is 64, so 65
    // levels is the smallest nesting refused, while the rows with 200000 show that sheer size ends
    // in the same kind of fault and not in a crash.
    const struct {
        const char* name;
        std::string bytes;
        bool outfits;
        const char* fault;  // part of the fault returned
    } rows[] = {
        {"200000 nested elements in a text",
         R"(<r><t ID="before">kept</t><t ID="deep">)" + NestedElements(200'000) + "</t></r>", false,
         "fixture: entry \"deep\" nests elements deeper than 64"},
        {"nesting just past the limit",
         R"(<r><t ID="before">kept</t><t ID="deep">)" + NestedElements(65) + "</t></r>", false,
         "nests elements deeper than 64"},
        {"200000 nested elements in an outfit's description",
         R"(<r><o ID="before"><name>a</name><description>b</description></o><o ID="deep"><name>n</name>)"
         "<description>" +
             NestedElements(200'000) + "</description></o></r>",
         true, "fixture: entry \"deep\" nests elements deeper than 64"},
        {"200000 unclosed elements", R"(<r><t ID="before">kept</t><t ID="deep">)" + Repeated("<b>", 200'000),
         false, "malformed XML"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TextTable texts;
        OutfitTable outfits;
        const std::optional<std::string> fault =
            row.outfits ? LocalizationReader::ReadOutfits(row.bytes, "fixture", outfits)
                        : LocalizationReader::ReadTexts(row.bytes, "fixture", texts);
        // Stops here when no fault came back, since the next line dereferences it.
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(row.fault), std::string::npos) << *fault;
        // The entry "deep" must not be stored, which leaves one entry, "before". The malformed row
        // is left out of the count, as a document that does not parse makes no promise about its
        // earlier entries.
        if (row.outfits) {
            EXPECT_EQ(outfits.size(), 1u);
        } else if (!fault->starts_with("fixture: malformed")) {
            EXPECT_EQ(texts.size(), 1u);
            EXPECT_EQ(texts["before"], "kept");
        }
    }
}

TEST(LocalizationReader, NestedMarkupUpToTheLimitReadsAndEntitiesAreNotExpanded) {
    TextTable texts;
    // 63 <b> elements plus the inner <i> make exactly 64 levels, the deepest nesting accepted. The
    // text on both sides of <i> is joined, giving "inside".
    const std::string bytes = R"(<?xml version="1.0"?><!DOCTYPE r [<!ENTITY a "aaaaaaaaaa">]>)"
                              R"(<r><t ID="nested">)" +
                              NestedElements(63, "in<i>side</i>") + R"(</t><t ID="entity">&a;</t>)" + "<t>" +
                              NestedElements(200'000) + "</t></r>";  // no id: skipped unread
    EXPECT_EQ(LocalizationReader::ReadTexts(bytes, "fixture", texts), std::nullopt);
    EXPECT_EQ(texts["nested"], "inside");
    EXPECT_EQ(texts["entity"], "&a;") << "declared entities stay text, so none can multiply";
}

}  // namespace
}  // namespace ff
