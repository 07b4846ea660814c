/*
 * Builds an animator controller from JSON, checking it on the way and turning names into indices.
 * Parameters are read first, then each layer with its states, and then the layer's transitions,
 * because later parts refer to earlier ones by name. Every clip met along the way adds its
 * properties to the controller's shared binding tables, and the motion keeps the slot numbers it
 * was given. The first failed check stores a message and ends the parse, so the caller gets either
 * a complete controller or null.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {

using nlohmann::json;

// Fills one controller from one JSON document. It keeps references to the controller and the error
// string, so both must outlive it. Results are appended as they are read, which means a failed
// parse leaves the controller partly filled and fit only to be dropped, as FromJson does.
class ControllerParser {
public:
    ControllerParser(AnimatorController& controller, std::string folder, std::string& error)
        : controller(controller), folder(std::move(folder)), error(error) {}

    bool Parse(const json& root) {
        if (!root.is_object()) return Fail("a controller must be a JSON object");
        // Parameters may be left out, but they must come before the layers: speed parameters,
        // blends and conditions are looked up among those already declared.
        if (root.contains("parameters") && !ParseParameters(root["parameters"])) return false;
        if (!root.contains("layers") || !root["layers"].is_array() || root["layers"].empty())
            return Fail("\"layers\" must be a non-empty array");
        for (const json& layer : root["layers"]) {
            if (!ParseLayer(layer)) return false;
        }
        return true;
    }

private:
    AnimatorController& controller;
    std::string folder;
    std::string& error;
    // Clips loaded from files during this parse, by path. States that name the same file share one
    // clip object instead of reading it again.
    std::map<std::string, std::shared_ptr<const AnimationClip>> clipFiles;

    // Returns false so that a check can store its message and leave in a single return statement.
    bool Fail(const std::string& message) {
        error = message;
        return false;
    }

    bool ParseParameters(const json& list) {
        if (!list.is_array()) return Fail("\"parameters\" must be an array");
        for (const json& entry : list) {
            if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
                return Fail("each parameter needs a \"name\"");
            AnimatorParameter parameter;
            parameter.name = entry["name"].get<std::string>();
            // Lookup by name returns the first match, so a second parameter of the same name could
            // never be reached.
            if (controller.FindParameter(parameter.name) >= 0)
                return Fail("parameter \"" + parameter.name + "\" is declared twice");
            std::string type = entry.value("type", std::string());
            if (type == "float")
                parameter.type = AnimatorParameterType::Float;
            else if (type == "int")
                parameter.type = AnimatorParameterType::Int;
            else if (type == "bool")
                parameter.type = AnimatorParameterType::Bool;
            else if (type == "trigger")
                parameter.type = AnimatorParameterType::Trigger;
            else
                return Fail("parameter \"" + parameter.name + "\" has unknown type \"" + type + "\"");
            // Defaults of all types are held as a float: true becomes 1 and false becomes 0. When
            // the key is absent, the value the parameter was created with stays.
            if (entry.contains("default")) {
                const json& value = entry["default"];
                if (value.is_boolean())
                    parameter.defaultValue = value.get<bool>() ? 1.0f : 0.0f;
                else if (value.is_number())
                    parameter.defaultValue = value.get<float>();
                else
                    return Fail("parameter \"" + parameter.name + "\" has a bad default");
                // Whole-number parameters are rounded, so a default of 2.7 is stored as 3.
                if (parameter.type == AnimatorParameterType::Int)
                    parameter.defaultValue = static_cast<float>(Mathf::RoundToInt(parameter.defaultValue));
            }
            controller.parameters.push_back(parameter);
        }
        return true;
    }

    // Assembles the layer in a local object and adds it to the controller once all of it has
    // passed. The states have to be read before the default state and the transitions, which refer
    // to them by name.
    bool ParseLayer(const json& entry) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string())
            return Fail("each layer needs a \"name\"");
        AnimatorLayer layer;
        layer.name = entry["name"].get<std::string>();
        layer.weight = entry.value("weight", 1.0f);
        layer.speed = entry.value("speed", 1.0f);
        if (!entry.contains("states") || !entry["states"].is_array() || entry["states"].empty())
            return Fail("layer \"" + layer.name + "\" needs a non-empty \"states\" array");
        for (const json& state : entry["states"]) {
            if (!ParseState(state, layer)) return false;
        }
        // Without this key the layer keeps the default state index it was created with.
        if (entry.contains("defaultState")) {
            int index = FindState(layer, entry.value("defaultState", std::string()));
            if (index < 0) return Fail("layer \"" + layer.name + "\" has an unknown default state");
            layer.defaultState = index;
        }
        if (entry.contains("transitions")) {
            if (!entry["transitions"].is_array()) return Fail("\"transitions\" must be an array");
            for (const json& transition : entry["transitions"]) {
                if (!ParseTransition(transition, layer)) return false;
            }
        }
        controller.layers.push_back(std::move(layer));
        return true;
    }

    // Matches the whole state name as written in the file, not the short or full name, and returns
    // -1 when there is none. States are only ever appended, so an index stays valid while the
    // layer is being read.
    static int FindState(const AnimatorLayer& layer, const std::string& name) {
        for (size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    bool ParseState(const json& entry, AnimatorLayer& layer) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
            entry["name"].get<std::string>().empty())
            return Fail("each state of layer \"" + layer.name + "\" needs a \"name\"");
        AnimatorState state;
        state.name = entry["name"].get<std::string>();
        // Transitions find states by name, so names must be unique within the layer; other layers
        // may use the same one.
        if (FindState(layer, state.name) >= 0) return Fail("state \"" + state.name + "\" is declared twice");
        // In layer "Base Layer" a state named "Enter.Jump In" gets the full name "Base
        // Layer.Enter.Jump In" and the short name "Jump In". A name without a dot is its own short
        // name.
        state.fullName = layer.name + "." + state.name;
        size_t dot = state.name.find_last_of('.');
        state.shortName = dot == std::string::npos ? state.name : state.name.substr(dot + 1);
        state.speed = entry.value("speed", 1.0f);
        std::string speedParameter = entry.value("speedParameter", std::string());
        // The parameter is optional, but once named it must exist as a float; a misspelt name
        // fails the load instead of being ignored.
        if (!speedParameter.empty()) {
            state.speedParameter = FindTypedParameter(speedParameter, AnimatorParameterType::Float);
            if (state.speedParameter < 0)
                return Fail("state \"" + state.name + "\": speed parameter must be a declared float");
        }
        if (!ParseMotion(entry, state.motion, "state \"" + state.name + "\"")) return false;
        layer.states.push_back(std::move(state));
        return true;
    }

    // Gives -1 both for an undeclared name and for a parameter of another type, so callers report
    // the two cases with one message.
    int FindTypedParameter(const std::string& name, AnimatorParameterType type) const {
        int index = controller.FindParameter(name);
        return index >= 0 && controller.parameters[index].type == type ? index : -1;
    }

    // A motion is given by "clip" (file name or inline object) or "blend"; neither means an empty state.
    bool ParseMotion(const json& entry, Motion& motion, const std::string& where) {
        // When an entry has both keys, the clip is used and the blend is not looked at.
        if (entry.contains("clip")) return ParseClip(entry["clip"], motion, where);
        if (!entry.contains("blend")) return true;
        const json& blend = entry["blend"];
        if (!blend.is_object() || !blend.contains("children") || !blend["children"].is_array() ||
            blend["children"].empty())
            return Fail(where + ": a blend needs \"children\"");
        motion.blendParameter =
            FindTypedParameter(blend.value("parameter", std::string()), AnimatorParameterType::Float);
        if (motion.blendParameter < 0) return Fail(where + ": a blend parameter must be a declared float");
        std::vector<std::pair<float, Motion>> children;
        for (const json& child : blend["children"]) {
            if (!child.is_object() || !child.contains("threshold") || !child["threshold"].is_number())
                return Fail(where + ": each blend child needs a \"threshold\"");
            Motion childMotion;
            // Children go through the same method, so blends can be nested to any depth, and each
            // child may bring in clips of its own.
            if (!ParseMotion(child, childMotion, where)) return false;
            // An empty motion is allowed for a state but not inside a blend.
            if (!childMotion.clip && !childMotion.IsBlend())
                return Fail(where + ": each blend child needs a clip or a blend");
            children.emplace_back(child["threshold"].get<float>(), std::move(childMotion));
        }
        // Children may stand in any order in the file: thresholds 1, 0, 0.5 come out as 0, 0.5, 1.
        // Each threshold is sorted together with its motion, so that thresholds[i] still belongs
        // to children[i] afterwards, and equal thresholds keep their file order.
        std::stable_sort(children.begin(), children.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [threshold, child] : children) {
            motion.thresholds.push_back(threshold);
            motion.children.push_back(std::move(child));
        }
        return true;
    }

    bool ParseClip(const json& value, Motion& motion, const std::string& where) {
        std::shared_ptr<const AnimationClip> clip;
        if (value.is_string()) {
            // File names are relative to the controller's folder: "run.json" in a controller from
            // "rigs/hero" becomes "rigs/hero/run.json". An empty folder leaves the name as it is.
            std::string path =
                folder.empty() ? value.get<std::string>() : folder + "/" + value.get<std::string>();
            auto cached = clipFiles.find(path);
            clip = cached != clipFiles.end() ? cached->second : AnimationClip::LoadFile(path);
            if (!clip) return Fail(where + ": clip " + path + " could not be loaded");
            // Reached only with a clip in hand; a failed load ends the whole parse, so no null is
            // ever stored here.
            clipFiles[path] = clip;
        } else {
            std::string clipError;
            clip = AnimationClip::FromJson(value, clipError);
            if (!clip) return Fail(where + ": " + clipError);
        }
        // The slot lists run parallel to the clip's tracks, as AnimationClip::Sample requires.
        // They belong to the motion and not to the clip, because slot numbers hold for this
        // controller alone while the clip knows only paths and properties.
        motion.clip = clip;
        for (const FloatTrack& track : clip->floatTracks)
            motion.floatSlots.push_back(FloatSlot(track.binding));
        for (const SpriteTrack& track : clip->spriteTracks)
            motion.spriteSlots.push_back(SpriteSlot(track.path));
        return true;
    }

    // Finds the slot of a binding or adds one at the end. Clips that animate the same property of
    // the same part thus share a slot, which lets their values be blended. The table must not be
    // reordered, since motions already hold its indices.
    int FloatSlot(const AnimationBinding& binding) {
        int slot = controller.FindFloatSlot(binding);
        if (slot >= 0) return slot;
        controller.floatBindings.push_back(binding);
        return static_cast<int>(controller.floatBindings.size()) - 1;
    }

    // Sprite tracks are numbered in a table of their own, so sprite slot 0 and float slot 0 have
    // nothing to do with each other.
    int SpriteSlot(const std::string& path) {
        int slot = controller.FindSpriteSlot(path);
        if (slot >= 0) return slot;
        controller.spritePaths.push_back(path);
        return static_cast<int>(controller.spritePaths.size()) - 1;
    }

    bool ParseCondition(const json& entry, AnimatorCondition& condition) {
        if (!entry.is_object()) return Fail("a condition must be an object");
        condition.parameter = controller.FindParameter(entry.value("parameter", std::string()));
        if (condition.parameter < 0) return Fail("a condition names an undeclared parameter");
        AnimatorParameterType type = controller.parameters[condition.parameter].type;
        std::string mode = entry.value("mode", std::string());
        bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        bool number = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
        // A mode must fit the parameter's type: if and ifNot take bools and triggers, greater and
        // less take floats and ints, and equals and notEqual take ints alone. An absent mode reads
        // as an empty string and is refused below.
        if (mode == "if" && flag)
            condition.mode = ConditionMode::If;
        else if (mode == "ifNot" && flag)
            condition.mode = ConditionMode::IfNot;
        else if (mode == "greater" && number)
            condition.mode = ConditionMode::Greater;
        else if (mode == "less" && number)
            condition.mode = ConditionMode::Less;
        else if (mode == "equals" && type == AnimatorParameterType::Int)
            condition.mode = ConditionMode::Equals;
        else if (mode == "notEqual" && type == AnimatorParameterType::Int)
            condition.mode = ConditionMode::NotEqual;
        else
            return Fail("condition mode \"" + mode + "\" does not fit parameter \"" +
                        controller.parameters[condition.parameter].name + "\"");
        // Read for every mode, with 0 when absent, so "greater" without a threshold compares
        // against 0.
        condition.threshold = entry.value("threshold", 0.0f);
        return true;
    }

    bool ParseTransition(const json& entry, AnimatorLayer& layer) {
        if (!entry.is_object()) return Fail("a transition must be an object");
        AnimatorTransition transition;
        std::string from = entry.value("from", std::string());
        // Here -1 stands for a transition out of any state, but FindState also returns -1 for an
        // unknown name. The check below therefore looks at the text again to tell the two apart.
        transition.from = from == "Any State" ? -1 : FindState(layer, from);
        transition.to = FindState(layer, entry.value("to", std::string()));
        if ((from != "Any State" && transition.from < 0) || transition.to < 0)
            return Fail("layer \"" + layer.name + "\": a transition names an unknown state");
        if (entry.contains("conditions")) {
            if (!entry["conditions"].is_array()) return Fail("\"conditions\" must be an array");
            for (const json& condition : entry["conditions"]) {
                transition.conditions.emplace_back();
                if (!ParseCondition(condition, transition.conditions.back())) return false;
            }
        }
        // The presence of the key switches the exit time on. The 1.0 default on the next line
        // merely fills the field when the key is absent.
        transition.hasExitTime = entry.contains("exitTime");
        transition.exitTime = entry.value("exitTime", 1.0f);
        // Negative durations become 0, so -0.2 is treated like a transition with no duration
        // given.
        transition.duration = std::max(0.0f, entry.value("duration", 0.0f));
        transition.offset = entry.value("offset", 0.0f);
        transition.canTransitionToSelf = entry.value("canTransitionToSelf", false);
        // With neither of them there would be nothing to decide when the transition starts. An
        // empty "conditions" array counts as having none.
        if (!transition.hasExitTime && transition.conditions.empty())
            return Fail("layer \"" + layer.name + "\": a transition needs an exit time or conditions");
        layer.transitions.push_back(std::move(transition));
        return true;
    }
};

}  // namespace

// The controller is handed out only after a full parse. On failure the partly filled object is
// released, and the reason is left in the error string.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& root, const std::string& folder,
                                                                 std::string& error) {
    auto controller = std::make_shared<AnimatorController>();
    ControllerParser parser(*controller, folder, error);
    return parser.Parse(root) ? controller : nullptr;
}

std::shared_ptr<AnimatorController> AnimatorController::LoadFile(const std::string& path) {
    std::string error;
    const std::optional<json> root = DataFile::LoadJson(path, error);
    // Clip names are resolved against the folder of the controller file: "rigs/hero/main.json"
    // gives "rigs/hero", and a path without a slash gives an empty folder.
    size_t slash = path.find_last_of('/');
    std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    // Both steps get the same error string, so a single log line serves an unreadable file as well
    // as an invalid controller.
    std::shared_ptr<AnimatorController> controller = root ? FromJson(*root, folder, error) : nullptr;
    if (!controller) Log::Error("Animator controller ", path, ": ", error);
    return controller;
}

// Returns the position in the list, or -1. Conditions, blends and state speeds store this index,
// so parameters must keep their order once those have been read.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(const std::string& name) const {
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Path and property must both match, so the rotation and the scale of one part have separate
// slots.
int AnimatorController::FindFloatSlot(const AnimationBinding& binding) const {
    auto it = std::find(floatBindings.begin(), floatBindings.end(), binding);
    return it == floatBindings.end() ? -1 : static_cast<int>(it - floatBindings.begin());
}

int AnimatorController::FindSpriteSlot(const std::string& path) const {
    auto it = std::find(spritePaths.begin(), spritePaths.end(), path);
    return it == spritePaths.end() ? -1 : static_cast<int>(it - spritePaths.begin());
}

}  // namespace ff
