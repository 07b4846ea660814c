/*
 * Removes the panel's whole object as soon as it starts.
 */
#include "src/frame/DebugManager.h"

namespace ff {

void DebugManager::Start() {
    Destroy(gameObject());
}

}  // namespace ff
