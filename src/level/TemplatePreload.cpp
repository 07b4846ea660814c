/*
 * Looks the template up by its name text and awaits the load only when it is registered.
 */
#include "src/level/TemplatePreload.h"

#include "engine/core/Templates.h"
#include "src/frame/AssetLoader.h"

namespace ff {

Task<> PreloadTemplate(PooledObjectType type) {
    if (Templates::Has(ToString(type))) co_await AssetLoader::GetPooledObject(type);
}

}  // namespace ff
