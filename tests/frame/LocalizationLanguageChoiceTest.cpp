// Which language the game starts in: the stored "LangID" first, else the device locale.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/DeviceLocale.h"
#include "src/frame/Localizations.h"
#include "src/progress/Storage.h"
#include "tests/progress/StorageFixture.h"

namespace ff {
namespace {

// Each case starts from an empty save, as on a first start, initialised the way boot does.
class LanguageChoiceTest : public test::StorageFixture {
protected:
    // Storage::Init runs after the base fixture has prepared the empty save. The cases that write
    // "LangID" count on both steps being done.
    void SetUp() override {
        StorageFixture::SetUp();
        Storage::Init();
    }
    // The locale override and the loaded tables are static state that outlives a test, so both are
    // put back here. EnvironmentVariablesInPrecedenceOrder sets no override of its own and would
    // read a leftover one instead of the variables it sets.
    void TearDown() override {
        DeviceLocale::SetOverride(std::nullopt);
        Localizations::LoadTables(Language::en_US);
        StorageFixture::TearDown();
    }
};

// Pairs a raw POSIX locale with the language the game ends up in, which is often not the locale's
// own.
struct DeviceCase {
    const char* deviceLocale;
    Language expected;
};

// Nothing is stored here, so the device decides. How much the region counts depends on the
// language: pt_BR, es_MX and zh_TW still reach the one Portuguese, Spanish or Chinese table, while
// fr_CA, de_AT and nl_BE drop to en_US. An encoding or modifier after the region is ignored, as
// "de_DE@euro" shows, and "fi-FI" shows that a hyphen separates as well as an underscore.
TEST_F(LanguageChoiceTest, DeviceLocaleWithoutStoredChoice) {
    const DeviceCase cases[] = {
        {"pt_BR.UTF-8", Language::pt_PT}, {"zh_TW.UTF-8", Language::zh_CN},
        {"fr_CA.UTF-8", Language::en_US}, {"fr_FR.UTF-8", Language::fr_FR},
        {"de_DE@euro", Language::de_DE},  {"de_AT.UTF-8", Language::en_US},
        {"es_MX", Language::es_ES},       {"ar_EG.UTF-8", Language::ar_AA},
        {"fa_IR", Language::fa_FA},       {"ja_JP.eucJP", Language::ja_JP},
        {"ko_KR", Language::ko_KR},       {"ru_RU", Language::ru_RU},
        {"uk_UA.UTF-8", Language::uk_UA}, {"bg_BG", Language::bg_BG},
        {"tr_TR", Language::tr_TR},       {"nl_BE.UTF-8", Language::en_US},
        {"en_GB.UTF-8", Language::en_US}, {"pt", Language::pt_PT},
        {"it", Language::en_US},          {"C", Language::en_US},
        {"POSIX", Language::en_US},       {"", Language::en_US},
        {"fi-FI", Language::fi_FI},
    };
    for (const DeviceCase& c : cases) {
        DeviceLocale::SetOverride(c.deviceLocale);
        EXPECT_EQ(Localizations::ChooseLanguage(), c.expected) << "device locale " << c.deviceLocale;
    }
}

// The device stays French throughout, so a result of fr_FR would mean that the stored value had
// been passed over. An unknown name such as "klingon" gives en_US and does not fall through to the
// device's language.
TEST_F(LanguageChoiceTest, StoredChoiceOverridesTheDevice) {
    DeviceLocale::SetOverride("fr_FR.UTF-8");
    const std::pair<const char*, Language> cases[] = {
        {"ar_AA", Language::ar_AA}, {"ru_RU", Language::ru_RU},   {"en_US", Language::en_US},
        {"zh_CN", Language::zh_CN}, {"de_de", Language::en_US},  // names are case-sensitive
        {"", Language::en_US},      {"klingon", Language::en_US},
    };
    for (const auto& [stored, expected] : cases) {
        Storage::SetString("LangID", stored);
        EXPECT_EQ(Localizations::ChooseLanguage(), expected) << "stored " << stored;
        // Choosing also sets the current language, although this loop loads no tables.
        EXPECT_EQ(Localizations::CurrentLanguage(), expected);
        // The code is the source id until the tables of the chosen language load.
        EXPECT_EQ(Localizations::LanguageCode(), stored);
    }
}

// First start on an Egyptian phone, then the language picker stores Russian and calls Init again.
TEST_F(LanguageChoiceTest, InitLoadsTheChosenLanguage) {
    // Init both chooses and loads: the device's ar_EG becomes ar_AA, and the code, direction and
    // texts all follow it.
    DeviceLocale::SetOverride("ar_EG.UTF-8");
    Localizations::Init();
    EXPECT_TRUE(Localizations::IsLoaded());
    EXPECT_EQ(Localizations::LanguageCode(), "ar_AA");
    EXPECT_TRUE(Localizations::IsRightToLeft());
    EXPECT_EQ(Localizations::ResolveTextNow("LOADING", "Loading...").text, "جارٍ التحميل...");

    // The Arabic device locale is still in force, so the switch to Russian comes from the stored
    // id alone. A second Init has to replace the first one's state, including turning
    // right-to-left off again.
    Storage::SetString("LangID", "ru_RU");
    Localizations::Init();
    EXPECT_EQ(Localizations::LanguageCode(), "ru_RU");
    EXPECT_FALSE(Localizations::IsRightToLeft());
    EXPECT_EQ(Localizations::CurrentFontFamily(), "Cyrillic");
    EXPECT_EQ(Localizations::ResolveTextNow("LOADING", "Loading...").text, "Загрузка...");
}

// LanguageId only normalises and does not map to a supported language: "pt_BR" stays as it is
// here, whereas ChooseLanguage turns it into pt_PT. Case is corrected ("EN_us" gives "en_US"), a
// language without a region stays alone, and the "C" locale counts as en_US.
TEST_F(LanguageChoiceTest, DeviceLanguageIdJoinsLanguageAndRegion) {
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "pt_BR"}, {"sr_RS@latin", "sr_RS"},
        {"EN_us", "en_US"},       {"de", "de"},
        {"C.UTF-8", "en_US"},     {"", "en_US"},
    };
    for (const auto& [posix, id] : cases) {
        DeviceLocale::SetOverride(posix);
        EXPECT_EQ(DeviceLocale::LanguageId(), id) << posix;
    }
    LocaleParts parts = DeviceLocale::Parse("pt_BR.UTF-8");
    EXPECT_EQ(parts.language, "pt");
    EXPECT_EQ(parts.region, "BR");
}

