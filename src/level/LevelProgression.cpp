/*
 * Runs a level from its first stage to the win screen. Awake collects the enemies of every stage
 * and listens for their deaths; the last death in a stage leads to StageCleared, which schedules
 * the next-stage or end-level button. A click on the first runs PassStage, which moves camera,
 * grounds and player on and raises stageIndex; a click on the second runs ShowWinScreen. Enemy
 * slots and deathListeners share their indices throughout. The player, camera and end panel are
 * looked up through Provider at each use and may be absent.
 */
#include "src/level/LevelProgression.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "src/frame/AssetLoader.h"
#include "src/frame/RoutineHost.h"
#include "src/frame/SceneReference.h"
#include "src/frame/SoundManager.h"
#include "src/level/LevelCamera.h"
#include "src/level/LevelEndPanel.h"
#include "src/level/LevelPlayer.h"
#include "src/level/LevelRating.h"
#include "src/level/LevelRescueActors.h"
#include "src/level/LevelUI.h"
#include "src/level/ObjectDestroyer.h"
#include "src/level/RescueScript.h"
#include "src/level/WeaponsUI.h"
#include "src/menus/UIEffects.h"
#include "src/progress/GameSession.h"
#include "src/progress/PlayerProgress.h"
#include "src/progress/Storage.h"
#include "src/services/AnalyticsManager.h"

