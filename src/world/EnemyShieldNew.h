#pragma once
// The shield bubble drawn by its hits alone: its bubble picture stays hidden, and a hit flashes
// the wave sprites turned toward it instead of the ripple.
#include <vector>

#include "src/world/EnemyShield.h"

namespace ff {

class EnemyShieldNew : public EnemyShield {
public:
    static constexpr float kFlashInSeconds = 0.1f;
    static constexpr float kFlashOutSeconds = 0.2f;

    Ref<GameObject> newHitWave;  // holds the flash sprites

    void PlayHitEffect(Vec2 point) override;
    const std::vector<Ref<SpriteRenderer>>& wave() const { return waveSprites; }

    void Start() override;

private:
    void SetWaveAlpha(float alpha);

    std::vector<Ref<SpriteRenderer>> waveSprites;
    Color waveColor;
};

}  // namespace ff
