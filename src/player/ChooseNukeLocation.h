#pragma once
// The target chooser of the nuke skill. The bomb falls from high above the middle of the view; a
// red band on the bottom edge follows the finger and a crosshair stands where the bomb, falling
// from above the finger, first meets ground, concrete or a shield. The end of the drag plays the
// falling whistle and, a second later, drops the bomb from above the chosen point; the chooser
// goes 2.2 s after that.
#include "engine/time/Routine.h"
#include "src/player/StrikeChooser.h"

namespace ff {

class ChooseNukeLocation : public StrikeChooser {
public:
    static constexpr float kGravityScale = 2.5f;  // the bomb's, which the prediction assumes
    static constexpr float kIntroSeconds = 2.3f;
    static constexpr float kSpawnDelay = 1.0f;   // s from the launch to the bomb
    static constexpr float kRemoveAfter = 2.2f;  // s after the bomb appears
    static constexpr float kMarkerDepth = 50.0f;

    Ref<GameObject> redRectangle;  // interface objects of the chooser's template
    Ref<GameObject> crosshair;
    Ref<GameObject> start;
    Ref<GameObject> idle;
    Ref<GameObject> end;
    float probeRadius = 1.65f;  // units

    ChooseNukeLocation();

    GameObject* bombObject() const { return bomb.Get(); }
    bool isBombSpawnedFlag() const { return isBombSpawned; }

    void Update() override;

protected:
    StrikePathDef PathDef() const override;
    void SetupMarkers() override;
    void FollowPointer(float x) override;
    float StartX() const override;
    void PlaceMarkers() override;
    void Launch() override;

private:
    Routine Intro();
    void SpawnBomb();

    Ref<GameObject> bomb;
    bool isBombSpawned = false;
};

}  // namespace ff
