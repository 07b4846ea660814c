/*
 * Reads a level's JSON text into a LevelDef and collects every problem found instead of stopping
 * at the first. Parse wraps the root in an ObjectReader and hands it down to one function per
 * section; each list element gets a reader of its own with its path, and all readers write to the
 * same LevelIssues. A Schema issue anywhere makes Parse return nothing, while an UnknownKind issue
 * only leaves out the piece or value concerned. Within a stage, structures are read before joints,
 * and the placed objects last, because the later steps check against the earlier ones.
 */
#include "src/level/LevelFileReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFile.h"
#include "src/level/LevelLimits.h"
#include "src/level/LevelObjectKinds.h"
#include "src/level/LevelStructures.h"

namespace ff {

namespace {
using Json = nlohmann::json;

// The array length is deduced, so a name added to one of the lists needs no count changed here.
// The comparison is exact, including case.
template <size_t N>
bool IsOneOf(const std::string& value, const char* const (&names)[N]) {
    return std::any_of(std::begin(names), std::end(names), [&](const char* name) { return value == name; });
}

template <size_t N>
std::string ListOf(const char* const (&names)[N]) {
    std::string list;
    for (const char* name : names) list += (list.empty() ? "" : ", ") + std::string(name);
    return list;
}

// Builds the list of known names for a message, such as "a, b"; with no names it says "none yet"
// so that the message does not end in an empty bracket.
std::string ListOf(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
    return list.empty() ? "none yet" : list;
}

std::string ListOf(const std::vector<TuningKey>& keys) {
    std::vector<std::string> names;
    for (const TuningKey& key : keys) names.push_back(key.name);
    return ListOf(names);
}

// One range per coordinate. Numbers deduces the same length for values and ranges, so a point
// needs exactly two here.
constexpr ValueRange kCoordinates[2] = {LevelLimits::kCoordinate, LevelLimits::kCoordinate};

// Gives "stages[0].structures[2]" for the path "stages[0]", the list "structures" and index 2; an
// empty path leaves out the dot, as in "stages[0]".
std::string Indexed(const std::string& path, const char* list, size_t index) {
    return (path.empty() ? "" : path + ".") + list + "[" + std::to_string(index) + "]";
}

std::string Member(const std::string& path, const char* name) {
    return path.empty() ? name : path + "." + name;
}

// Reads the members of one JSON object, reporting each problem with its path.
class ObjectReader {
public:
    // The node and the issues are held by reference, so the parsed document and the issue list
    // must outlive the reader. Stage is a zero-based index, or -1 for problems of the level as a
    // whole.
    ObjectReader(const Json& node, std::string path, LevelIssues& issues, int stage, std::string stageName)
        : node(node), path(std::move(path)), issues(issues), stage(stage), stageName(std::move(stageName)) {}

    // Ask this before anything else: OnlyMembers uses the iterator's key(), which the JSON library
    // permits on objects only.
    bool IsObject() {
        if (node.is_object()) return true;
        Problem(path, "expected an object");
        return false;
    }

    // The default kind rejects the whole level in the end. Callers pass UnknownKind where the rest
    // of the level can still be used.
    void Problem(const std::string& field, const std::string& message,
                 LevelIssueKind kind = LevelIssueKind::Schema) {
        issues.Add(kind, stage, stageName, field, message);
    }

    // Reports every member not in the list.
    void OnlyMembers(std::initializer_list<const char*> names) {
        // An unknown member is a Schema problem, so a misspelt optional field rejects the level
        // instead of silently leaving the default in place.
        for (auto it = node.begin(); it != node.end(); ++it) {
            bool known =
                std::any_of(names.begin(), names.end(), [&](const char* name) { return it.key() == name; });
            if (!known) Problem(Member(path, it.key().c_str()), "unknown field");
        }
    }

    // The pointer leads into the document and lives as long as it does. A member that is present
    // but null in the JSON is found, and then fails the type test of the caller.
    const Json* Find(const char* name, bool required) {
        auto it = node.find(name);
        if (it != node.end()) return &*it;
        if (required) Problem(Member(path, name), "missing");
        return nullptr;
    }

