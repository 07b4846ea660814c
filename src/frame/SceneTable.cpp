#include "src/frame/SceneTable.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace ff {

namespace {
// Scenes whose content is not built yet show only their name, so the flow between them works.
void BuildPlaceholder(std::string_view name) { GameObject::Create(std::string(name) + "Placeholder"); }
}  // namespace

void SceneTable::RegisterAll() {
    for (size_t index = 0; index < kSceneNames.size(); ++index) {
        std::string_view name = kSceneNames[index];
        SceneManager::RegisterScene(static_cast<int>(index), std::string(name), [name] { BuildPlaceholder(name); });
    }
}

}  // namespace ff
