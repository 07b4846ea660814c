#pragma once
// What a scene's controllers rely on its builder to have made: the scene-wide single instances
// and the references the builder sets on its key components. The scene manager runs a scene's
// requirements once its builder has run and every object has woken, and logs one line for each
// thing missing, so a forgotten piece of wiring is reported once, when the scene is built, instead
// of being skipped silently by every caller.
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace ff {

// Names what is missing (empty when everything it stands for is there).
using SceneRequirement = std::function<std::vector<std::string>()>;
using SceneRequirements = std::vector<SceneRequirement>;

// Logs "Scene 'Level' was built without its LevelUI" once for each missing name and returns
// how many were missing.
int ReportMissingReferences(std::string_view sceneName, const SceneRequirements& requirements);

// For a caller that finds a required reference missing anyway: true the first time for `what`
// since the running scene was built, so the fault is logged once rather than at every call.
bool FirstReportOfMissing(const std::string& what);
// Forgets those reports; the scene manager calls it before each build and at a reset.
void ForgetMissingReports();

// One builder-set reference of a component, by the field's name: set or not.
struct NamedReference {
    template <class R>
    NamedReference(const char* fieldName, const R& reference)
        : name(fieldName), isSet(static_cast<bool>(reference)) {}
    const char* name;
    bool isSet;
};

// The names of the references that are not set, prefixed with their owner ("EndGamePanel.mapBtn").
std::vector<std::string> UnsetReferences(std::string_view owner,
                                         std::initializer_list<NamedReference> references);

}  // namespace ff
