/*
 * Checks the game's sound data and the code that loads and exports it. The SoundBankTest cases
 * share one bank loaded from the real folder and measure its clips: length, peak, level and
 * brightness. The SoundBankData cases load a broken or absent folder into a bank of their own and
 * check what is logged and which defaults take over. The last case writes sounds to WAV files and
 * compares the file sizes with the sample counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "src/frame/SoundBank.h"
#include "src/frame/SoundManager.h"
#include "src/level/IntroManager.h"
#include "tests/engine/platform/TempDirectory.h"

namespace ff {
namespace {

// Loaded once for the whole suite, with its log lines: the bank must load without a complaint.
class SoundBankTest : public ::testing::Test {
protected:
    // The bank is loaded while a capture is active, and the lines are copied out because the
    // capture ends with this function. The tests only read the shared bank, so their order does
    // not matter.
    static void SetUpTestSuite() {
        Log::Capture capture;
        bank = new SoundBank();
        bank->Load(SoundBank::kFolder);
        lines = new std::vector<std::string>(capture.Lines());
    }
    static void TearDownTestSuite() {
        delete bank;
        delete lines;
    }
    static inline SoundBank* bank = nullptr;
    static inline std::vector<std::string>* lines = nullptr;
};

// Mean step between neighbouring samples over the RMS level: low for booms, high for chimes.
float Brightness(const AudioClip& clip) {
    const auto& s = clip.samples();
    double steps = 0.0, level = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        steps += std::fabs(static_cast<double>(s[i]) - s[i - 1]);
        level += static_cast<double>(s[i]) * s[i];
    }
    // Dividing by the RMS level takes loudness out, so quiet and loud clips can be compared. For
    // the samples 0, 100, 0, -100 the mean step is 300 / 4 = 75 and the level is sqrt(20000 / 4),
    // about 70.7, which gives about 1.06; a constant signal gives 0. The small constant keeps a
    // silent clip from dividing by zero.
    return static_cast<float>(steps / s.size() / std::sqrt(level / s.size() + 1e-9));
}

TEST_F(SoundBankTest, LoadsEveryPresetAndTableWithoutAComplaint) {
    // Every captured line becomes a failure of its own, so one run shows all complaints with their
    // text.
    for (const auto& line : *lines) ADD_FAILURE() << line;
}

TEST_F(SoundBankTest, EveryEventHasClipsThatSoundAndLastASensibleTime) {
    for (int i = 0; i < kAudioEventTypeCount; ++i) {
        const auto& event = *bank->Event(static_cast<AudioEventType>(i));
        SCOPED_TRACE(event.name);
        // Events are looked up by enum value, so a name that differs here means the bank's entries
        // and the enum are out of step.
        EXPECT_EQ(event.name, AudioEventTypeName(static_cast<AudioEventType>(i)));
        // Without clips the loop below would check nothing and the event would pass.
        ASSERT_FALSE(event.AudioClips.empty());
        for (const auto& clip : event.AudioClips) {
            SCOPED_TRACE(clip->name());
            EXPECT_GT(clip->Peak(), 0.3f);
            EXPECT_GT(clip->Rms(), 0.01f);
            EXPECT_GE(clip->length(), 0.03f);
            EXPECT_LE(clip->length(), 6.0f);
            EXPECT_EQ(clip->frequency(), 44100);
        }
        EXPECT_GE(event.Volume.minValue, 0.0f);
        EXPECT_LE(event.Volume.maxValue, 1.0f);
        EXPECT_LE(event.Volume.minValue, event.Volume.maxValue);
        EXPECT_GT(event.Pitch.minValue, 0.5f);
        EXPECT_LT(event.Pitch.maxValue, 1.5f);
    }
}

// A preset nobody plays is a typo in a table or a sound that was forgotten.
TEST_F(SoundBankTest, EveryPresetIsPlayedByAnEventOrANamedSound) {
    for (const auto& preset : bank->Presets().PresetNames()) {
        const auto& named = bank->NamedSounds();
        // A preset counts as used when a named sound refers to it by name or when one of its clips
        // is in an event's list. One clip in use is enough.
        bool used =
            std::any_of(named.begin(), named.end(), [&](const NamedSoundDef& s) { return s.clip == preset; });
        for (const auto& clip : bank->Presets().Clips(preset)) {
            for (int i = 0; i < kAudioEventTypeCount && !used; ++i) {
                const auto& clips = bank->Event(static_cast<AudioEventType>(i))->AudioClips;
                // Compares the clip pointers, not the samples, so this relies on events holding
                // the very clips the presets hand out.
                used = std::find(clips.begin(), clips.end(), clip) != clips.end();
            }
        }
        EXPECT_TRUE(used) << preset;
    }
}

TEST_F(SoundBankTest, TheNamedSoundsExistAndTheMusicOutlastsItsStartTimes) {
    struct Row {
        const char* name;
        bool loop;
        float minLength, maxLength;
    };
    // The music can start at one of these offsets. The minimum length leaves at least 10 s after
    // the last one and is never below 60 s: a last offset of 70 s would require 80 s, one of 20 s
    // still 60 s.
    const float lastMenuStart = SoundManager::menuMusicStartTimes.back();
    const float lastLevelStart = SoundManager::levelMusicStartTimes.back();
    const Row table[] = {
        {"ButtonClick", false, 0.01f, 0.15f},
        {"Win", false, 1.0f, 4.0f},
        {"Lose", false, 1.0f, 4.0f},
        {"MenuMusic", true, std::max(60.0f, lastMenuStart + 10.0f), 200.0f},
        {"LevelMusic", true, std::max(60.0f, lastLevelStart + 10.0f), 200.0f},
        // Over the intro's pages, ending before the story hands over to the first level.
        {"IntroStory", false, 16.0f, IntroManager::kFirstLevelAt - IntroManager::kSoundAt},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.name);
        const NamedSoundDef* sound = bank->FindNamedSound(row.name);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->loop, row.loop);
        auto clip = bank->Clip(sound->clip);
        EXPECT_GE(clip->length(), row.minLength);
        EXPECT_LE(clip->length(), row.maxLength);
        EXPECT_GT(clip->Peak(), 0.3f);
        EXPECT_GT(clip->Rms(), 0.02f);
    }
}

TEST_F(SoundBankTest, MusicSoundsAllTheWayThrough) {
    for (const char* name : {"MenuMusic", "LevelMusic"}) {
        auto clip = bank->Clip(name);
        const auto& s = clip->samples();
        const size_t second = static_cast<size_t>(clip->frequency());
        // Looks at whole seconds only: a clip of 100.5 s gets 100 windows and its last half second
        // is not checked. The peak must pass 3000 of the 32767 a 16-bit sample can reach, roughly
        // 9 percent, in every window.
        for (size_t start = 0; start + second <= s.size(); start += second) {
            int16_t peak = 0;
            for (size_t i = start; i < start + second; ++i) peak = std::max<int16_t>(peak, std::abs(s[i]));
            EXPECT_GT(peak, 3000) << name << " falls silent at " << start / second << " s";
        }
    }
}

// A few families checked against the sound direction: blasts boom long and low, interface
// clicks are short, chimes are bright, loops last long enough to loop.
TEST_F(SoundBankTest, FamiliesSoundLikeTheirNames) {
    // The first clip stands for its event; further variants are not measured here.
    auto first = [&](AudioEventType type) { return bank->Event(type)->AudioClips.front(); };
    for (auto type : {AudioEventType::Rocket_Explosion, AudioEventType::Barrel_Explosion,
                      AudioEventType::Nuke_Explosion, AudioEventType::Grenade_Explosion}) {
        EXPECT_GE(first(type)->length(), 0.8f) << AudioEventTypeName(type);
        // Brightness has no absolute scale worth fixing, so blasts are measured against the coin
        // sound and must stay below half of its value.
        EXPECT_LT(Brightness(*first(type)), Brightness(*first(AudioEventType::Coins)) * 0.5f)
            << AudioEventTypeName(type);
    }
    for (auto type :
         {AudioEventType::Locked_Button, AudioEventType::Out_Of_Ammo, AudioEventType::Switch_Weapon}) {
        EXPECT_LE(first(type)->length(), 0.4f) << AudioEventTypeName(type);
    }
    EXPECT_LE(bank->Clip("ButtonClick")->length(), 0.1f);
    EXPECT_LT(Brightness(*first(AudioEventType::Stone_Collision)),
              Brightness(*first(AudioEventType::Wood_Collision)));
    for (auto type : {AudioEventType::Player_Running, AudioEventType::Helicopter_Propeller,
                      AudioEventType::Engine_Work, AudioEventType::Burning_Fuse}) {
        EXPECT_GE(first(type)->length(), 0.9f) << AudioEventTypeName(type);
    }
}

TEST(SoundBankData, BadTablesAreLoggedAndFallBackSafely) {
    test::TempDirectory folder;
    std::filesystem::create_directories(folder.Path() / "presets");
    // The only valid preset; the tables below refer to it as "Good" and to one that does not
    // exist.
    std::ofstream(folder.Path() / "presets" / "a.json")
        << R"({"presets": {"Good": {"layers": [{"wave": "sine", "env": {"decay": 0.1}}]}}})";
    // Four entries with different faults: a missing preset and a pitch range out of bounds, a
    // second entry for the same event, an unknown event name, and a number where an object
    // belongs. Loading has to get past each of them.
    std::ofstream(folder.Path() / "events.json")
        << R"({"events": [{"name": "Coins", "clips": ["Good", "Missing"], "volume": [0.2, 0.3], "pitch": [5, 6]},
                          {"name": "Coins", "clips": ["Good"]}, {"name": "NoSuchEvent"}, 17]})";
    // The first sound has text where loop needs a boolean and a volume above 1; it is kept, with
    // loop false and volume 1. The second has no name to be found by and is dropped.
    std::ofstream(folder.Path() / "named.json")
        << R"({"sounds": [{"name": "Ping", "clip": "Good", "loop": "yes",
                                                      "volume": 9}, {"clip": "Good"}]})";
    Log::Capture log;
    SoundBank bank;
    bank.Load(folder.Path().string());

    const auto& coins = *bank.Event(AudioEventType::Coins);
    // Two clips also show that the second "Coins" entry, which lists just one, neither replaced
    // the first nor added to it.
    ASSERT_EQ(coins.AudioClips.size(), 2u);  // the missing preset became a blip
    EXPECT_EQ(coins.Volume.minValue, 0.2f);
    EXPECT_EQ(coins.Pitch.minValue, 0.95f);  // the bad range kept its default
    EXPECT_TRUE(log.Contains("Missing"));
    EXPECT_TRUE(log.Contains("twice"));
    EXPECT_TRUE(log.Contains("NoSuchEvent"));
    EXPECT_TRUE(log.Contains("has no entry for Enemy_Death, Rocket_Explosion"));
    // An event without an entry still exists and simply has no clips, so callers get an empty list
    // instead of a null event.
    EXPECT_TRUE(bank.Event(AudioEventType::Enemy_Death)->AudioClips.empty());

    ASSERT_EQ(bank.NamedSounds().size(), 1u);
    EXPECT_FALSE(bank.NamedSounds()[0].loop);
    EXPECT_EQ(bank.NamedSounds()[0].volume, 1.0f);
    EXPECT_TRUE(log.Contains("without a name"));
}

TEST(SoundBankData, AMissingFolderGivesSilentEventsAndNoNamedSounds) {
    Log::Capture log;
    SoundBank bank;
    // Loading from a folder that does not exist must return normally and leave a bank that can be
    // queried.
    bank.Load("/nonexistent/sounds");
    EXPECT_TRUE(bank.Event(AudioEventType::Coins)->AudioClips.empty());
    EXPECT_TRUE(bank.NamedSounds().empty());
    EXPECT_TRUE(log.Contains("/nonexistent/sounds"));
}

TEST(SoundWav, WritesEveryClipOfAnEventOrANamedSound) {
    test::TempDirectory folder;
    const auto eventPath = (folder.Path() / "coins.wav").string();
    const auto namedPath = (folder.Path() / "win.wav").string();
    ASSERT_TRUE(WriteSoundWav("Coins", eventPath));
    ASSERT_TRUE(WriteSoundWav("Win", namedPath));
    size_t samples = 0;
    for (const auto& clip : SoundBank::Shared().Event(AudioEventType::Coins)->AudioClips)
        samples += clip->sampleCount();
    // A WAV file has a 44-byte header here, followed by two bytes per sample, so 1000 samples make
    // 2044 bytes. The event's file holds all its clips and is only held to a minimum, while the
    // named sound has a single clip and must match exactly.
    EXPECT_GE(std::filesystem::file_size(eventPath), 44 + samples * 2);
    EXPECT_EQ(std::filesystem::file_size(namedPath),
              44 + SoundBank::Shared().Clip("Win")->samples().size() * 2);

    Log::Capture log;
    // An unknown name has to fail before the output is created, or an empty file would be left
    // behind.
    EXPECT_FALSE(WriteSoundWav("Kazoo", (folder.Path() / "x.wav").string()));
    EXPECT_TRUE(log.Contains("Kazoo"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x.wav"));
}

}  // namespace
}  // namespace ff
