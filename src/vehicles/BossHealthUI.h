#pragma once
// The boss heart bar of the Level HUD. It does not know its boss: a heavy enemy on a boss stage
// drives it through Setup (when it is alerted), ReduceHp (per point lost) and KillBoss (at death).
// Above 5 points each heart stands for two points and loses its right half before its left one;
// up to 5 points each heart is one point. Damage waits until the bar has opened, so a volley that
// lands during the opening still counts. The heart count is clamped to the slots the HUD has.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "src/frame/Singleton.h"
#include "src/vehicles/BossHeart.h"

namespace ff {

class BossHealthUI : public Singleton<BossHealthUI> {
public:
    static constexpr int kHalvesAbove = 5;        // more points than this: two points a heart
    static constexpr float kHeartStagger = 0.1f;  // s between two hearts' openings
    static constexpr float kRebuildStep = 0.5f;   // s between hearts when a new boss rebuilds the bar
    static constexpr float kCloseDelay = 0.2f;    // s from KillBoss to the panel's closing
    static constexpr const char* kLoseRight = "Base Layer.LoseRight";
    static constexpr const char* kLoseLeft = "LeftLayer.LoseLeft";
    static constexpr int kRightLayer = 0;
    static constexpr int kLeftLayer = 1;

    Ref<GameObject> background;
    std::vector<Ref<Animator>> heartAnims;  // one per slot, in display order

    void Setup(int hp);
    void ReduceHp(int damage);
    void KillBoss();
    bool IsSetUp() const { return isSetUp; }
    bool IsIdle() const { return !isAnimating; }

    int RemainingHp() const { return remainingHp; }
    int HeartCount() const { return heartCount; }
    bool HalvesMode() const { return halvesMode; }
    const std::vector<BossHeart>& Hearts() const { return hearts; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Routine ReduceHpRoutine(int damage);
    Routine ShowHeartsRoutine();
    // Counts the hearts for hp points and, in halves mode, makes them all full.
    void CountHearts(int hp);
    void OpenHearts();
    void LoseHalves(int damage);
    void LoseWholeHearts(int from, int downTo);
    void PlayLose(int heart, bool right, bool left);
    GameObject* HeartObject(int heart) const;

    int remainingHp = 0;
    bool halvesMode = false;
    int heartCount = 0;
    bool isAnimating = false;
    bool isSetUp = false;
    bool ownsHooks = false;  // the registered bar, whose end empties the infantry's hooks
    std::vector<BossHeart> hearts;
};

}  // namespace ff
