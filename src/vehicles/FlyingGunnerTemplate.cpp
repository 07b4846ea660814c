// The flying gunner's template: the goblin rig on a flying holder, a propeller pack strapped to
// his back with the rotor on its mast, the musket in an aiming group at the shoulder that the
// animator's "Aim" blend turns, the muzzle flash, the burst that unfolds the rotor and the dust
// of the take-off.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "src/enemies/EnemyRig.h"
#include "src/enemies/InfantryTemplates.h"
#include "src/vehicles/FlyerEffects.h"
#include "src/vehicles/FlyingGunner.h"
#include "src/vehicles/VehicleKinds.h"

namespace ff {

namespace {
using EnemyRig::Part;
using FlyerEffects::Puffs;

constexpr Vec2 kStraightArmPivot{0.125f, 0.5f};
constexpr float kRestAim = -35.0f;  // degrees: the musket held low before the alert

FlyerPropeller* PropellerPack(Transform* torso) {
    GameObject* pack = Part("pack", torso, {-0.36f, 0.02f}, "flyinggunner/pack", {0.5f, 0.0f}, 250);
    GameObject* mast = Part("propeller", pack->transform(), {0.0f, 1.2f}, "", {}, 0);
    auto* propeller = mast->AddComponent<FlyerPropeller>();
    propeller->blades =
        Part("blades", mast->transform(), {}, "flyinggunner/blades", {0.5f, 0.5f}, 260)->GetComponent<SpriteRenderer>();
    propeller->pop = Puffs(mast->transform(), "propellerPop", {}, 10, 2.5f, Color::FromHex("#e6e1d8"));
    return propeller;
}
}  // namespace

void VehicleKinds::BuildFlyingGunner(GameObject& root) {
    EnemyRig::Figure rig = EnemyRig::BuildGoblinOnBody(
        root, {"flyinggunner", {0.5f, 0.048f}, "hat", {0.5f, 0.2f}, {0.06f, 0.36f}});
    auto* holder = root.AddComponent<EnemyFlyingHolder>();
    holder->rb = root.GetComponent<Rigidbody2D>();
    holder->boxCollider = root.GetComponent<BoxCollider2D>();
    rig.sleepEffect->SetActive(false);

    Transform* aim = Part("aim", rig.torso, {0.03f, 0.42f}, "", {}, 0, kRestAim)->transform();
    Part("armBack", aim, {}, "common/arm_straight", kStraightArmPivot, 140, 8.0f);
    GameObject* musket = Part("musket", aim, {0.14f, -0.02f}, "gunner/musket", {0.15f, 0.5f}, 510);
    musket->layer = LayerMask::NameToLayer("enemyHand");
    auto* gunBox = musket->AddComponent<BoxCollider2D>();
    gunBox->SetSize({1.6f, 0.2f});
    gunBox->SetOffset({0.55f, 0.0f});
    Part("armFront", aim, {0.02f, -0.03f}, "common/arm_straight", kStraightArmPivot, 530, -5.0f);
    Transform* muzzle = Part("projSpawnPosition", musket->transform(), {1.40f, 0.016f}, "", {}, 0)->transform();
    Transform* breech = Part("projSpawnBreech", musket->transform(), {0.30f, 0.016f}, "", {}, 0)->transform();
    GameObject* flash = Part("flash", musket->transform(), {1.36f, 0.016f}, "gunner/muzzle_flash", {0.05f, 0.5f}, 560);
    flash->SetActive(false);

    EnemyRig::AddAnimator(rig, "flyinggunner");
    auto* gunner = rig.figure->AddComponent<FlyingGunner>();
    EnemyRig::Attach(rig, *gunner);
    holder->enemy = gunner;
    gunner->flyingHolder = holder;
    gunner->alertMark = rig.alertMark;
    for (Collider2D* collider : rig.bodyColliders) gunner->bodyColliders.emplace_back(collider);
    gunner->enemyHands.emplace_back(gunBox);
    gunner->gun = musket;
    gunner->playerDamageMain = 12;
    gunner->projectile = InfantryTemplates::kMusketBall;
    gunner->projSpawnPosition = muzzle;
    gunner->projSpawnBreech = breech;
    gunner->propeller = PropellerPack(rig.torso);
    gunner->shootFX = Puffs(muzzle, "shootFX", {}, 8, 3.0f, Color::FromHex("#ffb23f"));
    gunner->dust = Puffs(rig.figure->transform(), "dust", {}, 14, 3.0f, Color::FromHex("#a9a39c"));
}

}  // namespace ff
