#pragma once
// The game's Level scene for the battering ram's test levels: 1 (Ram: a boss stage, the ram at
// (10, -10) on flat ground, rolling 1 unit/s), 2 (RamHole: an 8 units wide hole opens 4 units in
// front of the ram at (8, -10), rolling 2 units/s) and 3 (RamNear: the ram at (-18, -10), 10 units
// from the player's stand, rolling 2 units/s).
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "src/enemies/GretchinSwordsman.h"
#include "src/vehicles/BatteringRam.h"
#include "src/world/Explodable.h"
#include "tests/vehicles/HeavyEnemyFixture.h"

namespace ff::test {

class BatteringRamFixture : public HeavyEnemyFixture {
protected:
    static constexpr const char* kLevelsFolder = "tests/vehicles/fixtures/ram";
    static constexpr int kBossLevel = 1;
    static constexpr int kHoleLevel = 2;
    static constexpr int kNearLevel = 3;

    void SetUp() override {
        LevelSceneFixture::SetUp();
        LevelList::UseFolder(kLevelsFolder);
        Random::Seed(7);
    }

    BatteringRam* LoadRam(int level = kBossLevel) {
        if (!LoadLevel(level)) return nullptr;
        ram = GameObject::FindObjectOfType<BatteringRam>();
        Engine::RunForSeconds(EnemyController::kSubscribeDelay + 0.1);
        return ram.Get();
    }

    // The riders wake, as the player's first shot wakes them, and push until the cart rolls.
    bool Push() {
        for (GretchinSwordsman* rider : {ram->enemy1.Get(), ram->enemy2.Get()}) rider->Alert();
        return RunUntil(4.0, [this] { return ram->isMoving(); });
    }

    float CartX() const { return ram->transform()->position().x; }

    static void ShootAway(const Ref<GameObject>& part) {
        ASSERT_TRUE(part);
        part->GetComponent<Explodable>()->Explode();
    }

    static bool OnTheCart(const GretchinSwordsman& rider, const BatteringRam& cart) {
        return rider.transform()->IsChildOf(cart.transform());
    }

    Ref<BatteringRam> ram;
};

}  // namespace ff::test
