// The shipped text tables: every language loads cleanly and translates every text of the English
// table (which holds every text the screens ask for), keeping the "{0}" markers and colour tags,
// in the script of its font family, which draws every character of it; every catalogue item has
// its name and description in every language.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"
#include "src/frame/LocalizationReader.h"
#include "src/frame/Localizations.h"
#include "src/progress/CatalogueAssets.h"

namespace ff {
namespace {

// Every text id the screens name (menus, HUD, end panel, popups, settings, shop, level map,
// loading curtain), with its default text.
const std::pair<const char*, const char*> kScreenTexts[] = {
    {"LOADING", "Loading..."},
    {"000LEVEL", "Level {0}"},
    {"00000008", "ADS"},
    {"00000009", "Watch Ad"},
    {"00000025", "Sign In"},
    {"00000A25", "Sign Out"},
    {"00000032", "Version: {0}"},
    {"00000033", "Version Code: {0}"},
    {"00000043", "More Gold"},
    {"00000047", "Max"},
    {"00000052", "+{0} Ammo"},
    {"00000057", "Lvl {0}"},
    {"00000060", "Free x{0}"},
    {"00000061", "Buy x{0}"},
    {"00000076", "You got <color=yellow>{0}</color> extra <color=yellow>Gold</color>"},
    {"00000077", "You got <color=purple>{0}</color> extra <color=purple>Gems</color>"},
    {"00000087", "Pass Level {0} To Open"},
    {"00000089", "Heeeelp!!"},
    {"00000090", "Save Me"},
    {"00000099", "Free"},
    {"00000114", "Some Gold!"},
    {"00000115", "Some Ammo!"},
    {"00000116", "Some Gems!"},
    {"00000118", "Today"},
    {"00000119", "Day {0}"},
    {"00000120", "Tomorrow"},
    {"00000121", "Claimed"},
    {"00000130", "Get {0}"},
};

// The outfit table is looked up by these English names in every language; only the texts found
// under them are translated.
const char* const kSkillNames[] = {"Bombardment", "Napalm",        "Bunker Bomb",  "Nuke",      "Meteor",
                                   "Meteorite",   "Energy Shield", "Thunderstorm", "Aim Assist"};

// Counts occurrences that do not overlap, going on behind each match. The part must not be empty:
// an empty one is found again at the same place and the loop would not end.
int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Collects opening and closing tags and sorts them, so a translation may put its coloured words in
// another order but may not lose, add or recolour a tag. The "extra Gold" text yields two closing
// tags followed by two yellow ones.
std::vector<std::string> ColourTags(const std::string& text) {
    static const std::regex tag("</?color(=[a-z#0-9]+)?>");
    std::vector<std::string> tags;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        tags.push_back(it->str());
    }
    std::sort(tags.begin(), tags.end());
    return tags;
}

// Turns UTF-8 into code points for the script ranges below. It expects well-formed text and does
// not validate it; a character cut off at the end gives a wrong point but is not read past the
// end.
std::u32string DecodeUtf8(const std::string& text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // The shift leaves just the payload bits of the lead byte: 0x1F for two bytes, 0x0F for
        // three, 0x07 for four. For E4 B8 AD that is 4, then 0x138, then 0x4E2D, each further byte
        // adding six bits.
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// Short capital acronyms ("OK") read the same in every script.
bool IsAcronym(const std::string& text) {
    // The size is in bytes, so a single character of another script can fit as well; the
    // capital-letter test rules it out. An empty text passes, so emptiness has to be checked
    // separately.
    return text.size() <= 3 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// A text in a language with its own script must use that script somewhere.
bool UsesFamilyScript(std::string_view family, const std::string& text) {
    if (IsAcronym(text)) return true;
    const std::map<std::string_view, std::vector<std::pair<char32_t, char32_t>>> scripts = {
        {"Cyrillic", {{0x0400, 0x04FF}}},
        {"Arabic", {{0x0600, 0x06FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
        {"Japanese", {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}},
        {"Korean", {{0xAC00, 0xD7AF}, {0x1100, 0x11FF}}},
        {"Chinese", {{0x4E00, 0x9FFF}}},
    };
    auto script = scripts.find(family);
    // Families without an entry, such as Latin, have nothing to check and pass.
    if (script == scripts.end()) return true;
    std::u32string points = DecodeUtf8(text);
    // One character in range is enough, so a translation may still contain digits, tags or Latin
    // names.
    return std::any_of(points.begin(), points.end(), [&](char32_t c) {
        return std::any_of(script->second.begin(), script->second.end(),
                           [c](auto range) { return c >= range.first && c <= range.second; });
    });
}

// Binary mode keeps the bytes as they are in the file. A file that cannot be opened gives an empty
// string instead of an error here, so a missing file shows up in whoever parses the result.
std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Reads the file directly and leaves the tables loaded in Localizations alone, so a test can
// compare the English texts with another language that is loaded at the time. A reader error fails
// the test, but the texts read so far are still returned.
TextTable TextsOf(Language language) {
    TextTable texts;
    const std::string name = "Localization_" + std::string(LanguageName(language));
    EXPECT_EQ(LocalizationReader::ReadTexts(FileText("assets/Localizations/" + name + ".xml"), name, texts),
              std::nullopt);
    return texts;
}

// The same for the outfit table, which has its own file per language.
OutfitTable OutfitsOf(Language language) {
    OutfitTable outfits;
    const std::string name = "OutfitsLocalizations_" + std::string(LanguageName(language));
    EXPECT_EQ(
        LocalizationReader::ReadOutfits(FileText("assets/Localizations/" + name + ".xml"), name, outfits),
        std::nullopt);
    return outfits;
}

// Every item of every catalogue, by the name the outfit table knows it by.
std::vector<std::string> CatalogueItemNames() {
    std::vector<std::string> paths(CatalogueAssets::kWeaponVariants.begin(),
                                   CatalogueAssets::kWeaponVariants.end());
    paths.push_back(CatalogueAssets::kArmors);
    paths.push_back(CatalogueAssets::kSkills);
    std::vector<std::string> names;
    for (const std::string& path : paths) {
        const nlohmann::json catalogue = nlohmann::json::parse(FileText(path));
        for (const nlohmann::json& item : catalogue.at("items")) {
            const std::string name = item.at("name").get<std::string>();
            // A name can occur in more than one catalogue file; it is kept once, in the order
            // first met. The linear search is enough for lists of this size.
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
    }
    return names;
}

// The characters of a text that would show as missing-glyph boxes in the language's font family,
// as UTF-32 code points in hexadecimal.
std::string MissingGlyphsIn(Language language, const std::string& text) {
    // Fills the marker as the screens would, so the digits are checked against the font and the
    // braces of "{0}" are not.
    const std::string shown = Localizations::ReplaceParameter(text, "12");
    std::string missing;
    for (char32_t c : TextLayout::MissingGlyphs(shown, std::string(FontFamilyOf(language)), true)) {
        std::ostringstream hex;
        // The cast makes the stream print a number, in upper-case hexadecimal, as in " U+4E2D".
        // The leading space separates several findings.
        hex << " U+" << std::hex << std::uppercase << static_cast<uint32_t>(c);
        missing += hex.str();
    }
    return missing;
}

class LocalizationAssetsTest : public ::testing::Test {
protected:
    // The path is relative, like those in the helpers above, so the tests have to run from the
    // folder that holds assets.
    void SetUp() override { Localizations::resourceRoot = "assets/"; }
    // The loaded tables are shared by the whole process. Without this, the last language loaded by
    // a loop would stay in place for later tests.
    void TearDown() override { Localizations::LoadTables(Language::en_US); }
};

TEST_F(LocalizationAssetsTest, EnglishHoldsEveryDefaultText) {
    Localizations::LoadTables(Language::en_US);
    for (const auto& [id, defaultText] : kScreenTexts) {
        EXPECT_EQ(Localizations::FindText(id), defaultText) << id;
    }
}

TEST_F(LocalizationAssetsTest, EveryLanguageTranslatesEveryScreenText) {
    for (Language language : AllLanguages()) {
        const std::string name(LanguageName(language));
        // Has to exist before the tables are loaded, or their warnings would go unseen. A new
        // capture for each language keeps one language's messages from being blamed on the next.
        Log::Capture log;
        Localizations::LoadTables(language);
        EXPECT_TRUE(log.Lines().empty()) << name << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);

        int sameAsEnglish = 0;
        const TextTable englishTexts = TextsOf(Language::en_US);
        for (const auto& [id, english] : englishTexts) {
            std::optional<std::string> text = Localizations::FindText(id);
            ASSERT_TRUE(text) << name << " lacks " << id;
            EXPECT_FALSE(text->empty()) << name << " " << id;
            // Only the number of markers has to match; word order may move them.
            EXPECT_EQ(CountOf(*text, "{0}"), CountOf(english, "{0}")) << name << " " << id << ": " << *text;
            EXPECT_EQ(ColourTags(*text), ColourTags(english)) << name << " " << id << ": " << *text;
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), *text))
                << name << " " << id << ": " << *text;
            // Some texts are rightly the same in both languages, such as short acronyms, so
            // equality is counted and not forbidden. With 100 English texts, 24 equal ones would
            // pass and 25 would fail.
            if (*text == english) ++sameAsEnglish;
        }
        if (language != Language::en_US) {
            EXPECT_LT(sameAsEnglish, static_cast<int>(englishTexts.size()) / 4)
                << name << " looks untranslated";
        }
        // The other direction: an id that exists only in a translation, for instance a mistyped
        // one, would not be noticed by the loop over the English ids.
        for (const auto& [id, text] : TextsOf(language))
            EXPECT_TRUE(englishTexts.count(id)) << name << " has " << id << ", which the English table lacks";

        for (const char* skill : kSkillNames) {
            std::optional<OutfitText> outfit = Localizations::GetOutfitText(skill);
            // Stops the test here, because the optional is read on the next lines.
            ASSERT_TRUE(outfit) << name << " lacks the outfit " << skill;
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), outfit->name)) << name << " " << skill;
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), outfit->description))
                << name << " " << skill;
        }
    }
}

