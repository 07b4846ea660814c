#pragma once
// The game's Level scene for a heavy enemy's test level, with helpers that hit through the real
// damage kit and run the scene until something happens.
#include <functional>

#include "engine/core/Engine.h"
#include "src/level/EndGamePanel.h"
#include "src/level/LevelProgression.h"
#include "src/level/LevelUI.h"
#include "src/vehicles/BossHealthUI.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/KillerRadius.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff::test {

class HeavyEnemyFixture : public LevelSceneFixture {
protected:
    // A rocket's killer radius, as the real explosion spawns it, centred at the point.
    static void ExplodeAt(Vec2 centre, DamageKind kind = DamageKind::Regular) {
        GameObject* killer = Templates::Create(ToString(PooledObjectType::KillerRadius));
        ASSERT_NE(killer, nullptr);
        killer->GetComponent<KillerRadius>()->Setup(0.5f, kind, 0);
        killer->transform()->SetPosition(centre);
        killer->SetActive(true);
        Engine::RunFrames(3);
    }

    // Runs until the condition holds, at most seconds of game time; true when it held.
    static bool RunUntil(double seconds, const std::function<bool()>& condition) {
        const int frames = static_cast<int>(seconds * 60.0);
        for (int frame = 0; frame < frames; ++frame) {
            if (condition()) return true;
            Engine::RunFrame();
        }
        return condition();
    }

    // After a boss's death on its boss stage: the emptied heart bar closes, the level has ended,
    // and the end-level button leads to the win panel.
    static void ExpectTheBarClosesAndTheLevelIsWon(const BossHealthUI& bar) {
        EXPECT_TRUE(RunUntil(2.0, [&bar] { return !bar.background->activeSelf(); })) << "the emptied bar closes";
        EXPECT_TRUE(LevelProgression::Instance()->LevelEnded());
        LevelUI* hud = LevelUI::Instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(
            RunUntil(8.0, [&] { return hud->endLevelBtn && hud->endLevelBtn->gameObject()->activeSelf(); }));
        hud->endLevelBtn->onClick.Raise();
        ASSERT_TRUE(
            RunUntil(6.0, [] { return EndGamePanel::Instance() && EndGamePanel::Instance()->ResultShown(); }));
        EXPECT_TRUE(EndGamePanel::Instance()->IsWin());
    }
};

}  // namespace ff::test