    // Like the other typed readers below, returns true only when it wrote out. When the member is
    // absent or wrong, out keeps its value, so the defaults of the definitions survive an optional
    // field that is left away.
    bool Number(const char* name, float& out, bool required, ValueRange range) {
        const Json* value = Find(name, required);
        if (!value) return false;
        return ToNumber(*value, Member(path, name), out, range);
    }

    bool Integer(const char* name, int& out, bool required, ValueRange range) {
        const Json* value = Find(name, required);
        if (!value) return false;
        // A number written as 3.0 is no integer to the JSON library and is refused. The value is
        // tested against the range as 64 bits before it is narrowed to int, so a number too large
        // for int is not cut down first.
        if (!value->is_number_integer() || !range.Contains(static_cast<double>(value->get<int64_t>()))) {
            Problem(Member(path, name), "expected " + range.Describe("whole number"));
            return false;
        }
        out = value->get<int>();
        return true;
    }

    bool Bool(const char* name, bool& out) {
        const Json* value = Find(name, false);
        if (!value) return false;
        if (!value->is_boolean()) {
            Problem(Member(path, name), "expected true or false");
            return false;
        }
        out = value->get<bool>();
        return true;
    }

    bool String(const char* name, std::string& out, bool required) {
        const Json* value = Find(name, required);
        if (!value) return false;
        // An empty text is a problem even for an optional member; to have no id or no notes, the
        // file must leave the member out.
        if (!value->is_string() || value->get<std::string>().empty()) {
            Problem(Member(path, name), "expected a non-empty text");
            return false;
        }
        out = value->get<std::string>();
        return true;
    }

    bool Point(const char* name, Vec2& out, bool required) {
        const Json* value = Find(name, required);
        if (!value) return false;
        return ToPoint(*value, Member(path, name), out);
    }

    bool Size(const char* name, Vec2& out, ValueRange side) {
        const Json* value = Find(name, true);
        if (!value) return false;
        float numbers[2];
        // Width and height share one range. The numbers go to a local array first, so out is
        // untouched when the second one fails.
        const ValueRange sides[2] = {side, side};
        if (!Numbers(*value, Member(path, name), numbers, "[width, height]", sides)) return false;
        out = {numbers[0], numbers[1]};
        return true;
    }

    bool Box(const char* name, Rect& out) {
        const Json* value = Find(name, true);
        if (!value) return false;
        float numbers[4];
        // The position is held to the coordinate range and the sides to the ground's own range, in
        // the order in which the file lists them.
        constexpr ValueRange kRanges[4] = {LevelLimits::kCoordinate, LevelLimits::kCoordinate,
                                           LevelLimits::kGroundSide, LevelLimits::kGroundSide};
        if (!Numbers(*value, Member(path, name), numbers, "[left, bottom, width, height]", kRanges))
            return false;
        out = {numbers[0], numbers[1], numbers[2], numbers[3]};
        return true;
    }

    // The array member, or null (missing is allowed unless required).
    const Json* List(const char* name, bool required) {
        // Null means there is nothing to walk, either because an optional list is absent or
        // because a problem has been reported. Callers can simply return on it.
        const Json* value = Find(name, required);
        if (!value) return nullptr;
        if (!value->is_array()) {
            Problem(Member(path, name), "expected a list");
            return nullptr;
        }
        return value;
    }

    const std::string& Path() const { return path; }
    LevelIssues& Issues() { return issues; }
    int Stage() const { return stage; }
    const std::string& StageName() const { return stageName; }

    // Public, along with ToNumber, for values that are not direct members of the reader's object:
    // star positions, path points and tuning numbers.
    bool ToPoint(const Json& value, const std::string& field, Vec2& out) {
        float numbers[2];
        if (!Numbers(value, field, numbers, "[x, y]", kCoordinates)) return false;
        out = {numbers[0], numbers[1]};
        return true;
    }