TEST_F(LocalizationAssetsTest, EveryLanguagesFontDrawsEveryCharacterOfItsTexts) {
    for (Language language : AllLanguages()) {
        const std::string name(LanguageName(language));
        // Works on the files alone, without loading any language into Localizations.
        for (const auto& [id, text] : TextsOf(language))
            EXPECT_EQ(MissingGlyphsIn(language, text), "") << name << " " << id << ": " << text;
        for (const auto& [id, outfit] : OutfitsOf(language)) {
            EXPECT_EQ(MissingGlyphsIn(language, outfit.name), "") << name << " " << id;
            EXPECT_EQ(MissingGlyphsIn(language, outfit.description), "") << name << " " << id;
        }
    }
}

// Drawn with a family that lacks them, these characters show as boxes: the check finds them.
TEST_F(LocalizationAssetsTest, TheGlyphCheckFindsCharactersTheFamilyCannotDraw) {
    // The first two calls show that text in the family's own script passes with its marker filled
    // in; the third gives the same Japanese characters to the Latin family, and all three come
    // back in reading order.
    EXPECT_EQ(MissingGlyphsIn(Language::en_US, "Level {0}"), "");
    EXPECT_EQ(MissingGlyphsIn(Language::ja_JP, "レベル {0}"), "");
    EXPECT_EQ(MissingGlyphsIn(Language::en_US, "レベル"), " U+30EC U+30D9 U+30EB");
    // The escaped bytes are the single character U+4E2D. The tag around it and the Latin "ok" are
    // not reported, so only that character is missing.
    EXPECT_EQ(MissingGlyphsIn(Language::ru_RU, "<color=yellow>\xe4\xb8\xad</color> ok"), " U+4E2D");
    // The escaped bytes encode U+200C, the non-joiner that Persian spelling puts inside words.
    EXPECT_EQ(MissingGlyphsIn(Language::fa_FA, "می\xe2\x80\x8cخواهی"), "")
        << "a zero-width non-joiner draws nothing";
}

