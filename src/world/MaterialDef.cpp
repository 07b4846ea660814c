/*
 * Builds the table of five material records and looks them up by kind or by an object's tag. Each
 * builder starts from MaterialDef's defaults and overrides only what differs, so a field it leaves
 * out is a choice too. The table is made once, on the first lookup, and the references handed out
 * stay valid until the program ends. Both lookups fall back to the first record, which therefore
 * has to stay Plain.
 */
#include "src/world/MaterialDef.h"

#include <array>
#include <string_view>

#include "src/world/MetalBarricade.h"
#include "src/world/StoneBarricade.h"
#include "src/world/WoodBarricade.h"

namespace ff {

namespace {

MaterialDef Plain() {
    return {};
}

MaterialDef Wood() {
    MaterialDef def;  // long splinters
    def.kind = MaterialKind::Wood;
    def.name = "Wood";
    def.artName = "wood";
    def.breakCut = BreakCut::Loose;
    def.takeOverRemainder = &WoodBarricade::TakeOverRemainder;
    def.breakSound = AudioEventType::Wood_Destruction;
    def.dust = &ParticleEmitter::WoodDisintegration;
    return def;
}

MaterialDef Stone() {
    MaterialDef def;  // chunky cells
    def.kind = MaterialKind::Stone;
    def.name = "Stone";
    def.artName = "stone";
    // Twice the default of 3, so 2 square units of stone come to 12 kg instead of 6.
    def.density = 6.0f;
    def.shatter = ShatterType::Voronoi;
    def.piecesPerArea = 4.0f;
    def.minExtraPoints = 6;
    def.maxExtraPoints = 20;
    def.breakCut = BreakCut::Kept;
    def.breakPicture = &StoneBarricade::CrackedPicture;
    def.takeOverRemainder = &StoneBarricade::TakeOverRemainder;
    def.breakSound = AudioEventType::Stone_Destruction;
    def.dust = &ParticleEmitter::StoneDisintegration;
    def.blastLooseMass = 5.0f;
    return def;
}

MaterialDef Metal() {
    // breakSound is left unset, so the optional stays empty for metal.
    MaterialDef def;  // cut per half
    def.kind = MaterialKind::Metal;
    def.name = "Metal";
    def.artName = "metal";
    def.density = 8.0f;
    def.shatter = ShatterType::Voronoi;
    def.piecesPerArea = 2.0f;
    def.minExtraPoints = 3;
    def.maxExtraPoints = 10;
    def.breakCut = BreakCut::Loose;
    def.takeOverRemainder = &MetalBarricade::TakeOverRemainder;
    def.dust = &ParticleEmitter::MetalDisintegration;
    return def;
}

MaterialDef Shield() {
    MaterialDef def;
    def.kind = MaterialKind::Shield;
    def.name = "Shield";
    def.breakCut = BreakCut::Loose;
    return def;
}

// The length is fixed: a new MaterialKind needs a larger array and its own builder here, or Of
// answers with Plain.
const std::array<MaterialDef, 5>& Table() {
    static const std::array<MaterialDef, 5> table{Plain(), Wood(), Stone(), Metal(), Shield()};
    return table;
}

}  // namespace

const MaterialDef& MaterialDef::Of(MaterialKind kind) {
    for (const MaterialDef& def : Table()) {
        if (def.kind == kind) return def;
    }
    return Table()[0];
}

const MaterialDef& MaterialDef::OfTagged(const GameObject& object) {
    for (const MaterialDef& def : Table()) {
        if (def.kind != MaterialKind::Plain && object.tag == std::string_view(def.name)) return def;
    }
    return Table()[0];
}

}  // namespace ff
