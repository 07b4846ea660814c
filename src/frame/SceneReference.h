#pragma once
// How game code reaches a scene's single instances (the components found through T::Instance()).
//
// Required<T>(use) is for a caller that runs only in scenes whose requirements list T (see
// SceneTable): a scene built without it has already said so when it was built, so the caller
// does not test for it. Should T be missing anyway, the call is skipped with one log line for
// the type per scene build, so a wiring fault never crashes and never touches a destroyed object.
//
// IfPresent<T>() is for a caller where absence is legitimate: a service some scenes go without,
// or a call that can come while the scene is torn down. The caller tests the pointer.
//
// RequireInstance<T>() and RequireReferencesOf<T>() are the scene table's requirements: T exists,
// and also every builder-set reference T names in its MissingReferences().
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneRequirements.h"

namespace ff {

namespace scene_reference_detail {
std::string Demangle(const char* mangled);
}  // namespace scene_reference_detail

// The type's name without its namespace ("LevelUI").
template <class T>
std::string SceneReferenceName() {
    return scene_reference_detail::Demangle(typeid(T).name());
}

template <class T>
T* IfPresent() {
    return T::Instance();
}

template <class T, class Use>
void Required(Use&& use) {
    if (T* instance = T::Instance()) {
        use(*instance);
        return;
    }
    const std::string name = SceneReferenceName<T>();
    if (FirstReportOfMissing(name)) Log::Error("The scene has no ", name, "; calls that need it are skipped");
}

template <class T>
SceneRequirement RequireInstance() {
    return [] {
        if (T::Instance()) return std::vector<std::string>{};
        return std::vector<std::string>{SceneReferenceName<T>()};
    };
}

template <class T>
SceneRequirement RequireReferencesOf() {
    return [] {
        if (T* instance = T::Instance()) return instance->MissingReferences();
        return std::vector<std::string>{SceneReferenceName<T>()};
    };
}

}  // namespace ff
