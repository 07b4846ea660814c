// The effects service: exact particle counts per request, and the scorch trail pools.
#include "src/projectiles/ParticleEmitterSetup.h"
#include "tests/world/StructureTestScene.h"

namespace ff {
namespace {

using namespace test;

// Builds a new service for each test and runs no frame in its own set-up, so a test can still
// change the service's settings before the first frame.
class EffectsServiceTest : public StructureTest {
protected:
    void SetUp() override {
        StructureTest::SetUp();
        service = BuildParticleEmitter();
    }
    ParticleEmitter* service = nullptr;
};

// A missing system counts as -1, so it can't pass for a system that emitted nothing.
int Count(const Ref<ParticleSystem>& system) {
    return system ? system->particleCount() : -1;
}

TEST_F(EffectsServiceTest, HitsAndBurstsEmitTheirExactCounts) {
    // Each row holds a call and pointers to the two members it should fill. The table thus names
    // systems without needing a service, and the loop applies the pointers to the one under test.
    struct Case {
        const char* name;
        std::function<void(ParticleEmitter&)> call;
        Ref<ParticleSystem> ParticleEmitter::*chips;
        Ref<ParticleSystem> ParticleEmitter::*puff;
        int chipCount, puffCount;
    };
    using PE = ParticleEmitter;
    // The rows with 0 chips show that the puff comes out even when no chips are asked for. Its
    // count doesn't follow the chip count: a wood hit gives 2 puff particles with 5 chips and with
    // none.
    const Case cases[] = {
        {"wood hit",
         [](PE& e) {
             e.WoodHit({1, 1}, 5, 8);
         },
         &PE::woodSystem, &PE::woodPuffSystem, 5, 2},
        {"wood hit without chips",
         [](PE& e) {
             e.WoodHit({1, 1}, 0, 8);
         },
         &PE::woodSystem, &PE::woodPuffSystem, 0, 2},
        {"stone hit without chips",
         [](PE& e) {
             e.StoneHit({1, 1}, 0, 8);
         },
         &PE::stoneSystem, &PE::stonePuffSystem, 0, 4},
        {"metal hit",
         [](PE& e) {
             e.MetalHit({1, 1}, 10, 8);
         },
         &PE::metalSystem, &PE::metalPuffSystem, 10, 2},
        {"stone burst",
         [](PE& e) {
             e.StoneBurst({1, 1}, 6);
         },
         &PE::stoneSystem, &PE::stonePuffSystem, 6, 2},
        {"ground dig",
         [](PE& e) {
             e.GroundDig({1, 1}, 7);
         },
         &PE::groundDig, &PE::groundDust, 7, 4},
        {"concrete dig",
         [](PE& e) {
             e.ConcreteDig({1, 1}, 3);
         },
         &PE::concreteDig, &PE::concreteDust, 3, 4},
        {"enemy burn",
         [](PE& e) {
             e.BurnEnemy({1, 1});
         },
         &PE::enemyBurn, &PE::burningSmokeEnemy, 2, 1},
    };
    for (const Case& c : cases) {
        // Rows share systems, so both are emptied before the call. Otherwise the 5 chips of the
        // first wood hit would still be counted in the row that expects 0.
        SCOPED_TRACE(c.name);
        (service->*c.chips)->Clear();
        (service->*c.puff)->Clear();
        c.call(*service);
        EXPECT_EQ(Count(service->*c.chips), c.chipCount);
        EXPECT_EQ(Count(service->*c.puff), c.puffCount);
    }
}

// The limit holds for x and y separately, not for the length of the velocity: a chip moving at (8,
// 8) has a speed of about 11.3 and still passes.
TEST_F(EffectsServiceTest, HitChipsFlyWithinTheGivenSpeedOnEachAxis) {
    service->WoodHit({2, 3}, 40, 8);
    for (const Particle& chip : service->woodSystem->GetParticles()) {
        EXPECT_EQ(chip.position, (Vec2{2, 3}));
        EXPECT_LE(std::fabs(chip.velocity.x), 8.0f);
        EXPECT_LE(std::fabs(chip.velocity.y), 8.0f);
    }
}

TEST_F(EffectsServiceTest, ASmokeClusterIsTenToFourteenParticlesOfOneLook) {
    // The look and the number of particles may differ from call to call, so the cluster is
    // repeated 40 times. The three systems are emptied before each call to count one cluster at a
    // time.
    for (int i = 0; i < 40; ++i) {
        for (auto* puff : {&service->smokePuff1, &service->smokePuff2, &service->smokePuff3})
            (*puff)->Clear();
        service->SmokeCluster({0, 0});
        int counts[] = {Count(service->smokePuff1), Count(service->smokePuff2), Count(service->smokePuff3)};
        int used = 0, total = 0;
        for (int n : counts) {
            used += n > 0 ? 1 : 0;
            total += n;
        }
        // The whole cluster must come from a single system; 6 particles in one and 6 in another
        // would give a valid total of 12 but fail here.
        EXPECT_EQ(used, 1);
        EXPECT_GE(total, 10);
        EXPECT_LE(total, 14);
    }
}

TEST_F(EffectsServiceTest, TwoExtinguishCallsRunTwoRoutinesOfTenParticlesEach) {
    // The 5 s lifetime outlasts the 0.6 s run, so no particle dies before the count and the two
    // routines add up to 2 x 10 = 20. A second call that replaced the first routine would leave
    // fewer.
    service->extinguishFire->startLifetime = MinMax(5.0f);
    service->ExtinguishFire({0, 0});
    service->ExtinguishFire({0, 0});
    Run(0.6);
    EXPECT_EQ(Count(service->extinguishFire), 20);
}

TEST_F(EffectsServiceTest, BurningWoodEmitsFromTheSpritesOutline) {
    GameObject* wood = Structure(StructureMaterial::Wood, StructureShape::Block, {5, 5});
    service->BurnWood(wood->GetComponent<SpriteRenderer>());
    EXPECT_EQ(Count(service->woodBurn), 7);
    EXPECT_EQ(Count(service->burningSmoke), 3);
    EXPECT_EQ(Count(service->burnWoodDisintegration), 4);
    for (const Particle& flame : service->woodBurn->GetParticles()) {
        // The corner of a 1 x 1 block is about 0.707 from its centre, so 0.75 takes in the whole
        // outline with a little room.
        EXPECT_LE(Vec2::Distance(flame.position, {5, 5}), 0.75f) << "inside the 1 x 1 block";
    }
}

// Pools of two copies of one fire look and one smoke look.
class ScorchPoolTest : public StructureTest {
protected:
    // The pool size must be set before the first frame, because that is when the pools are filled.
    // The asserts guard the tests below, which index the pools and count on exactly two trails in
    // each.
    void SetUp() override {
        StructureTest::SetUp();
        service = BuildParticleEmitter();
        service->quantityToPool = 2;
        Frames(1);  // the pools fill when the service starts
        ASSERT_EQ(service->firePoolTrails().size(), 2u);
        ASSERT_EQ(service->smokePoolTrails().size(), 2u);
    }
    static Rigidbody2D* Fragment() { return BodyOf("fragment", RigidbodyType2D::Dynamic); }
    // Counts the trails in a pool that follow this very body. A result of 1 means it got one
    // trail, 0 that it got none, and 2 that it was served twice.
    static int Following(const std::vector<Ref<ScorchController>>& pool, const Rigidbody2D* body) {
        int count = 0;
        for (const auto& trail : pool) count += trail->fragmentRb.Get() == body ? 1 : 0;
        return count;
    }
    ParticleEmitter* service = nullptr;
};

TEST_F(ScorchPoolTest, FireFirstFallsBackOnSmokeWhenTheFireTrailsAreBusy) {
    Rigidbody2D* a = Fragment();
    Rigidbody2D* b = Fragment();
    Rigidbody2D* c = Fragment();
    service->GetFireOrSmokeScorch(a, nullptr);
    service->GetFireOrSmokeScorch(b, nullptr);
    EXPECT_EQ(Following(service->firePoolTrails(), a), 1);
    EXPECT_EQ(Following(service->firePoolTrails(), b), 1);
    // Both fire trails now follow a and b, so the third request has to move on to the smoke pool.
    service->GetFireOrSmokeScorch(c, nullptr);
    EXPECT_EQ(Following(service->smokePoolTrails(), c), 1);
    EXPECT_FALSE(service->smokePoolTrails()[0]->isExtinguished);
}

TEST_F(ScorchPoolTest, WithEveryTrailBusyNothingIsHandedOutAndNoTrailIsTaken) {
    std::vector<Rigidbody2D*> owners;
    // Two fire and two smoke trails make four, so four owners use up both pools. The smoke-first
    // call must fall back on fire for two of them.
    for (int i = 0; i < 4; ++i) {
        owners.push_back(Fragment());
        service->GetSmokeOrFireScorch(owners.back(), nullptr);
    }
    for (Rigidbody2D* owner : owners) {
        EXPECT_EQ(Following(service->firePoolTrails(), owner) + Following(service->smokePoolTrails(), owner),
                  1);
    }
    Rigidbody2D* late = Fragment();
    service->GetFireOrSmokeScorch(late, nullptr);
    service->GetSmokeOrFireScorch(late, nullptr);
    service->GetRandomScorch(late, nullptr);
    EXPECT_EQ(Following(service->firePoolTrails(), late) + Following(service->smokePoolTrails(), late), 0);
    // The owners are counted again after the late requests: a trail taken from one of them would
    // bring its sum down to 0.
    for (Rigidbody2D* owner : owners) {
        EXPECT_EQ(Following(service->firePoolTrails(), owner) + Following(service->smokePoolTrails(), owner),
                  1);
    }
}

// When both targets are given the body wins, and the transform must stay null so that the trail
// has a single thing to follow.
TEST_F(ScorchPoolTest, ABodyAndATransformTogetherGiveTheBody) {
    Rigidbody2D* body = Fragment();
    GameObject* marker = GameObject::Create("marker");
    service->GetFireOrSmokeScorch(body, marker->transform());
    const auto& trail = service->firePoolTrails()[0];
    EXPECT_EQ(trail->fragmentRb.Get(), body);
    EXPECT_EQ(trail->fragmentTransform.Get(), nullptr);
}

// A size of 0 leaves the pools empty, and the requests must then return without reaching for a
// first trail.
TEST_F(ScorchPoolTest, AnEmptyPoolGivesNoTrail) {
    ParticleEmitter* bare = GameObject::Create("Bare service")->AddComponent<ParticleEmitter>();
    bare->quantityToPool = 0;
    Frames(1);
    bare->GetFireOrSmokeScorch(Fragment(), nullptr);
    bare->GetRandomScorch(Fragment(), nullptr);
    EXPECT_TRUE(bare->firePoolTrails().empty());
}

TEST_F(ScorchPoolTest, ScorchTypesPickTheirTrails) {
    // RandomOrNothing leaves about half of the fragments without a trail; Random gives every
    // fragment one. Trails free themselves once their fragment is gone.
    for (ScorchType type : {ScorchType::Random, ScorchType::RandomOrNothing}) {
        int given = 0;
        // With a chance of one half, 400 tries give about 200 trails with a standard deviation of
        // 10. The limits of 140 and 260 lie six deviations away, so chance alone hardly ever fails
        // the test.
        const int kTries = 400;
        for (int i = 0; i < kTries; ++i) {
            Rigidbody2D* fragment = Fragment();
            Explodable::GetScorch(type, fragment, nullptr);
            given += Following(service->firePoolTrails(), fragment) +
                     Following(service->smokePoolTrails(), fragment);
            // Four trails serve 400 fragments, so each fragment must go, and a frame must pass,
            // before the next one asks. Without this the pools would run dry and Random would fall
            // short of 400.
            Destroy(fragment->gameObject());
            Frames(1);
        }
        if (type == ScorchType::Random) {
            EXPECT_EQ(given, kTries);
        } else {
            EXPECT_GT(given, kTries * 35 / 100);
            EXPECT_LT(given, kTries * 65 / 100);
        }
    }
}

TEST_F(EffectsServiceTest, AStoneBreakScorchesItsReleasedPiecesBySize) {
    // Set before the first frame, so that the pools fill with 40 and a break with many pieces
    // doesn't run out of trails.
    service->quantityToPool = 40;
    Frames(1);
    for (float size : {0.2f, 2.3f, 4.0f}) {
        SCOPED_TRACE(size);
        GameObject* stone = Structure(StructureMaterial::Stone, StructureShape::Slab, {0, 0});
        Frames(1);
        auto* barricade = stone->GetComponent<StoneBarricade>();
        barricade->SetDamage(2000);
        barricade->CheckDamage({0, 0}, size);
        int fire = 0, smoke = 0;
        // A trail that is not extinguished counts as in use, so trails left over from the previous
        // size would spoil these sums.
        for (const auto& trail : service->firePoolTrails()) fire += trail->isExtinguished ? 0 : 1;
        for (const auto& trail : service->smokePoolTrails()) smoke += trail->isExtinguished ? 0 : 1;
        // Sizes 2.3 and 4.0 sit exactly on the limits and belong to the upper band: 0.2 gives no
        // trails, 2.3 gives smoke only and 4.0 gives fire only.
        if (size < 2.3f) {
            EXPECT_EQ(fire + smoke, 0);
        } else if (size < 4.0f) {
            EXPECT_GT(smoke, 0);
            EXPECT_EQ(fire, 0);
        } else {
            EXPECT_GT(fire, 0);
            EXPECT_EQ(smoke, 0);
        }
        // Clears away the released pieces and the bodies named "Parent", so that the next size
        // starts with no busy trails.
        for (auto* piece : GameObject::FindObjectsOfType<Rigidbody2D>()) {
            if (piece->gameObject()->name == "Stone Slab piece" || piece->gameObject()->name == "Parent")
                Destroy(piece->gameObject());
        }
        Frames(2);  // the trails free themselves
    }
}

}  // namespace
}  // namespace ff
