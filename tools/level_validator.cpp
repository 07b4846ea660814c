// Checks the level list and every level data file of a folder (default: the game's assets/levels,
// wherever the tool is started from): prints one line per problem (file, stage, field and what is
// wrong) and exits with 1 when there is any.
//   level_validator [folder]
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/AssetPaths.h"
#include "src/level/LevelValidator.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fputs("usage: level_validator [folder]\n", stderr);
        return 2;
    }
    const std::string folder = ff::AssetPaths::Resolve(argc == 2 ? argv[1] : "assets/levels");
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "level_validator: %s is not a folder\n", folder.c_str());
        return 2;
    }
    const std::vector<ff::LevelIssue> issues = ff::LevelValidator::CheckFolder(folder);
    for (const ff::LevelIssue& issue : issues) std::printf("%s\n", issue.Describe().c_str());
    if (issues.empty()) {
        std::printf("level_validator: every level in %s is valid\n", folder.c_str());
        return 0;
    }
    std::printf("level_validator: %zu problem(s) in %s\n", issues.size(), folder.c_str());
    return 1;
}
