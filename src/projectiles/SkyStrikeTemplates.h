#pragma once
// The templates of the strikes from the sky: the nuke bomb, the meteor and the meteorite, and the
// thunderstorm's cloud, flash and bolt. Registration is idempotent.
namespace ff {

class SkyStrikeTemplates {
public:
    static constexpr const char* kStormCloud = "StormCloud";
    static constexpr const char* kLightningFlash = "LightningFlash";
    static constexpr const char* kLightningBolt = "LightningBolt";

    static constexpr float kMeteorRadius = 3.6f;     // units, of the rocks' triggers: the choosers'
    static constexpr float kMeteoriteRadius = 1.8f;  // probes, so prediction and flight agree
    static constexpr float kNukeGravityScale = 2.5f;

    static void RegisterAll();
};

}  // namespace ff