    // Non-finite values fail the range test too.
    bool ToNumber(const Json& value, const std::string& field, float& out, ValueRange range) {
        if (!value.is_number() || !range.Contains(value.get<double>())) {
            Problem(field, "expected " + range.Describe());
            return false;
        }
        out = value.get<float>();
        return true;
    }

private:
    template <size_t N>
    bool Numbers(const Json& value, const std::string& field, float (&out)[N], const char* form,
                 const ValueRange (&ranges)[N]) {
        // The length is tested before any element is read, so a point given as [1, 2, 3] is
        // answered with "expected [x, y]".
        if (!value.is_array() || value.size() != N) {
            Problem(field, std::string("expected ") + form);
            return false;
        }
        for (size_t i = 0; i < N; ++i) {
            // Stops at the first bad number, so one list reports at most one problem, under the
            // path of the whole list.
            if (!ToNumber(value[i], field, out[i], ranges[i])) return false;
        }
        return true;
    }

    const Json& node;
    std::string path;
    LevelIssues& issues;
    int stage;
    std::string stageName;
};

void ReadGround(ObjectReader& stage, StageDef& def) {
    // Every stage must have the ground list, though it may be empty; the other lists of a stage
    // are optional.
    const Json* list = stage.List("ground", true);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        ObjectReader piece((*list)[i], Indexed(stage.Path(), "ground", i), stage.Issues(), stage.Stage(),
                           stage.StageName());
        if (!piece.IsObject()) continue;
        piece.OnlyMembers({"kind", "rect"});
        GroundDef ground;
        std::string kind;
        bool ok = piece.String("kind", kind, true) & piece.Box("rect", ground.rect);  // report both
        if (!ok) continue;
        if (!IsOneOf(kind, LevelFileReader::kGroundKinds)) {
            piece.Problem(
                Member(piece.Path(), "kind"),
                "unknown ground kind \"" + kind + "\" (known: " + ListOf(LevelFileReader::kGroundKinds) + ")",
                LevelIssueKind::UnknownKind);
            continue;
        }
        // Anything that is not one of the two named kinds becomes destructible, which holds only
        // because of the check above. A new name in kGroundKinds needs its own branch here.
        ground.kind = kind == "concrete"         ? GroundKind::Concrete
                      : kind == "indestructible" ? GroundKind::Indestructible
                                                 : GroundKind::Destructible;
        def.ground.push_back(ground);
    }
}

// Every structure id read, with the structures left out for their kind among them.
std::set<std::string> ReadStructures(ObjectReader& stage, StageDef& def) {
    std::set<std::string> ids;
    const Json* list = stage.List("structures", false);
    if (!list) return ids;
    for (size_t i = 0; i < list->size(); ++i) {
        ObjectReader piece((*list)[i], Indexed(stage.Path(), "structures", i), stage.Issues(), stage.Stage(),
                           stage.StageName());
        if (!piece.IsObject()) continue;
        piece.OnlyMembers({"id", "material", "shape", "size", "position", "rotation", "static"});
        StructurePlacement structure;
        std::string material, shape;
        // & rather than &&: every missing member is reported, not just the first.
        bool ok = piece.String("material", material, true) & piece.String("shape", shape, true) &
                  piece.Size("size", structure.size, LevelLimits::kStructureSide) &
                  piece.Point("position", structure.position, true);
        // The result is not needed: without the member the rotation stays 0, and a bad value is
        // already recorded and rejects the level.
        piece.Number("rotation", structure.rotation, false, LevelLimits::kRotation);
        piece.Bool("static", structure.isStatic);
        // The id is recorded before a faulty or unknown structure is skipped, so a joint to it is
        // not also reported as naming a structure that does not exist.
        if (piece.String("id", structure.id, false) && !ids.insert(structure.id).second) {
            piece.Problem(Member(piece.Path(), "id"),
                          "id \"" + structure.id + "\" is used twice in this stage");
        }
        if (!ok) continue;
        std::optional<StructureMaterial> knownMaterial = LevelStructures::MaterialNamed(material);
        std::optional<StructureShape> knownShape = LevelStructures::ShapeNamed(shape);
        if (!knownMaterial) {
            piece.Problem(Member(piece.Path(), "material"),
                          "unknown material \"" + material +
                              "\" (known: " + ListOf(LevelStructures::MaterialNames()) + ")",
                          LevelIssueKind::UnknownKind);
        }
        if (!knownShape) {
            piece.Problem(
                Member(piece.Path(), "shape"),
                "unknown shape \"" + shape + "\" (known: " + ListOf(LevelStructures::ShapeNames()) + ")",
                LevelIssueKind::UnknownKind);
        }
        // Tested only after both lookups, so a structure with an unknown material and an unknown
        // shape gets both messages.
        if (!knownMaterial || !knownShape) continue;
        structure.material = *knownMaterial;
        structure.shape = *knownShape;
        def.structures.push_back(structure);
    }
    return ids;
}

// Compares two sets: ids holds each id read in this stage, kept only the structures that made it
// into the definition. An id in the first but not in the second belongs to a structure that was
// left out.
void ReadJoints(ObjectReader& stage, StageDef& def, const std::set<std::string>& ids) {
    const Json* list = stage.List("joints", false);
    if (!list) return;
    std::set<std::string> kept;
    for (const StructurePlacement& structure : def.structures) kept.insert(structure.id);
    for (size_t i = 0; i < list->size(); ++i) {
        ObjectReader piece((*list)[i], Indexed(stage.Path(), "joints", i), stage.Issues(), stage.Stage(),
                           stage.StageName());
        if (!piece.IsObject()) continue;
        piece.OnlyMembers({"kind", "a", "b", "anchor"});
        JointDef joint;
        std::string kind;
        bool ok = piece.String("kind", kind, true) & piece.String("a", joint.a, true) &
                  piece.String("b", joint.b, true) & piece.Point("anchor", joint.anchor, true);
        if (!ok) continue;
        bool joinsLeftOut = false;
        // An id found nowhere is an error in the file and rejects the level. One whose structure
        // was left out only takes the joint with it, so an unknown material does not grow into a
        // failed level.
        for (const char* field : {"a", "b"}) {
            const std::string& id = *field == 'a' ? joint.a : joint.b;
            if (!ids.count(id)) {
                piece.Problem(Member(piece.Path(), field),
                              "no structure of this stage has the id \"" + id + "\"");
                ok = false;
            } else if (!kept.count(id)) {
                piece.Problem(Member(piece.Path(), field), "joins \"" + id + "\", which was left out",
                              LevelIssueKind::UnknownKind);
                joinsLeftOut = true;
            }
        }
        // Asked only when both ids exist; otherwise the same missing id on both ends would earn a
        // third message.
        if (ok && joint.a == joint.b) {
            piece.Problem(Member(piece.Path(), "b"), "a joint needs two different structures");
            ok = false;
        }
        if (!ok || joinsLeftOut) continue;
        if (!IsOneOf(kind, LevelFileReader::kJointKinds)) {
            piece.Problem(
                Member(piece.Path(), "kind"),
                "unknown joint kind \"" + kind + "\" (known: " + ListOf(LevelFileReader::kJointKinds) + ")",
                LevelIssueKind::UnknownKind);
            continue;
        }
        // The remaining kind, "fixed", is the one that leaves both flags false.
        joint.hinge = kind == "hinge";
        joint.welded = kind == "welded";
        def.joints.push_back(joint);
    }
}

// Needs the kind to be known already, since the accepted keys and their ranges belong to it. Only
// the values present in the file enter the map.
void ReadTuning(ObjectReader& piece, const LevelObjectKind& kind, PlacedObjectDef& placed) {
    const Json* tuning = piece.Find("tuning", false);
    if (!tuning) return;
    const std::string path = Member(piece.Path(), "tuning");
    if (!tuning->is_object()) {
        piece.Problem(path, "expected an object of named numbers");
        return;
    }
    for (auto it = tuning->begin(); it != tuning->end(); ++it) {
        const std::string field = Member(path, it.key().c_str());
        // Checked before the key is looked up, so a value that is not a number is a Schema problem
        // even under a key the kind does not read.
        if (!it->is_number() || !std::isfinite(it->get<double>())) {
            piece.Problem(field, "expected a number");
            continue;
        }
        auto key = std::find_if(kind.tuningKeys.begin(), kind.tuningKeys.end(),
                                [&](const TuningKey& known) { return known.name == it.key(); });
        // Only this value is dropped; the object is still placed, with its other tuning.
        if (key == kind.tuningKeys.end()) {
            piece.Problem(field,
                          "\"" + kind.name + "\" reads no tuning value \"" + it.key() +
                              "\" (it reads: " + ListOf(kind.tuningKeys) + ")",
                          LevelIssueKind::UnknownKind);
            continue;
        }
        float value = 0.0f;
        if (piece.ToNumber(*it, field, value, key->range)) placed.tuning[it.key()] = value;
    }
}

// The path of a kind laid along a line: offsets from the position, the count within the kind's
// bounds. False when the object must be left out.
bool ReadPath(ObjectReader& piece, const LevelObjectKind& kind, PlacedObjectDef& placed) {
    const std::string field = Member(piece.Path(), "path");
    // The kind decides: with maxPathPoints 0 a path is forbidden, above 0 it is required unless
    // pathOptional is set. The next line returns true when a missing path is allowed.
    const Json* path = piece.Find("path", kind.maxPathPoints > 0 && !kind.pathOptional);
    if (!path) return kind.maxPathPoints == 0 || kind.pathOptional;
    if (kind.maxPathPoints == 0) {
        piece.Problem(field, "\"" + kind.name + "\" is not laid along a path");
        return false;
    }
    if (!path->is_array() || path->size() < LevelObjectKind::kMinPathPoints ||
        path->size() > kind.maxPathPoints) {
        piece.Problem(field, "expected a list of " + std::to_string(LevelObjectKind::kMinPathPoints) +
                                 " to " + std::to_string(kind.maxPathPoints) + " points [x, y]");
        return false;
    }
    for (size_t i = 0; i < path->size(); ++i) {
        Vec2 point;
        // Points already added do not matter on failure, because the caller drops the whole
        // object.
        if (!piece.ToPoint((*path)[i], Indexed(piece.Path(), "path", i), point)) return false;
        placed.path.push_back(point);
    }
    return true;
}

// Serves all four object lists. def is the stage as read so far, with its ground, structures and
// joints, which a kind's placement check may look at; out is one of the lists inside that same
// stage.
void ReadPlaced(ObjectReader& stage, const char* listName, LevelObjectCategory category, const StageDef& def,
                std::vector<PlacedObjectDef>& out) {
    const Json* list = stage.List(listName, false);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        ObjectReader piece((*list)[i], Indexed(stage.Path(), listName, i), stage.Issues(), stage.Stage(),
                           stage.StageName());
        if (!piece.IsObject()) continue;
        piece.OnlyMembers({"kind", "position", "rotation", "facing", "tuning", "path"});
        PlacedObjectDef placed;
        bool ok =
            piece.String("kind", placed.kind, true) & piece.Point("position", placed.position, true);  // both
        piece.Number("rotation", placed.rotation, false, LevelLimits::kRotation);
        std::string facing;
        if (piece.String("facing", facing, false)) {
            if (facing != "left" && facing != "right") {
                piece.Problem(Member(piece.Path(), "facing"), "expected \"left\" or \"right\"");
                ok = false;
            }
            // Any other text would count as left here, but such an object has just been marked as
            // not ok and is skipped below.
            placed.facingLeft = facing != "right";
        }
        if (!ok) continue;
        // The lookup goes by category too, so a name registered as a barrel is not found in the
        // enemies list unless that category has it as well.
        const LevelObjectKind* kind = LevelObjectKinds::Find(category, placed.kind);
        if (!kind) {
            piece.Problem(Member(piece.Path(), "kind"),
                          std::string("unknown ") + LevelObjectKinds::CategoryName(category) + " kind \"" +
                              placed.kind + "\" (known: " + ListOf(LevelObjectKinds::Names(category)) + ")",
                          LevelIssueKind::UnknownKind);
            continue;
        }
        ReadTuning(piece, *kind, placed);
        if (!ReadPath(piece, *kind, placed)) continue;
        // Runs last, when tuning and path are filled in. An empty answer accepts the placement;
        // any other text is reported as a Schema problem and so rejects the level.
        if (kind->checkPlacement) {
            const std::string problem = kind->checkPlacement(placed, def);
            if (!problem.empty()) {
                piece.Problem(piece.Path(), problem);
                continue;
            }
        }
        out.push_back(std::move(placed));
    }
}

