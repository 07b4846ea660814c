/*
 * Plays an animation state machine in two phases: Advance moves time and changes state, and
 * Evaluate turns the result into a pose without altering playback. The controller data is only
 * read here, while parameter values, layer weights and speeds, and playback positions belong to
 * the machine. On each Advance a layer moves its states, collects the events they pass, then looks
 * for a transition unless a cross-fade is still running. Evaluate samples the layers in order,
 * each over the result of those before it. Playback time is normalised and never wrapped, because
 * event collection and exit times both count whole loops from it.
 */
#include "engine/anim/AnimatorStateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace ff {

namespace {

// An empty state, or a clip of no length, lasts this long so normalised time stays finite.
constexpr float kEmptyStateSeconds = 1.0f;
// A huge time step over a short looping clip fires the events of at most this many loops.
constexpr double kMaxEventLoops = 64.0;

// Appends the events of `clip` that playback passes going from clip time a to b (seconds).
void CollectEvents(const AnimationClip& clip, double a, double b, bool inclusiveStart, int layer,
                   std::vector<FiredAnimationEvent>& out) {
    const std::vector<AnimationEvent>& events = clip.events;
    // A paused step passes nothing, except on a freshly entered state, whose start time still
    // counts.
    if (events.empty() || (a == b && !inclusiveStart)) return;
    double length = clip.length;
    if (length <= 0.0) {
        // With no length there is no time to pass through, so the events fire once, on entry.
        if (inclusiveStart) {
            for (const AnimationEvent& event : events) out.push_back({event.function, layer});
        }
        return;
    }
    // The start is exclusive and the end inclusive, so an event exactly on a step boundary fires
    // in the step that reaches it and not again in the next. Only a fresh state includes its
    // start, otherwise an event at time 0 would be missed.
    auto passed = [&](double t, bool forward) {
        if (t == a) return inclusiveStart;
        return forward ? (t > a && t <= b) : (t < a && t >= b);
    };
    bool forward = b >= a;
    // A clip that does not loop stays on loop 0, so its events are compared with the plain clip
    // time and playback beyond either end passes nothing more.
    double firstLoop = 0.0, lastLoop = 0.0;
    if (clip.loop) {
        // Times run on across loops: with a 1 s clip, going from 0.9 to 1.1 covers loops 0 and 1,
        // and an event at 0 fires as 1.0.
        firstLoop = std::floor(a / length);
        lastLoop = std::floor(b / length);
        // Over the limit only the last loop and its neighbour are scanned: going from 0 to 100.5
        // cycles starts at loop 99 instead of 0.
        if (std::fabs(lastLoop - firstLoop) > kMaxEventLoops) firstLoop = lastLoop + (forward ? -1.0 : 1.0);
    }
    if (forward) {
        for (double loop = firstLoop; loop <= lastLoop; loop += 1.0) {
            for (const AnimationEvent& event : events) {
                if (passed(loop * length + event.time, true)) out.push_back({event.function, layer});
            }
        }
    } else {
        // Backwards playback visits loops and events in reverse, so they fire in the order they
        // are passed. This relies on the clip's events being sorted by time.
        for (double loop = firstLoop; loop >= lastLoop; loop -= 1.0) {
            for (auto event = events.rbegin(); event != events.rend(); ++event) {
                if (passed(loop * length + event->time, false)) out.push_back({event->function, layer});
            }
        }
    }
}

// Clip seconds shown at a normalised time: looping clips wrap, others hold their ends.
float ClipTime(const AnimationClip& clip, double normalizedTime) {
    // Floor also wraps negative time: -0.25 becomes 0.75 of a looping clip, and 1.25 becomes 0.25.
    // Exactly 1.0 shows the start of a looping clip but the end of one that holds.
    double cycles =
        clip.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    return static_cast<float>(cycles * clip.length);
}

// Mixes weighted poses into `out`. Blended properties take `base` where a pose does not animate them;
// active flags and sprites come from the heaviest pose, when it animates them.
void Mix(const std::vector<AnimationPose>& poses, const std::vector<float>& weights,
         const std::vector<float>& base, const AnimatorController& controller, AnimationPose& out) {
    // On a tie the first of the heaviest poses wins, so at the exact middle of a cross-fade flags
    // and sprites still come from the state being left.
    size_t heaviest = std::max_element(weights.begin(), weights.end()) - weights.begin();
    for (size_t slot = 0; slot < base.size(); ++slot) {
        bool any = false;
        float sum = 0.0f;
        for (size_t i = 0; i < poses.size(); ++i) {
            any = any || poses[i].animated[slot];
            // The base fills in for a missing value so the weights still add up to the whole. With
            // weights 0.25 and 0.75, base 2 and only the second pose animating to 10, the sum is
            // 0.5 + 7.5 = 8.
            sum += weights[i] * (poses[i].animated[slot] ? poses[i].values[slot] : base[slot]);
        }
        if (!any) continue;
        if (IsDiscrete(controller.floatBindings[slot].property)) {
            // A discrete value cannot be averaged, so when the heaviest pose lacks it the slot
            // stays unanimated rather than taking a lighter pose's value.
            if (!poses[heaviest].animated[slot]) continue;
            sum = poses[heaviest].values[slot];
        }
        out.values[slot] = sum;
        out.animated[slot] = 1;
    }
    for (size_t slot = 0; slot < out.sprites.size(); ++slot) {
        if (!poses[heaviest].spriteAnimated[slot]) continue;
        out.sprites[slot] = poses[heaviest].sprites[slot];
        out.spriteAnimated[slot] = 1;
    }
}

}  // namespace

