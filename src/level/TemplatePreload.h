#pragma once
// Warms up a spawnable template through the asset loader so the first spawn does not wait. A
// template no subsystem has registered yet has nothing to warm up and is skipped quietly.
#include "engine/time/Task.h"
#include "src/frame/PooledObjectType.h"

namespace ff {

Task<> PreloadTemplate(PooledObjectType type);

}  // namespace ff
