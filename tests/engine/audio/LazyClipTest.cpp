/*
 * Compares sounds rendered on demand with the same recipes rendered at once, using the game's own
 * preset files. One path goes through SynthBank, whose clips hold back their samples until asked;
 * the other reads the recipe JSON and renders it directly. Both must agree in order and samples,
 * whether the main thread or AudioClipWorker sets off the rendering.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClipWorker.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SynthBank.h"
#include "engine/audio/SynthPresetReader.h"
#include "engine/audio/SynthSequencer.h"
#include "engine/platform/AssetPaths.h"
#include "engine/platform/DataFile.h"

namespace ff {
namespace {

constexpr const char* kPresets = "assets/sounds/presets";

// The game's own recipes for a few sounds: single and several variants, filtered, and a song.
struct Case {
    const char* file;
    const char* preset;
};
constexpr Case kCases[] = {
    {"interface.json", "ButtonClick"},
    {"weapons.json", "Minigun_Shot"},
    {"explosions.json", "Rocket_Explosion"},
    {"rewards.json", "Win"},
    {"music.json", "MenuMusic"},
};

// A file that fails to load is reported as a test failure and gives null JSON, so the empty result
// is not dereferenced. A preset name that the file lacks makes at() throw instead.
nlohmann::json Recipe(const Case& c) {
    std::string problem;
    auto file = DataFile::LoadJson(AssetPaths::Resolve(std::string(kPresets) + "/" + c.file), problem);
    EXPECT_TRUE(file) << problem;
    return file ? file->at("presets").at(c.preset) : nlohmann::json();
}

// A song gives one clip and a patch one clip per variant, in the order in which the bank lists
// them, so callers can pair the two lists by index.
std::vector<AudioClipPtr> RenderEagerly(const Case& c) {
    nlohmann::json recipe = Recipe(c);
    if (recipe.contains("song"))
        return {SynthSequencer::Render(SynthPresetReader::ReadSong(recipe.at("song")), c.preset)};
    return Synth::RenderPatch(SynthPresetReader::ReadPatch(recipe), c.preset);
}

SynthBank LoadedBank() {
    SynthBank bank;
    EXPECT_TRUE(bank.LoadFolder(kPresets));
    return bank;
}

TEST(LazyClip, KnowsItsLengthUnrenderedAndRendersTheSamplesAnEagerRenderGives) {
    SynthBank bank = LoadedBank();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.preset);
        const auto& lazy = bank.Clips(c.preset);
        std::vector<AudioClipPtr> eager = RenderEagerly(c);
        ASSERT_EQ(lazy.size(), eager.size());
        for (size_t i = 0; i < lazy.size(); ++i) {
            // Has to come before samples() is read, because that call renders the clip.
            EXPECT_FALSE(lazy[i]->IsRendered());
            EXPECT_EQ(lazy[i]->name(), eager[i]->name());
            EXPECT_EQ(lazy[i]->sampleCount(), eager[i]->sampleCount());
            EXPECT_FLOAT_EQ(lazy[i]->length(), eager[i]->length());
            EXPECT_EQ(lazy[i]->samples(), eager[i]->samples());
            EXPECT_TRUE(lazy[i]->IsRendered());
        }
    }
}

// The worker and the main thread ask for the same clips at once, in opposite orders: each clip
// is rendered once, whole, and both see the same samples.
TEST(LazyClip, TheWorkerAndTheMainThreadShareClipsSafely) {
    SynthBank bank = LoadedBank();
    std::vector<AudioClipPtr> clips;
    for (const Case& c : kCases) {
        const auto& variants = bank.Clips(c.preset);
        clips.insert(clips.end(), variants.begin(), variants.end());
    }
    AudioClipWorker::Render(clips);
    // Either state is accepted, since the worker may have finished some clips before this loop
    // reaches them.
    for (const AudioClipPtr& clip : clips) EXPECT_TRUE(clip->AwaitsWorker() || clip->IsRendered());
    std::map<const AudioClip*, const std::vector<int16_t>*> seen;
    // Addresses are kept rather than contents: a second render into another vector would show up
    // below as a different pointer even if the samples were equal.
    for (auto it = clips.rbegin(); it != clips.rend(); ++it) seen[it->get()] = &(*it)->samples();
    AudioClipWorker::WaitIdle();
    // Collecting follows WaitIdle, when the worker has nothing left to do. The checks below expect
    // that no clip awaits the worker after this.
    EXPECT_TRUE(AudioClipWorker::CollectFinished());
    size_t next = 0;
    for (const Case& c : kCases) {
        for (const AudioClipPtr& eager : RenderEagerly(c)) {
            // The flat list was filled in kCases order, variant by variant, so these nested loops
            // must keep that order for next to point at the matching clip.
            const AudioClipPtr& lazy = clips[next++];
            SCOPED_TRACE(lazy->name());
            EXPECT_FALSE(lazy->AwaitsWorker());
            EXPECT_EQ(seen[lazy.get()], &lazy->samples());
            EXPECT_EQ(lazy->samples(), eager->samples());
        }
    }
}

}  // namespace
}  // namespace ff
