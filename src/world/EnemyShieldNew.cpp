/*
 * Shows a shield hit as a flash of wave sprites. The base class decides whether a hit may play and
 * at which angle; this code turns the sprites' holder to that angle and tweens their shared alpha.
 * Start collects the sprites, so it has to run before a hit can flash.
 */
#include "src/world/EnemyShieldNew.h"

#include "engine/time/Tween.h"

namespace ff {

void EnemyShieldNew::Start() {
    EnemyShield::Start();
    if (SpriteRenderer* bubble = bubblePicture()) bubble->SetEnabled(false);
    waveSprites.clear();
    if (newHitWave) {
        for (SpriteRenderer* sprite : newHitWave->GetComponentsInChildren<SpriteRenderer>(true))
            waveSprites.push_back(sprite);
    }
    // The first sprite's colour serves for all of them, because SetWaveAlpha overwrites red, green
    // and blue too.
    if (!waveSprites.empty()) waveColor = waveSprites.front()->color;
    SetWaveAlpha(0.0f);
}

void EnemyShieldNew::SetWaveAlpha(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : waveSprites) {
        if (sprite) sprite->color = {waveColor.r, waveColor.g, waveColor.b, alpha};
    }
}

void EnemyShieldNew::PlayHitEffect(Vec2 point) {
    if (!ArmHitEffect()) return;
    const float angle = HitAngle(point);
    if (newHitWave) {
        newHitWave->transform()->SetRotation(angle);
        Ref<EnemyShieldNew> self(this);
        auto alpha = std::make_shared<float>(0.0f);
        auto getter = [alpha] { return *alpha; };
        auto setter = [self, alpha](float value) {
            *alpha = value;
            if (self) self->SetWaveAlpha(value);
        };
        // A flash still running would go on writing the same alpha, so it ends before the new one
        // starts from 0.
        Tweens::Kill(newHitWave.Get());
        Sequence::Create(newHitWave.Get())
            .Append(Tweens::To(newHitWave.Get(), getter, setter, 1.0f, kFlashInSeconds))
            .Append(Tweens::To(newHitWave.Get(), getter, setter, 0.0f, kFlashOutSeconds));
    }
    PlaySparkle(hitSparkle, point, angle);
}

}  // namespace ff
