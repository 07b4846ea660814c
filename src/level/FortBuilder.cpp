/*
 * Turns a fort plan in JSON into a level's JSON, and that JSON into text. Build wraps the plan in
 * Nodes, which check each value as it is read and throw a PlanError carrying its path; Build turns
 * that into a problem line. For each stage a StageBuilder adds the pieces in plan order,
 * collecting structures and joints and remembering the surfaces and decks of each piece.
 * Placements and stars are resolved against those pieces, so they must come after them. Format is
 * a separate step that only lays out finished JSON.
 */
#include "src/level/FortBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "src/level/LevelDef.h"
#include "src/world/CagedMage.h"
#include "src/world/MechanismKinds.h"
#include "src/world/PowerKinds.h"
#include "src/world/ShieldKinds.h"

namespace ff {

namespace {

using Json = nlohmann::json;
using Out = nlohmann::ordered_json;

constexpr float kPillarWidth = 0.75f;
constexpr float kBeamThickness = 0.5f;   // a wooden deck
constexpr float kSlabThickness = 0.75f;  // a stone or metal deck
// A tower of width 8 gets decks 8.5 wide, and bridges and roofs are measured from these wider
// edges, not from the pillars.
constexpr float kDeckOverhang = 0.25f;   // each side, past the pillars' outer faces
constexpr float kMiddlePillarWidth = 7.0f;
constexpr float kBunkerWallWidth = 1.0f;
// Only sets the default number of segments; a plan that gives its own "segments" may get longer
// ones.
constexpr float kMaxBridgeSegment = 3.0f;
// Slack for heights and lengths that went through float sums and may miss each other by a hair.
constexpr float kMatchTolerance = 0.01f;
const std::set<std::string> kMaterials = {"Wood", "Stone", "Metal"};

// A plan value that cannot be built, with where it is.
struct PlanError {
    std::string path;
    std::string what;
};

// Coordinates kept to a thousandth so the written files stay short and stable.
double Round(double value) {
    // Also hides float noise: 0.1f widened to double is about 0.1000000015 and comes back as 0.1.
    return std::round(value * 1000.0) / 1000.0;
}

Out Point(double x, double y) {
    return Out::array({Round(x), Round(y)});
}

// One object of the plan, read with its path for the problems it may have.
class Node {
public:
    // The node keeps a reference to the JSON and copies nothing, so the plan must outlive every
    // Node read from it. Checking for an object here means the getters can look up keys without
    // testing the type again.
    Node(const Json& json, std::string path) : json(json), path(std::move(path)) {
        if (!json.is_object()) Fail("", "expected an object");
    }

    const std::string& Path() const { return path; }
    bool Has(const char* key) const { return json.contains(key); }
    const Json& Get(const char* key) const {
        if (!Has(key)) Fail(key, "missing");
        return json.at(key);
    }
    // Throws, so the first problem ends the whole build. An empty key blames the node itself;
    // otherwise the key is added to the path, as in "stages[1].pieces[3]" and "width" giving
    // "stages[1].pieces[3].width".
    [[noreturn]] void Fail(const std::string& key, const std::string& what) const {
        throw PlanError{key.empty() ? path : (path.empty() ? key : path + "." + key), what};
    }