namespace ff {

namespace {
// Without a PlayerProgress no level counts as passed, so level 1 is then a first win.
int NumberPassedLevels() {
    PlayerProgress* progress = PlayerProgress::Instance();
    return progress ? progress->NumberPassedLevels() : 0;
}

// The once-per-install "stage_<N>_complete" events, by N.
void ReportStageComplete(int event) {
    using Report = void (*)();
    static constexpr Report kReports[] = {
        AnalyticsManager::Stage1Complete,  AnalyticsManager::Stage2Complete,
        AnalyticsManager::Stage3Complete,  AnalyticsManager::Stage4Complete,
        AnalyticsManager::Stage5Complete,  AnalyticsManager::Stage6Complete,
        AnalyticsManager::Stage7Complete,  AnalyticsManager::Stage8Complete,
        AnalyticsManager::Stage9Complete,  AnalyticsManager::Stage10Complete,
        AnalyticsManager::Stage11Complete, AnalyticsManager::Stage12Complete};
    static_assert(std::size(kReports) == StageDef::kCompleteEvents);
    // Events count from 1: event 3 calls kReports[2], and 0 or 13 reports nothing.
    if (event >= 1 && event <= StageDef::kCompleteEvents) kReports[event - 1]();
}

Button* FindButtonNamed(const char* name) {
    // The true includes inactive buttons, so a hidden flow button is found too.
    for (Button* button : GameObject::FindObjectsOfType<Button>(true)) {
        if (button->gameObject()->name == name) return button;
    }
    return nullptr;
}

// Every component of the type under the object, inactive ones included, in hierarchy order.
template <class T>
std::vector<Ref<T>> Under(const Ref<GameObject>& parent) {
    std::vector<Ref<T>> found;
    if (!parent) return found;
    for (T* component : parent->GetComponentsInChildren<T>(true)) found.emplace_back(component);
    return found;
}

Routine MoveLeftDestroyer(Ref<LevelProgression> progression, float x) {
    co_await WaitForSeconds(LevelProgression::kLeftDestroyerDelay);
    // The level may have been left during the wait, so the handle is tested again before use.
    if (!progression) co_return;
    const Ref<GameObject>& destroyer = progression->LeftDestroyer();
    if (destroyer) destroyer->transform()->SetPosition({x, destroyer->transform()->position().y});
}
}  // namespace

LevelProgression* LevelProgression::Instance() {
    if (!cached) cached = GameObject::FindObjectOfType<LevelProgression>();
    return cached.Get();
}

std::string LevelProgression::StarKey(int level) {
    return "Star" + std::to_string(level);
}

void LevelProgression::SetStages(std::vector<Stage> levelStages, RescueActor levelRescue) {
    // Stores the stages without collecting anything. Awake sizes the listeners and gathers the
    // enemies, so the stages have to be set before it runs.
    stages = std::move(levelStages);
    rescue = levelRescue;
}

// ---- creation and first frame ----

void LevelProgression::Awake() {
    // Invoke finds these methods by the bound text, so each name must match the one used in the
    // Invoke calls below.
    BindMethod("ShowNextStageButton", &LevelProgression::ShowNextStageButton);
    BindMethod("ShowEndLevelButton", &LevelProgression::ShowEndLevelButton);
    BindMethod("EnableNextStageButton", &LevelProgression::EnableNextStageButton);
    BindMethod("FreeShopKeeper", &LevelProgression::FreeShopKeeper);
    starsTaken = {};
    allStarsEarned = Storage::GetBool(StarKey(GameSession::CurrentLevel));
    // One list per stage; CollectStage gives each list its slots, so this has to come first.
    deathListeners.assign(stages.size(), {});
    for (int i = 0; i < StageCount(); ++i) CollectStage(i);
}

void LevelProgression::CollectStage(int index) {
    Stage& stage = stages[static_cast<size_t>(index)];
    // Under also takes inactive objects, so enemies of a stage not yet shown already have slots
    // and listeners.
    stage.stageEnemies.enemies = Under<EnemyController>(stage.stageParent);
    stage.stageEnemies.initialCount = static_cast<int>(stage.stageEnemies.enemies.size());
    stage.explodables = Under<Explodable>(stage.stageParent);
    stage.sleepRBs = Under<SleepRigidbody2D>(stage.stageParent);
    deathListeners[static_cast<size_t>(index)].resize(stage.stageEnemies.enemies.size());
    for (int slot = 0; slot < stage.stageEnemies.initialCount; ++slot) ListenTo(index, slot);
    // A size of 0 stands for the default, settled here so that EnterStage can pass the value
    // straight to the camera.
    if (stage.cameraSize == 0.0f) stage.cameraSize = kDefaultCameraSize;
    // Stage 0 stays as it is; the later ones are hidden until EnterStage switches them on.
    if (index > 0) {
        if (stage.stageParent) stage.stageParent->SetActive(false);
        if (stage.ground) stage.ground->SetActive(false);
    }
}

void LevelProgression::ListenTo(int stage, int slot) {
    EnemyController* enemy =
        stages[static_cast<size_t>(stage)].stageEnemies.enemies[static_cast<size_t>(slot)].Get();
    Subscription& listener = deathListeners[static_cast<size_t>(stage)][static_cast<size_t>(slot)];
    // The listener remembers indices and not the enemy, so slots may be emptied or refilled but
    // not erased or reordered. Assigning replaces whatever subscription the slot held.
    listener = enemy ? enemy->enemyDied.Subscribe([this, slot, stage] { OnEnemyDied(slot, stage); })
                     : Subscription();
}

void LevelProgression::Start() {
    TakeButtons();
    // stageIndex is read at the click, so this one subscription serves every stage.
    if (nextStageBtn) nextClicked = nextStageBtn->onClick.Subscribe([this] { PassStage(stageIndex + 1); });
    if (endLevelBtn) endClicked = endLevelBtn->onClick.Subscribe([this] { ShowWinScreen(); });
    RemoveRescuedActors();
    // Has to come before SpawnDestroyers, which places the right destroyer by the offset chosen
    // here.
    PlaceDestroyersFarther();
    if (!stages.empty()) SpawnDestroyers();
    const LevelPlayer* player = Provider<LevelPlayer>::Current();
    initialHealth = player && player->Exists() ? player->HealthPoints() : 0;
    AnalyticsManager::StageStart(GameSession::CurrentLevel, 1);
    // Last, because an empty first stage is cleared at once and that needs the buttons and the
    // player's state taken above.
    ClearIfEmpty();
}

void LevelProgression::TakeButtons() {
    if (LevelUI* hud = IfPresent<LevelUI>()) {
        nextStageBtn = hud->nextStageBtn;
        endLevelBtn = hud->endLevelBtn;
        // Stars earned in an earlier win show as full from the start.
        if (allStarsEarned) hud->UpdateStars(3);
        return;
    }
    nextStageBtn = FindButtonNamed("NextStageBtn");
    endLevelBtn = FindButtonNamed("EndLevelBtn");
}

void LevelProgression::RemoveRescuedActors() {
    const RescueScript* script = RescueScript::Of(rescue);
    // The rescue happens once: when the level was won before, its actors are taken out.
    if (script && WonBefore()) script->remove();
}

void LevelProgression::PlaceDestroyersFarther() {
    // One enemy marked isOutOfScreen in any stage moves the right destroyer out for the whole
    // level, since EnterStage uses the same offset for each stage.
    for (const Stage& stage : stages) {
        for (const Ref<EnemyController>& enemy : stage.stageEnemies.enemies) {
            if (enemy && enemy->isOutOfScreen) {
                rightDestroyerOffset = kOffScreenRightDestroyerOffset;
                return;
            }
        }
    }
}

void LevelProgression::SpawnDestroyers() {
    ObjectDestroyer::RegisterTemplate();
    Ref<LevelProgression> self(this);
    AssetLoader::GetPooledObject(PooledObjectType::ObjectDestroyer)
        .ContinueWith([self](GameObject* const& asset) {
            // The callback may run after this component is gone, hence the handle in place of
            // this.
            if (!self || !asset || self->stages.empty()) return;
            // Both destroyers start around the first stage's camera: x comes from the stage and
            // the offset, y from the template.
            const float x = self->stages[0].cameraXPosition;
            const float y = asset->transform()->position().y;
            self->rightDestroyer =
                Instantiate(asset, {x + static_cast<float>(self->rightDestroyerOffset), y}, 0.0f);
            self->leftDestroyer = Instantiate(asset, {x + static_cast<float>(kLeftDestroyerOffset), y}, 0.0f);
        });
}

// ---- clears ----

void LevelProgression::ClearIfEmpty() {
    const Stage* stage = Current();
    // Looks at the count taken in Awake and not at the living: a stage that began with enemies is
    // cleared by their deaths.
    if (stage && stage->stageEnemies.initialCount == 0) StageCleared(stageIndex);
}

void LevelProgression::OnEnemyDied(int slot, int stage) {
    std::vector<Ref<EnemyController>>& slots = stages[static_cast<size_t>(stage)].stageEnemies.enemies;
    // The slot is emptied before the search, so the dying enemy does not count as alive. With
    // three enemies of which two are gone, the third death finds no handle left and clears the
    // stage.
    slots[static_cast<size_t>(slot)].Reset();
    if (std::any_of(slots.begin(), slots.end(), [](const Ref<EnemyController>& enemy) { return enemy; }))
        return;
    const LevelRescueActors* actors = Provider<LevelRescueActors>::Current();
    if (actors && actors->ShopKeeperActive()) Invoke("FreeShopKeeper", kShopKeeperFreeDelay);
    StageCleared(stage);
}

void LevelProgression::FreeShopKeeper() {
    if (LevelRescueActors* actors = Provider<LevelRescueActors>::Current()) actors->FreeShopKeeper();
}

// The stage at that index is cleared (its enemies count even before it is played).
void LevelProgression::StageCleared(int stage) {
    LevelPlayer* player = Provider<LevelPlayer>::Current();
    const bool playerExists = player && player->Exists();
    if (playerExists) player->ActivateVictoryAnim(true);
    stageEnded = true;
    const int next = stage + 1;
    // With three stages, clearing index 0 or 1 gives next 1 or 2 and the next-stage button;
    // clearing index 2 gives next 3 and ends the level.
    if (next < StageCount()) {
        if (next >= 1) Invoke("ShowNextStageButton", kButtonDelay);
        return;
    }
    levelEnded = true;
    // Nothing can be gained by losing to leftovers of the fight once the last stage is cleared.
    if (playerExists) player->SetGodMode(true);
    Invoke("ShowEndLevelButton", EndLevelButtonDelay());
}

float LevelProgression::EndLevelButtonDelay() const {
    const RescueScript* script = RescueScript::Of(rescue);
    // A rescue still waiting sets its own delay for the end button; otherwise the usual one
    // applies.
    return script && script->isWaiting() ? script->endButtonDelay : kButtonDelay;
}

void LevelProgression::ShowNextStageButton() {
    ShowFlowButton(nextStageBtn);
}

void LevelProgression::ShowEndLevelButton() {
    ShowFlowButton(endLevelBtn);
}

void LevelProgression::ShowFlowButton(const Ref<Button>& button) {
    const LevelEndPanel* panel = Provider<LevelEndPanel>::Current();
    // These checks sit here and not in StageCleared because the call arrives after a delay, in
    // which the player may have died or a panel may have opened.
    if (panel && panel->Shown()) return;
    const LevelPlayer* player = Provider<LevelPlayer>::Current();
    if (player && player->Exists() && player->IsDead()) return;
    // A button that already shows does not play its opening again.
    if (button && !button->gameObject()->activeSelf())
        UIEffects::PanelOpenTransition(button->gameObject(), 1, 0.0f);
    ReportStageEnd();
}

void LevelProgression::ReportStageEnd() const {
    AnalyticsManager::StageEnd(GameSession::CurrentLevel, stageIndex + 1);
    if (const Stage* stage = Current()) ReportStageComplete(stage->completeEvent);
}

// ---- passing a stage ----

void LevelProgression::PassStage(int stage) {
    SoundManager::PlayButtonClick();
    LockNextStageButton();
    // The stage ahead is entered before the revive check. If the offer opens, stageIndex stays put
    // and the player does not jump. BeginNextStage adds one to stageIndex instead of taking this
    // argument, so callers must pass stageIndex + 1.
    EnterStage(stage);
    if (OfferReviveInstead()) return;
    LeaveStage(stage);
    BeginNextStage();
}

// Against double taps while the camera starts to move.
void LevelProgression::LockNextStageButton() {
    if (nextStageBtn) nextStageBtn->interactable = false;
    Invoke("EnableNextStageButton", kNextButtonLock);
}

void LevelProgression::EnableNextStageButton() {
    if (nextStageBtn) nextStageBtn->interactable = true;
}

// Camera, right destroyer, ground and objects of the stage entered; the ground left behind goes
// once the camera has arrived.
void LevelProgression::EnterStage(int stage) {
    // Stage 0 has no ground behind it, and past the last stage there is nothing to enter.
    if (stage < 1 || stage >= StageCount()) return;
    const Stage& next = stages[static_cast<size_t>(stage)];
    MoveX(rightDestroyer, next.cameraXPosition + static_cast<float>(rightDestroyerOffset));
    // Held by handle in the lambda, because the camera may call it later, when the ground could
    // already be destroyed.
    Ref<GameObject> previousGround = stages[static_cast<size_t>(stage - 1)].ground;
    auto hidePreviousGround = [previousGround] {
        if (previousGround) previousGround->SetActive(false);
    };
    // Without a level camera the move is instant.
    if (LevelCamera* camera = Provider<LevelCamera>::Current()) {
        camera->MoveCamera(next.cameraXPosition, next.cameraSize, stage, hidePreviousGround);
    } else {
        hidePreviousGround();
    }
    if (next.ground) next.ground->SetActive(true);
    if (next.stageParent) next.stageParent->SetActive(true);
}

// A dead player is offered a revive before moving on; true when that offer opened.
bool LevelProgression::OfferReviveInstead() const {
    LevelPlayer* player = Provider<LevelPlayer>::Current();
    if (!player || !player->Exists()) return false;
    // Shooting is reset for a living player as well, before the question of a revive.
    player->ResetShooting();
    LevelEndPanel* panel = Provider<LevelEndPanel>::Current();
    return player->IsDead() && panel && panel->CallContinueOptions(true);
}

// The player jumps on; weapons and the next-stage button wait, the left destroyer follows later.
void LevelProgression::LeaveStage(int stage) {
    Required<WeaponsUI>([&](WeaponsUI& weapons) { weapons.DisableWeaponBtns(); });
    if (nextStageBtn) nextStageBtn->gameObject()->SetActive(false);
    Required<SoundManager>([&](SoundManager& sound) { sound.PlayEvent(AudioEventType::Stage_Change); });
    if (LevelPlayer* player = Provider<LevelPlayer>::Current()) player->JumpToNextIsland();
    if (stage < 0 || stage >= StageCount()) return;
    // The target is worked out now and passed by value, so the delayed move does not depend on
    // stageIndex at that time.
    const float x =
        stages[static_cast<size_t>(stage)].cameraXPosition + static_cast<float>(kLeftDestroyerOffset);
    // Runs on the RoutineHost and not on this component, with a handle that tells the routine
    // whether the level still exists.
    RoutineHost::CreateIfMissing()->StartCoroutine(MoveLeftDestroyer(Ref<LevelProgression>(this), x));
}

void LevelProgression::BeginNextStage() {
    stageEnded = false;
    // Raised before stageIndex goes up, so listeners that ask for the current stage still get the
    // one being left.
    stagePassed.Raise();
    stageIndex += 1;
    AnalyticsManager::StageStart(GameSession::CurrentLevel, stageIndex + 1);
    // Needs the new stageIndex: a stage without enemies is cleared on entry, which schedules the
    // next button.
    ClearIfEmpty();
}

void LevelProgression::MoveX(const Ref<GameObject>& object, float x) {
    if (object) object->transform()->SetPosition({x, object->transform()->position().y});
}

// ---- questions about the current stage ----

bool LevelProgression::AreCurrentStageEnemiesDead() {
    const Stage* stage = Current();
    if (!stage) return false;
    for (const Ref<EnemyController>& enemy : stage->stageEnemies.enemies) {
        // An enemy whose isDead is set counts as dead even while its slot is still filled. A stage
        // without enemies passes the loop too.
        if (enemy && !enemy->isDead) return false;
    }
    // More than a question: a positive answer also schedules the flow button. Of three stages,
    // index 0 and 1 bring the next-stage button, index 2 the end button.
    if (stageIndex < StageCount() - 1) {
        Invoke("ShowNextStageButton", kButtonDelay);
    } else {
        Invoke("ShowEndLevelButton", kButtonDelay);
    }
    return true;
}

void LevelProgression::NextBtnEnabled(bool enabled) {
    // Switches the component itself, apart from interactable, which the double-tap lock uses.
    if (nextStageBtn) nextStageBtn->SetEnabled(enabled);
}

const Stage* LevelProgression::Current() const {
    // Also covers a level without stages, where StageCount() is 0 and every index is out of range.
    // Callers must test for null.
    if (stageIndex < 0 || stageIndex >= StageCount()) return nullptr;
    return &stages[static_cast<size_t>(stageIndex)];
}

bool LevelProgression::IsBossStage() const {
    const Stage* stage = Current();
    return stage && stage->isBossStage;
}

std::vector<EnemyController*> LevelProgression::GetCurrentStageEnemies() const {
    std::vector<EnemyController*> enemies;
    if (const Stage* stage = Current()) {
        // Emptied slots come out as null, so positions match the slots and callers must check each
        // pointer.
        for (const Ref<EnemyController>& enemy : stage->stageEnemies.enemies) enemies.push_back(enemy.Get());
    }
    return enemies;
}

namespace {
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& handles) {
    std::vector<T*> live;
    for (const Ref<T>& handle : handles) {
        // Leaves out objects destroyed since Awake collected them, so these lists hold no null.
        if (handle) live.push_back(handle.Get());
    }
    return live;
}
}  // namespace

