// What the structures do with the player's side: no hit effects from the player's platform, and
// a burning structure wakes the enemies.
#include "src/player/CameraController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/projectiles/ParticleEmitterSetup.h"
#include "src/world/WoodBarricade.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

class StructurePlayerSideTest : public StructureTest {};

TEST_F(StructurePlayerSideTest, ThePlayersPlatformRaisesNoChipsButStillDamages) {
    ParticleEmitter* effects = BuildParticleEmitter();
    GameObject* platform = GameObject::Create("Platform");
    auto* platformBody = platform->AddComponent<Rigidbody2D>();
    platformBody->SetMass(20);
    platform->AddComponent<PlayerDynamicHolder>();
    GameObject* wall = Structure(StructureMaterial::Wood, StructureShape::Slab, {5, 0});
    Frames(1);
    auto* wood = wall->GetComponent<WoodBarricade>();
    // The platform, with its PlayerDynamicHolder, exists before the wall and a frame has run, so
    // the wall has had the chance to find this body.
    EXPECT_EQ(wood->playerBody.Get(), platformBody);
    wood->OnCollisionEnter2D(Contact(platformBody, 7));
    // The damage is still the full momentum of the hit: mass 20 times speed 7 gives 140.
    EXPECT_FLOAT_EQ(wood->damageReceived, 140.0f);
    EXPECT_EQ(effects->woodSystem->particleCount(), 0);
    EXPECT_EQ(effects->woodPuffSystem->particleCount(), 0);
}

TEST_F(StructurePlayerSideTest, BurningWakesTheEnemiesWhileTheLivingPlayerWatchesAStillCamera) {
    GameObject* platform = GameObject::Create("Platform");
    auto* holder = platform->AddComponent<PlayerDynamicHolder>();
    auto* player = GameObject::Create("Player")->AddComponent<PlayerController>();
    holder->ActivePlayer = player;
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraController>();
    int alarms = 0;
    // Held in a variable for the whole test; the alarm count is reset per case instead of
    // subscribing again.
    Subscription heard = player->attackedCastleEvent.Subscribe([&] { ++alarms; });
    struct Case {
        const char* name;
        bool dead, moving;
        int alarms;
    };
    // The dead player comes last because Die is not undone and the cases share one player; the
    // camera flag is set anew in each case.
    for (const Case& c : {Case{"watching", false, false, 1}, Case{"camera moving", false, true, 0},
                          Case{"player dead", true, false, 0}}) {
        SCOPED_TRACE(c.name);
        alarms = 0;
        if (c.dead) player->Health().Die(false, {});
        camera->isCameraMoving = c.moving;
        // A new wall per case, since a wall that has burned does not raise the alarm a second
        // time.
        GameObject* wall = Structure(StructureMaterial::Wood, StructureShape::Slab, {0, 0});
        wall->GetComponent<WoodBarricade>()->OnParticleCollision(nullptr);
        // The second hit by fire must stay silent: in the first case two hits still give one
        // alarm.
        wall->GetComponent<WoodBarricade>()->OnParticleCollision(nullptr);
        EXPECT_EQ(alarms, c.alarms);
        Destroy(wall);
        Frames(1);
    }
}

}  // namespace
}  // namespace ff