    // A missing key gives the fallback, or a problem if there is none. The range applies to values
    // from the plan; the fallback is returned as it is.
    float Number(const char* key, std::optional<float> fallback = std::nullopt, float low = -500.0f,
                 float high = 500.0f) const {
        if (!Has(key)) {
            if (fallback) return *fallback;
            Fail(key, "missing");
        }
        const Json& value = json.at(key);
        if (!value.is_number()) Fail(key, "expected a number");
        const double number = value.get<double>();
        // Written as a negated "inside" test so that a NaN, for which both comparisons are false,
        // is refused too.
        if (!(number >= low && number <= high))
            Fail(key, "expected a number from " + Json(low).dump() + " to " + Json(high).dump());
        return static_cast<float>(number);
    }
    std::string String(const char* key, std::optional<std::string> fallback = std::nullopt) const {
        if (!Has(key)) {
            if (fallback) return *fallback;
            Fail(key, "missing");
        }
        const Json& value = json.at(key);
        if (!value.is_string()) Fail(key, "expected text");
        return value.get<std::string>();
    }
    std::string Material(const char* key, const std::string& fallback) const {
        std::string material = String(key, fallback);
        // The fallback passes through this check as well, so a default has to be one of the known
        // materials.
        if (!kMaterials.count(material))
            Fail(key, "unknown material \"" + material + "\" (known: Metal, Stone, Wood)");
        return material;
    }
    // An absent optional list reads the same as an empty one. Each element becomes a Node with its
    // index in the path, so an element that is not an object is reported at its own place.
    std::vector<Node> List(const char* key, bool required = false) const {
        std::vector<Node> nodes;
        if (!Has(key)) {
            if (required) Fail(key, "missing");
            return nodes;
        }
        const Json& list = json.at(key);
        if (!list.is_array()) Fail(key, "expected a list");
        for (size_t i = 0; i < list.size(); ++i)
            nodes.emplace_back(list[i],
                               (path.empty() ? "" : path + ".") + key + "[" + std::to_string(i) + "]");
        return nodes;
    }

private:
    // Refers into the caller's plan; see the constructor.
    const Json& json;
    std::string path;
};

// A deck of a built piece: what a bridge joins to and what objects stand on.
struct Deck {
    std::string id;
    // Deck edges are offsets from the stage's camera, while top is a height in the level. The
    // camera's x is added only when something is written out.
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

// What a deck or bridge of a material is made of: a wooden beam, else a thicker stone or metal slab.
struct DeckShape {
    const char* shape;
    float thickness;
};

// Callers stack by the thickness returned here, so the shape and the heights above it change
// together.
DeckShape DeckOf(const std::string& material) {
    return material == "Wood" ? DeckShape{"Beam", kBeamThickness} : DeckShape{"Slab", kSlabThickness};
}

struct BuiltPiece {
    // Measured from the stage's camera, and the middle of the piece even where the plan gives its
    // left edge, as for walls and crates.
    float centreX = 0.0f;
    // Placements index this list with "floor", and a piece standing "on" another takes the last
    // entry, so it must never be empty and its order matters.
    std::vector<float> surfaces;  // heights things stand on: the base first, the top last
    // Bridges pick from this list by index. A bunker fills it with its roof; walls, crates and
    // bridges leave it empty, so a bridge cannot start or end on them.
    std::vector<Deck> decks;      // a tower's decks, lowest first
};

// The structures and joints of one stage as its pieces are built.
class StageBuilder {
public:
    explicit StageBuilder(float cameraX) : cameraX(cameraX) {}

    void BuildPiece(const Node& piece, int index) {
        // Unnamed pieces are numbered by their place in the list: the third is "f3", even if the
        // first two have names of their own.
        const std::string id = piece.String("id", "f" + std::to_string(index + 1));
        if (pieces.count(id)) piece.Fail("id", "id \"" + id + "\" is used twice in this stage");
        const std::string kind = piece.String("piece");
        BuiltPiece built;
        if (kind == "tower") {
            built = Tower(piece, id);
        } else if (kind == "bunker") {
            built = Bunker(piece, id);
        } else if (kind == "wall") {
            built = Wall(piece, id);
        } else if (kind == "crates") {
            built = Crates(piece, id);
        } else if (kind == "bridge") {
            built = Bridge(piece, id);
        } else {
            piece.Fail("piece",
                       "unknown piece \"" + kind + "\" (known: bridge, bunker, crates, tower, wall)");
        }
        // Stored only once built, so a piece can refer to earlier pieces but not to itself or to
        // later ones.
        pieces[id] = std::move(built);
    }

    // A placement's position: on a piece's surface, or at a point of the stage.
    Out Position(const Node& placement, float lift) const {
        // Without "at", "x" is required and "y" is the height of the foot, the ground's top by
        // default. The lift is added in both cases, so a kind placed by its centre still rests on
        // the surface.
        if (!placement.Has("at")) {
            return Point(cameraX + placement.Number("x"),
                         placement.Number("y", FortBuilder::kGroundTop) + lift);
        }
        const BuiltPiece& piece = Find(placement, "at");
        const int floor = FloorIndex(placement, piece);
        return Point(
            cameraX + piece.centreX + placement.Number("dx", 0.0f),
            piece.surfaces[static_cast<size_t>(floor)] + lift + placement.Number("dy", 0.0f, -50.0f, 50.0f));
    }

