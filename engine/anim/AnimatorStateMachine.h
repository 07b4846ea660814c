#pragma once
// The playing side of an animator controller, free of any scene object: parameter values, the
// current state and normalised time of each layer, transitions, cross-fades, animation events and
// the blended pose. The Animator component feeds it time and applies its pose to the rig.
//
// Normalised time counts whole plays of the state: 0 at the start, 1 at the end, 2.5 halfway through
// the third loop of a looping state. A non-looping state holds its last pose past 1. Negative speed
// runs time backwards; events then fire in reverse order as playback passes them.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace ff {

struct AnimatorStateInfo {
    std::string fullName;   // "Base Layer.Enter.Jump In"
    std::string name;       // "Enter.Jump In"
    std::string shortName;  // "Jump In"
    float normalizedTime = 0.0f;
    float length = 0.0f;  // s of one play at speed 1
    float speed = 0.0f;   // effective, all multipliers applied
    bool loop = false;

    // True for the full name, the name inside the layer or the short name.
    bool IsName(const std::string& stateName) const {
        return stateName == fullName || stateName == name || stateName == shortName;
    }
};

struct FiredAnimationEvent {
    std::string function;
    int layer = 0;
};

class AnimatorStateMachine {
public:
    explicit AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& controller() const { return *data; }

    float speed = 1.0f;  // multiplies every layer; negative plays backwards, 0 freezes

    // Parameters. An unknown name or a wrong type is logged once per name and ignored.
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    void SetBool(const std::string& name, bool value);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool GetBool(const std::string& name) const;  // bools and pending triggers

    // Jumps to a state at once (no cross-fade). `layer` -1 searches every layer, full names first.
    // The state's events at exactly `normalizedTime` fire on the next Advance. False when not found.
    bool Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    // Default states at time 0, parameters, weights and speeds back to the controller's values.
    void Reset();

    // Moves every layer on by dt seconds, takes at most one transition per layer and appends the
    // events that playback passed, in the order it passed them (layer by layer).
    void Advance(float dt, std::vector<FiredAnimationEvent>& events);
    // Blends the layers over `pose`, whose values hold what the rig shows now: properties no playing
    // motion animates keep them. Sets the animated flags of what it wrote.
    void Evaluate(AnimationPose& pose) const;

    int layerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(const std::string& layerName) const { return data->FindLayer(layerName); }
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);
    float GetLayerSpeed(int layer) const;
    void SetLayerSpeed(int layer, float layerSpeed);

    // During a cross-fade the current state is the one being faded in.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    // The name of the clip that counts most in the layer's current state ("" for an empty state).
    std::string GetCurrentClipName(int layer) const;

private:
    struct StatePlayback {
        int state = 0;
        double time = 0.0;          // normalised
        double previousTime = 0.0;  // before the last Advance
        bool fresh = true;          // events at `time` itself still due
    };
    struct LayerPlayback {
        StatePlayback current;
        StatePlayback fadingOut;
        bool fading = false;
        float fadeElapsed = 0.0f;   // s
        float fadeDuration = 0.0f;  // s
        float weight = 1.0f;
        float speed = 1.0f;
    };

    std::shared_ptr<const AnimatorController> data;
    std::vector<float> values;  // per parameter; triggers are 1 while set
    std::vector<LayerPlayback> layers;
    mutable std::vector<std::string> reportedNames;

    int Parameter(const std::string& name, AnimatorParameterType type, bool orTrigger = false) const;
    bool ValidLayer(int layer) const { return layer >= 0 && layer < static_cast<int>(layers.size()); }

    float StateSpeed(int layer, int state) const;
    float MotionDuration(const Motion& motion) const;
    void BlendWeights(const Motion& motion, std::vector<float>& weights) const;
    const Motion* DominantClipMotion(const Motion& motion) const;
    void AdvanceState(int layer, StatePlayback& playback, float dt, std::vector<FiredAnimationEvent>& events);
    void TakeTransition(int layer);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool StateLoops(int layer, int state) const;
    bool ExitTimeReached(int layer, const AnimatorTransition& transition,
                         const StatePlayback& playback) const;
    void SampleMotion(const Motion& motion, double normalizedTime, const std::vector<float>& base,
                      AnimationPose& out) const;
    void SampleLayer(int layer, const std::vector<float>& base, AnimationPose& out) const;
};

}  // namespace ff