AnimatorStateMachine::AnimatorStateMachine(std::shared_ptr<const AnimatorController> controller)
    : data(std::move(controller)) {
    // Needs a non-null controller, since Reset reads its parameters and layers at once.
    Reset();
}

// Returns parameters and layers to the controller's data and drops any running fade. The
// machine-wide speed and the list of names already warned about are kept.
void AnimatorStateMachine::Reset() {
    values.clear();
    for (const AnimatorParameter& parameter : data->parameters) {
        // Values keep the order of the controller's parameters, so one index serves both lists.
        // Triggers start unset whatever default the data gives.
        values.push_back(parameter.type == AnimatorParameterType::Trigger ? 0.0f : parameter.defaultValue);
    }
    layers.assign(data->layers.size(), LayerPlayback{});
    for (size_t i = 0; i < layers.size(); ++i) {
        layers[i].current.state = data->layers[i].defaultState;
        layers[i].weight = data->layers[i].weight;
        layers[i].speed = data->layers[i].speed;
    }
}

// Resolves a name to an index into values, or -1 when it is missing or of another type. Setters
// then do nothing and getters return zero or false.
int AnimatorStateMachine::Parameter(const std::string& name, AnimatorParameterType type,
                                    bool orTrigger) const {
    int index = data->FindParameter(name);
    if (index >= 0) {
        AnimatorParameterType actual = data->parameters[index].type;
        if (actual == type || (orTrigger && actual == AnimatorParameterType::Trigger)) return index;
    }
    // Each name is reported once, as scripts may ask for it every frame. The list is shared by
    // both messages, so a name gets one warning in total.
    if (std::find(reportedNames.begin(), reportedNames.end(), name) == reportedNames.end()) {
        reportedNames.push_back(name);
        Log::Warning("Animator parameter '", name, "' ", index < 0 ? "does not exist" : "has another type");
    }
    return -1;
}

void AnimatorStateMachine::SetFloat(const std::string& name, float value) {
    int index = Parameter(name, AnimatorParameterType::Float);
    // A NaN or infinity is dropped and the old value stays, which keeps blend weights and speeds
    // computable.
    if (index >= 0 && std::isfinite(value)) values[index] = value;
}

void AnimatorStateMachine::SetInteger(const std::string& name, int value) {
    int index = Parameter(name, AnimatorParameterType::Int);
    // Stored as a float like every other parameter; whole numbers up to 16,777,216 in size are
    // exact.
    if (index >= 0) values[index] = static_cast<float>(value);
}

void AnimatorStateMachine::SetBool(const std::string& name, bool value) {
    int index = Parameter(name, AnimatorParameterType::Bool);
    if (index >= 0) values[index] = value ? 1.0f : 0.0f;
}

// The trigger stays set until a transition that tests it is taken, or until ResetTrigger or Reset
// clears it.
void AnimatorStateMachine::SetTrigger(const std::string& name) {
    int index = Parameter(name, AnimatorParameterType::Trigger);
    if (index >= 0) values[index] = 1.0f;
}