    Out structures = Out::array();
    Out joints = Out::array();

private:
    float Base(const Node& piece) const {
        // "on" wins over "y" when a piece has both.
        if (!piece.Has("on")) return piece.Number("y", FortBuilder::kGroundTop);
        // For a tower this is the top of its highest deck; roofs add no surface, so a piece put on
        // a peaked tower starts at the deck, not at the tip.
        return Find(piece, "on").surfaces.back();
    }
    // The returned reference stays good while more pieces are added, since a std::map does not
    // move its elements.
    const BuiltPiece& Find(const Node& node, const char* key) const {
        const std::string id = node.String(key);
        auto found = pieces.find(id);
        if (found == pieces.end()) node.Fail(key, "no piece before this one has the id \"" + id + "\"");
        return found->second;
    }
    // Turns "floor" into an index of the piece's surfaces. A tower of two floors has three: 0 is
    // its base, 1 the first deck and 2 the upper deck, which "top" also gives. Without "floor" the
    // placement stands at the base.
    static int FloorIndex(const Node& placement, const BuiltPiece& piece) {
        const int last = static_cast<int>(piece.surfaces.size()) - 1;
        if (placement.Has("floor") && placement.Get("floor") == "top") return last;
        // The wide range lets a wrong floor reach the check below, whose message names the floors
        // this piece really has.
        const float floor = placement.Number("floor", 0.0f, -1000.0f, 1000.0f);
        if (floor != std::floor(floor) || floor < 0.0f || floor > static_cast<float>(last))
            placement.Fail("floor",
                           "expected a floor of the piece from 0 to " + std::to_string(last) + " or \"top\"");
        return static_cast<int>(floor);
    }

    std::string Add(const std::string& pieceId, const std::string& material, const char* shape, float width,
                    float height, float x, float y) {
        // Counts from 1 within each piece, giving "f1.1", "f1.2" and so on. As piece ids are
        // unique in a stage, so are these; another stage may use the same ones again.
        const std::string id = pieceId + "." + std::to_string(++counts[pieceId]);
        Out structure;
        structure["id"] = id;
        structure["material"] = material;
        structure["shape"] = shape;
        structure["size"] = Out::array({Round(width), Round(height)});
        // The position is the structure's centre; x turns from a stage offset into a level
        // coordinate here, so callers must not add the camera themselves.
        structure["position"] = Point(cameraX + x, y);
        structures.push_back(std::move(structure));
        return id;
    }
    // Takes ids that Add returned. The anchor's x is a stage offset like the one given to Add.
    void Join(const std::string& a, const std::string& b, float x, float y, const char* kind = "fixed") {
        Out joint;
        joint["kind"] = kind;
        joint["a"] = a;
        joint["b"] = b;
        joint["anchor"] = Point(cameraX + x, y);
        joints.push_back(std::move(joint));
    }
    // A deck across the given span whose underside is at bottom.
    Deck AddDeck(const std::string& pieceId, const std::string& material, float left, float right,
                 float bottom) {
        const DeckShape deck = DeckOf(material);
        const std::string id = Add(pieceId, material, deck.shape, right - left, deck.thickness,
                                   (left + right) / 2.0f, bottom + deck.thickness / 2.0f);
        // The top is the underside plus the thickness: a wooden deck with its underside at -7 has
        // its centre at -6.75 and its top at -6.5.
        return Deck{id, left, right, bottom + deck.thickness};
    }

