#pragma once
// The propeller a small flyer carries: still blades until the burst that unfolds them has played
// out, then a one-second spin-up to full speed; at death the blades slow to a stop and fade out
// over two seconds. It also keeps the flyer's propeller sound on exactly while the flyer flies,
// lives and the game runs, so a pause cuts it and the resume starts it afresh.
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "src/frame/AudioEventType.h"

namespace ff {

class FlyerPropeller : public Component {
public:
    static constexpr float kFullSpeed = 2.0f;       // of the blades' spin
    static constexpr float kSpinRate = 540.0f;      // degrees/s at speed 1
    static constexpr float kSpinUpTime = 1.0f;      // s
    static constexpr float kFadeTime = 2.0f;        // s

    Ref<SpriteRenderer> blades;      // the rotor, seen from the side
    Ref<ParticleSystem> pop;         // the burst of the unfolding
    AudioEventType soundEvent = AudioEventType::Flyer_Propeller;

    void Update() override;

    // Starts the unfolding burst; the spin-up follows once it has played out.
    void Pop();
    // The spin-up watch, once a frame (StartPropeller).
    void WatchPop();
    // Slows the blades from full speed to a stop and fades them out; with detach the propeller
    // first falls free as its own body and is removed when the fade ends.
    void Fade(bool detach);
    // The propeller sound, on exactly while wanted and the game runs.
    void KeepSound(bool wanted);

    float speed() const { return spinSpeed; }
    bool soundOn() const { return static_cast<bool>(sound); }

private:
    void StopSound();

    float spinSpeed = 0.0f;
    float phase = 0.0f;  // degrees of the rotor's turn
    bool popSeen = false;
    bool faded = false;
    Ref<AudioSource> sound;
};

}  // namespace ff
