#pragma once
// The game's Level scene for a heavy enemy's test level, with helpers that hit through the real
// damage kit and run the scene until something happens.
#include <functional>

#include "engine/core/Engine.h"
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
};

}  // namespace ff::test
