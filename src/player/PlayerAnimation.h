#pragma once
// The gunner's animator parameters ("entryState", "canShoot", "Aim", "Shoot", "state",
// "swapState", "IsAfterVictory", "Hurt") and the last "state" given. Every call is skipped
// without an animator: the bare figures of stand-ins and tests have none.
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "src/player/PlayerStates.h"

namespace ff {

class PlayerAnimation {
public:
    void SetAnimator(Animator* animator) { anim = animator; }
    Animator* Get() const { return anim.Get(); }

    void Bool(const char* name, bool value) {
        if (anim) anim->SetBool(name, value);
    }
    void Int(const char* name, int value) {
        if (anim) anim->SetInteger(name, value);
    }
    void Float(const char* name, float value) {
        if (anim) anim->SetFloat(name, value);
    }
    void Trigger(const char* name) {
        if (anim) anim->SetTrigger(name);
    }
    void SetState(PlayerAnimState value) {
        state = value;
        Int("state", static_cast<int>(value));
    }
    PlayerAnimState State() const { return state; }

private:
    Ref<Animator> anim;
    PlayerAnimState state = PlayerAnimState::idle;
};

}  // namespace ff
