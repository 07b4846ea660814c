#pragma once
// The stage flow of a level, on the root of every level template. It collects each stage's
// enemies when the level is created and listens to their deaths; when every enemy of the stage
// being played has died the player cheers and, 3 s later, the next-stage button shows (the
// end-level button after the last stage). The next-stage button moves camera, player and the two
// object destroyers on to the next stage; the end-level button wins the level with the rating of
// the stars taken and the health left. A stage without enemies counts as cleared when it begins.
// A level whose data names a rescue plays that actor's scripted ending (RescueScript).
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/level/LevelDef.h"
#include "src/level/Stage.h"

namespace ff {

class LevelProgression : public Component {
public:
    static constexpr float kButtonDelay = 3.0f;          // s after a clear
    static constexpr float kShopKeeperFreeDelay = 5.0f;  // s
    static constexpr float kNextButtonLock = 1.0f;       // s
    static constexpr float kLeftDestroyerDelay = 1.6f;   // s
    static constexpr float kDefaultCameraSize = 18.0f;
    static constexpr int kRightDestroyerOffset = 70;           // units right of the stage's camera x
    static constexpr int kOffScreenRightDestroyerOffset = 90;  // when some enemy stands off screen
    static constexpr int kLeftDestroyerOffset = -70;

    // The player passed to the next stage, and the level was won. Raised before the stage counter
    // moves on: CurrentStage() is still the stage being left.
    Event<> stagePassed;

    // The level's progression, found on first use and cached.
    static LevelProgression* Instance();
    // The save key of a level's three-star flag: "Star" + level number.
    static std::string StarKey(int level);

    // The builder's hand-over, before the level is created: the stages in playing order and the
    // level's scripted rescue.
    void SetStages(std::vector<Stage> stages, RescueActor rescue);

    int StageCount() const { return static_cast<int>(stages.size()); }
    // The index of the stage being played; StageCount() or more past the last stage.
    int CurrentStage() const { return stageIndex; }
    // The stage at an index from 0 to StageCount() - 1.
    const Stage& StageAt(int index) const { return stages.at(static_cast<size_t>(index)); }
    bool IsBossStage() const;
    // The current stage is cleared and not yet left.
    bool StageEnded() const { return stageEnded; }
    // The last stage is cleared.
    bool LevelEnded() const { return levelEnded; }
    // The end-level button was pressed.
    bool GameEnded() const { return gameEnded; }

    // The current stage's enemy slots (dead ones null), explodables and forced sleepers; empty when
    // there is no such stage.
    std::vector<EnemyController*> GetCurrentStageEnemies() const;
    std::vector<Explodable*> GetCurrentStageExplodables() const;
    std::vector<SleepRigidbody2D*> GetCurrentStageSleepRBs() const;
    // Puts newEnemy into the current stage's first slot holding oldEnemy and counts its death
    // instead; the old enemy's death no longer counts.
    void RespawnEnemy(EnemyController* oldEnemy, EnemyController* newEnemy);
    // Counts an enemy made during the current stage (a carrier's new rider): the stage is not
    // cleared while it lives.
    void AddEnemy(EnemyController* enemy);
    // False while a rescue plays out at the end of the level's first win.
    bool CanFollowProjectile() const;

    // The next-stage button's action: moves on to the stage at that index.
    void PassStage(int stage);
    // The end-level button's action: wins the level.
    void ShowWinScreen();
    void TakeStar();
    // True when every enemy slot of the current stage is empty or dead; then also shows the
    // next-stage (or end-level) button 3 s later.
    bool AreCurrentStageEnemiesDead();
    void NextBtnEnabled(bool enabled);

    const std::array<bool, 3>& StarsTaken() const { return starsTaken; }
    // The level's three-star flag was stored before this run.
    bool AllStarsEarned() const { return allStarsEarned; }
    const Ref<Button>& NextStageButton() const { return nextStageBtn; }
    const Ref<GameObject>& RightDestroyer() const { return rightDestroyer; }
    const Ref<GameObject>& LeftDestroyer() const { return leftDestroyer; }
    // Some enemy of the level stands off screen, so the right destroyer keeps farther away.
    bool EnemyOffScreen() const { return rightDestroyerOffset == kOffScreenRightDestroyerOffset; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Creation and first frame.
    void CollectStage(int index);
    void ListenTo(int stage, int slot);
    void TakeButtons();
    void RemoveRescuedActors();
    void PlaceDestroyersFarther();
    void SpawnDestroyers();

    // Clears.
    void OnEnemyDied(int slot, int stage);
    void FreeShopKeeper();
    void StageCleared(int stage);
    void ClearIfEmpty();
    float EndLevelButtonDelay() const;
    void ShowNextStageButton();
    void ShowEndLevelButton();
    void ShowFlowButton(const Ref<Button>& button);
    void ReportStageEnd() const;

    // The steps of passing a stage.
    void LockNextStageButton();
    void EnterStage(int stage);
    bool OfferReviveInstead() const;
    void LeaveStage(int stage);
    void BeginNextStage();
    void EnableNextStageButton();
    static void MoveX(const Ref<GameObject>& object, float x);

    const Stage* Current() const;
    // This level was won before this run, or this run's win is its first.
    static bool WonBefore();
    static bool IsFirstWin();

    std::vector<Stage> stages;
    RescueActor rescue = RescueActor::None;
    int stageIndex = 0;
    bool stageEnded = false;
    bool levelEnded = false;
    bool gameEnded = false;
    int initialHealth = 0;
    std::array<bool, 3> starsTaken{};
    bool allStarsEarned = false;
    Ref<Button> nextStageBtn;
    Ref<Button> endLevelBtn;
    Ref<GameObject> rightDestroyer;
    Ref<GameObject> leftDestroyer;
    int rightDestroyerOffset = kRightDestroyerOffset;

    // [stage][slot]: the death listener of each enemy slot.
    std::vector<std::vector<Subscription>> deathListeners;
    Subscription nextClicked;
    Subscription endClicked;
    static inline Ref<LevelProgression> cached;
};

}  // namespace ff
