#pragma once
// The developer panel. In this game it never comes up: its start step destroys its own object, so
// every reader of its flags finds no instance and gets the defaults (every flag off, the force
// multiplier 1). Readers go through the static readers below, which test the instance first.
#include "src/frame/Singleton.h"

namespace ff {

class DebugManager : public Singleton<DebugManager> {
public:
    bool isGodModeON = false;         // the player does not die
    bool isInfAmmoON = false;         // ammunition always available, shots take none
    bool isInfSkillON = false;        // skills cost no mana
    float forceMultiplyer = 1.0f;     // times the weapon's launch force
    bool showFullTrajectory = false;  // the full aim trajectory, as with aim assistance
    bool showLastTrajectory = false;  // a copy of the trajectory stays after each shot
    bool fanDebugging = false;        // computed paths keep their points to be looked at

    void Start() override;

    static bool IsGodModeON() { return Instance() && Instance()->isGodModeON; }
    static bool IsInfAmmoON() { return Instance() && Instance()->isInfAmmoON; }
    static bool IsInfSkillON() { return Instance() && Instance()->isInfSkillON; }
    static float ForceMultiplyer() { return Instance() ? Instance()->forceMultiplyer : 1.0f; }
    static bool ShowFullTrajectory() { return Instance() && Instance()->showFullTrajectory; }
    static bool ShowLastTrajectory() { return Instance() && Instance()->showLastTrajectory; }
    static bool FanDebugging() { return Instance() && Instance()->fanDebugging; }
};

}  // namespace ff
