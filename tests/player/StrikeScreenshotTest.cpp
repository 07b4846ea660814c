// Pictures of each strike of the skills in the one-stage test level: aimed, in flight and at its
// most visible moment, saved under build/screenshots/strikes_*.png for review.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/player/ChooseMeteorLocation.h"
#include "tests/player/StrikeFixture.h"
#include "tests/support/ScreenshotFixture.h"

namespace ff {
namespace {

// One strike to photograph. The name goes into both the picture files and the test's name, so two
// rows may share a key but not a name, as the two meteor rows do.
struct ShotRow {
    const char* name;
    const char* key;
    // Read only when the strike carries a ChooseMeteorLocation; otherwise it merely fills its
    // place in the braces.
    MeteorType meteorType;
    float aimX;                  // world x of the finger
    // Must ascend, since the test runs only the difference from one moment to the next.
    std::vector<float> moments;  // s after the release
};

const ShotRow kRows[] = {
    {"bomber", StrikeTemplates::kBomberPlane, MeteorType::Meteor, 1.0f, {1.6f, 2.6f, 3.6f, 4.2f}},
    {"bunker_bomb", StrikeTemplates::kBunkerBombPlane, MeteorType::Meteor, 1.0f, {2.2f, 3.4f, 4.0f}},
    {"napalm", StrikeTemplates::kNapalmPlane, MeteorType::Meteor, 8.0f, {2.2f, 3.0f, 4.5f}},
    {"nuke", StrikeTemplates::kChooseNukeLocation, MeteorType::Meteor, 14.0f, {1.6f, 2.4f, 2.6f, 3.2f}},
    {"meteor", StrikeTemplates::kChooseMeteorLocation, MeteorType::Meteor, 0.0f, {2.6f, 3.6f, 3.9f}},
    {"meteorite", StrikeTemplates::kChooseMeteorLocation, MeteorType::Meteorite, 0.0f, {2.6f, 3.6f, 3.8f}},
    {"thunderstorm", StrikeTemplates::kThunderController, MeteorType::Meteor, 0.0f, {1.0f, 2.0f, 3.0f, 4.0f}},
};

class StrikeScreenshots : public test::WithScreenshots<test::StrikeFixture>,
                          public ::testing::WithParamInterface<ShotRow> {};

TEST_P(StrikeScreenshots, EachStrikeAimedInFlightAndAtImpact) {
    const ShotRow& row = GetParam();
    Enter();
    GameObject* strike = Activate(row.key);
    // Set before the first drag, so aiming and release both see the row's type.
    if (auto* chooser = strike->GetComponent<ChooseMeteorLocation>()) chooser->meteorType = row.meteorType;
    const std::string prefix = std::string("strikes_") + row.name;
    // A strike without a drag handler gets no aim picture, and its moments count from the
    // activation instead of a release.
    if (test::HandlerOn<IDragHandler>(strike)) {
        // The first call presses the finger 4 units left of the aim and the second moves it there,
        // so the picture shows a drag in progress: for the bomber from -3 to 1.
        DragTo(strike, {row.aimX - 4.0f, 0.0f});
        DragTo(strike, {row.aimX, 0.0f});
        EXPECT_TRUE(Shot(prefix + "_aim.png"));
        Release(strike, {row.aimX, 0.0f});
    }
    float elapsed = 0.0f;
    for (size_t i = 0; i < row.moments.size(); ++i) {
        // For the bomber this runs 1.6, 1.0, 1.0 and 0.6 s, giving strikes_bomber_0.png to
        // strikes_bomber_3.png.
        Engine::RunForSeconds(row.moments[i] - elapsed);
        elapsed = row.moments[i];
        EXPECT_TRUE(Shot(prefix + "_" + std::to_string(i) + ".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStrike, StrikeScreenshots, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ff
