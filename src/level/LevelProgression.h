#pragma once
// The stage flow of a level, on the root of every level template. It collects each stage's
// enemies when the level is created and listens to their deaths; when every enemy of the stage
// being played has died the player cheers and, 3 s later, the next-stage button shows (the
// end-level button after the last stage). The next-stage button moves camera, player and the two
// object destroyers on to the next stage; the end-level button wins the level with the rating of
// the stars taken and the health left. A stage without enemies counts as cleared when it begins.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "src/level/Stage.h"

namespace ff {

class LevelProgression : public Component {
public:
    static constexpr float kButtonDelay = 3.0f;             // s after a clear
    static constexpr float kShopKeeperButtonDelay = 12.0f;  // s, level 3 with the caged shopkeeper
    static constexpr float kMageButtonDelay = 10.5f;        // s, level 16 with the caged mage
    static constexpr float kShopKeeperFreeDelay = 5.0f;     // s
    static constexpr float kNextButtonLock = 1.0f;          // s
    static constexpr float kLeftDestroyerDelay = 1.6f;      // s
    static constexpr float kDefaultCameraSize = 18.0f;

    std::vector<Stage> _stages;
    Event<> stagePassed;  // the player passed to the next stage, and the level was won
    int currentStage = 1;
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
    int rightDestroyerOffset = 70;  // units right of the stage's camera x
    int leftDestroyerOffset = -70;
    bool enemyOffScreen = false;

    // The level's progression, found on first use and cached.
    static LevelProgression* Instance();
    // The save key of a level's three-star flag: "Star" + level number.
    static std::string StarKey(int level);

    void PassStage(int stage);
    void ShowWinScreen();
    void TakeStar();
    // True when every enemy slot of the current stage is empty or dead; then also shows the
    // next-stage (or end-level) button 3 s later.
    bool AreCurrentStageEnemiesDead();
    void NextBtnEnabled(bool enabled);
    bool IsBossStage() const;
    // The current stage's enemy slots (dead ones null), explodables and forced sleepers; empty when
    // there is no such stage.
    std::vector<EnemyController*> GetCurrentStageEnemies() const;
    std::vector<Explodable*> GetCurrentStageExplodables() const;
    std::vector<SleepRigidbody2D*> GetCurrentStageSleepRBs() const;
    // Puts newEnemy into the current stage's first slot holding oldEnemy and counts its death
    // instead; the old enemy's death no longer counts.
    void RespawnEnemy(EnemyController* oldEnemy, EnemyController* newEnemy);
    bool CanFollowProjectile() const;
    int StageCount() const { return static_cast<int>(_stages.size()); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CollectStage(int index);
    void ListenTo(int stage, int slot);
    void OnEnemyDied(int slot, int stage);
    void StageCleared(int next);
    void ShowNextStageButton();
    void ShowEndLevelButton();
    void ShowFlowButton(const Ref<Button>& button);
    void ReportStageEnd() const;
    void EnableNextStageButton();
    void FreeShopKeeper();
    void TakeButtons();
    void RemoveRescuedActors();
    void SpawnDestroyers();
    void ClearIfEmpty();
    const Stage* CurrentStage() const;
    static void MoveX(const Ref<GameObject>& object, float x);

    // [stage][slot]: the death listener of each enemy slot.
    std::vector<std::vector<Subscription>> deathListeners;
    Subscription nextClicked;
    Subscription endClicked;
    static inline Ref<LevelProgression> cached;
};

}  // namespace ff