    // Floors of pillars under a deck each, joined to the deck above and the one below; a roof.
    BuiltPiece Tower(const Node& piece, const std::string& id) {
        BuiltPiece built;
        built.centreX = piece.Number("x");
        const float width = piece.Number("width", std::nullopt, 2.0f, 30.0f);
        // Rises floor by floor as the tower is built. From the ground at -10, a floor of height 3
        // with a wooden deck puts the next floor's foot at -6.5.
        float bottom = Base(piece);
        built.surfaces.push_back(bottom);
        const float half = width / 2.0f;
        // The outer pillars are set in by half their width so their outer faces match the tower's
        // width: for width 8 centred on 0 they stand at -3.625 and 3.625.
        std::vector<float> pillarXs = {built.centreX - half + kPillarWidth / 2.0f,
                                       built.centreX + half - kPillarWidth / 2.0f};
        // Wide decks get a third support at the centre; width 8 has one, width 6 does not.
        if (width >= kMiddlePillarWidth) pillarXs.push_back(built.centreX);
        const std::vector<Node> floors = piece.List("floors", true);
        if (floors.empty()) piece.Fail("floors", "a tower needs at least one floor");
        for (const Node& floor : floors) {
            const float height = floor.Number("height", std::nullopt, 1.0f, 20.0f);
            const std::string material = floor.Material("material", "Wood");
            std::vector<std::string> pillars;
            for (float x : pillarXs) {
                pillars.push_back(
                    Add(id, material, "Pillar", kPillarWidth, height, x, bottom + height / 2.0f));
                // The lowest pillars have no deck of this tower beneath them, so they stand
                // unjoined on the ground or on the piece below.
                if (!built.decks.empty()) Join(pillars.back(), built.decks.back().id, x, bottom);
            }
            // The deck follows the floor's own material unless "deck" names another.
            const Deck deck =
                AddDeck(id, floor.Material("deck", material), built.centreX - half - kDeckOverhang,
                        built.centreX + half + kDeckOverhang, bottom + height);
            for (size_t i = 0; i < pillars.size(); ++i)
                Join(deck.id, pillars[i], pillarXs[i], bottom + height);
            // Must come after the pillars are joined, as the last deck in this list is the one the
            // next floor's pillars stand on.
            built.decks.push_back(deck);
            built.surfaces.push_back(deck.top);
            bottom = deck.top;
        }
        Roof(piece, id, built);
        return built;
    }
    // Runs after the floors because it needs the top deck, which the check for at least one floor
    // guarantees.
    void Roof(const Node& piece, const std::string& id, const BuiltPiece& built) {
        const std::string roof = piece.String("roof", "flat");
        const Deck& top = built.decks.back();
        const float span = top.right - top.left;
        if (roof == "peak") {
            // The default height follows the deck's span: 8.5 wide gives a peak 3.4 high.
            const float height = piece.Number("roofHeight", span * 0.4f, 0.5f, 20.0f);
            const std::string triangle = Add(id, piece.Material("roofMaterial", "Wood"), "Triangle", span,
                                             height, built.centreX, top.top + height / 2.0f);
            Join(triangle, top.id, built.centreX, top.top);
        } else if (roof == "battlements") {
            const std::string material = piece.Material("roofMaterial", "Stone");
            // About one block for every two units, and at least two, which also keeps the division
            // below from being by zero.
            const int count = std::max(2, static_cast<int>(std::lround(span / 2.0f)));
            // Spreads the block centres so the first and last sit flush with the deck's ends. A
            // span of 8.5 gives 4 blocks spaced 2.5 apart, at 0.5, 3, 5.5 and 8 from the left
            // edge. They are not joined to the deck.
            const float spacing = (span - 1.0f) / static_cast<float>(count - 1);
            for (int i = 0; i < count; ++i)
                Add(id, material, "Block", 1.0f, 1.0f, top.left + 0.5f + spacing * static_cast<float>(i),
                    top.top + 0.5f);
        } else if (roof != "flat") {
            piece.Fail("roof", "unknown roof \"" + roof + "\" (known: battlements, flat, peak)");
        }
    }

    // Two thick walls under a heavy roof, joined.
    BuiltPiece Bunker(const Node& piece, const std::string& id) {
        BuiltPiece built;
        built.centreX = piece.Number("x");
        const float width = piece.Number("width", std::nullopt, 3.0f, 30.0f);
        const float height = piece.Number("height", std::nullopt, 1.0f, 10.0f);
        const std::string material = piece.Material("material", "Stone");
        const float bottom = Base(piece);
        const float half = width / 2.0f;
        // The same inset as a tower's pillars: a bunker of width 6 centred on 0 has its walls at
        // -2.5 and 2.5.
        const float wallXs[2] = {built.centreX - half + kBunkerWallWidth / 2.0f,
                                 built.centreX + half - kBunkerWallWidth / 2.0f};
        std::string walls[2];
        for (int i = 0; i < 2; ++i)
            walls[i] =
                Add(id, material, "Pillar", kBunkerWallWidth, height, wallXs[i], bottom + height / 2.0f);
        const Deck roof =
            AddDeck(id, piece.Material("roofMaterial", "Metal"), built.centreX - half - kDeckOverhang,
                    built.centreX + half + kDeckOverhang, bottom + height);
        for (int i = 0; i < 2; ++i) Join(roof.id, walls[i], wallXs[i], bottom + height);
        // Floor 0 is the inside, between the walls, and floor 1 is the roof.
        built.surfaces = {bottom, roof.top};
        // Listing the roof as a deck lets a bridge reach a bunker as its deck 0.
        built.decks = {roof};
        return built;
    }

