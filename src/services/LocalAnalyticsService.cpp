/*
 * Records events in a bounded queue and writes them, along with crash keys, to the log file
 * through AppendToLog. Switching collection off stops events only; custom keys are still kept and
 * logged.
 */
#include "src/services/LocalAnalyticsService.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace ff {

namespace {
nlohmann::json ParametersJson(const AnalyticsParameters& parameters) {
    nlohmann::json object = nlohmann::json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // The value is a variant; visiting it stores its own type in the JSON, so a number stays a
        // number and is not turned into text. A repeated name keeps its last value.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}
}  // namespace

LocalAnalyticsService::LocalAnalyticsService(LocalAnalyticsDef def_) : def(std::move(def_)) {}

void LocalAnalyticsService::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    if (!collectionEnabled) return;
    // A capacity of 0 turns off the file record of events too. Without this return, pop_front
    // below would run on an empty queue.
    if (def.recentCapacity == 0) return;
    if (sent.size() >= def.recentCapacity) sent.pop_front();
    sent.push_back({name, parameters});
    AppendToLog(nlohmann::json{{"event", name}, {"parameters", ParametersJson(parameters)}}.dump());
}

void LocalAnalyticsService::SetCustomKey(const std::string& key, const std::string& value) {
    customKeys[key] = value;
    AppendToLog(nlohmann::json{{"crashKey", key}, {"value", value}}.dump());
}

std::vector<std::string> LocalAnalyticsService::SentNames() const {
    std::vector<std::string> names;
    for (const SentEvent& event : sent) names.push_back(event.name);
    return names;
}

void LocalAnalyticsService::AppendToLog(const std::string& line) {
    if (def.logFileName.empty()) return;
    namespace fs = std::filesystem;
    // File-system failures are collected here and not thrown; a folder that could not be made
    // shows up when the file fails to open.
    std::error_code error;
    const fs::path folder = PreferenceStore::DataDirectory();
    fs::create_directories(folder, error);
    const fs::path path = folder / def.logFileName;
    // The size is tested before writing, so the file can pass the limit by its last line before it
    // is moved.
    if (fs::exists(path, error) && fs::file_size(path, error) > def.logFileMaxBytes) {
        fs::rename(path, fs::path(path).concat(".old"), error);
    }
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (!file) {
        // Warns once per service object, though later lines still try to open the file.
        if (!logWarned) Log::Warning("Analytics log ", path.string(), " cannot be written");
        logWarned = true;
        return;
    }
    file << line << '\n';
}

}  // namespace ff
