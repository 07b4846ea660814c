// The headless scenario: in the one-stage test level, a scripted drag from the gunner fires a
// weapon of the catalogues through the game's own shot spawner and the projectile templates the
// level registers, and the landing point the preview predicts at the release agrees with where
// the shot really comes down, for every weapon of every catalogue variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/platform/Input.h"
#include "src/progress/CatalogueAssets.h"
#include "src/progress/CatalogueLoader.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff {
namespace {

// A drag from the aiming start (units); the shot flies the other way.
struct Aim {
    const char* name;
    Vec2 pull;
};
constexpr Aim kAims[] = {
    {"Low", {-7.52f, 2.72f}},  // 20 degrees below level: the shot dives into the ground
    {"Level", {-8.0f, 0.0f}},  // it comes down at a grazing angle: a rocket's trigger then ends it
};

struct FlightRow {
    std::string name;
    WeaponRef weapon;
    Vec2 pull;
};

void PrintTo(const FlightRow& row, std::ostream* out) {
    *out << row.name;
}

// Both aims for every projectile kind and launch tuning found in the catalogue variants.
std::vector<FlightRow> CatalogueRows() {
    std::vector<FlightRow> rows;
    std::set<std::tuple<PooledObjectType, float, float, float, float>> seen;
    for (const char* path : CatalogueAssets::kWeaponVariants) {
        for (const WeaponRef& weapon : CatalogueLoader::ReadWeapons(path).value_or(WeaponsManager{}).items) {
            const PooledObjectType kind = weapon->projectileInPool;
            const Vec2 spawn = weapon->projectileSpawnPosition;
            if (!seen.insert({kind, weapon->force, weapon->forceMultiplyer, spawn.x, spawn.y}).second)
                continue;
            const bool named = std::any_of(rows.begin(), rows.end(), [kind](const FlightRow& row) {
                return row.weapon->projectileInPool == kind;
            });
            const std::string name = ToString(kind) + (named ? "_" + std::to_string(rows.size()) : "");
            for (const Aim& aim : kAims) rows.push_back({name + "_" + aim.name, weapon, aim.pull});
        }
    }
    return rows;
}

constexpr float kTolerance = 0.15f;  // units between the predicted and the real landing point

// Notes where a shot's free flight ended: the first physics step whose velocity is not the one
// gravity and drag alone would give (a grenade or ball bounces, a digging rocket slows into the
// ground). Shots that bounce on or dig in do not end their shot there, and the physics lets a
// body that touched a surface during a step finish that step's move along it: such a landing is
// known to within one step's travel.
class FlightEndWatch : public Component {
public:
    std::optional<Vec2> landing;
    float stepTravel = 0.0f;  // units, of the step in which the flight ended

    // How far the shot moves in a step now; 0 once it is held where it hit (a rocket is exact).
    float StepTravel() {
        auto* body = GetComponent<Rigidbody2D>();
        return body && body->simulated() && last ? last->Length() * Time::kFixedDeltaTime : 0.0f;
    }

    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody2D>();
        if (!body || landing) return;
        const Vec2 velocity = body->velocity();
        if (last) {
            const float dt = Time::kFixedDeltaTime;
            Vec2 expected = *last + Physics2D::settings().gravity * (std::max(body->gravityScale(), 0.0f) * dt);
            expected = expected * (1.0f / (1.0f + dt * body->drag()));
            if (!body->simulated() || Vec2::Distance(velocity, expected) > kDeviation) {
                landing = transform()->position();
                stepTravel = StepTravel();
            }
        }
        last = velocity;
    }

private:
    static constexpr float kDeviation = 0.05f;  // units/s
    std::optional<Vec2> last;
};

class PreviewMatchesFlight : public test::LevelSceneFixture, public ::testing::WithParamInterface<FlightRow> {
protected:
    static Vec2 Screen(Vec2 world) { return Camera::main()->WorldToScreenPoint(world); }
    // The end of the path the preview draws now.
    static Vec2 PredictedLanding(PlayerController& player) {
        std::vector<Vec2> path(PlayerAimPreview::kPathBufferSize);
        const int n = player.Preview().ComputePath(path, player.Preview().pointsAmount * 10, false);
        EXPECT_GT(n, 0) << "the preview draws a path";
        EXPECT_LT(n, player.Preview().pointsAmount * 10) << "the preview ends on something";
        return n > 0 ? path[static_cast<size_t>(n - 1)] : Vec2{};
    }
};