TEST_F(LocalizationAssetsTest, EveryCatalogueItemHasItsNameAndDescriptionInEveryLanguage) {
    const std::vector<std::string> items = CatalogueItemNames();
    // Guards the loops below: with an empty or badly shortened list they would pass without
    // checking much.
    ASSERT_GT(items.size(), 40u);
    for (Language language : AllLanguages()) {
        const OutfitTable outfits = OutfitsOf(language);
        for (const std::string& item : items) {
            auto outfit = outfits.find(item);
            ASSERT_NE(outfit, outfits.end()) << LanguageName(language) << " lacks the item " << item;
            EXPECT_FALSE(outfit->second.name.empty()) << LanguageName(language) << " " << item;
            // The script is asked of the description only; a name just has to be there.
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), outfit->second.description))
                << LanguageName(language) << " " << item;
        }
    }
}

// Each language's family is a family of the render font table, with a font file on this machine.
TEST_F(LocalizationAssetsTest, EveryFontFamilyHasItsFontFile) {
    for (Language language : AllLanguages()) {
        const FontFamily* family = FontLibrary::Find(std::string(FontFamilyOf(language)));
        // The pointer must be checked before its fields are read. The name is then compared too,
        // so a lookup that answered with some other family would also fail.
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->name, FontFamilyOf(language)) << LanguageName(language);
        EXPECT_TRUE(std::filesystem::exists(family->file)) << LanguageName(language) << ": " << family->file;
    }
}

}  // namespace
}  // namespace ff
