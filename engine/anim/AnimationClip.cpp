/*
 * Turns JSON into animation clips made of float tracks, sprite tracks and timed events, and
 * samples a clip into a pose. Loading a file parses its JSON, then the tracks, then the events,
 * and settles the length last because it depends on both. The parsers share one error string, and
 * the first failure ends the load and drops the half-built clip. Sampling does no checks of its
 * own: it relies on the parsers having let through only tracks with at least one key, in ascending
 * time.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {

using nlohmann::json;

// Names must match exactly, including case. On failure out is left untouched, so the caller may
// read it only after a true result.
bool ParseProperty(const std::string& text, AnimProperty& out) {
    static const std::pair<const char*, AnimProperty> kNames[] = {
        {"position.x", AnimProperty::PositionX}, {"position.y", AnimProperty::PositionY},
        {"rotation", AnimProperty::Rotation},    {"scale.x", AnimProperty::ScaleX},
        {"scale.y", AnimProperty::ScaleY},       {"color.r", AnimProperty::ColorR},
        {"color.g", AnimProperty::ColorG},       {"color.b", AnimProperty::ColorB},
        {"color.a", AnimProperty::ColorA},       {"active", AnimProperty::Active},
        {"sprite", AnimProperty::Sprite},
    };
    for (const auto& [name, property] : kNames) {
        if (text == name) {
            out = property;
            return true;
        }
    }
    return false;
}

bool ParseInterpolation(const std::string& text, CurveInterpolation& out) {
    if (text == "linear")
        out = CurveInterpolation::Linear;
    else if (text == "step")
        out = CurveInterpolation::Step;
    else if (text == "smooth")
        out = CurveInterpolation::Smooth;
    else
        return false;
    return true;
}

// Reads [time, value] pairs; `readValue` stores one value and answers whether it had the right type.
template <class ReadValue>
bool ParseKeys(const json& keys, const std::string& where, std::string& error, ReadValue readValue) {
    // A track without "keys" arrives here as a null value, which is not an array, so it gets this
    // message too. Empty lists must be refused because LastTime and SpriteTrack::Evaluate read the
    // last or first key unchecked.
    if (!keys.is_array() || keys.empty()) {
        error = where + ": \"keys\" must be a non-empty array";
        return false;
    }
    // Starting below zero lets a first key at 0 pass. Equal times are accepted as well: keys at 0,
    // 0.5 and 0.5 are valid, while 0, 0.5 and 0.4 are not.
    float previous = -1.0f;
    for (const json& key : keys) {
        if (!key.is_array() || key.size() != 2 || !key[0].is_number()) {
            error = where + ": each key must be [time, value]";
            return false;
        }
        float time = key[0].get<float>();
        if (time < 0.0f || time < previous) {
            error = where + ": key times must be 0 or more and ascending";
            return false;
        }
        if (!readValue(time, key[1])) {
            error = where + ": key value has the wrong type";
            return false;
        }
        previous = time;
    }
    return true;
}

bool ParseTrack(const json& track, size_t index, AnimationClip& clip, std::string& error) {
    std::string where = "track " + std::to_string(index);
    // The order of these tests matters: operator[] on a const json object requires the key to
    // exist, so contains must come first.
    if (!track.is_object() || !track.contains("property") || !track["property"].is_string()) {
        error = where + ": needs a \"property\"";
        return false;
    }
    AnimProperty property;
    if (!ParseProperty(track["property"].get<std::string>(), property)) {
        error = where + ": unknown property \"" + track["property"].get<std::string>() + "\"";
        return false;
    }
    std::string path = track.value("path", std::string());
    // One branch is a reference and the other a temporary, so the conditional yields a copy of the
    // keys, and the const reference keeps that copy alive to the end of the function.
    const json& keys = track.contains("keys") ? track["keys"] : json();
    if (property == AnimProperty::Sprite) {
        // Keys are gathered in a local track that joins the clip only once all of them have
        // parsed. An "interpolation" entry is not looked at for sprites, since a picture is held
        // until the next key.
        SpriteTrack sprites{path, {}};
        bool ok = ParseKeys(keys, where, error, [&](float time, const json& value) {
            if (!value.is_string()) return false;
            sprites.keys.push_back({time, value.get<std::string>()});
            return true;
        });
        if (ok) clip.spriteTracks.push_back(std::move(sprites));
        return ok;
    }
    FloatTrack floats{{path, property}, {}};
    std::string interpolation = track.value("interpolation", std::string("linear"));
    if (!ParseInterpolation(interpolation, floats.curve.interpolation)) {
        error = where + ": unknown interpolation \"" + interpolation + "\"";
        return false;
    }
    // An on/off state has no values in between, so the curve is stepped whatever the file asks
    // for. The interpolation name is still checked above, and an unknown one fails the track.
    if (property == AnimProperty::Active) floats.curve.interpolation = CurveInterpolation::Step;
    bool ok = ParseKeys(keys, where, error, [&](float time, const json& value) {
        // is_number() is false for a JSON boolean, so booleans need their own branch. They are
        // accepted for every float property, true as 1 and false as 0.
        if (value.is_boolean()) {
            floats.curve.keys.push_back({time, value.get<bool>() ? 1.0f : 0.0f});
            return true;
        }
        if (!value.is_number()) return false;
        floats.curve.keys.push_back({time, value.get<float>()});
        return true;
    });
    if (ok) clip.floatTracks.push_back(std::move(floats));
    return ok;
}

bool ParseEvents(const json& events, AnimationClip& clip, std::string& error) {
    if (!events.is_array()) {
        error = "\"events\" must be an array";
        return false;
    }
    for (const json& event : events) {
        // Each get follows the type test for its field, because get throws on a value of the wrong
        // type.
        if (!event.is_object() || !event.contains("time") || !event["time"].is_number() ||
            !event.contains("function") || !event["function"].is_string() ||
            event["function"].get<std::string>().empty() || event["time"].get<float>() < 0.0f) {
            error = "each event needs a \"time\" of 0 or more and a \"function\" name";
            return false;
        }
        clip.events.push_back({event["time"].get<float>(), event["function"].get<std::string>()});
    }
    // Events may be listed in any order in the file. The stable sort keeps file order among events
    // at the same time, and FromJson relies on the last element being the latest event.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

float LastTime(const AnimationClip& clip) {
    float last = 0.0f;
    for (const FloatTrack& track : clip.floatTracks) last = std::max(last, track.curve.EndTime());
    for (const SpriteTrack& track : clip.spriteTracks) last = std::max(last, track.keys.back().time);
    for (const AnimationEvent& event : clip.events) last = std::max(last, event.time);
    return last;
}

}  // namespace

// Finds the first key later than time and returns the sprite of the one before it. With keys at
// 0.2, 0.5 and 1.0, time 0.5 or 0.7 gives the second sprite, 0.1 the first and 3.0 the last. There
// must be at least one key, and the returned reference points into the track.
const std::string& SpriteTrack::Evaluate(float time) const {
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const SpriteKey& k) { return t < k.time; });
    return next == keys.begin() ? keys.front().sprite : std::prev(next)->sprite;
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const json& root, std::string& error) {
    if (!root.is_object()) {
        error = "a clip must be a JSON object";
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = root.value("name", std::string());
    clip->loop = root.value("loop", false);
    if (root.contains("tracks")) {
        if (!root["tracks"].is_array()) {
            error = "\"tracks\" must be an array";
            return nullptr;
        }
        for (size_t i = 0; i < root["tracks"].size(); ++i) {
            if (!ParseTrack(root["tracks"][i], i, *clip, error)) return nullptr;
        }
    }
    if (root.contains("events") && !ParseEvents(root["events"], *clip, error)) return nullptr;
    // The default length is the latest key or event time, or 0 for a clip with neither. An
    // explicit "length" replaces it and may cut keys off, but not events: with a length of 1.5, a
    // key at 2.0 is accepted and an event at 1.8 is refused.
    clip->length = LastTime(*clip);
    if (root.contains("length")) {
        if (!root["length"].is_number() || root["length"].get<float>() < 0.0f) {
            error = "\"length\" must be a number of seconds, 0 or more";
            return nullptr;
        }
        clip->length = root["length"].get<float>();
    }
    if (!clip->events.empty() && clip->events.back().time > clip->length) {
        error = "an event lies after the clip's end";
        return nullptr;
    }
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::string& path) {
    std::string error;
    const std::optional<json> root = DataFile::LoadJson(path, error);
    // Both steps write to the same error string, so the one log line below serves a failure in
    // either.
    std::shared_ptr<AnimationClip> clip = root ? FromJson(*root, error) : nullptr;
    if (!clip) {
        Log::Error("Animation clip ", path, ": ", error);
        return nullptr;
    }
    if (clip->name.empty()) {
        // "clips/open.json" becomes "open". Without a slash, npos + 1 wraps to 0 and the whole
        // path is used; without ".json", rfind gives npos and the name stays whole.
        std::string file = path.substr(path.find_last_of('/') + 1);
        clip->name = file.substr(0, file.rfind(".json"));
    }
    return clip;
}

// The slot lists run parallel to the tracks, so each needs an entry per track, and the pose must
// already be large enough for every slot. Only slots named here are written and flagged; the
// others keep their values and flags. If two tracks share a slot, the later one wins.
void AnimationClip::Sample(float time, const std::vector<int>& floatSlots,
                           const std::vector<int>& spriteSlots, AnimationPose& pose) const {
    for (size_t i = 0; i < floatTracks.size(); ++i) {
        int slot = floatSlots[i];
        pose.values[slot] = floatTracks[i].curve.Evaluate(time);
        pose.animated[slot] = 1;
    }
    for (size_t i = 0; i < spriteTracks.size(); ++i) {
        int slot = spriteSlots[i];
        pose.sprites[slot] = spriteTracks[i].Evaluate(time);
        pose.spriteAnimated[slot] = 1;
    }
}

}  // namespace ff
