#pragma once
// The local stand-in of the analytics and crash-report service: sent events are kept in a bounded
// in-memory record and appended, one JSON object a line, to a log file in the data folder.
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "src/services/AnalyticsService.h"

namespace ff {

struct LocalAnalyticsDef {
    size_t recentCapacity = 256;                // events kept in memory, oldest dropped first
    std::string logFileName = "analytics.log";  // in the preference store's folder; empty: no file
    uintmax_t logFileMaxBytes = 1024 * 1024;    // beyond this the log moves to <name>.old
};

class LocalAnalyticsService : public AnalyticsService {
public:
    struct SentEvent {
        std::string name;
        AnalyticsParameters parameters;
    };

    explicit LocalAnalyticsService(LocalAnalyticsDef def = {});

    void SetAnalyticsCollectionEnabled(bool enabled) override { collectionEnabled = enabled; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;

    bool CollectionEnabled() const { return collectionEnabled; }
    const std::deque<SentEvent>& Sent() const { return sent; }
    std::vector<std::string> SentNames() const;
    const std::map<std::string, std::string>& CustomKeys() const { return customKeys; }

private:
    void AppendToLog(const std::string& line);

    LocalAnalyticsDef def;
    bool collectionEnabled = true;
    std::deque<SentEvent> sent;
    std::map<std::string, std::string> customKeys;
    bool logWarned = false;
};

}  // namespace ff
