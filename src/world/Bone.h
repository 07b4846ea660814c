#pragma once
// A prop that lies as a trigger (passed through by everything) until an explosion has passed it:
// at the end of the frame of an impact it becomes a solid dynamic body, unless it still overlaps
// a solid collider, in which case the next impact tries again.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Routine.h"

namespace ff {

class Bone : public Component {
public:
    static constexpr int kOverlapResults = 10;

    bool isTrigger() const { return stillTrigger; }
    bool isCheckPending() const { return checkPending; }

    void Start() override;
    void OnTriggerEnter2D(Collider2D* other) override;

private:
    Routine Check();

    Ref<Rigidbody2D> body;
    Ref<PolygonCollider2D> polygon;
    bool stillTrigger = true;
    bool checkPending = false;
};

}  // namespace ff
