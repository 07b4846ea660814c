/*
 * Finds layout mistakes in levels and gathers them as issues that name the offending field.
 * CheckFolder goes through the level list first, then hands each level file of the folder to
 * CheckFile, which parses it and passes a level that could be read on to CheckLayout. The four
 * layout passes share only the constant level and the issue list they append to, so their order
 * sets the order of the findings. The overlap pass first narrows candidates by bounding box in a
 * grid, then measures them exactly with PenetrationDepth.
 */
#include "src/level/LevelValidator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>

#include "engine/platform/AssetPaths.h"
#include "src/level/BoxGrid.h"
#include "src/level/LevelFileReader.h"
#include "src/level/LevelList.h"
#include "src/level/LevelStructures.h"
#include "src/world/Fuse.h"
#include "src/world/MechanismKinds.h"

namespace ff {

namespace {
// Indices are zero-based: stage 1, "props", 0 gives "stages[1].props[0]".
std::string StageField(size_t stage, const char* list, size_t index) {
    return "stages[" + std::to_string(stage) + "]." + list + "[" + std::to_string(index) + "]";
}

// The corners run around the rectangle, since PenetrationDepth takes neighbouring points as edges;
// a crossed order would turn diagonals into edges.
std::vector<Vec2> RectOutline(const Rect& rect) {
    return {{rect.x, rect.y},
            {rect.x + rect.width, rect.y},
            {rect.x + rect.width, rect.y + rect.height},
            {rect.x, rect.y + rect.height}};
}

// std::to_chars ignores the locale, so the decimal mark stays a point in messages: 0.126 becomes
// "0.13".
std::string Units(float value) {
    char text[32];
    auto written = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed, 2);
    return std::string(text, written.ptr);
}

// Depth of overlap of the two outlines projected on the axis (negative when apart).
float OverlapOnAxis(const std::vector<Vec2>& a, const std::vector<Vec2>& b, Vec2 axis) {
    // Both limits start at the opposite extreme so that the first point sets them. It has to be
    // lowest(), as min() of a float is the smallest positive value.
    auto project = [&](const std::vector<Vec2>& points, float& low, float& high) {
        low = std::numeric_limits<float>::max();
        high = std::numeric_limits<float>::lowest();
        for (Vec2 p : points) {
            float d = Vec2::Dot(p, axis);
            low = std::min(low, d);
            high = std::max(high, d);
        }
    };
    float aLow, aHigh, bLow, bHigh;
    project(a, aLow, aHigh);
    project(b, bLow, bHigh);
    // Intervals 0..4 and 3..7 give 4 - 3 = 1; 0..4 and 6..7 give 4 - 6 = -2. The result is in
    // world units only while the axis has length 1.
    return std::min(aHigh, bHigh) - std::max(aLow, bLow);
}

// The indices are positions in the level, kept for messages. The bounds serve the grid search, the
// outline the exact test.
struct PlacedStructure {
    size_t stage;
    size_t index;
    std::vector<Vec2> outline;
    Rect bounds;
};

struct PlacedGround {
    size_t stage;
    size_t index;
    Rect rect;
};

// Needs at least one point: with none, the limits stay at their starting extremes and the size
// comes out negative.
Rect BoundsOf(const std::vector<Vec2>& outline) {
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vec2 p : outline) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// About the size of a structure: most share a cell with a few neighbours only.
constexpr float kGridCell = 4.0f;  // units

void CheckEnemies(const LevelDef& level, LevelIssues& issues) {
    for (size_t s = 0; s < level.stages.size(); ++s) {
        const StageDef& stage = level.stages[s];
        if (stage.enemies.empty()) {
            issues.Add(LevelIssueKind::Layout, static_cast<int>(s), stage.name,
                       "stages[" + std::to_string(s) + "].enemies",
                       "no enemy: every stage needs at least one");
        }
    }
}

// Every stage stands in the world at once, so structures meet those and the ground of any stage.
void CheckOverlaps(const LevelDef& level, LevelIssues& issues) {
    std::vector<PlacedStructure> structures;
    std::vector<PlacedGround> grounds;
    BoxGrid structureGrid(kGridCell), groundGrid(kGridCell);
    for (size_t s = 0; s < level.stages.size(); ++s) {
        for (size_t i = 0; i < level.stages[s].structures.size(); ++i) {
            std::vector<Vec2> outline = LevelStructures::Outline(level.stages[s].structures[i]);
            const Rect bounds = BoundsOf(outline);
            // The bounds are computed on the line before because the outline is moved away here.
            structures.push_back({s, i, std::move(outline), bounds});
            // The grid's results are used below as indices into the structures vector, so each
            // push_back needs exactly one Add, in the same order. The ground pair follows the same
            // rule.
            structureGrid.Add(bounds);
        }
        for (size_t k = 0; k < level.stages[s].ground.size(); ++k) {
            grounds.push_back({s, k, level.stages[s].ground[k].rect});
            groundGrid.Add(level.stages[s].ground[k].rect);
        }
    }
    // Fullness is tested once per structure, so the neighbours of the current one are still all
    // compared after the list fills up.
    for (size_t i = 0; i < structures.size() && !issues.Full(); ++i) {
        const PlacedStructure& a = structures[i];
        const StageDef& stage = level.stages[a.stage];
        const std::string field = StageField(a.stage, "structures", a.index);
        for (int j : structureGrid.Overlapping(a.bounds)) {
            // Skips the structure itself and pairs already handled: 2 and 5 are compared at i = 2
            // and passed over at i = 5. The issue therefore lands on the structure that comes
            // first.
            if (static_cast<size_t>(j) <= i) continue;
            const PlacedStructure& b = structures[j];
            // Overlapping bounds are only a hint, as two tilted outlines can share a bounding area
            // without touching.
            float depth = LevelValidator::PenetrationDepth(a.outline, b.outline);
            if (depth > LevelValidator::kRestTolerance) {
                issues.Add(LevelIssueKind::Layout, static_cast<int>(a.stage), stage.name, field,
                           "intersects " + StageField(b.stage, "structures", b.index) + " by " +
                               Units(depth) + " units at rest");
            }
        }
        // No index filter here: g counts grounds, not structures, so each pair comes up just once.
        for (int g : groundGrid.Overlapping(a.bounds)) {
            const PlacedGround& ground = grounds[g];
            float depth = LevelValidator::PenetrationDepth(a.outline, RectOutline(ground.rect));
            if (depth > LevelValidator::kRestTolerance) {
                issues.Add(LevelIssueKind::Layout, static_cast<int>(a.stage), stage.name, field,
                           "sinks " + Units(depth) + " units into the ground " +
                               StageField(ground.stage, "ground", ground.index));
            }
        }
    }
}

void CheckStars(const LevelDef& level, LevelIssues& issues) {
    for (size_t i = 0; i < level.stars.size(); ++i) {
        const Vec2 star = level.stars[i];
        const std::string field = "stars[" + std::to_string(i) + "]";
        bool inView = false;
        std::string buriedIn;
        for (size_t s = 0; s < level.stages.size(); ++s) {
            if (!LevelValidator::StageView(level.stages[s]).Contains(star)) continue;
            inView = true;
            const std::vector<GroundDef>& ground = level.stages[s].ground;
            // The search stops at the first ground that holds the star, and a name already found
            // also keeps later stages from replacing it.
            for (size_t k = 0; k < ground.size() && buriedIn.empty(); ++k) {
                if (ground[k].rect.Contains(star)) buriedIn = StageField(s, "ground", k);
            }
        }
        if (!inView) {
            // Stars belong to the level rather than to a stage, hence stage -1 and an empty stage
            // name.
            issues.Add(LevelIssueKind::Layout, -1, "", field,
                       "lies outside the play area: no stage's view shows (" + Units(star.x) + ", " +
                           Units(star.y) + ")");
        } else if (!buriedIn.empty()) {
            issues.Add(LevelIssueKind::Layout, -1, "", field,
                       "cannot be reached: it lies inside " + buriedIn);
        }
    }
}

// A fuse a level lays burns toward its last point, and only a barrel there makes that matter.
void CheckFuses(const LevelDef& level, LevelIssues& issues) {
    for (size_t s = 0; s < level.stages.size(); ++s) {
        const StageDef& stage = level.stages[s];
        for (size_t i = 0; i < stage.props.size(); ++i) {
            const PlacedObjectDef& fuse = stage.props[i];
            // The empty path has to be ruled out before back() is called below.
            if (fuse.kind != MechanismKinds::kFuse || fuse.path.empty()) continue;
            // Path points are relative to the fuse: at position (10, 2) without rotation, a last
            // point of (3, 0) ends at (13, 2).
            const Vec2 end = fuse.position + Vec2::Rotate(fuse.path.back(), fuse.rotation);
            const bool charged =
                std::any_of(stage.barrels.begin(), stage.barrels.end(), [&](const PlacedObjectDef& b) {
                    // Distance is measured to the barrel's centre, so half its diagonal is added
                    // to the search radius; a 3 by 4 size would add 2.5. Every kind other than
                    // kBarrel counts with the box size.
                    const Vec2 size = b.kind == MechanismKinds::kBarrel ? MechanismKinds::kBarrelSize
                                                                        : MechanismKinds::kBoxSize;
                    return Vec2::Distance(b.position, end) <=
                           Fuse::kChargeSearchRadius + 0.5f * size.Length();
                });
            if (!charged) {
                issues.Add(LevelIssueKind::Layout, static_cast<int>(s), stage.name, StageField(s, "props", i),
                           "the fuse ends at (" + Units(end.x) + ", " + Units(end.y) +
                               ") with no barrel there: it would burn out for nothing");
            }
        }
    }
}
}  // namespace

