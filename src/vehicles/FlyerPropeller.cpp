/*
 * Drives a rotor's spin, its fade at death and its looping sound from one spinSpeed value. Pop
 * starts the burst, WatchPop notices its end and tweens spinSpeed up, and Update turns that speed
 * into blade width. Fade takes over for good: its faded flag shuts out WatchPop and a second Fade.
 */
#include "src/vehicles/FlyerPropeller.h"

#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "src/frame/SoundManager.h"

namespace ff {

void FlyerPropeller::Update() {
    if (!blades || spinSpeed == 0.0f) return;
    // Seen from the side, a turning rotor narrows and widens.
    phase = std::fmod(phase + kSpinRate * spinSpeed * Time::deltaTime(), 360.0f);
    blades->transform()->SetLocalScale({std::cos(phase * kDeg2Rad), 1.0f});
}

void FlyerPropeller::Pop() {
    if (pop) pop->Play();
}

void FlyerPropeller::WatchPop() {
    if (!pop || faded) return;
    // The burst must first be seen playing and then seen stopped; without popSeen, a burst not yet
    // started would count as finished.
    if (!popSeen) {
        popSeen = pop->isPlaying();
        return;
    }
    if (pop->isPlaying()) return;
    popSeen = false;
    Tweens::To(gameObject(), [this] { return spinSpeed; }, [this](float value) { spinSpeed = value; },
               kFullSpeed, kSpinUpTime)
        .SetEase(Ease::Linear);
}

void FlyerPropeller::Fade(bool detach) {
    if (faded) return;
    faded = true;
    // A spin-up still running would write spinSpeed against the slow-down. The kill comes before
    // the new tweens because they belong to the same object.
    Tweens::Kill(gameObject());
    spinSpeed = kFullSpeed;
    Tweens::To(gameObject(), [this] { return spinSpeed; }, [this](float value) { spinSpeed = value; }, 0.0f,
               kFadeTime)
        .SetEase(Ease::Linear);
    if (blades) {
        Ref<SpriteRenderer> sprite = blades;
        sprite->color = Color::White();
        Tween fade = Tweens::To(gameObject(), [sprite] { return sprite ? sprite->color : Color::Clear(); },
                                [sprite](Color colour) {
                                    if (sprite) sprite->color = colour;
                                },
                                Color::Clear(), kFadeTime)
                          .SetEase(Ease::Linear);
        if (detach) fade.OnComplete([owner = Ref<GameObject>(gameObject())] {
            if (owner) Destroy(owner.Get());
        });
    }
    if (detach) {
        transform()->SetParent(nullptr);
        auto* body = GetComponent<Rigidbody2D>();
        if (!body) body = gameObject()->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Dynamic);
    }
}

void FlyerPropeller::KeepSound(bool wanted) {
    if (!wanted || Time::timeScale() == 0.0f) {
        StopSound();
        return;
    }
    // The caller asks every frame, so a sound already held is left to play on.
    if (sound) return;
    if (SoundManager* sounds = SoundManager::Instance()) sound = sounds->PlayEventRepeatable(soundEvent, 0.0f);
}

void FlyerPropeller::StopSound() {
    if (sound) Destroy(sound->gameObject());
    sound = nullptr;
}

}  // namespace ff