// The POSIX precedence: LC_ALL, then LC_MESSAGES, then LANG; empty values do not count.
TEST_F(LanguageChoiceTest, EnvironmentVariablesInPrecedenceOrder) {
    // The environment belongs to the whole process, so the old values are kept for the end of the
    // test. They are copied into strings because setenv may invalidate the pointer getenv
    // returned, and the optional tells an unset variable from an empty one.
    const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved[3];
    for (int i = 0; i < 3; ++i) {
        if (const char* value = std::getenv(names[i])) saved[i] = value;
    }
    // LC_ALL is set but empty, so the search moves on to LC_MESSAGES and finds ru_RU before LANG's
    // de_DE.
    setenv("LC_ALL", "", 1);
    setenv("LC_MESSAGES", "ru_RU.UTF-8", 1);
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::LanguageId(), "ru_RU");
    setenv("LC_ALL", "ja_JP.UTF-8", 1);
    EXPECT_EQ(DeviceLocale::LanguageId(), "ja_JP");
    // With the two stronger variables gone, LANG still holds the de_DE set above.
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    EXPECT_EQ(DeviceLocale::LanguageId(), "de_DE");
    // A variable that was unset before is removed again, not left as an empty string. The checks
    // above are EXPECTs, so a failing one still lets the test reach this loop.
    for (int i = 0; i < 3; ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
}

// The rows stand in enum order, since the loop uses one index for the row, the enum value and the
// position in AllLanguages. A new language needs its row at the matching place.
TEST(LanguageTable, NamesFamiliesAndDirection) {
    struct Row {
        Language language;
        const char* name;
        const char* family;
        bool rightToLeft;
    };
    const Row rows[] = {
        {Language::en_US, "en_US", "Latin", false},    {Language::ar_AA, "ar_AA", "Arabic", true},
        {Language::bg_BG, "bg_BG", "Cyrillic", false}, {Language::de_DE, "de_DE", "Latin", false},
        {Language::es_ES, "es_ES", "Latin", false},    {Language::fi_FI, "fi_FI", "Latin", false},
        {Language::fr_FR, "fr_FR", "Latin", false},    {Language::it_IT, "it_IT", "Latin", false},
        {Language::ja_JP, "ja_JP", "Japanese", false}, {Language::ko_KR, "ko_KR", "Korean", false},
        {Language::nl_NL, "nl_NL", "Latin", false},    {Language::fa_FA, "fa_FA", "Arabic", true},
        {Language::pt_PT, "pt_PT", "Latin", false},    {Language::ru_RU, "ru_RU", "Cyrillic", false},
        {Language::tr_TR, "tr_TR", "Latin", false},    {Language::uk_UA, "uk_UA", "Cyrillic", false},
        {Language::zh_CN, "zh_CN", "Chinese", false},
    };
    // This has to stop the test, because the loop runs to kLanguageCount and would read past the
    // end of a shorter array.
    ASSERT_EQ(std::size(rows), static_cast<size_t>(kLanguageCount));
    for (int i = 0; i < kLanguageCount; ++i) {
        const Row& row = rows[i];
        EXPECT_EQ(static_cast<int>(row.language), i);
        EXPECT_EQ(AllLanguages()[i], row.language);
        EXPECT_EQ(LanguageName(row.language), row.name);
        EXPECT_EQ(ParseLanguage(row.name), row.language);
        EXPECT_EQ(FontFamilyOf(row.language), row.family) << row.name;
        // Material names are built from the family, not the language: ru_RU, bg_BG and uk_UA all
        // share "Cyrillic_Black".
        EXPECT_EQ(BlackMaterialOf(row.language), std::string(row.family) + "_Black");
        EXPECT_EQ(IsRightToLeft(row.language), row.rightToLeft) << row.name;
    }
    // The value one past the last language yields an empty name, not a read beyond the table.
    EXPECT_EQ(LanguageName(static_cast<Language>(kLanguageCount)), "");
}

}  // namespace
}  // namespace ff