// The view is centred on y = 0 and on cameraX. A size of zero or less selects the default 18:
// half-width 36, half-height 20.25, so a view of 72 by 40.5 units.
Rect LevelValidator::StageView(const StageDef& stage) {
    const float size = stage.cameraSize > 0.0f ? stage.cameraSize : kDefaultCameraSize;
    const float halfWidth = 2.0f * size;
    const float halfHeight = halfWidth / kViewRatio;
    return {stage.cameraX - halfWidth, -halfHeight, 2.0f * halfWidth, 2.0f * halfHeight};
}

// Separating axis test: convex outlines are apart exactly when the normal of some edge separates
// their projections, so concave ones could be reported as overlapping. The smallest overlap is the
// depth: 2 by 2 squares offset by (1.5, 0.1) overlap 0.5 and 1.9, giving 0.5.
float LevelValidator::PenetrationDepth(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
    float depth = std::numeric_limits<float>::max();
    for (const std::vector<Vec2>* outline : {&a, &b}) {
        const std::vector<Vec2>& points = *outline;
        for (size_t i = 0; i < points.size(); ++i) {
            Vec2 edge = points[(i + 1) % points.size()] - points[i];
            Vec2 axis = Vec2{-edge.y, edge.x}.Normalized();
            // Repeated points make an edge without direction. Its zero axis would project
            // everything onto 0 and end the test as if the outlines were apart.
            if (axis == Vec2{}) continue;
            depth = std::min(depth, OverlapOnAxis(a, b, axis));
            if (depth <= 0.0f) return 0.0f;
        }
    }
    // The starting value survives only when no edge gave an axis, as with empty outlines; that
    // counts as no overlap.
    return depth == std::numeric_limits<float>::max() ? 0.0f : depth;
}