std::vector<Explodable*> LevelProgression::GetCurrentStageExplodables() const {
    const Stage* stage = Current();
    return stage ? Live(stage->explodables) : std::vector<Explodable*>{};
}

std::vector<SleepRigidbody2D*> LevelProgression::GetCurrentStageSleepRBs() const {
    const Stage* stage = Current();
    return stage ? Live(stage->sleepRBs) : std::vector<SleepRigidbody2D*>{};
}

void LevelProgression::RespawnEnemy(EnemyController* oldEnemy, EnemyController* newEnemy) {
    if (!oldEnemy || !Current()) return;
    std::vector<Ref<EnemyController>>& slots = stages[static_cast<size_t>(stageIndex)].stageEnemies.enemies;
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        // Works while the old enemy still fills its slot. Once OnEnemyDied has emptied it, no slot
        // matches and the new enemy is not taken in.
        if (slots[slot].Get() != oldEnemy) continue;
        slots[slot] = newEnemy;
        // The same slot number is listened to again, so the newcomer's death empties the slot it
        // took over.
        ListenTo(stageIndex, static_cast<int>(slot));
        return;
    }
}

void LevelProgression::AddEnemy(EnemyController* enemy) {
    if (!enemy || !Current()) return;
    const auto stage = static_cast<size_t>(stageIndex);
    stages[stage].stageEnemies.enemies.emplace_back(enemy);
    // Both lists grow together so that the new slot has the same index in each: after three
    // enemies, the added one gets slot 3. initialCount stays as Awake counted it.
    deathListeners[stage].emplace_back();
    ListenTo(stageIndex, static_cast<int>(deathListeners[stage].size()) - 1);
}