TEST_P(PreviewMatchesFlight, ThePredictedLandingPointIsWhereTheShotComesDown) {
    LoadLevel(1);
    WaitUntilReady();
    PlayerController* player = Player();
    Weapon weapon = *GetParam().weapon;
    weapon.spreadMultiplier = 0.0f;  // the minigun's random spread is checked with the volleys
    player->Rack().SetWeapons({std::make_shared<const Weapon>(weapon)});
    player->Rack().SetAmmo(0, 2);
    const bool minigun = ShootingManager::IsMinigun(weapon);

    const Vec2 start{-26.0f, -2.0f};
    const Vec2 end = start + GetParam().pull;
    Input::SimulateTouch(0, TouchPhase::Began, Screen(start));
    Engine::RunFrame();
    for (int i = 1; i <= 8; ++i) {
        Input::SimulateTouch(0, TouchPhase::Moved, Screen(Vec2::Lerp(start, end, i / 8.0f)));
        Engine::RunFrame();
    }
    Engine::RunFrames(20);
    Vec2 predicted = PredictedLanding(*player);
    const Vec2 previewStart = ShootingManager::ShotStart(weapon, *player->Rack().LauncherOf(0).spawnPoint);

    std::vector<Vec2> landings;
    Ref<FlightEndWatch> flightWatch;
    float endTravel = 0.0f;  // units: a shot that ends while it still moves is seen after its step
    Vec2 leftFrom;
    Subscription watch;
    Subscription fired = player->shotFired.Subscribe([&](const WeaponRef&, Projectile* shot) {
        leftFrom = shot->transform()->position();
        // The minigun's bullets leave 0.8 s after the release, from the launcher as its recoil
        // then holds it, which no path drawn before the release can know: its preview is measured
        // as drawn from there, as the last shot's markers are.
        if (minigun) predicted = PredictedLanding(*player);
        Ref<Projectile> projectile = shot;
        Ref<FlightEndWatch> flightEnd = shot->gameObject()->AddComponent<FlightEndWatch>();
        watch = shot->projectileDisabled.Subscribe([&landings, &endTravel, projectile, flightEnd] {
            if (projectile) landings.push_back(projectile->transform()->position());
            if (flightEnd) endTravel = flightEnd->StepTravel();
        });
        flightWatch = flightEnd;
    });
    Input::SimulateTouch(0, TouchPhase::Ended, Screen(end));
    for (int frame = 0; frame < 300 && landings.empty() && !(flightWatch && flightWatch->landing); ++frame)
        Engine::RunFrame();
    float tolerance = kTolerance + endTravel;
    if (flightWatch && flightWatch->landing && landings.empty()) {
        landings.push_back(*flightWatch->landing);
        tolerance += flightWatch->stepTravel;
    }

    ASSERT_EQ(landings.size(), 1u) << "the shot came down";
    if (!minigun) {
        EXPECT_LT(Vec2::Distance(leftFrom, previewStart), 0.01f) << "the shot leaves where the path starts";
    }
    const float miss = Vec2::Distance(predicted, landings[0]);
    RecordProperty("miss", std::to_string(miss));
    EXPECT_LT(miss, tolerance) << "predicted (" << predicted.x << ", " << predicted.y << "), landed ("
                                << landings[0].x << ", " << landings[0].y << ")";
    EXPECT_EQ(player->Rack().AmmoIn(0), 1);
}

INSTANTIATE_TEST_SUITE_P(EveryCatalogueWeapon, PreviewMatchesFlight, ::testing::ValuesIn(CatalogueRows()),
                         [](const ::testing::TestParamInfo<FlightRow>& info) { return info.param.name; });

}  // namespace
}  // namespace ff