void ReadCompleteEvent(ObjectReader& stage, StageDef& def) {
    int event = 0;
    // The range starts at 1, so a file that wants no event leaves the member out; writing 0 is a
    // problem.
    const ValueRange events{1.0f, static_cast<float>(StageDef::kCompleteEvents)};
    if (stage.Integer("completeEvent", event, false, events)) def.completeEvent = event;
}

void ReadStage(const Json& node, size_t index, LevelIssues& issues, LevelDef& level) {
    const std::string path = Indexed("", "stages", index);
    std::string name;
    // The name is fetched ahead of the reader, quietly, so that every issue of the stage can carry
    // it. A missing or wrong name is reported further down by the regular read.
    if (node.is_object()) {
        auto found = node.find("name");
        if (found != node.end() && found->is_string()) name = found->get<std::string>();
    }
    ObjectReader stage(node, path, issues, static_cast<int>(index), name);
    if (!stage.IsObject()) return;
    stage.OnlyMembers({"name", "cameraX", "cameraSize", "boss", "stand", "completeEvent", "ground",
                       "structures", "joints", "enemies", "barrels", "shields", "props"});
    StageDef def;
    stage.String("name", def.name, true);
    stage.Number("cameraX", def.cameraX, true, LevelLimits::kCoordinate);
    stage.Number("cameraSize", def.cameraSize, false, LevelLimits::kCameraSize);
    stage.Bool("boss", def.isBossStage);
    stage.Point("stand", def.standPosition, true);
    ReadCompleteEvent(stage, def);
    ReadGround(stage, def);
    // The order matters from here: joints need the ids returned by this call and the structures it
    // kept, and the placed objects are checked against the stage built up to then.
    const std::set<std::string> ids = ReadStructures(stage, def);
    ReadJoints(stage, def, ids);
    ReadPlaced(stage, "enemies", LevelObjectCategory::Enemy, def, def.enemies);
    ReadPlaced(stage, "barrels", LevelObjectCategory::Barrel, def, def.barrels);
    ReadPlaced(stage, "shields", LevelObjectCategory::Shield, def, def.shields);
    ReadPlaced(stage, "props", LevelObjectCategory::Prop, def, def.props);
    // Added even when parts of it failed, so that the ground area still counts it; Parse throws
    // the level away if a Schema issue was recorded.
    level.stages.push_back(std::move(def));
}