bool LevelProgression::CanFollowProjectile() const {
    // False in one case: the level has ended, it has a rescue, and this is its first win.
    return !(levelEnded && RescueScript::Of(rescue) && IsFirstWin());
}

bool LevelProgression::WonBefore() {
    // For level 5, five or more passed levels mean it was won before, exactly four make this the
    // first win, and with fewer neither holds.
    return NumberPassedLevels() > GameSession::CurrentLevel - 1;
}

bool LevelProgression::IsFirstWin() {
    return NumberPassedLevels() == GameSession::CurrentLevel - 1;
}

// ---- stars and the win ----

void LevelProgression::TakeStar() {
    for (size_t i = 0; i < starsTaken.size(); ++i) {
        // Stars fill from the front, whichever star was hit: the second one taken sets index 1 and
        // shows 2. With all entries set, a further star changes nothing.
        if (starsTaken[i]) continue;
        starsTaken[i] = true;
        Required<LevelUI>([&](LevelUI& hud) { hud.UpdateStars(static_cast<int>(i) + 1); });
        return;
    }
}

void LevelProgression::ShowWinScreen() {
    // Set ahead of the checks, so the game counts as ended even when no win is shown.
    gameEnded = true;
    const LevelPlayer* player = Provider<LevelPlayer>::Current();
    if (!player || !player->Exists()) return;
    // A dead player gets the win screen if a respawn has begun.
    if (player->IsDead() && !player->RespawnInitiated()) return;
    // The last stage does not go through PassStage, so its passing is announced here.
    stagePassed.Raise();
    // Since stars fill in order, a set third entry means all three were taken. The member keeps
    // its value from Awake, so the rating below still tells stars of earlier wins from those of
    // this one.
    if (!allStarsEarned && starsTaken[2]) Storage::SetBool(StarKey(GameSession::CurrentLevel), true);
    LevelRatingInput rating;
    rating.allStarsEarned = allStarsEarned;
    rating.starsTaken = starsTaken;
    rating.hasRespawned = player->HasRespawned();
    rating.healthPoints = player->HealthPoints();
    rating.initialHealth = initialHealth;
    const float rate = LevelRating::Rate(rating);
    if (LevelEndPanel* panel = Provider<LevelEndPanel>::Current()) {
        panel->ShowLevelCompletedPanel(true, rate);
    } else {
        Log::Warning("LevelProgression: no end panel to show the win (rate ", rate, ")");
    }
    if (endLevelBtn) endLevelBtn->gameObject()->SetActive(false);
}

void LevelProgression::OnDestroy() {
    // Leaves the entry alone when it already names another level's component.
    if (cached.Get() == this) cached.Reset();
}

}  // namespace ff
