// Turns fort plans into level files: each plan names its pieces (tower, bridge, bunker, wall,
// crates) and what stands on them; the level file gets every structure, joint and object they
// make. See src/level/FortBuilder.h for the plan's fields.
//   fort_builder PLAN.json... --out FOLDER
// Writes FOLDER/Level_<name>.json for each plan; exits with 1 when a plan does not build.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/DataFile.h"
#include "src/level/FortBuilder.h"
#include "src/level/LevelList.h"

namespace {

bool BuildPlan(const std::string& path, const std::filesystem::path& folder) {
    std::string problem;
    const std::optional<nlohmann::json> plan = ff::DataFile::LoadJson(path, problem);
    if (!plan) {
        std::fprintf(stderr, "%s %s\n", path.c_str(), problem.c_str());
        return false;
    }
    std::vector<std::string> problems;
    const std::optional<nlohmann::ordered_json> level = ff::FortBuilder::Build(*plan, problems);
    for (const std::string& line : problems) std::fprintf(stderr, "%s: %s\n", path.c_str(), line.c_str());
    if (!level) return false;
    const std::filesystem::path out = folder / ff::LevelList::FileName(level->at("name").get<std::string>());
    std::ofstream file(out);
    file << ff::FortBuilder::Format(*level);
    if (!file) {
        std::fprintf(stderr, "%s cannot be written\n", out.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> plans;
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--out" && i + 1 < argc) {
            folder = argv[++i];
        } else {
            plans.push_back(arg);
        }
    }
    if (plans.empty() || folder.empty() || !std::filesystem::is_directory(folder)) {
        std::fputs("usage: fort_builder PLAN.json... --out FOLDER\n", stderr);
        return 2;
    }
    bool allBuilt = true;
    for (const std::string& plan : plans) allBuilt = BuildPlan(plan, folder) && allBuilt;
    return allBuilt ? 0 : 1;
}
