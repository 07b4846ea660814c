// The power network found by geometry: a generator feeds cable A to a fan, and cable B, which
// starts at A's last point, to a second fan. What a broken generator, a cut cable or a pushed
// generator leaves powered.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "src/world/Cable.h"
#include "src/world/FanController.h"
#include "src/world/PowerGenerator.h"
#include "src/world/PowerKinds.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// The members are public because the lambdas in the table of breaks reach them through a
// PowerNetworkTest reference, and a derived test class has no protected access through its base
// type.
class PowerNetworkTest : public test::EngineTest {
public:
    void SetUp() override {
        test::EngineTest::SetUp();
        PlacedObjectDef generatorPlace{.kind = PowerKinds::kGenerator, .position = {0, 0}};
        generator = PowerKinds::BuildGenerator(generatorPlace, nullptr)->GetComponent<PowerGenerator>();
        generator->GetComponent<Rigidbody2D>()->SetGravityScale(0.0f);  // no ground under it here
        // Fan A at (6, -1) with its cable from the generator's side; fan B at (12, -1), its cable
        // starting at A's last point.
        fanA = Fan({6, -1}, {{-5, 0.5f}, {-2, 0.2f}, {0, 0}});
        // Path points are relative to the fan: (-6, 0) from (12, -1) is (6, -1), exactly where A's
        // path ends with (0, 0) from (6, -1). Moving either fan alone would break the link.
        fanB = Fan({12, -1}, {{-6, 0}, {-3, 0.3f}, {0, 0}});
        // A third fan fed by nothing: a cable whose connector is far from any generator.
        fanC = Fan({30, -1}, {{-4, 0}, {0, 0}});
        // The links are looked for once the engine runs, so a frame must pass before a test reads
        // them.
        Engine::RunFrame();
    }

    static FanController* Fan(Vec2 at, std::vector<Vec2> cable) {
        PlacedObjectDef place{.kind = PowerKinds::kFan, .position = at, .path = std::move(cable)};
        return PowerKinds::BuildFan(place, nullptr)->GetComponent<FanController>();
    }
    // A fan's cable sits below it in the hierarchy, so it can be found from the fan.
    static Cable* CableOf(FanController* fan) { return fan->GetComponentInChildren<Cable>(); }

    Ref<PowerGenerator> generator;
    Ref<FanController> fanA, fanB, fanC;
};

TEST_F(PowerNetworkTest, CablesFindTheirGeneratorAndEachOtherByTheirEnds) {
    Cable* a = CableOf(fanA.Get());
    Cable* b = CableOf(fanB.Get());
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->poweredDevice.Get(), fanA.Get());
    ASSERT_EQ(a->connectedGenerators.size(), 1u);
    EXPECT_EQ(a->connectedGenerators[0].Get(), generator.Get());
    // The link is recorded on both sides: B among A's end connections, A among B's start
    // connections. B lists no generator of its own, so its power can only come through A.
    ASSERT_EQ(a->endConnections.size(), 1u);
    EXPECT_EQ(a->endConnections[0].Get(), b);
    ASSERT_EQ(b->startConnections.size(), 1u);
    EXPECT_EQ(b->startConnections[0].Get(), a);
    EXPECT_TRUE(b->connectedGenerators.empty());
}

TEST_F(PowerNetworkTest, WhatStaysPoweredAfterEachBreak) {
    struct Case {
        const char* name;
        std::function<void(PowerNetworkTest&)> act;
        bool aPowered, bPowered;
    };
    const Case cases[] = {
        {"nothing broken", [](PowerNetworkTest&) {}, true, true},
        {"the generator breaks", [](PowerNetworkTest& t) { t.generator->BreakGenerator(); }, false, false},
        {"A is cut: its own fan and everything behind its last point",
         [](PowerNetworkTest& t) { CableOf(t.fanA.Get())->BreakCable(1); }, false, false},
        {"B is cut: A's fan upstream keeps its feed",
         [](PowerNetworkTest& t) { CableOf(t.fanB.Get())->BreakCable(1); }, true, false},
        {"B is cut, then the generator breaks",
         [](PowerNetworkTest& t) {
             CableOf(t.fanB.Get())->BreakCable(2);
             t.generator->BreakGenerator();
         },
         false, false},
        {"the generator is pushed 1.2 units sideways",
         [](PowerNetworkTest& t) {
             // Together with the next row this shows that the reach is measured per axis. 1.2
             // along x alone cuts the power, while 0.9 on both axes keeps it, although that is
             // about 1.27 in a straight line.
             t.generator->transform()->SetPosition({1.2f, 0.0f});
         },
         false, false},
        {"the generator is pushed 0.9 units in x and in y",
         [](PowerNetworkTest& t) {
             t.generator->transform()->SetPosition({0.9f, 0.9f});
         },
         true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a fresh network. gtest has already called SetUp once and will call
        // TearDown after the last row, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        c.act(*this);
        // The network needs a moment to notice the change, above all a moved generator, which no
        // call announces.
        Engine::RunForSeconds(0.1);
        EXPECT_EQ(fanA->IsOperational(), c.aPowered);
        EXPECT_EQ(fanB->IsOperational(), c.bPowered);
        EXPECT_EQ(fanA->isDeactivated, !c.aPowered);
        EXPECT_TRUE(fanC->IsOperational()) << "a fan off the network is never switched off by it";
    }
}

TEST_F(PowerNetworkTest, TheGeneratorBreaksOnceHoweverManyBlowsLand) {
    int broken = 0;
    Subscription counting = generator->generatorBroken.Subscribe([&] { ++broken; });
    // No frame runs between the two blows, so the generator is still there for the second and must
    // ignore it by its own state.
    generator->BreakGenerator();
    generator->BreakGenerator();
    Engine::RunFrame();
    EXPECT_EQ(broken, 1);
    EXPECT_FALSE(generator->redLight->activeSelf());
    // Waits for the longest dissolve delay plus the dissolve itself, with 0.2 seconds to spare.
    Engine::RunForSeconds(PowerGenerator::kDissolveDelayHigh + PowerGenerator::kDissolveSeconds + 0.2);
    EXPECT_FALSE(generator) << "gone once its pieces have dissolved";
}

TEST_F(PowerNetworkTest, TheConnectorFadesOnlyWhenEveryCableAtItIsCut) {
    Cable* a = CableOf(fanA.Get());
    Cable* b = CableOf(fanB.Get());
    // This connector belongs to B but lies on A's last point, so both cables count as being at it.
    auto* bConnector = b->cableEnd->GetComponent<SpriteRenderer>();
    b->BreakCable(1);
    Engine::RunForSeconds(3.0);
    EXPECT_FLOAT_EQ(bConnector->color.a, 1.0f) << "A, at B's connector, is still whole";
    a->BreakCable(1);
    // Half a second is enough to see the fade under way; the check asks only that it has begun,
    // not that it is complete.
    Engine::RunForSeconds(0.5);
    EXPECT_LT(bConnector->color.a, 1.0f) << "A's cut fades B's connector at once";
}

}  // namespace
}  // namespace ff
