// The shipped text tables: every language loads cleanly and translates every text the screens
// ask for, keeping the "{0}" markers and colour tags, in the script of its font family.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "src/frame/Localizations.h"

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

const char* const kSkillNames[] = {"Bombardment", "Napalm",        "Bunker Bomb",  "Nuke",      "Meteor",
                                   "Meteorite",   "Energy Shield", "Thunderstorm", "Aim Assist"};

int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

std::vector<std::string> ColourTags(const std::string& text) {
    static const std::regex tag("</?color(=[a-z#0-9]+)?>");
    std::vector<std::string> tags;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        tags.push_back(it->str());
    }
    std::sort(tags.begin(), tags.end());
    return tags;
}

std::u32string DecodeUtf8(const std::string& text) {
    std::u32string points;
    for (size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k) point = (point << 6) | (text[i + k] & 0x3F);
        points.push_back(point);
        i += length;
    }
    return points;
}

// A text in a language with its own script must use that script somewhere.
bool UsesFamilyScript(std::string_view family, const std::string& text) {
    const std::map<std::string_view, std::vector<std::pair<char32_t, char32_t>>> scripts = {
        {"Cyrillic", {{0x0400, 0x04FF}}},
        {"Arabic", {{0x0600, 0x06FF}, {0xFB50, 0xFDFF}, {0xFE70, 0xFEFF}}},
        {"Japanese", {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}},
        {"Korean", {{0xAC00, 0xD7AF}, {0x1100, 0x11FF}}},
        {"Chinese", {{0x4E00, 0x9FFF}}},
    };
    auto script = scripts.find(family);
    if (script == scripts.end()) return true;
    std::u32string points = DecodeUtf8(text);
    return std::any_of(points.begin(), points.end(), [&](char32_t c) {
        return std::any_of(script->second.begin(), script->second.end(),
                           [c](auto range) { return c >= range.first && c <= range.second; });
    });
}

class LocalizationAssetsTest : public ::testing::Test {
protected:
    void SetUp() override { Localizations::resourceRoot = "assets/"; }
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
        Log::Capture log;
        Localizations::LoadTables(language);
        EXPECT_TRUE(log.Lines().empty()) << name << ": " << (log.Lines().empty() ? "" : log.Lines()[0]);

        int sameAsEnglish = 0;
        for (const auto& [id, english] : kScreenTexts) {
            std::optional<std::string> text = Localizations::FindText(id);
            ASSERT_TRUE(text) << name << " lacks " << id;
            EXPECT_FALSE(text->empty()) << name << " " << id;
            EXPECT_EQ(CountOf(*text, "{0}"), CountOf(english, "{0}")) << name << " " << id << ": " << *text;
            EXPECT_EQ(ColourTags(*text), ColourTags(english)) << name << " " << id << ": " << *text;
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), *text))
                << name << " " << id << ": " << *text;
            if (*text == english) ++sameAsEnglish;
        }
        if (language != Language::en_US) {
            EXPECT_LT(sameAsEnglish, static_cast<int>(std::size(kScreenTexts)) / 4)
                << name << " looks untranslated";
        }

        for (const char* skill : kSkillNames) {
            std::optional<OutfitText> outfit = Localizations::GetOutfitText(skill);
            ASSERT_TRUE(outfit) << name << " lacks the outfit " << skill;
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), outfit->name)) << name << " " << skill;
            EXPECT_TRUE(UsesFamilyScript(FontFamilyOf(language), outfit->description))
                << name << " " << skill;
        }
    }
}

// Each language's family is a family of the render font table, with a font file on this machine.
TEST_F(LocalizationAssetsTest, EveryFontFamilyHasItsFontFile) {
    for (Language language : AllLanguages()) {
        const FontFamily* family = FontLibrary::Find(std::string(FontFamilyOf(language)));
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->name, FontFamilyOf(language)) << LanguageName(language);
        EXPECT_TRUE(std::filesystem::exists(family->file)) << LanguageName(language) << ": " << family->file;
    }
}

}  // namespace
}  // namespace ff
