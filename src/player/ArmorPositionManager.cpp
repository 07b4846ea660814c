/*
 * Builds the armour looks once from a compact table and hands them out by set. The constructor
 * turns each row of kRows into an ArmorType through MakeLook, which adds a helmet and the parts
 * the row flags. GetArmor then maps a set's number to its place in the same order, so kRows,
 * Looks() and the numbering of ArmorSet must stay in step.
 */
#include "src/player/ArmorPositionManager.h"

#include <string>
#include <string_view>

namespace ff {

namespace {

constexpr const char* kFolder = "items/armor_looks/";

// What one set wears, by the picture files drawn for it.
struct LookRow {
    const char* folder;
    // The helmet has no flag, since MakeLook gives one to every set. Shoulders and boots each
    // stand for a left and a right piece.
    bool chest, shoulders, belt, boots;
    bool hasUnderBody;
    const char* underColor;
};

// In set order, Dirty (1) to Assault (15).
constexpr LookRow kRows[ArmorPositionManager::kLookCount] = {
    {"dirty", true, false, true, false, false, "#000000"},
    {"wooden", true, false, true, true, false, "#000000"},
    {"leather", true, true, true, true, true, "#6b4527"},
    {"spartan", true, true, true, true, true, "#9c3b2e"},
    {"undead", true, true, true, false, true, "#5d8a2a"},
    {"knight", true, true, true, true, true, "#9aa0a6"},
    {"power", true, true, true, true, true, "#39444e"},
    {"necromancer", true, true, true, false, true, "#321e40"},
    {"siege", true, true, true, true, true, "#4a5a68"},
    {"sniper", true, false, true, true, true, "#414b27"},
    {"commando", true, true, true, true, true, "#3b5e2b"},
    {"forgotten", true, true, true, false, false, "#000000"},
    {"viking", true, true, true, true, true, "#8a5528"},
    {"giant", true, true, true, true, true, "#7a2c22"},
    {"assault", true, true, true, true, true, "#262e35"},
};

// Where each picture sits on its body part (units, the part's own space) and its drawing order,
// just above the part it covers.
ArmorPiece Piece(std::string_view folder, const char* picture, Vec2 position, int order) {
    ArmorPiece piece;
    piece.Position = position;
    // For the folder dirty and the picture helmet this gives items/armor_looks/dirty/helmet,
    // without a file ending.
    piece.SpriteRef = std::string(kFolder) + std::string(folder) + "/" + picture;
    piece.SortOrder = order;
    return piece;
}

ArmorType MakeLook(const LookRow& row) {
    ArmorType look;
    look.Head = Piece(row.folder, "helmet", {0.066f, 0.70f}, -39);
    if (row.chest) look.Torso = Piece(row.folder, "chest", {0.0f, 0.625f}, -48);
    if (row.belt) look.Waist = Piece(row.folder, "belt", {0.0f, 0.19f}, -47);
    // Both arms share one picture and offset; the order differs, with the left at -119 behind the
    // chest at -48 and the right at -29 in front of it.
    if (row.shoulders) {
        look.L_Arm_Shoulder = Piece(row.folder, "shoulder", {0.06f, 0.03f}, -119);
        look.R_Arm_Shoulder = Piece(row.folder, "shoulder", {0.06f, 0.03f}, -29);
    }
    if (row.boots) {
        look.L_Leg_Foot = Piece(row.folder, "boot", {0.04f, -0.85f}, -59);
        look.R_Leg_Foot = Piece(row.folder, "boot", {0.04f, -0.85f}, -54);
    }
    look.hasUnderBody = row.hasUnderBody;
    // Parsed even for sets without an under body, so every row needs a colour string.
    look.color = Color::FromHex(row.underColor);
    return look;
}

}  // namespace

const ArmorPositionManager& ArmorPositionManager::Instance() {
    // Made on the first call and kept until the program ends, so pointers from GetArmor stay valid
    // that long.
    static const ArmorPositionManager looks;
    return looks;
}

ArmorPositionManager::ArmorPositionManager() {
    // The looks are this object's own fields, so writing through Looks() is writing to them.
    const auto looks = Looks();
    // The cast is allowed because the fields themselves are not const and the object is still
    // being constructed.
    for (size_t i = 0; i < looks.size(); ++i) *const_cast<ArmorType*>(looks[i]) = MakeLook(kRows[i]);
}

std::array<const ArmorType*, ArmorPositionManager::kLookCount> ArmorPositionManager::Looks() const {
    return {&DirtyArmor,  &WoodenArmor,   &LeatherArmor,   &SpartanArmor, &UndeadArmor,
            &KnightArmor, &PowerArmor,    &NecromancerArmor, &SiegeArmor, &SniperArmor,
            &CommandoArmor, &ForgottenArmor, &VikingArmor, &GiantArmor,   &AssaultArmor};
}

const ArmorType* ArmorPositionManager::GetArmor(ArmorSet set) const {
    const int index = static_cast<int>(set);
    // Set 1 maps to entry 0 and set 15 to entry 14; 0 or 16 gives null instead of reading outside
    // the array.
    if (index < 1 || index > kLookCount) return nullptr;
    return Looks()[static_cast<size_t>(index - 1)];
}

}  // namespace ff