void AnimatorStateMachine::ResetTrigger(const std::string& name) {
    int index = Parameter(name, AnimatorParameterType::Trigger);
    if (index >= 0) values[index] = 0.0f;
}

float AnimatorStateMachine::GetFloat(const std::string& name) const {
    int index = Parameter(name, AnimatorParameterType::Float);
    return index >= 0 ? values[index] : 0.0f;
}

int AnimatorStateMachine::GetInteger(const std::string& name) const {
    int index = Parameter(name, AnimatorParameterType::Int);
    return index >= 0 ? Mathf::RoundToInt(values[index]) : 0;
}

bool AnimatorStateMachine::GetBool(const std::string& name) const {
    // Triggers can be read as bools too, while SetBool accepts only real bools.
    int index = Parameter(name, AnimatorParameterType::Bool, true);
    return index >= 0 && values[index] != 0.0f;
}

// Jumps to a state at once, without a fade. An unknown state or layer logs a warning, returns
// false and leaves playback as it was.
bool AnimatorStateMachine::Play(const std::string& stateName, int layer, float normalizedTime) {
    auto find = [&](int l, bool fullOnly) {
        const std::vector<AnimatorState>& states = data->layers[l].states;
        for (size_t s = 0; s < states.size(); ++s) {
            const AnimatorState& state = states[s];
            bool match = fullOnly ? state.fullName == stateName
                                  : state.fullName == stateName || state.name == stateName ||
                                        state.shortName == stateName;
            if (match) return static_cast<int>(s);
        }
        return -1;
    };
    int foundLayer = -1, foundState = -1;
    if (layer >= 0) {
        if (ValidLayer(layer)) {
            foundLayer = layer;
            foundState = find(layer, false);
        }
    } else {
        // With a negative layer, full names are tried on all layers before looser names. A
        // full-name match on a later layer therefore beats a short-name match on the first; within
        // a pass the lowest layer wins.
        for (bool fullOnly : {true, false}) {
            for (int l = 0; l < layerCount() && foundState < 0; ++l) {
                foundState = find(l, fullOnly);
                foundLayer = l;
            }
            if (foundState >= 0) break;
        }
    }
    if (foundState < 0) {
        Log::Warning("Animator state '", stateName, "' not found");
        return false;
    }
    LayerPlayback& playback = layers[foundLayer];
    playback.fading = false;
    double time = std::isfinite(normalizedTime) ? normalizedTime : 0.0;
    // Both times start equal so no distance counts as played, and the fresh mark lets events at
    // the start time fire on the next Advance.
    playback.current = {foundState, time, time, true};
    return true;
}

// Multiplies state, parameter, layer and machine speeds, so any zero stops the state and the sign
// gives the direction: 1.5 * 2 * -1 * 1 plays backwards at triple speed.
float AnimatorStateMachine::StateSpeed(int layer, int state) const {
    const AnimatorState& info = data->layers[layer].states[state];
    float multiplier = info.speedParameter >= 0 ? values[info.speedParameter] : 1.0f;
    return info.speed * multiplier * layers[layer].speed * speed;
}

// Gives weight to at most two neighbouring children, adding up to 1. Needs a valid blend parameter
// and at least one threshold, in ascending order and matching the children by index.
void AnimatorStateMachine::BlendWeights(const Motion& motion, std::vector<float>& weights) const {
    const std::vector<float>& thresholds = motion.thresholds;
    weights.assign(thresholds.size(), 0.0f);
    float value = values[motion.blendParameter];
    if (value <= thresholds.front()) {
        weights.front() = 1.0f;
        return;
    }
    for (size_t i = 0; i + 1 < thresholds.size(); ++i) {
        // The first higher threshold ends the search. With thresholds 0, 1, 3 and value 2, the
        // pair is 1 and 3, t is 0.5 and the weights are 0, 0.5, 0.5.
        if (value < thresholds[i + 1]) {
            float span = thresholds[i + 1] - thresholds[i];
            float t = span > 0.0f ? (value - thresholds[i]) / span : 1.0f;
            weights[i] = 1.0f - t;
            weights[i + 1] = t;
            return;
        }
    }
    // At or above the last threshold the last child plays alone.
    weights.back() = 1.0f;
}

