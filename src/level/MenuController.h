#pragma once
// The developer's level menu in the battle: it stops game time, restarts the level, goes back to
// the level map, or loads any level by its button or by a number picked with steps. The picked
// number stays within the built-in levels, so no number without level data is ever loaded.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ff {

class MenuController : public Component {
public:
    Ref<Button> menuBtn, levelsBtn, restartBtn, weaponsBtn, backToMapBtn, backBtn, startLevelButton;
    std::vector<Ref<Button>> levels;  // entry i loads level i + 1
    Ref<GameObject> menu;
    Ref<GameObject> levelsMenu;
    Ref<Text> inputLevel;                  // the picked level number
    Ref<Button> levelDownBtn, levelUpBtn;  // the picker's steps
    int stepLevels = 1;                    // levels per step

    // The level count the picker stays within: the built-in list.
    static int LevelCount();
    // The number a step from `level` gives, kept within 1..count.
    static int StepLevel(int level, int step, int count);

    int TypedLevel() const { return typedLevel; }

    void Start() override;

    void ShowMenu();
    void ToggleLevels();
    void StartTypedLevel();
    void StepTypedLevel(int step);

private:
    Routine CloseLevelMenu();
    Routine RestartRoutine();
    Routine BackToMapRoutine();
    Routine LoadLevelRoutine(int level);
    void ShowTypedLevel();

    int typedLevel = 1;
    std::vector<Subscription> clicks;
};

}  // namespace ff