    // Loose bricks in rows; a bonded wall starts every other row with a half brick.
    BuiltPiece Wall(const Node& piece, const std::string& id) {
        BuiltPiece built;
        const float left = piece.Number("x");
        // Counts of bricks, not units, with any fraction cut off: 10 columns of bricks 2 wide make
        // a wall of 20.
        const int columns = static_cast<int>(piece.Number("width", std::nullopt, 1.0f, 30.0f));
        const int rows = static_cast<int>(piece.Number("height", std::nullopt, 1.0f, 20.0f));
        float brickWidth = 1.0f;
        float brickHeight = 1.0f;
        if (piece.Has("brick")) {
            const Json& brick = piece.Get("brick");
            if (!brick.is_array() || brick.size() != 2 || !brick[0].is_number() || !brick[1].is_number())
                piece.Fail("brick", "expected [width, height]");
            // Sizes out of range are pulled to the nearest limit instead of being reported: 0.1
            // becomes 0.25.
            brickWidth = std::clamp(brick[0].get<float>(), 0.25f, 4.0f);
            brickHeight = std::clamp(brick[1].get<float>(), 0.25f, 4.0f);
        }
        // Only a literal true bonds the wall; 1 or "yes" leaves it unbonded.
        const bool bond = piece.Has("bond") && piece.Get("bond") == true;
        const std::string material = piece.Material("material", "Stone");
        const float bottom = Base(piece);
        for (int row = 0; row < rows; ++row) {
            const float y = bottom + brickHeight * (static_cast<float>(row) + 0.5f);
            float x = left;
            const float right = left + brickWidth * static_cast<float>(columns);
            // A wall one column wide keeps whole bricks, as an offset row there would just be two
            // halves.
            const bool offset = bond && row % 2 == 1 && columns > 1;
            // The slack stops a thin sliver of a brick being added when the summed widths end just
            // short of the right edge.
            while (x < right - kMatchTolerance) {
                // Half bricks go at both ends of an offset row. With 3 columns of width 1 it runs
                // 0.5, 1, 1, 0.5, so its joints fall on the middles of the bricks in the rows
                // around it. The exact comparison works because x starts as a copy of left.
                const bool edge = offset && (x == left || right - x < brickWidth - kMatchTolerance);
                const float width = std::min(edge ? brickWidth / 2.0f : brickWidth, right - x);
                Add(id, material, "Block", width, brickHeight, x + width / 2.0f, y);
                x += width;
            }
        }
        built.centreX = left + brickWidth * static_cast<float>(columns) / 2.0f;
        built.surfaces = {bottom, bottom + brickHeight * static_cast<float>(rows)};
        return built;
    }

    // A pyramid of loose crates.
    BuiltPiece Crates(const Node& piece, const std::string& id) {
        BuiltPiece built;
        const float left = piece.Number("x");
        const int rows = static_cast<int>(piece.Number("rows", std::nullopt, 1.0f, 10.0f));
        const float size = piece.Number("size", 1.0f, 0.5f, 3.0f);
        const std::string material = piece.Material("material", "Wood");
        const float bottom = Base(piece);
        for (int row = 0; row < rows; ++row) {
            // Each row has one crate fewer and starts half a crate further in. Three rows of size
            // 1 from x 0 have centres at 0.5, 1.5, 2.5, then 1, 2, then 1.5.
            for (int i = 0; i < rows - row; ++i)
                Add(id, material, "Block", size, size,
                    left + size * (static_cast<float>(i) + 0.5f * row + 0.5f),
                    bottom + size * (static_cast<float>(row) + 0.5f));
        }
        built.centreX = left + size * static_cast<float>(rows) / 2.0f;
        // The top surface is that of the single crate at the peak, so only something narrow rests
        // well there.
        built.surfaces = {bottom, bottom + size * static_cast<float>(rows)};
        return built;
    }

