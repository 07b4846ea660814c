#pragma once
// Everything that differs by material when something breaks: how a structure of it is built and
// cut, what becomes of its pieces, the remainder's material component, its sound and its dust.
// One entry per MaterialKind; names appear only where data names a material (level files and the
// tags that objects and their pieces carry).
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "src/frame/AudioEventType.h"
#include "src/projectiles/ParticleEmitter.h"
#include "src/world/MaterialKind.h"
#include "src/world/ShatterType.h"

namespace ff {

// What an object that has no pieces does with the pieces cut at its break.
enum class BreakCut {
    None,   // it cuts none and breaks into nothing
    Loose,  // they fall free at once
    Kept,   // they stay hidden children, cut from the picture breakPicture gives
};

struct MaterialDef {
    MaterialKind kind = MaterialKind::Plain;
    const char* name = "";     // as level files spell it and its objects are tagged; Plain has none
    const char* artName = "";  // file stem of its structure pictures

    // Structures of it.
    float density = 3.0f;  // kg per square unit
    ShatterType shatter = ShatterType::Triangle;
    float piecesPerArea = 3.0f;  // extra shatter points per square unit
    int minExtraPoints = 4, maxExtraPoints = 16;

    // Breaking.
    BreakCut breakCut = BreakCut::None;
    // The picture its pieces are cut from at the break; null keeps the object's own.
    std::shared_ptr<Sprite> (*breakPicture)(const GameObject& object) = nullptr;
    // Gives the remainder body of a partial break its material component; null leaves it bare.
    void (*takeOverRemainder)(GameObject& remainder) = nullptr;
    std::optional<AudioEventType> breakSound;
    void (ParticleEmitter::*dust)(Vec2 position) = &ParticleEmitter::DefaultDisintegration;
    float blastLooseMass = 4.0f;  // kg of a piece a blast knocks off a remainder of it

    static const MaterialDef& Of(MaterialKind kind);
    // The material an object or piece is tagged with; Plain for any other tag.
    static const MaterialDef& OfTagged(const GameObject& object);
};

}  // namespace ff
