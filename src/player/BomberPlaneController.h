#pragma once
// The bombardment plane: a row of bombCount bombs, bombDistance apart, each released when the
// plane comes within 1.5 units of its drop point. The bomb template is asked for once, when the
// aim is set up; its body's gravity scale shapes the aim paths.
#include "src/frame/PooledObjectType.h"
#include "src/player/SkillPlane.h"

namespace ff {

class BomberPlaneController : public SkillPlane {
public:
    int bombCount = 5;
    float bombDistance = 3.5f;  // units between drop points
    PooledObjectType bombPrefab = PooledObjectType::BombarderBomb;

    int DroppedCount() const;
    // The bombs released so far, in drop order.
    const std::vector<Ref<GameObject>>& ReleasedBombs() const { return released; }

protected:
    int MarkCount() const override { return bombCount; }
    float MarkSpacing() const override { return bombDistance; }
    void PrepareAim() override;
    void Payload() override;

private:
    Ref<GameObject> bombTemplate;
    bool bombRequested = false;
    std::vector<bool> dropped;
    std::vector<Ref<GameObject>> released;
};

}  // namespace ff
