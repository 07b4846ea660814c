#pragma once
// The data of an animation state machine, loaded from JSON: named parameters, layers with their
// states and transitions. One controller is shared by every Animator that plays it.
//
// { "parameters": [ { "name": "state", "type": "int", "default": 0 }, { "name": "Shoot", "type": "trigger" }
// ],
//   "layers": [ { "name": "Base Layer", "weight": 1, "speed": 1, "defaultState": "Idle",
//     "states": [ { "name": "Idle", "clip": "idle.json" },
//                 { "name": "Enter.Jump In", "clip": { ...inline clip... }, "speed": 1, "speedParameter": ""
//                 }, { "name": "Aim", "blend": { "parameter": "Aim",
//                     "children": [ { "threshold": 0, "clip": "aim_up.json" }, { "threshold": 1, "blend":
//                     {...} } ] } },
//                 { "name": "NULL" } ],
//     "transitions": [ { "from": "Any State", "to": "Idle", "conditions": [ { "parameter": "state", "mode":
//     "equals",
//                        "threshold": 0 } ], "duration": 0.1, "offset": 0, "canTransitionToSelf": false },
//                      { "from": "Shoot", "to": "Idle", "exitTime": 1 } ] } ] }
//
// Parameter types: "float", "int", "bool", "trigger". Condition modes: "if", "ifNot" (bool, trigger),
// "greater", "less" (float, int), "equals", "notEqual" (int). A state name may hold dots for
// sub-machines; its full name is "<layer>.<name>" and its short name the part after the last dot.
// Clip files are found relative to the controller file's folder.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"

namespace ff {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultValue = 0.0f;  // ints and bools are stored as floats (0/1)
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    int parameter = -1;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
};

// A clip, or a 1D blend of motions by a float parameter (children sorted by threshold).
struct Motion {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<int> floatSlots;   // pose slot of each float track of the clip
    std::vector<int> spriteSlots;  // pose slot of each sprite track of the clip
    int blendParameter = -1;
    std::vector<float> thresholds;
    std::vector<Motion> children;

    bool IsBlend() const { return !children.empty(); }
};

struct AnimatorState {
    std::string name;       // path inside its layer: "Enter.Jump In"
    std::string fullName;   // "Base Layer.Enter.Jump In"
    std::string shortName;  // "Jump In"
    Motion motion;          // no clip and no children: an empty state (holds the pose, lasts 1 s)
    float speed = 1.0f;
    int speedParameter = -1;  // a float parameter that multiplies the speed, -1 for none
};

struct AnimatorTransition {
    int from = -1;  // state index, -1 for any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float duration = 0.0f;  // s of cross-fade
    float offset = 0.0f;    // normalised time the destination starts at
    bool canTransitionToSelf = false;
};

struct AnimatorLayer {
    std::string name;
    float weight = 1.0f;  // the first layer always counts fully
    float speed = 1.0f;   // multiplies every state's speed; negative plays backwards
    int defaultState = 0;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
public:
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;
    // Every property any clip animates: one pose slot each.
    std::vector<AnimationBinding> floatBindings;
    std::vector<std::string> spritePaths;

    // Null and a message in `error` when invalid; clip file names are relative to `folder`.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, const std::string& folder,
                                                        std::string& error);
    // Null (with a logged error) when the file is missing or invalid.
    static std::shared_ptr<AnimatorController> LoadFile(const std::string& path);

    int FindParameter(const std::string& name) const;
    int FindLayer(const std::string& name) const;
    int FindFloatSlot(const AnimationBinding& binding) const;
    int FindSpriteSlot(const std::string& path) const;
};

}  // namespace ff
