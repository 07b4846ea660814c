#pragma once
// A keyframe clip over the parts of a cut-out rig, loaded from JSON:
//
// { "name": "Recoil", "length": 0.5, "loop": false,
//   "tracks": [ { "path": "torso/armR", "property": "rotation", "interpolation": "smooth",
//                 "keys": [[0, 0], [0.25, -20], [0.5, 0]] },
//               { "path": "torso/armR/gun", "property": "sprite", "keys": [[0, "gun"], [0.1, "gun_fire"]] },
//               { "path": "flash", "property": "active", "keys": [[0, 1], [0.1, 0]] } ],
//   "events": [ { "time": 0.25, "function": "SpawnBlast" } ] }
//
// Properties: "position.x", "position.y", "rotation", "scale.x", "scale.y", "color.r", "color.g",
// "color.b", "color.a", "active", "sprite". Interpolation: "linear" (default), "step", "smooth";
// active and sprite tracks always step. "length" defaults to the last key or event time.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/AnimationPose.h"

namespace ff {

struct FloatTrack {
    AnimationBinding binding;
    AnimationCurve curve;
};

struct SpriteKey {
    float time = 0.0f;  // s
    std::string sprite;
};

struct SpriteTrack {
    std::string path;
    std::vector<SpriteKey> keys;  // ascending times
    const std::string& Evaluate(float time) const;
};

// Calls a method by name on the animated object's components when playback passes `time`.
struct AnimationEvent {
    float time = 0.0f;  // s
    std::string function;
};

class AnimationClip {
public:
    std::string name;
    float length = 0.0f;  // s
    bool loop = false;
    std::vector<FloatTrack> floatTracks;
    std::vector<SpriteTrack> spriteTracks;
    std::vector<AnimationEvent> events;  // ascending times; equal times keep their file order

    // Null and a message in `error` when the JSON is not a valid clip.
    static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string& error);
    // Null (with a logged error) when the file is missing or invalid.
    static std::shared_ptr<AnimationClip> LoadFile(const std::string& path);

    // Writes the clip at `time` seconds into the pose; floatSlots[i] / spriteSlots[i] are the pose
    // slots of floatTracks[i] / spriteTracks[i].
    void Sample(float time, const std::vector<int>& floatSlots, const std::vector<int>& spriteSlots,
                AnimationPose& pose) const;
};

}  // namespace ff
