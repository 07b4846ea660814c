#include "src/projectiles/AutoDestroyInXSeconds.h"

namespace ff {

void AutoDestroyInXSeconds::Start() {
    StartCoroutine(DestroyLater());
}

Routine AutoDestroyInXSeconds::DestroyLater() {
    co_await WaitForSeconds{t};
    Destroy(gameObject());
}

}  // namespace ff
