/*
 * Runs the order shared by the target choosers: set up the aim once, then for each drag move the
 * start point, follow the pointer, simulate the path and place the markers on the result.
 * Whichever of Start, a drag or the drag's end comes first does the setup, and `launched` shuts
 * out later input.
 */
#include "src/player/StrikeChooser.h"

#include "engine/time/Time.h"
#include "src/player/StrikeLinks.h"

namespace ff {

void StrikeChooser::Start() {
    if (!aimSet) SetupAim();
}

void StrikeChooser::SetupAim() {
    aimSet = true;
    initialVelocity = fallDirection * fallSpeed;
    SetupMarkers();
    SimulatePath();
    PlaceMarkers();
}

void StrikeChooser::OnDrag(PointerEventData&) {
    if (launched) return;
    if (!aimSet) SetupAim();
    const float x = StartX();
    startPoint.x = x;
    FollowPointer(x);
    SimulatePath();
    PlaceMarkers();
}

void StrikeChooser::OnEndDrag(PointerEventData&) {
    if (launched) return;
    if (!aimSet) SetupAim();
    // Set before Launch, so a drag event raised during the launch is already ignored.
    launched = true;
    Launch();
}

void StrikeChooser::KeepFallSound(bool silence, bool resume) {
    if (!fallSound) return;
    // Silence wins over resume when both hold.
    if (Time::timeScale() == 0.0f || silence) {
        fallSound->Pause();
    } else if (resume && !fallSound->isPlaying()) {
        fallSound->UnPause();
    }
}

void StrikeChooser::OnDestroy() {
    StrikeLinks::RestoreShooting();
    OnChooserDestroyed();
}

}  // namespace ff