// A blend lasts the weighted mean of its children, nested blends included: 1 s at 0.25 and 3 s at
// 0.75 give 2.5 s. The result is always above zero, as AdvanceState divides by it.
float AnimatorStateMachine::MotionDuration(const Motion& motion) const {
    if (motion.clip) return motion.clip->length > 0.0f ? motion.clip->length : kEmptyStateSeconds;
    if (!motion.IsBlend()) return kEmptyStateSeconds;
    std::vector<float> weights;
    BlendWeights(motion, weights);
    float duration = 0.0f;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0.0f) duration += weights[i] * MotionDuration(motion.children[i]);
    }
    return duration > 0.0f ? duration : kEmptyStateSeconds;
}

// Follows the heaviest child down to a single clip, which stands for the whole blend in events,
// looping and the clip name. Null when that path ends in an empty motion, even if a lighter child
// has a clip.
const Motion* AnimatorStateMachine::DominantClipMotion(const Motion& motion) const {
    if (motion.clip) return &motion;
    if (!motion.IsBlend()) return nullptr;
    std::vector<float> weights;
    BlendWeights(motion, weights);
    size_t heaviest = std::max_element(weights.begin(), weights.end()) - weights.begin();
    return DominantClipMotion(motion.children[heaviest]);
}

void AnimatorStateMachine::AdvanceState(int layer, StatePlayback& playback, float dt,
                                        std::vector<FiredAnimationEvent>& events) {
    const AnimatorState& state = data->layers[layer].states[playback.state];
    // Seconds become cycles here: 0.1 s at speed 2 over a 0.5 s motion moves 0.4 of a cycle.
    double step = static_cast<double>(dt) * StateSpeed(layer, playback.state) / MotionDuration(state.motion);
    if (!std::isfinite(step)) step = 0.0;
    playback.previousTime = playback.time;
    playback.time += step;
    if (const Motion* clipMotion = DominantClipMotion(state.motion)) {
        const AnimationClip& clip = *clipMotion->clip;
        double length = clip.length;
        // Events come from the dominant clip alone, so a blend does not fire the same footstep
        // once per child. Cycles are scaled by that clip's own length, because its event times are
        // in its own seconds.
        CollectEvents(clip, playback.previousTime * length, playback.time * length, playback.fresh, layer,
                      events);
    }
    // Cleared even when the state has no clip, so the inclusive start applies to the first step
    // only.
    playback.fresh = false;
}

