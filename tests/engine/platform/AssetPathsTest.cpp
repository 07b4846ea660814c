/*
 * Checks how AssetPaths picks its root folder and which paths it moves under that root. The root
 * is shared by the whole process, so the fixture saves it before a test and restores it
 * afterwards. Resolve depends on the root set last, while FindRoot is given a folder and looks on
 * disk for assets near it.
 */
#include "engine/platform/AssetPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/engine/platform/TempDirectory.h"

namespace ff {
namespace {

namespace fs = std::filesystem;

// Each test sets its own root; the one the other tests rely on comes back afterwards.
class AssetPathsTest : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so a changed root does not leak into
    // the next test.
    void TearDown() override { AssetPaths::SetRoot(saved); }

    // Initialised when the fixture is built, before the test body can call SetRoot; reading it any
    // later could save the test's own root.
    fs::path saved = AssetPaths::Root();
};

TEST_F(AssetPathsTest, OnlyRelativeAssetsPathsMoveUnderTheRoot) {
    AssetPaths::SetRoot("/opt/game/share/fortfall");
    struct Case {
        const char* given;
        const char* resolved;
    };
    // Only a whole first component "assets" counts: "assets_old" and "./assets" stay as they are,
    // and so does an absolute path containing assets. A trailing slash survives the move.
    for (const Case c : {
             Case{"assets/levels/levels.json", "/opt/game/share/fortfall/assets/levels/levels.json"},
             Case{"assets/art/hud/", "/opt/game/share/fortfall/assets/art/hud/"},
             Case{"assets", "/opt/game/share/fortfall/assets"},
             Case{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf",
                  "/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf"},
             Case{"/home/player/assets/levels/levels.json", "/home/player/assets/levels/levels.json"},
             Case{"shot.png", "shot.png"},
             Case{"shots/level1.png", "shots/level1.png"},
             Case{"./assets/levels/levels.json", "./assets/levels/levels.json"},
             Case{"assets_old/levels.json", "assets_old/levels.json"},
             Case{"my/assets/levels.json", "my/assets/levels.json"},
             Case{"", ""},
         }) {
        EXPECT_EQ(AssetPaths::Resolve(c.given), c.resolved) << c.given;
    }
}

TEST_F(AssetPathsTest, WithoutARootEveryPathStaysAsGiven) {
    // An empty path stands for no root.
    AssetPaths::SetRoot({});
    EXPECT_EQ(AssetPaths::Resolve("assets/levels/levels.json"), "assets/levels/levels.json");
}

TEST_F(AssetPathsTest, ARelativeRootIsFixedToTheFolderItWasSetFrom) {
    AssetPaths::SetRoot("data");
    // Plain joining would give data/assets/x.json; the expected path is absolute.
    EXPECT_EQ(AssetPaths::Resolve("assets/x.json"), (fs::current_path() / "data/assets/x.json").string());
}

// The folders a build tree, a moved executable and an install prefix lay out.
TEST_F(AssetPathsTest, TheRootIsTheFirstFolderBesideTheExecutableThatHoldsAssets) {
    test::TempDirectory temp;
    const fs::path beside = temp.Path() / "portable";
    fs::create_directories(beside / "assets");
    const fs::path prefix = temp.Path() / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share/fortfall/assets");
    // With assets in both places, this layout reveals the search order: the folder beside the
    // executable must win.
    fs::create_directories(temp.Path() / "both/bin/assets");
    fs::create_directories(temp.Path() / "both/share/fortfall/assets");
    fs::create_directories(temp.Path() / "bare/bin");
    struct Case {
        fs::path executableFolder;
        fs::path root;
    };
    // Paths compare by their text, so the root found from prefix/bin must come back without a ".."
    // in it. A folder with no assets nearby, or an empty one, falls back to FORTFALL_SOURCE_DIR.
    for (const Case& c : {
             Case{beside, beside},
             Case{prefix / "bin", prefix / "share/fortfall"},
             Case{temp.Path() / "both/bin", temp.Path() / "both/bin"},
             Case{temp.Path() / "bare/bin", FORTFALL_SOURCE_DIR},
             Case{{}, FORTFALL_SOURCE_DIR},
         }) {
        EXPECT_EQ(AssetPaths::FindRoot(c.executableFolder), c.root) << c.executableFolder;
    }
}

TEST_F(AssetPathsTest, TheDefaultRootIsFoundFromTheRunningExecutable) {
    // Holds only if no earlier test left its own root behind, which TearDown sees to.
    EXPECT_EQ(saved, AssetPaths::FindRoot(AssetPaths::ExecutableFolder()));
    EXPECT_TRUE(fs::is_regular_file(AssetPaths::Resolve("assets/levels/levels.json")));
}

}  // namespace
}  // namespace ff