// Every ground piece is painted and masked texel by texel, so their sum bounds the level's memory.
void CheckGroundArea(const LevelDef& level, LevelIssues& issues) {
    double area = 0.0;
    for (const StageDef& stage : level.stages) {
        // Summed in double over all stages: pieces of 100 by 10 and 50 by 4 make 1200. Overlapping
        // pieces count in full, since each is drawn on its own.
        for (const GroundDef& ground : stage.ground) area += double(ground.rect.width) * ground.rect.height;
    }
    // An area exactly at the limit is still accepted.
    if (area <= LevelLimits::kMaxGroundArea) return;
    issues.Add(LevelIssueKind::Schema, -1, "", "stages",
               "the ground of all stages covers " + std::to_string(static_cast<long long>(area)) +
                   " square units; the game draws at most " +
                   std::to_string(static_cast<long long>(LevelLimits::kMaxGroundArea)));
}

void ReadRescue(ObjectReader& root, LevelDef& level) {
    std::string actor;
    if (!root.String("rescue", actor, false)) return;
    const auto& names = LevelFileReader::kRescueActors;
    const auto found =
        std::find_if(std::begin(names), std::end(names), [&](const char* name) { return actor == name; });
    // An unknown actor leaves the rescue at None, and the level still loads.
    if (found == std::end(names)) {
        root.Problem("rescue", "unknown rescue \"" + actor + "\" (known: " + ListOf(names) + ")",
                     LevelIssueKind::UnknownKind);
        return;
    }
    // The place in kRescueActors becomes the enum value after None: index 0 gives 1, ShopKeeper,
    // and index 1 gives 2, Mage. The names must therefore keep the order of the enum.
    level.rescue = static_cast<RescueActor>(1 + (found - std::begin(names)));
}