// All conditions must hold; a transition with none passes, leaving its exit time as the only gate.
bool AnimatorStateMachine::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        float value = values[condition.parameter];
        bool holds = false;
        switch (condition.mode) {
            case ConditionMode::If:
                holds = value != 0.0f;
                break;
            case ConditionMode::IfNot:
                holds = value == 0.0f;
                break;
            case ConditionMode::Greater:
                holds = value > condition.threshold;
                break;
            case ConditionMode::Less:
                holds = value < condition.threshold;
                break;
            case ConditionMode::Equals:
                // Both sides are rounded, so ints kept as floats compare as whole numbers.
                holds = Mathf::RoundToInt(value) == Mathf::RoundToInt(condition.threshold);
                break;
            case ConditionMode::NotEqual:
                holds = Mathf::RoundToInt(value) != Mathf::RoundToInt(condition.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// For a blend the answer follows the dominant clip, so it can change as the blend parameter moves.
bool AnimatorStateMachine::StateLoops(int layer, int state) const {
    const Motion* clipMotion = DominantClipMotion(data->layers[layer].states[state].motion);
    return clipMotion && clipMotion->clip->loop;
}

// A looping state offers an exit time below 1 once per loop, when playback passes it; otherwise the
// exit time is reached once normalised time is at or past it.
bool AnimatorStateMachine::ExitTimeReached(int layer, const AnimatorTransition& transition,
                                           const StatePlayback& playback) const {
    if (!transition.hasExitTime) return true;
    double exitTime = transition.exitTime;
    if (exitTime < 1.0 && StateLoops(layer, playback.state)) {
        // Shifting by the exit time puts each crossing on a whole number. For exit time 0.9, a
        // step from 1.85 to 1.95 gives 0.95 and 1.05, whose floors differ; min and max make this
        // work backwards too. If the conditions fail on that step, the next chance comes a loop
        // later.
        double low = std::min(playback.previousTime, playback.time) - exitTime;
        double high = std::max(playback.previousTime, playback.time) - exitTime;
        return std::floor(high) > std::floor(low);
    }
    return playback.time >= exitTime;
}

// Takes at most one transition and starts its destination at the offset, without spending leftover
// step time there.
void AnimatorStateMachine::TakeTransition(int layer) {
    LayerPlayback& playback = layers[layer];
    const std::vector<AnimatorTransition>& transitions = data->layers[layer].transitions;
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state are tried first, then the current state's, each in file order.
    for (bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : transitions) {
            if (fromAny != (transition.from < 0)) continue;
            if (!fromAny && transition.from != playback.current.state) continue;
            // Without this check, an any-state transition whose condition stays true would restart
            // its destination on every step.
            if (fromAny && transition.to == playback.current.state && !transition.canTransitionToSelf)
                continue;
            if (ExitTimeReached(layer, transition, playback.current) && ConditionsHold(transition)) {
                chosen = &transition;
                break;
            }
        }
        if (chosen) break;
    }
    if (!chosen) return;
    // Only the chosen transition uses up its triggers. Layers share the parameters and run in
    // order, so a trigger spent by one layer is already unset for later layers in the same
    // Advance.
    for (const AnimatorCondition& condition : chosen->conditions) {
        if (data->parameters[condition.parameter].type == AnimatorParameterType::Trigger)
            values[condition.parameter] = 0.0f;
    }
    playback.fading = chosen->duration > 0.0f;
    if (playback.fading) {
        // The copy must come before current is overwritten below, as the old state keeps playing
        // while it fades out.
        playback.fadingOut = playback.current;
        playback.fadeElapsed = 0.0f;
        playback.fadeDuration = chosen->duration;
    }
    playback.current = {chosen->to, chosen->offset, chosen->offset, true};
}

// Appends to events without clearing it. A zero step still checks transitions and fires the start
// events of fresh states.
void AnimatorStateMachine::Advance(float dt, std::vector<FiredAnimationEvent>& events) {
    if (!std::isfinite(dt)) dt = 0.0f;
    for (int layer = 0; layer < layerCount(); ++layer) {
        LayerPlayback& playback = layers[layer];
        if (playback.fading) {
            AdvanceState(layer, playback.fadingOut, dt, events);
            // Fades follow machine and layer speed but not the state's own, and run forward even
            // in reverse playback. At zero speed a fade does not progress, and the layer takes no
            // transition until it ends or Play cancels it.
            playback.fadeElapsed += std::fabs(dt * speed * playback.speed);
        }
        AdvanceState(layer, playback.current, dt, events);
        // The fade is closed before transitions are tried, so a layer can leave its new state in
        // the very step the fade ends.
        if (playback.fading && playback.fadeElapsed >= playback.fadeDuration) playback.fading = false;
        if (!playback.fading) TakeTransition(layer);
    }
}

void AnimatorStateMachine::SampleMotion(const Motion& motion, double normalizedTime,
                                        const std::vector<float>& base, AnimationPose& out) const {
    if (motion.clip) {
        motion.clip->Sample(ClipTime(*motion.clip, normalizedTime), motion.floatSlots, motion.spriteSlots,
                            out);
        return;
    }
    // An empty motion writes nothing, leaving its slots unanimated so that the base shows through.
    if (!motion.IsBlend()) return;
    std::vector<float> weights;
    BlendWeights(motion, weights);
    std::vector<AnimationPose> poses(weights.size());
    for (size_t i = 0; i < weights.size(); ++i) {
        // Poses of weightless children are sized too, because Mix reads the flags of every pose.
        poses[i].Resize(base.size(), out.sprites.size());
        // Children share one normalised time, which keeps clips of different lengths in phase,
        // such as the steps of a walk and a run.
        if (weights[i] > 0.0f) SampleMotion(motion.children[i], normalizedTime, base, poses[i]);
    }
    Mix(poses, weights, base, *data, out);
}

void AnimatorStateMachine::SampleLayer(int layer, const std::vector<float>& base, AnimationPose& out) const {
    const LayerPlayback& playback = layers[layer];
    const std::vector<AnimatorState>& states = data->layers[layer].states;
    if (!playback.fading) {
        SampleMotion(states[playback.current.state].motion, playback.current.time, base, out);
        return;
    }
    std::vector<AnimationPose> poses(2);
    for (AnimationPose& pose : poses) pose.Resize(base.size(), out.sprites.size());
    SampleMotion(states[playback.fadingOut.state].motion, playback.fadingOut.time, base, poses[0]);
    SampleMotion(states[playback.current.state].motion, playback.current.time, base, poses[1]);
    // Fading is set only with a duration above zero, so the divisor is not zero. At 0.025 s of a
    // 0.1 s fade the old state weighs 0.75 and the new one 0.25.
    float t = Mathf::Clamp01(playback.fadeElapsed / playback.fadeDuration);
    Mix(poses, {1.0f - t, t}, base, *data, out);
}

// The pose must arrive sized to the controller's slots, since its values are the base of the first
// layer and its slot numbers index the bindings.
void AnimatorStateMachine::Evaluate(AnimationPose& pose) const {
    pose.ClearFlags();
    AnimationPose layerPose;
    for (int layer = 0; layer < layerCount(); ++layer) {
        float weight = layer == 0 ? 1.0f : Mathf::Clamp01(layers[layer].weight);
        if (weight <= 0.0f) continue;
        layerPose.Resize(pose.values.size(), pose.sprites.size());
        // The running result is passed as base, so a half-faded property on an upper layer mixes
        // with what the layers below produced.
        SampleLayer(layer, pose.values, layerPose);
        // Flags and sprites cannot be partly applied, so a layer takes them over from half weight
        // upwards.
        bool switches = weight >= 0.5f;
        for (size_t slot = 0; slot < pose.values.size(); ++slot) {
            if (!layerPose.animated[slot]) continue;
            if (IsDiscrete(data->floatBindings[slot].property)) {
                if (!switches) continue;
                pose.values[slot] = layerPose.values[slot];
            } else {
                // Moves from the result below towards this layer: 4 below, 10 here and weight 0.25
                // give 5.5.
                pose.values[slot] = Mathf::LerpUnclamped(pose.values[slot], layerPose.values[slot], weight);
            }
            pose.animated[slot] = 1;
        }
        for (size_t slot = 0; slot < pose.sprites.size() && switches; ++slot) {
            if (!layerPose.spriteAnimated[slot]) continue;
            pose.sprites[slot] = layerPose.sprites[slot];
            pose.spriteAnimated[slot] = 1;
        }
    }
}

float AnimatorStateMachine::GetLayerWeight(int layer) const {
    return ValidLayer(layer) ? layers[layer].weight : 0.0f;
}

// The first layer's weight is stored and returned as well, but Evaluate counts that layer fully
// regardless.
void AnimatorStateMachine::SetLayerWeight(int layer, float weight) {
    if (ValidLayer(layer) && std::isfinite(weight)) layers[layer].weight = Mathf::Clamp01(weight);
}

float AnimatorStateMachine::GetLayerSpeed(int layer) const {
    return ValidLayer(layer) ? layers[layer].speed : 0.0f;
}

void AnimatorStateMachine::SetLayerSpeed(int layer, float layerSpeed) {
    // Not clamped: zero freezes the layer and a negative speed plays it backwards.
    if (ValidLayer(layer) && std::isfinite(layerSpeed)) layers[layer].speed = layerSpeed;
}

// During a cross-fade this describes the destination, which becomes current as soon as the fade
// starts. A bad layer index gives a default-constructed info.
AnimatorStateInfo AnimatorStateMachine::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!ValidLayer(layer)) return info;
    const StatePlayback& playback = layers[layer].current;
    const AnimatorState& state = data->layers[layer].states[playback.state];
    info.fullName = state.fullName;
    info.name = state.name;
    info.shortName = state.shortName;
    // Whole loops are included, so 2.25 means a quarter into the third loop.
    info.normalizedTime = static_cast<float>(playback.time);
    info.length = MotionDuration(state.motion);
    info.speed = StateSpeed(layer, playback.state);
    info.loop = StateLoops(layer, playback.state);
    return info;
}

bool AnimatorStateMachine::IsInTransition(int layer) const {
    return ValidLayer(layer) && layers[layer].fading;
}

// Empty for a bad layer index or when the dominant motion has no clip; in a blend it can change
// with the parameter.
std::string AnimatorStateMachine::GetCurrentClipName(int layer) const {
    if (!ValidLayer(layer)) return {};
    const Motion* clipMotion =
        DominantClipMotion(data->layers[layer].states[layers[layer].current.state].motion);
    return clipMotion ? clipMotion->clip->name : std::string();
}

}  // namespace ff