void LevelValidator::CheckLayout(const LevelDef& level, LevelIssues& issues) {
    CheckEnemies(level, issues);
    CheckOverlaps(level, issues);
    CheckStars(level, issues);
    CheckFuses(level, issues);
}

LevelIssues LevelValidator::CheckFile(const std::string& path, const std::string& expectedName) {
    LevelIssues issues(std::filesystem::path(path).filename().string());
    std::optional<LevelDef> level = LevelFileReader::ReadFile(path, issues);
    if (!level) return issues;
    // A wrong name is recorded without ending the check, so the layout findings still appear in
    // the same run.
    if (level->name != expectedName) {
        issues.Add(LevelIssueKind::Schema, -1, "", "name",
                   "\"" + level->name + "\" differs from the file's level name \"" + expectedName + "\"");
    }
    CheckLayout(*level, issues);
    return issues;
}

std::vector<LevelIssue> LevelValidator::CheckFolder(const std::string& folderName) {
    namespace fs = std::filesystem;
    const std::string folder = AssetPaths::Resolve(folderName);
    std::vector<LevelIssue> all;
    LevelIssues listIssues(LevelList::kListFile);
    std::vector<LevelData> entries = LevelList::ReadEntries(folder + "/" + LevelList::kListFile, listIssues);
    std::map<std::string, size_t> seen;
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string field = "Levels[" + std::to_string(i) + "].LevelName";
        const std::string& name = entries[i].LevelName;
        if (!fs::is_regular_file(folder + "/" + LevelList::FileName(name))) {
            listIssues.Add(LevelIssueKind::Schema, -1, "", field,
                           "level \"" + name + "\" has no file " + LevelList::FileName(name));
        }
        // emplace keeps the existing entry, so a name at 0, 2 and 5 is reported twice, both times
        // as a repeat of entry 0.
        auto [first, added] = seen.emplace(name, i);
        if (!added) {
            listIssues.Add(LevelIssueKind::Schema, -1, "", field,
                           "level \"" + name + "\" is already entry " + std::to_string(first->second));
        }
    }
    all.insert(all.end(), listIssues.All().begin(), listIssues.All().end());

    std::vector<fs::path> files;
    std::error_code error;
    // With the error code, a folder that cannot be opened yields an empty loop instead of an
    // exception. Files are picked by name alone, so a level missing from the list is checked too.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (LevelList::LevelNameOfFile(entry.path().filename().string())) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // Dereferencing is valid because the loop above kept only files for which LevelNameOfFile
        // returned a name.
        LevelIssues issues = CheckFile(file.string(), *LevelList::LevelNameOfFile(file.filename().string()));
        all.insert(all.end(), issues.All().begin(), issues.All().end());
    }
    return all;
}

}  // namespace ff