    // Segments from one tower's deck to another's at the same height, joined end to end.
    BuiltPiece Bridge(const Node& piece, const std::string& id) {
        const BuiltPiece& from = Find(piece, "from");
        const BuiltPiece& to = Find(piece, "to");
        const float index = piece.Number("deck", 0.0f, 0.0f, 20.0f);
        const size_t deckIndex = static_cast<size_t>(index);
        // Covers a missing floor as well as a piece without decks, such as a wall or another
        // bridge.
        if (deckIndex >= from.decks.size() || deckIndex >= to.decks.size())
            piece.Fail("deck", "both towers need that deck");
        const Deck start = from.decks[deckIndex];
        const Deck end = to.decks[deckIndex];
        if (std::fabs(start.top - end.top) > kMatchTolerance)
            piece.Fail("deck", "the two decks are not level");
        // Measured from the right edge of "from" to the left edge of "to", so "from" must be the
        // left one; the other way round the gap is negative and is refused.
        const float gap = end.left - start.right;
        if (gap < 1.0f) piece.Fail("to", "the towers' decks leave no gap of a unit or more to bridge");
        const std::string material = piece.Material("material", "Wood");
        // By default as few segments as keep each within the longest length: a gap of 7 gives 3
        // segments of about 2.33.
        const int segments =
            static_cast<int>(piece.Number("segments", std::ceil(gap / kMaxBridgeSegment), 1.0f, 20.0f));
        const float length = gap / static_cast<float>(segments);
        const DeckShape deck = DeckOf(material);
        // Hung from the top, so the walking surface stays level even when the bridge is thicker
        // than the decks: a stone bridge between decks topping at -6.5 has its centre at -6.875.
        const float y = start.top - deck.thickness / 2.0f;
        // Starts with the first tower's deck, so the loop joins each segment to whatever lies on
        // its left. Three segments end up with four joints, the last one made after the loop.
        std::string previous = start.id;
        for (int i = 0; i < segments; ++i) {
            const float left = start.right + length * static_cast<float>(i);
            const std::string segment =
                Add(id, material, deck.shape, length, deck.thickness, left + length / 2.0f, y);
            Join(segment, previous, left, y);
            previous = segment;
        }
        Join(previous, end.id, end.left, y);
        BuiltPiece built;
        built.centreX = (start.right + end.left) / 2.0f;
        // The one surface is both floor 0 and "top", so a placement on a bridge needs no "floor".
        built.surfaces = {start.top};
        return built;
    }

