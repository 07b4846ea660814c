#pragma once
// A scripted player for the whole game as it ships. Started on a save through GameBoot, it goes
// where a player goes, with real taps on the real buttons: it answers the consent question, skips
// the intro, passes the menus by their play buttons (the level map by the next level's button and
// its panel's play button), plays each level with the scripted aimer and leaves the end panel by
// its exit buttons. It drives the frames itself.
#include <functional>
#include <string>

#include "src/level/ScriptedAimer.h"

namespace ff {

enum class EndPanelExit { NextLevel, Restart, Map };

struct ScriptedPlayerDef {
    double screenTimeoutSeconds = 60.0;  // real seconds to get past one screen
    bool acceptConsent = true;
    ScriptedAimerDef aim;
};

class ScriptedPlayer {
public:
    explicit ScriptedPlayer(ScriptedPlayerDef def = {}) : def(def) {}

    // Answers the start-up's questions until a menu, a map or the intro is up and the save has been
    // read; false when that does not happen in time.
    bool ReachMenu();
    // Passes every screen before a battle until the gunner of a level can shoot; false when that
    // does not happen in time.
    bool ReachLevel();
    // Plays the level that is up until its end panel opens, the player has lost, or the shot
    // budget or the time limit (game seconds) is spent; each level starts with a fresh count.
    LevelRun PlayLevel(int shotBudget, double timeLimitSeconds) const {
        return ScriptedAimer(def.aim).PlayLevel(shotBudget, timeLimitSeconds);
    }
    // Leaves the end panel by one of its exits, declining the offers on the way; false when the
    // exit never became usable.
    bool LeaveEndPanel(EndPanelExit exit);

    // The scene the loader stands in, once no scene change is under way; -1 while one is.
    static int SettledScene();
    // Runs frames until the condition holds (true) or that much virtual real time has passed.
    static bool RunUntil(const std::function<bool()>& condition, double seconds);
    // The usable button of that name in the scene, if any.
    static Button* UsableButton(const std::string& name);

private:
    // Taps what leads on from the screen that is up (the consent answer, and when allowed the play
    // button or the level map's next level); false when nothing can be tapped yet.
    bool PassScreen(bool play);
    bool PassScreensUntil(const std::function<bool()>& arrived, bool play);

    ScriptedPlayerDef def;
};

}  // namespace ff
