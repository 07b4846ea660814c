/*
 * Switches on the cloud's particle parts at detonation and then moves its head a share of the
 * remaining way each frame.
 */
#include "src/projectiles/Nuke.h"

#include "engine/platform/Input.h"
#include "engine/time/Time.h"

namespace ff {

void Nuke::Start() {
    m_height = Target;
}

void Nuke::Detonate() {
    for (Ref<GameObject>& part : particles) {
        if (part) part->SetActive(true);
    }
    detonated = true;
}

void Nuke::Update() {
    if (!detonated) {
        if (detonateByE && Input::GetKeyDown(KeyCode::E)) Detonate();
        return;
    }
    if (!Head) return;
    Transform* head = Head->transform();
    // With time at 1 s, a 0.02 s frame covers 2% of the remaining distance, so the head slows as
    // it nears its goal. A time of zero or less jumps there at once.
    const float fraction = time > 0.0f ? Mathf::Clamp01(Time::deltaTime() / time) : 1.0f;
    head->SetLocalPosition(Vec2::Lerp(head->localPosition(), {0.0f, m_height}, fraction));
}

}  // namespace ff