    float cameraX;
    std::map<std::string, BuiltPiece> pieces;
    std::map<std::string, int> counts;
};

// How far above its surface a placed kind's centre lies (barrels, boxes, chests, bones, machines
// and the cage are placed by their centre; enemies, fans and the rest by their foot).
float Lift(const std::string& kind) {
    static const std::map<std::string, float> kHalfHeights = {
        {MechanismKinds::kBarrel, MechanismKinds::kBarrelSize.y / 2.0f},
        {MechanismKinds::kExplosiveBox, MechanismKinds::kBoxSize.y / 2.0f},
        {MechanismKinds::kChest, MechanismKinds::kChestSize.y / 2.0f},
        {MechanismKinds::kBone, MechanismKinds::kBoneSize.y / 2.0f},
        {PowerKinds::kGenerator, PowerKinds::kGeneratorSize.y / 2.0f},
        {PowerKinds::kTurret, PowerKinds::kTurretSize.y / 2.0f},
        {ShieldKinds::kGenerator, ShieldKinds::kGeneratorSize.y / 2.0f},
        {CagedMage::kKind, CagedMage::kCageSize.y / 2.0f},
    };
    const auto found = kHalfHeights.find(kind);
    // Kinds missing from the table are placed by their foot, so a new kind placed by its centre
    // needs an entry here or it sinks halfway into its surface.
    return found == kHalfHeights.end() ? 0.0f : found->second;
}

// Reads one of the stage's lists into the level's objects. The pieces must already be built, as
// "at" is looked up among them.
Out Placements(const Node& stage, const char* list, const StageBuilder& builder, const Json& defaults) {
    Out placed = Out::array();
    for (const Node& placement : stage.List(list)) {
        const std::string kind = placement.String("kind");
        Out object;
        object["kind"] = kind;
        object["position"] = builder.Position(placement, Lift(kind));
        object["facing"] = placement.String("facing", "left");
        // Starts from a copy of the plan-wide tuning for this kind, so the placement's own values
        // change this object alone.
        Json tuning = defaults.contains(kind) ? defaults.at(kind) : Json::object();
        // Merges by top-level key: defaults {"hp": 5, "speed": 2} with {"hp": 9} give hp 9 and
        // speed 2, while a nested object is replaced whole.
        if (placement.Has("tuning")) tuning.update(placement.Get("tuning"));
        if (!tuning.empty()) object["tuning"] = tuning;
        // Copied as written, without the camera offset that positions get.
        if (placement.Has("path")) object["path"] = placement.Get("path");
        placed.push_back(std::move(object));
    }
    return placed;
}

Out Ground(const Node& stage, float cameraX) {
    auto rect = [](const char* kind, double x, double y, double width, double height) {
        Out ground;
        ground["kind"] = kind;
        ground["rect"] = Out::array({Round(x), Round(y), Round(width), Round(height)});
        return ground;
    };
    const float half = FortBuilder::kStageSpacing / 2.0f;
    // Each stage's ground reaches half the spacing to either side, so neighbours meet: stage 0
    // covers -50 to 50 and stage 1 covers 50 to 150. The destructible layer runs from -24 up 14
    // units to the ground's top at -10, over a 2 unit indestructible floor.
    Out ground = Out::array({rect("destructible", cameraX - half, -24.0, FortBuilder::kStageSpacing, 14.0),
                             rect("indestructible", cameraX - half, -26.0, FortBuilder::kStageSpacing, 2.0)});
    if (!stage.Has("hills")) return ground;
    const Json& hills = stage.Get("hills");
    if (!hills.is_array()) stage.Fail("hills", "expected a list of [x, width, height]");
    for (const Json& hill : hills) {
        if (!hill.is_array() || hill.size() != 3 || !hill[0].is_number() || !hill[1].is_number() ||
            !hill[2].is_number())
            stage.Fail("hills", "expected a list of [x, width, height]");
        // A hill's x is its left edge. In stage 1, [5, 10, 3] becomes [105, -10, 10, 3] with its
        // top at -7, which is the "y" a piece standing on it needs.
        ground.push_back(rect("destructible", cameraX + hill[0].get<double>(), FortBuilder::kGroundTop,
                              hill[1].get<double>(), hill[2].get<double>()));
    }
    return ground;
}

// Builds one stage and adds its stars to the level's shared list, which therefore follows stage
// order.
Out Stage(const Node& stage, size_t index, Out& stars, const Json& defaults) {
    const float cameraX = FortBuilder::kStageSpacing * static_cast<float>(index);
    StageBuilder builder(cameraX);
    const std::vector<Node> pieces = stage.List("pieces");
    // Plan order matters, as "on", "from" and "to" look only among the pieces built so far.
    for (size_t i = 0; i < pieces.size(); ++i) builder.BuildPiece(pieces[i], static_cast<int>(i));
    Out out;
    out["name"] = stage.String("name");
    out["cameraX"] = Round(cameraX);
    out["cameraSize"] = Round(stage.Number("cameraSize", 18.0f, 10.0f, 40.0f));
    out["boss"] = stage.Has("boss") && stage.Get("boss") == true;
    out["stand"] = Point(cameraX + FortBuilder::kStandOffset, FortBuilder::kGroundTop + 1.0f);
    if (stage.Has("completeEvent"))
        out["completeEvent"] =
            static_cast<int>(stage.Number("completeEvent", std::nullopt, 1.0f, StageDef::kCompleteEvents));
    out["ground"] = Ground(stage, cameraX);
    // Moving these out leaves the builder's table of pieces intact, which the placements and stars
    // below still use.
    out["structures"] = std::move(builder.structures);
    out["joints"] = std::move(builder.joints);
    out["enemies"] = Placements(stage, "enemies", builder, defaults);
    // These lists are left out when empty, while "enemies" is written even with nothing in it.
    for (const char* list : {"barrels", "shields", "props"}) {
        Out placed = Placements(stage, list, builder, defaults);
        if (!placed.empty()) out[list] = std::move(placed);
    }
    // Stars have no lift, so their centre lies right on the surface unless "dy" raises it.
    for (const Node& star : stage.List("stars")) stars.push_back(builder.Position(star, 0.0f));
    return out;
}

}  // namespace

// Adds at most one problem a call, since the first one stops the build; existing entries in
// problems are kept. Nothing is returned for a level that is only partly built.
std::optional<nlohmann::ordered_json> FortBuilder::Build(const nlohmann::json& plan,
                                                         std::vector<std::string>& problems) {
    try {
        // Made inside the try so that a plan that is not an object is reported like any other
        // problem.
        const Node root(plan, "");
        Out level;
        level["level"] = static_cast<int>(root.Number("level", std::nullopt, 0.0f, 1000000.0f));
        level["name"] = root.String("name");
        level["notes"] = root.String("notes");
        if (root.Has("rescue")) level["rescue"] = root.String("rescue");
        const Json defaults = root.Has("tuning") ? root.Get("tuning") : Json::object();
        Out stars = Out::array();
        Out stages = Out::array();
        const std::vector<Node> planned = root.List("stages", true);
        for (size_t i = 0; i < planned.size(); ++i) stages.push_back(Stage(planned[i], i, stars, defaults));
        // Counted over the whole level, so it can only be checked once every stage is done; one
        // stage may hold all the stars or none.
        if (stars.size() != LevelDef::kStarCount)
            root.Fail("stages", "the stages place " + std::to_string(stars.size()) + " stars; a level has " +
                                    std::to_string(LevelDef::kStarCount));
        level["stars"] = std::move(stars);
        level["stages"] = std::move(stages);
        return level;
    } catch (const PlanError& error) {
        problems.push_back(error.path + ": " + error.what);
    } catch (const nlohmann::json::exception& error) {
        // Catches what the Nodes do not check themselves, such as a "tuning" of a placement that
        // is not an object. These errors come without a path in the plan.
        problems.push_back(std::string("plan: ") + error.what());
    }
    return std::nullopt;
}

namespace {

// A value on one line, spaced as the game's level files are.
std::string Inline(const Out& value) {
    // Stays empty until the first element, which is how both loops choose between the opening
    // bracket and a comma.
    std::string text;
    if (value.is_object()) {
        for (const auto& [key, member] : value.items())
            text += (text.empty() ? "{" : ", ") + Out(key).dump() + ": " + Inline(member);
        return text.empty() ? "{}" : text + "}";
    }
    if (value.is_array()) {
        for (const Out& element : value) text += (text.empty() ? "[" : ", ") + Inline(element);
        return text.empty() ? "[]" : text + "]";
    }
    return value.dump();
}

// Lists of objects get one object a line; every other value stays on its key's line.
std::string Members(const Out& object, const std::string& indent) {
    // Writes an object over several lines. The caller has already placed the opening brace, so
    // indent applies only to the lines after it.
    std::string text = "{\n";
    size_t count = 0;
    for (const auto& [key, value] : object.items()) {
        text += indent + "  " + Out(key).dump() + ": ";
        // Stages are long, so each is laid out by calling this function again two levels deeper,
        // instead of being put on one line.
        if (key == "stages") {
            text += "[\n";
            for (size_t i = 0; i < value.size(); ++i)
                text += indent + "    " + Members(value[i], indent + "    ") +
                        (i + 1 < value.size() ? ",\n" : "\n");
            text += indent + "  ]";
        } else if (value.is_array() && !value.empty() && value[0].is_object()) {
            text += "[\n";
            for (size_t i = 0; i < value.size(); ++i)
                text += indent + "    " + Inline(value[i]) + (i + 1 < value.size() ? ",\n" : "\n");
            text += indent + "  ]";
        } else {
            text += Inline(value);
        }
        // Counts members to leave the comma off the last one, which JSON does not allow.
        text += ++count < object.size() ? ",\n" : "\n";
    }
    return text + indent + "}";
}

}  // namespace

// Keys appear in the order Build set them, because ordered_json keeps insertion order; the text
// ends with a newline.
std::string FortBuilder::Format(const nlohmann::ordered_json& level) {
    return Members(level, "") + "\n";
}

}  // namespace ff
