#include "src/progress/Storage.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"
#include "engine/platform/PreferenceStore.h"
#include "src/progress/OrderedDictionary.h"
#include "src/progress/SaveNumberFormat.h"

namespace ff {

namespace {
constexpr char kPairSeparator = '&';
constexpr char kEntrySeparator = '|';
constexpr int kMaxBackups = 100;

struct Spaces {
    OrderedDictionary<std::string, int> ints;
    OrderedDictionary<std::string, float> floats;
    OrderedDictionary<std::string, std::string> strings;
};

struct State {
    bool initialized = false;
    Spaces spaces;
};

State& Store() {
    static State state;
    return state;
}

Spaces& Ready() {
    Storage::Init();
    return Store().spaces;
}

bool HoldsDelimiter(std::string_view text) {
    return text.find(kPairSeparator) != std::string_view::npos ||
           text.find(kEntrySeparator) != std::string_view::npos;
}

bool Refused(const std::string& key, std::string_view value = {}) {
    if (!HoldsDelimiter(key) && !HoldsDelimiter(value)) return false;
    Log::Error("Storage refused key '", key, "': keys and values may not hold '&' or '|'");
    return true;
}

std::string ValueText(int value) {
    return SaveNumberFormat::FormatInt(value);
}
std::string ValueText(float value) {
    return SaveNumberFormat::FormatFloat(value);
}
const std::string& ValueText(const std::string& value) {
    return value;
}

std::optional<int> ReadValue(std::string_view text, int*) {
    return SaveNumberFormat::ParseInt(text);
}
std::optional<float> ReadValue(std::string_view text, float*) {
    return SaveNumberFormat::ParseFloat(text);
}
std::optional<std::string> ReadValue(std::string_view text, std::string*) {
    return std::string(text);
}

template <class V>
std::string FieldText(const OrderedDictionary<std::string, V>& space) {
    std::string text;
    for (const auto& [key, value] : space) {
        if (!text.empty()) text += kEntrySeparator;
        text += key;
        text += kPairSeparator;
        text += ValueText(value);
    }
    return text;
}

// Reads one member's text; every piece that does not read is logged and marks the entry damaged.
template <class V>
OrderedDictionary<std::string, V> ReadField(std::string_view text, const char* member, bool& damaged) {
    OrderedDictionary<std::string, V> space;
    if (text.empty()) return space;
    auto skip = [&](std::string_view piece, const char* why) {
        Log::Error("Storage skipped entry '", piece, "' of member '", member, "': ", why);
        damaged = true;
    };
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(kEntrySeparator, start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view piece = text.substr(start, end - start);
        start = end + 1;
        const size_t pair = piece.find(kPairSeparator);
        if (pair == std::string_view::npos) {
            skip(piece, "no '&'");
            continue;
        }
        const std::string key(piece.substr(0, pair));
        std::string_view valueText = piece.substr(pair + 1);
        if (const size_t extra = valueText.find(kPairSeparator); extra != std::string_view::npos) {
            skip(piece, "more than one '&', the rest is dropped");
            valueText = valueText.substr(0, extra);
        }
        std::optional<V> value = ReadValue(valueText, static_cast<V*>(nullptr));
        if (!value) {
            skip(piece, "value does not read");
        } else if (space.Contains(key)) {
            skip(piece, "repeated key");
        } else {
            space.Set(key, std::move(*value));
        }
    }
    return space;
}

std::string_view Member(const nlohmann::json& record, const char* name, bool& damaged) {
    auto it = record.find(name);
    if (it == record.end() || !it->is_string()) {
        Log::Error("Storage: the save record has no text member '", name, "'");
        damaged = true;
        return {};
    }
    return it->get_ref<const std::string&>();
}

// Reads a whole entry text; "damaged" tells whether anything had to be skipped.
Spaces ReadEntry(const std::string& text, bool& damaged) {
    Spaces spaces;
    std::string problem;
    const std::optional<nlohmann::json> record = DataFile::ParseJson(text, problem);
    if (!record || !record->is_object()) {
        Log::Error("Storage: the save entry ", record ? "is not a JSON record" : problem);
        damaged = true;
        return spaces;
    }
    spaces.ints = ReadField<int>(Member(*record, "i", damaged), "i", damaged);
    spaces.floats = ReadField<float>(Member(*record, "f", damaged), "f", damaged);
    spaces.strings = ReadField<std::string>(Member(*record, "s", damaged), "s", damaged);
    return spaces;
}

std::string EntryText(const Spaces& spaces) {
    nlohmann::ordered_json record;
    record["s"] = FieldText(spaces.strings);
    record["i"] = FieldText(spaces.ints);
    record["f"] = FieldText(spaces.floats);
    return record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Keeps a damaged entry in a preference entry of its own, never replacing an older backup.
void KeepAside(const std::string& text) {
    std::string key = Storage::kBackupEntryKey;
    for (int n = 1; PreferenceStore::HasKey(key) && n < kMaxBackups; ++n) {
        key = Storage::kBackupEntryKey + std::to_string(n);
    }
    PreferenceStore::SetString(key, text);
    Log::Error("Storage: the damaged save was kept as preference '", key, "'; what could be read is used");
}

uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2'166'136'261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16'777'619u;
    return hash;
}
}  // namespace

int Storage::GetInt(const std::string& key) {
    const int* value = Ready().ints.Find(key);
    return value ? *value : 0;
}

float Storage::GetFloat(const std::string& key) {
    const float* value = Ready().floats.Find(key);
    return value ? *value : 0.0f;
}

std::string Storage::GetString(const std::string& key) {
    const std::string* value = Ready().strings.Find(key);
    return value ? *value : std::string();
}

bool Storage::GetBool(const std::string& key) {
    return GetInt(key) == 1;
}

void Storage::SetInt(const std::string& key, int value) {
    if (!Refused(key)) Ready().ints.Set(key, value);
}

void Storage::SetFloat(const std::string& key, float value) {
    if (!Refused(key)) Ready().floats.Set(key, value);
}

void Storage::SetString(const std::string& key, const std::string& value) {
    if (!Refused(key, value)) Ready().strings.Set(key, value);
}

void Storage::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

bool Storage::HasKey(const std::string& key) {
    State& state = Store();
    if (!state.initialized) {
        Log::Warning("Storage.HasKey('", key, "') before Init gives false");
        return false;
    }
    return state.spaces.strings.Contains(key) || state.spaces.ints.Contains(key) ||
           state.spaces.floats.Contains(key);
}

void Storage::DeleteKey(const std::string& key) {
    State& state = Store();
    if (!state.initialized) return;
    state.spaces.strings.Remove(key);
    state.spaces.ints.Remove(key);
    state.spaces.floats.Remove(key);
}

bool Storage::IsInitialized() {
    return Store().initialized;
}

void Storage::Init() {
    State& state = Store();
    if (state.initialized) return;
    state.initialized = true;
    state.spaces = Spaces{};
    Load();
    Log::Warning("Storage init");
}

void Storage::Load() {
    if (!PreferenceStore::HasKey(kEntryKey)) {
        Log::Warning("New Save");
        Store().spaces = Spaces{};
        Save();
        return;
    }
    const std::string text = PreferenceStore::GetString(kEntryKey);
    bool damaged = false;
    Store().spaces = ReadEntry(text, damaged);
    if (damaged) KeepAside(text);
}

std::string Storage::Save() {
    const State& state = Store();
    if (!state.initialized) {
        Log::Warning("Storage save before Init ignored");
        return PreferenceStore::GetString(kEntryKey);
    }
    const std::string text = EntryText(state.spaces);
    PreferenceStore::SetString(kEntryKey, text);
    return text;
}

void Storage::SaveAndFlush() {
    if (!IsInitialized()) {
        Log::Warning("Storage save before Init ignored");
        return;
    }
    Save();
    PreferenceStore::Save();
}

std::string Storage::ExportSaveJson() {
    return Save();
}

bool Storage::ImportSaveJson(const std::string& json) {
    bool damaged = false;
    ReadEntry(json, damaged);
    if (damaged) {
        Log::Error("Something wrong in load savegame");
        return false;
    }
    Log::Warning("Loaded data hash: ", static_cast<int32_t>(Fnv1a(json)));
    PreferenceStore::SetString(kEntryKey, json);
    Reset();
    Init();
    return true;
}

void Storage::Reset() {
    State& state = Store();
    state.initialized = false;
    state.spaces = Spaces{};
}

}  // namespace ff