void ReadStars(ObjectReader& root, LevelDef& level) {
    const Json* list = root.List("stars", true);
    if (!list) return;
    // With a wrong count the positions are not looked at; the Schema problem rejects the level
    // anyway.
    if (list->size() != LevelDef::kStarCount) {
        root.Problem("stars", "expected exactly 3 star positions, found " + std::to_string(list->size()));
        return;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        Vec2 position;
        // A bad position does not end the loop, so each faulty star gets its message. The list can
        // then be short, but that level is not returned.
        if (root.ToPoint((*list)[i], Indexed("", "stars", i), position)) level.stars.push_back(position);
    }
}
}  // namespace

std::optional<LevelDef> LevelFileReader::Parse(std::string_view json, LevelIssues& issues) {
    std::string problem;
    // Every reader below refers into this document, so it has to stay alive until the definition
    // is complete.
    const std::optional<Json> root = DataFile::ParseJson(json, problem);
    if (!root) {
        issues.Add(LevelIssueKind::Schema, -1, "", "", problem);
        return std::nullopt;
    }
    ObjectReader reader(*root, "", issues, -1, "");
    if (!reader.IsObject()) return std::nullopt;
    reader.OnlyMembers({"level", "name", "notes", "rescue", "stars", "stages"});
    LevelDef level;
    reader.Integer("level", level.level, true, LevelLimits::kLevelNumber);
    reader.String("name", level.name, true);
    reader.String("notes", level.notes, false);
    ReadRescue(reader, level);
    ReadStars(reader, level);
    if (const Json* stages = reader.List("stages", true)) {
        // An empty list is reported here and a missing one by List, so a returned level has at
        // least one stage.
        if (stages->empty()) reader.Problem("stages", "a level needs at least one stage");
        level.stages.reserve(stages->size());
        for (size_t i = 0; i < stages->size(); ++i) ReadStage((*stages)[i], i, issues, level);
    }
    CheckGroundArea(level, issues);
    // Judged only at the end, so one run shows all the problems of a file. The test covers
    // everything in the list, including Schema issues that were there before the call, so each
    // file should come with a fresh one.
    if (issues.Any(LevelIssueKind::Schema)) return std::nullopt;
    return level;
}

std::optional<LevelDef> LevelFileReader::ReadFile(const std::string& path, LevelIssues& issues) {
    std::string problem;
    const std::optional<std::string> text = DataFile::Read(path, problem);
    // A file that cannot be read is recorded as a Schema issue as well, so the caller finds the
    // reason in the same place as a parse problem.
    if (!text) {
        issues.Add(LevelIssueKind::Schema, -1, "", "", problem);
        return std::nullopt;
    }
    return Parse(*text, issues);
}

}  // namespace ff
