/*
 * Turns the names returned by a scene's requirement functions into log lines and a count, and
 * remembers which faults callers have already reported.
 */
#include "engine/core/SceneRequirements.h"

#include <set>

#include "engine/core/Log.h"

namespace ff {

namespace {
std::set<std::string> reportedMissing;
}  // namespace

int ReportMissingReferences(std::string_view sceneName, const SceneRequirements& requirements) {
    int missing = 0;
    for (const SceneRequirement& requirement : requirements) {
        for (const std::string& name : requirement()) {
            Log::Error("Scene '", sceneName, "' was built without its ", name);
            ++missing;
        }
    }
    return missing;
}

bool FirstReportOfMissing(const std::string& what) {
    // The insertion succeeds only for a name not yet in the set, so test and record are one step.
    return reportedMissing.insert(what).second;
}

void ForgetMissingReports() {
    reportedMissing.clear();
}

std::vector<std::string> UnsetReferences(std::string_view owner,
                                         std::initializer_list<NamedReference> references) {
    std::vector<std::string> unset;
    for (const NamedReference& reference : references) {
        // A fully wired component yields an empty list, which ReportMissingReferences counts as
        // nothing missing.
        if (!reference.isSet) unset.push_back(std::string(owner) + "." + reference.name);
    }
    return unset;
}

}  // namespace ff
