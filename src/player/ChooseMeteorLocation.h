#pragma once
// The target chooser of the meteor skills. The rock comes down a 45 degree diagonal from the upper
// left: while the finger moves, the chooser follows it with an aim point where that line, started
// 20 units left of the finger above the view, first meets what stops the rock (the meteor: ground
// and concrete; the meteorite: any structure, figure or shield), with arrows along the line above
// it. The end of the drag hides the marks and widens the camera; once it has widened, the rock is
// launched at the aim point from 70 units up the line, and the chooser goes 4 s later.
#include <string>

#include "src/player/StrikeChooser.h"

namespace ff {

enum class MeteorType { Meteor = 0, Meteorite = 1 };

class ChooseMeteorLocation : public StrikeChooser {
public:
    static constexpr float kPointerShift = 20.0f;    // units the start stands left of the finger
    static constexpr float kLaunchDistance = 70.0f;  // units up the line from the aim point, per axis
    static constexpr float kRemoveAfter = 4.0f;      // s after the strike appears

    // Set by the skill activation right after the chooser is made, read when the aim is set up.
    MeteorType meteorType = MeteorType::Meteor;
    std::string aimPoint = "StrikeAimPoint";  // template keys of the two markers
    std::string aimArrows = "StrikeAimArrows";
    float startHeight = 5.0f;           // units above the view's top edge
    Vec2 arrowsOffset{0.5f, 11.9f};     // of the arrows from the aim point
    float arrowsAngle = 19.0f;          // degrees
    float meteorProbeRadius = 3.6f;     // units
    float meteoriteProbeRadius = 1.8f;  // units

    ChooseMeteorLocation();

    GameObject* aimParentObject() const { return aimParent.Get(); }
    GameObject* strikeObject() const { return meteor.Get(); }

    void Update() override;

protected:
    StrikePathDef PathDef() const override;
    void SetupMarkers() override;
    void FollowPointer(float x) override;
    float StartX() const override;
    void PlaceMarkers() override;
    void Launch() override;
    void OnChooserDestroyed() override;

private:
    void SpawnStrike();

    Ref<GameObject> aimParent;
    Ref<GameObject> aimPointInstance;
    Ref<GameObject> aimArrowsInstance;
    Ref<GameObject> meteor;
};

}  // namespace ff
