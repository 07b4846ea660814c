#pragma once
// The mushroom cloud of the nuke effect templates, in 2D. Detonate switches its particle objects
// on; from then on the cloud's head glides toward its final height (local y, Target units) with
// the smoothing time `time`. For trying a template out, the key E detonates when detonateByE.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ff {

class Nuke : public Component {
public:
    Ref<GameObject> Head;                    // the cloud's head
    float Target = 0.0f;                     // units, the head's final local height
    std::vector<Ref<GameObject>> particles;  // switched on at detonation
    bool detonateByE = false;
    float time = 1.0f;  // s, smoothing time of the head's motion

    void Detonate();
    bool isDetonated() const { return detonated; }

    void Start() override;
    void Update() override;

private:
    float m_height = 0.0f;
    bool detonated = false;
};

}  // namespace ff
