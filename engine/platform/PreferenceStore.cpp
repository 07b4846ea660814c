/*
 * Keeps typed preferences in one map in memory and stores them as a JSON file with a section per
 * type. The first access loads the file through Loaded, unless SetDataDirectory has already chosen
 * a folder and loaded from it. Getters and setters touch only the map; changes reach the disk when
 * Save is called. A file that is damaged in whole or in part is renamed as a backup, while the
 * entries that could be read stay in the map. The store has no locking, so calls must not overlap
 * across threads.
 */
#include "engine/platform/PreferenceStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/platform/DataFile.h"

namespace ff {

namespace {
namespace fs = std::filesystem;
using Value = std::variant<int, float, std::string>;

// File sections, one per value type.
constexpr std::string_view kIntSection = "int";
constexpr std::string_view kFloatSection = "float";
constexpr std::string_view kStringSection = "string";

// One map serves all types, so a key holds one value of one type at a time. The directory stays
// empty until it is set or the default is looked up.
struct State {
    bool loaded = false;
    fs::path directory;
    std::map<std::string, Value> entries;
};

State& Store() {
    static State state;
    return state;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

fs::path FileIn(const fs::path& directory) {
    return directory / PreferenceStore::kFileName;
}

// The first free backup name beside the file, so an older backup is never replaced.
fs::path BackupPathFor(const fs::path& file) {
    // The += appends to the file name itself, where / would add a path component: the names tried
    // end in ".damaged", then ".damaged.1", ".damaged.2" and so on.
    fs::path candidate = file;
    candidate += ".damaged";
    for (int n = 1; fs::exists(candidate) && n < 1000; ++n) {
        candidate = file;
        candidate += ".damaged." + std::to_string(n);
    }
    return candidate;
}

// Renaming frees the original path, so the next Save writes a fresh file and leaves the damaged
// one to be inspected.
void MoveAside(const fs::path& file, const std::string& reason) {
    const fs::path backup = BackupPathFor(file);
    std::error_code error;
    fs::rename(file, backup, error);
    if (error) {
        Log::Error("Preferences ", file.string(), " are damaged (", reason,
                   ") and could not be moved aside: ", error.message());
        return;
    }
    Log::Warning("Preferences ", file.string(), " are damaged (", reason, "); kept as ", backup.string(),
                 ", starting from what could be read");
}

// Adds one section's entries; returns false when anything in it had to be skipped.
bool ReadSection(const nlohmann::json& root, std::string_view section, std::map<std::string, Value>& into) {
    auto found = root.find(section);
    // An absent section is simply empty, not damage.
    if (found == root.end()) return true;
    const nlohmann::json& entries = *found;
    if (!entries.is_object()) return false;
    bool clean = true;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const nlohmann::json& value = it.value();
        std::optional<Value> read;
        if (section == kIntSection && value.is_number_integer()) {
            // The parser stores non-negative integers as unsigned, so they are compared as
            // uint64_t; reading a huge one as int64_t first could wrap it into range. 3000000000
            // is refused here, while -5 takes the signed branch.
            const bool fits = value.is_number_unsigned()
                                  ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                                  : value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                        value.get<int64_t>() <= std::numeric_limits<int>::max();
            if (fits) read = static_cast<int>(value.get<int64_t>());
        } else if (section == kFloatSection && value.is_number()) {
            const double number = value.get<double>();
            // A number like 1e39 is finite as a double but beyond the float range, where the cast
            // would be undefined.
            if (std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max()) {
                read = static_cast<float>(number);
            }
        } else if (section == kStringSection && value.is_string()) {
            read = value.get<std::string>();
        }
        // A key already read from an earlier section keeps its first value, so in a file naming it
        // twice int wins over float, and float over string.
        if (!read || into.count(it.key())) {
            Log::Warning("Preference entry '", it.key(), "' in section '", section,
                         "' is unreadable; skipped");
            clean = false;
            continue;
        }
        into.emplace(it.key(), std::move(*read));
    }
    return clean;
}

void LoadFrom(State& state) {
    state.entries.clear();
    // Set before reading, so a missing or damaged file leaves a loaded, empty store and is not
    // tried again on each access.
    state.loaded = true;
    const fs::path file = FileIn(state.directory);
    std::error_code error;
    if (!fs::exists(file, error)) return;
    std::string problem;
    // Absolute, so a data folder named "assets/..." is never taken for the game's own data.
    const std::optional<nlohmann::json> root = DataFile::LoadJson(fs::absolute(file).string(), problem);
    if (!root || !root->is_object()) {
        MoveAside(file, root ? "not a JSON object" : problem);
        return;
    }
    bool clean = true;
    for (std::string_view section : {kIntSection, kFloatSection, kStringSection}) {
        // ReadSection stands left of && on purpose: the other way round, one bad section would
        // keep the later ones from being read.
        clean = ReadSection(*root, section, state.entries) && clean;
    }
    // The entries that were read now exist only in memory and the backup, until Save writes them
    // again.
    if (!clean) MoveAside(file, "unreadable entries");
}

State& Loaded() {
    State& state = Store();
    if (!state.loaded) {
        if (state.directory.empty()) state.directory = PreferenceStore::DefaultDataDirectory();
        LoadFrom(state);
    }
    return state;
}

template <class T>
const T* Find(const std::string& key) {
    const auto& entries = Loaded().entries;
    auto it = entries.find(key);
    // get_if gives null for another type, so after SetInt a GetFloat of the same key returns its
    // default; nothing is converted. The pointer is good only until the entry is changed or
    // erased.
    return it == entries.end() ? nullptr : std::get_if<T>(&it->second);
}

std::string Serialise(const std::map<std::string, Value>& entries) {
    nlohmann::json root = {{kIntSection, nlohmann::json::object()},
                           {kFloatSection, nlohmann::json::object()},
                           {kStringSection, nlohmann::json::object()}};
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) root[kIntSection][key] = *i;
        if (const float* f = std::get_if<float>(&value)) root[kFloatSection][key] = *f;
        if (const std::string* s = std::get_if<std::string>(&value)) root[kStringSection][key] = *s;
    }
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw and the save would fail.
    return root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        // A write may take only part of the text, so the loop goes on from where it stopped. A
        // signal merely repeats the call, and a result of zero counts as failure so the loop
        // cannot spin.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Temporary file, flushed to the disk, then renamed over the old file.
bool WriteAtomically(const fs::path& file, const std::string& text) {
    fs::path temporary = file;
    temporary += ".tmp";
    // The temporary file sits beside the real one because rename replaces a file atomically only
    // within one file system.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // The data must be on the disk before the rename; otherwise a power cut could leave the real
    // name pointing at an incomplete file.
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    // The order matters: close runs whatever happened before, and rename only after writing,
    // flushing and closing all succeeded, so on failure the old file stays as it was.
    if (::close(fd) != 0 || !ok || std::rename(temporary.c_str(), file.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // Flushing the folder makes the rename itself last through a power cut. It is best effort: the
    // new file is already in place, so a failure here does not fail the save.
    const int dirFd = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}
}  // namespace

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    // Replaces the type along with the value when the key held something else.
    Loaded().entries[key] = value;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no notation for NaN or infinity, so such a value could not be read back.
    if (!std::isfinite(value)) {
        Log::Warning("Preference '", key, "' refused: the float value is not finite");
        return;
    }
    Loaded().entries[key] = value;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    Loaded().entries[key] = value;
}

bool PreferenceStore::HasKey(const std::string& key) {
    return Loaded().entries.count(key) > 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
    Loaded().entries.erase(key);
}

void PreferenceStore::DeleteAll() {
    // The file keeps its old entries until Save writes the three empty sections.
    Loaded().entries.clear();
}

bool PreferenceStore::Save() {
    State& state = Loaded();
    const fs::path file = FileIn(state.directory);
    std::error_code error;
    fs::create_directories(state.directory, error);
    if (error || !WriteAtomically(file, Serialise(state.entries))) {
        Log::Error("Preferences could not be written to ", file.string(), ": ",
                   error ? error.message() : std::string(std::strerror(errno)));
        return false;
    }
    return true;
}

void PreferenceStore::SetDataDirectory(const fs::path& directory) {
    State& state = Store();
    state.directory = directory;
    // Loads at once, and drops unsaved changes made under the previous folder.
    LoadFrom(state);
}

fs::path PreferenceStore::DataDirectory() {
    return Loaded().directory;
}

fs::path PreferenceStore::FilePath() {
    return FileIn(Loaded().directory);
}

fs::path PreferenceStore::DefaultDataDirectory() {
    const std::string own = EnvOrEmpty("FORTFALL_DATA_DIR");
    if (!own.empty()) return own;
    const std::string xdg = EnvOrEmpty("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks, and the search goes on
    // to HOME.
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "fortfall";
    const std::string home = EnvOrEmpty("HOME");
    if (!home.empty()) return fs::path(home) / ".local" / "share" / "fortfall";
    return fs::current_path() / "fortfall-data";
}

}  // namespace ff
