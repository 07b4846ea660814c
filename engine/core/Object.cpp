/*
 * Gives each object a unique id and a shared anchor, which the destructor clears for handles that
 * outlive the object.
 */
#include "engine/core/Object.h"

namespace ff {

namespace {
uint64_t nextInstanceId = 1;
}

Object::Object() : anchor(std::make_shared<ObjectAnchor>()), instanceId(nextInstanceId++) { anchor->object = this; }

Object::Object(const Object&) : Object() {}

Object::~Object() {
    anchor->alive = false;
    anchor->object = nullptr;
}

}  // namespace ff
