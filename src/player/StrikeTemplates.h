#pragma once
// The templates the skill activation makes for the strike skills, under these keys, with the aim
// marks they show; RegisterTemplates also registers the strikes' own shots and effects. The Level
// scene registers them when it is built; registration is idempotent.
namespace ff {

class StrikeTemplates {
public:
    static constexpr const char* kBomberPlane = "BomberPlane";                    // "Bombardment"
    static constexpr const char* kNapalmPlane = "NapalmPlane";                    // "Napalm"
    static constexpr const char* kBunkerBombPlane = "BunkerBombPlane";            // "Bunker Bomb"
    static constexpr const char* kChooseNukeLocation = "ChooseNukeLocation";      // "Nuke"
    static constexpr const char* kChooseMeteorLocation = "ChooseMeteorLocation";  // "Meteor", "Meteorite"
    static constexpr const char* kThunderController = "ThunderController";        // "Thunderstorm"

    static constexpr const char* kAimPoint = "StrikeAimPoint";
    static constexpr const char* kAimArrow = "StrikeAimArrow";    // over a plane's aim point
    static constexpr const char* kAimArrows = "StrikeAimArrows";  // along a meteor's line

    static void RegisterTemplates();
};

}  // namespace ff
