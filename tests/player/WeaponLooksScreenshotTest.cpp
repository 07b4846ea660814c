// What the weapons and armour look like: a line-up of gunners, one with each launcher; a grid of
// gunners in the 15 armour looks; and every weapon's shot in flight and at its impact in the
// one-stage test level. The screenshots are written next to the test executable
// (screenshots/launchers.png, armour_looks.png, shot_<kind>_flight.png and shot_<kind>_impact.png).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Templates.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/player/ArmorPositionManager.h"
#include "src/player/PlayerClothing.h"
#include "src/player/PlayerRig.h"
#include "src/projectiles/KillerRadius.h"
#include "src/projectiles/PlayerCannonBallController.h"
#include "tests/player/LevelSceneFixture.h"
#include "tests/player/WeaponShotAim.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

constexpr double kSettle = 3.0;  // s for the figures' entry pose to end

// The request only marks the coming frame for capture, so one frame has to run before the saved
// flag says anything about this picture. That frame also moves the game on, so whatever should be
// in view must already be there at the call.
bool Shot(const std::string& name) {
    RenderSystem::RequestScreenshot(test::ScreenshotPath(name));
    Engine::RunFrame();
    return RenderSystem::LastScreenshotSaved();
}

// Gunner figures on a plain backdrop, without a level.
class FigureLineUp : public test::EngineTest {
protected:
    void SetUp() override {
        test::EngineTest::SetUp();
        // A fatal failure here keeps the test body from running, but GoogleTest still calls
        // TearDown.
        ASSERT_TRUE(RenderSystem::Install());
        // Figure() creates gunners from these templates, so they must be registered before its
        // first call; TearDown clears them again.
        PlayerRig::RegisterTemplates();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->tag = Camera::kMainCameraTag;
        camera = cameraObject->AddComponent<Camera>();
        camera->backgroundColor = Color::FromHex("#bfe3f2");
    }
    void TearDown() override {
        Templates::Clear();
        // The scene is torn down before the graphics, the reverse of SetUp, which installs the
        // renderer on top of a running engine.
        test::EngineTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    PlayerController* Figure(Vec2 at) {
        GameObject* figure = Templates::Create(PlayerRig::kPlayer);
        figure->transform()->SetPosition(at);
        return figure->GetComponent<PlayerController>();
    }
    Camera* camera = nullptr;
};

TEST_F(FigureLineUp, EveryLauncherOnTheGunner) {
    std::vector<std::pair<PlayerController*, WeaponRef>> gunners;
    // Kinds without a catalogue weapon are skipped, and places are counted by gunners rather than
    // by kind, so a skipped kind leaves no gap. Seven stand in a row, 3 units apart: n = 6 is at
    // (8, 1) and n = 7 starts the lower row at (-10, -4).
    for (int i = 0; i < kPooledObjectTypeCount; ++i) {
        WeaponRef weapon = test::AimedCatalogueWeapon(static_cast<PooledObjectType>(i));
        if (!weapon) continue;
        const int n = static_cast<int>(gunners.size());
        gunners.push_back(
            {Figure({-10.0f + 3.0f * static_cast<float>(n % 7), n < 7 ? 1.0f : -4.0f}), weapon});
    }
    // Fourteen fill both rows exactly. A fifteenth (n = 14) would get x = -10, y = -4 again and
    // stand on the eighth, so a new launcher needs a new layout as well as a new count.
    ASSERT_EQ(gunners.size(), 14u);
    Frames(2);
    for (auto& [gunner, weapon] : gunners) gunner->Rack().SetWeapons({weapon});
    camera->transform()->SetPosition({0.0f, 0.0f});
    camera->orthographicSize = 6.0f;
    Run(kSettle);
    EXPECT_TRUE(Shot("launchers.png"));
}

TEST_F(FigureLineUp, TheFifteenArmourLooks) {
    std::vector<PlayerClothing*> figures;
    // Five to a row; i / 5 is divided as integers before the cast, which gives the row. Look 7
    // stands at x = -8 + 4 * 2 = 0, y = 4 - 4.5 * 1 = -0.5.
    for (int i = 0; i < ArmorPositionManager::kLookCount; ++i)
        figures.push_back(
            Figure({-8.0f + 4.0f * static_cast<float>(i % 5), 4.0f - 4.5f * static_cast<float>(i / 5)})
                ->GetComponent<PlayerClothing>());
    Frames(2);
    for (int i = 0; i < ArmorPositionManager::kLookCount; ++i) {
        // Set values start at 1 here, so figure 0 wears set 1; helmet and body armour come from
        // the same set.
        const auto set = static_cast<ArmorSet>(i + 1);
        for (ArmorSlot slot : {ArmorSlot::Helmet, ArmorSlot::Armor}) {
            auto item = std::make_shared<Armor>();
            item->armorSet = set;
            item->armorType = slot;
            if (slot == ArmorSlot::Helmet) {
                figures[static_cast<size_t>(i)]->SetHelmet(item);
            } else {
                figures[static_cast<size_t>(i)]->SetArmor(item);
            }
        }
    }
    camera->transform()->SetPosition({0.0f, 0.5f});
    camera->orthographicSize = 7.5f;
    Run(kSettle);
    EXPECT_TRUE(Shot("armour_looks.png"));
}

class ShotScreenshots : public test::LevelSceneFixture,
                        public ::testing::WithParamInterface<PooledObjectType> {
protected:
    void SetUp() override {
        test::LevelSceneFixture::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
    }
    void TearDown() override {
        test::LevelSceneFixture::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
};

TEST_P(ShotScreenshots, TheShotInFlightAndAtItsImpact) {
    WeaponRef weapon = test::AimedCatalogueWeapon(GetParam());
    ASSERT_TRUE(weapon);
    LoadLevel(1);
    WaitUntilReady();
    Player()->Rack().SetWeapons({weapon});
    // A Ref rather than a plain pointer, because the projectile may be destroyed while the loops
    // below still test it.
    Ref<Projectile> shot;
    test::FireAtRoofDummy(weapon, [&](const WeaponRef&, Projectile* fired) { shot = fired; });
    for (int frame = 0; frame < 120 && !shot; ++frame) Engine::RunFrame();
    ASSERT_TRUE(shot);
    // Close on the roof (wider for the mini nuke, whose burst and cloud stand on the ground before
    // the fort): the level camera would follow the shot out again.
    if (auto* follow = Camera::main()->GetComponent<CameraController>()) follow->SetEnabled(false);
    const bool groundBurst = GetParam() == PooledObjectType::Mini_Nuke;
    // The aim points of FireAtRoofDummy set the view: the mini nuke goes for (6 + 5, -3.2 - 5.8) =
    // (11, -9), the others for (17, -3.2).
    Camera::main()->transform()->SetPosition(groundBurst ? Vec2{12.0f, -6.0f} : Vec2{12.0f, -3.0f});
    Camera::main()->orthographicSize = groundBurst ? 10.0f : 5.0f;
    Engine::RunFrames(6);
    const std::string name = "shot_" + ToString(GetParam());
    EXPECT_TRUE(Shot(name + "_flight.png"));
    // The impact: the first explosion, or for a cannon ball, which never explodes, its bounce off
    // the dummy.
    const bool ball = dynamic_cast<PlayerCannonBallController*>(shot.Get()) != nullptr;
    const Vec2 launch = shot->GetComponent<Rigidbody2D>()->velocity();
    // When 300 frames pass without either event the loop simply ends, and the picture is taken all
    // the same.
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Engine::RunFrame();
        if (!GameObject::FindObjectsOfType<KillerRadius>().empty()) break;
        // A negative dot product means the ball has turned more than 90 degrees from its earlier
        // course. From (20, 2), a falling (20, -8) gives 384 and flies on, while a rebound of (-5,
        // -3) gives -106 and stops the loop.
        if (ball && shot && Vec2::Dot(shot->GetComponent<Rigidbody2D>()->velocity(), launch) < 0.0f) break;
    }
    Engine::RunFrames(4);
    EXPECT_TRUE(Shot(name + "_impact.png"));
}

// The kinds are listed by hand, so a new weapon must be added here too. GoogleTest needs unique
// names of letters, digits and underscores, which ToString has to supply; the same text names the
// picture files.
INSTANTIATE_TEST_SUITE_P(
    EveryWeapon, ShotScreenshots,
    ::testing::Values(PooledObjectType::RegularRocket, PooledObjectType::BasicGrenade,
                      PooledObjectType::PlayerCannonBall, PooledObjectType::RapidRocket,
                      PooledObjectType::BouncingGrenade, PooledObjectType::StoneCannonBall,
                      PooledObjectType::DiggingRocket, PooledObjectType::ControllableRocket,
                      PooledObjectType::Piercing_Rocket, PooledObjectType::ClusterGrenade,
                      PooledObjectType::QuadroRocket, PooledObjectType::SmartRocket,
                      PooledObjectType::MiniGun_Bullet, PooledObjectType::Mini_Nuke),
    [](const ::testing::TestParamInfo<PooledObjectType>& info) { return ToString(info.param); });

}  // namespace
}  // namespace ff
