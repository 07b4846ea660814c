/*
 * Copies three anchor positions into the line renderer.
 */
#include "src/enemies/BowLine.h"

namespace ff {

void BowLine::Start() {
    SetStringPosition();
}

void BowLine::LateUpdate() {
    SetStringPosition();
}

void BowLine::SetStringPosition() {
    if (!lr || !top || !mid || !bottom) return;
    // The points are world positions, which the line's own transform must not shift.
    lr->useWorldSpace = true;
    lr->SetPositions({top->position(), mid->position(), bottom->position()});
}

}  // namespace ff
