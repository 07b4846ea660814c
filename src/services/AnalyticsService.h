#pragma once
// The analytics and crash-report service as the game sees it. Main thread only.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ff {

// One event parameter: a name with a 64-bit integer, a double or a text.
struct AnalyticsParameter {
    std::string name;
    std::variant<int64_t, double, std::string> value;
    bool operator==(const AnalyticsParameter&) const = default;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

class AnalyticsService {
public:
    // The service's own predefined events.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kEventLevelEnd = "level_end";

    virtual ~AnalyticsService() = default;
    // While off, events are dropped by the service.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    // A custom key attached to crash reports.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
};

}  // namespace ff
