#pragma once
// An object destroyer: a tall trigger wall that the level keeps on each side of the stage being
// played. Bodies that leave the battlefield through it (debris, stray shots) are destroyed; a
// living enemy pushed through it dies, so its stage can still be cleared. The player and the
// skills' strikes (tagged "SkillRocket") pass.
#include "engine/core/GameObject.h"

namespace ff {

class ObjectDestroyer : public Component {
public:
    static constexpr const char* kTag = "ObjectDestroyer";
    static constexpr const char* kSkillStrikeTag = "SkillRocket";  // passes the walls
    static constexpr float kWidth = 4.0f;                          // units
    static constexpr float kHeight = 400.0f;                       // units, centred on the template's y of 0

    // Registers the template under the PooledObjectType name "ObjectDestroyer" (once).
    static void RegisterTemplate();

    void OnTriggerEnter2D(Collider2D* other) override;
};

}  // namespace ff
