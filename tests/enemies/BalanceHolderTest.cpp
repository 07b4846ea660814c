// The balance holder's fall rules, one frame at a time, on a recording enemy.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "src/enemies/EnemyDynamicHolder.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

// Writes down what the holder asks of it.
class RecordingEnemy : public EnemyController, public IFallingEnemy {
public:
    // Kept in call order and compared whole with the row's list, so an extra, missing or swapped
    // call fails the row.
    std::vector<std::string> calls;

    void DamageEnemy(Vec2, Vec2, bool, bool, DamageKind) override {}
    // A death is written as DieFallen only with the fall flag set, the electric flag clear and
    // both vectors zero. Other arguments give plain Die, which no row lists, so a wrong flag shows
    // up as a mismatch.
    void Die(Vec2 hit, Vec2 source, bool fall, bool electric) override {
        calls.push_back(fall && !electric && hit == Vec2{} && source == Vec2{} ? "DieFallen" : "Die");
    }
    void FreeFall() override { calls.push_back("FreeFall"); }
    void LooseFooting() override { calls.push_back("LooseFooting"); }
    void Jump() override { calls.push_back("Jump"); }
};

// Seeds the generator so that the holder's next coin (0 or 1) comes out as wanted.
void SeedCoin(int wanted) {
    for (uint64_t seed = 1; seed < 1000; ++seed) {
        Random::Seed(seed);
        if (Random::Range(0, 2) == wanted) {
            Random::Seed(seed);
            return;
        }
    }
    FAIL() << "no seed gives " << wanted;
}

struct Frame {
    float verticalSpeed;  // units/s
    float rotation;       // degrees
};

struct Row {
    const char* name;
    bool onWoodOrStone;
    bool isEnclosed;
    int coin;  // the holder's draw: 1 jumps when it may
    // The jump rows use long frames to pass the 0.6 s limit quickly: after a jump at index 0, two
    // more frames of 0.25 s make only 0.5 s, the third makes 0.75 s, so the death is due at index
    // 3.
    float frameTime;
    std::vector<Frame> frames;
    std::vector<std::string> calls;  // before the death
    int dyingFrom;                   // first frame index with the death scheduled, -1 for none
};

class BalanceHolderTest : public test::EngineTest {};

TEST_F(BalanceHolderTest, FallRules) {
    // The rows bracket the limits. A speed of 4.4 keeps the balance and -5 loses it; 325 degrees
    // is the same tilt as -35 and still upright, while -40 is not. In the falling row -5 gives
    // LooseFooting at index 0, -9.5 gives FreeFall at index 1, the frames at -12 add nothing, and
    // slowing to -2 schedules the death at index 4.
    const std::vector<Row> rows = {
        {"upright and still", false, false, 1, 0.02f, {{0, 0}, {0, 0}, {0, 0}}, {}, -1},
        {"a bump under the limit", false, false, 1, 0.02f, {{4.4f, 0}, {-4.4f, 0}, {0, 0}}, {}, -1},
        {"tipped past 35 degrees loses its footing once",
         false,
         false,
         1,
         0.02f,
         {{0, 40}, {0, 40}, {0, 50}},
         {"LooseFooting"},
         -1},
        {"tipped past 35 the other way", false, false, 1, 0.02f, {{0, -40}}, {"LooseFooting"}, -1},
        {"still upright at 325", false, false, 1, 0.02f, {{0, 325}, {0, -35}}, {}, -1},
        {"past 70 it lies on its side before it stops",
         false,
         false,
         1,
         0.02f,
         {{0, 40}, {0.5f, 80}},
         {"LooseFooting"},
         1},
        {"falling fast loses the balance, then free fall, then dies on landing",
         false,
         false,
         1,
         0.02f,
         {{-5, 0}, {-9.5f, 0}, {-12, 0}, {-12, 0}, {-2, 0}},
         {"LooseFooting", "FreeFall"},
         4},
        {"a stumble that comes to rest",
         false,
         false,
         1,
         0.02f,
         {{-5, 0}, {-3, 0}, {-0.05f, 0}},
         {"LooseFooting"},
         2},
        {"no jump without wood or stone", false, false, 1, 0.02f, {{-5, 0}}, {"LooseFooting"}, -1},
        {"no jump when enclosed", true, true, 1, 0.02f, {{-5, 0}}, {"LooseFooting"}, -1},
        {"on wood the coin may say stumble", true, false, 0, 0.02f, {{-5, 0}}, {"LooseFooting"}, -1},
        {"a jump lands at the earliest after 0.6 s",
         true,
         false,
         1,
         0.25f,
         {{-5, 0}, {-3, 0}, {-3, 0}, {-3, 0}},
         {"Jump"},
         3},
        {"a jump in free fall waits for its timer",
         true,
         false,
         1,
         0.25f,
         {{-5, 0}, {-10, 0}, {-2, 0}, {-2, 0}},
         {"Jump", "FreeFall"},
         3},
    };
    for (const Row& row : rows) {
        GameObject* object = GameObject::Create(row.name);
        auto* enemy = object->AddComponent<RecordingEnemy>();
        auto* holder = object->AddComponent<EnemyDynamicHolder>();
        holder->enemy = enemy;
        holder->onWoodOrStone = row.onWoodOrStone;
        holder->isEnclosed = row.isEnclosed;
        // Seeded after the components exist, so that a draw made while they are set up cannot use
        // up the coin before the first Step.
        SeedCoin(row.coin);
        int dyingFrom = -1;
        for (size_t i = 0; i < row.frames.size(); ++i) {
            holder->Step(row.frames[i].verticalSpeed, row.frames[i].rotation, row.frameTime);
            if (holder->dying && dyingFrom < 0) dyingFrom = static_cast<int>(i);
        }
        EXPECT_EQ(enemy->calls, row.calls) << row.name;
        EXPECT_EQ(dyingFrom, row.dyingFrom) << row.name;
        // The death itself follows 0.1 s after it was scheduled, with the fall flag.
        Run(0.05);
        EXPECT_EQ(enemy->calls, row.calls) << row.name << ": not before 0.1 s";
        // With the 0.05 s before, 0.15 s have now passed, beyond the 0.1 s delay. Rows without a
        // death are checked too: their list must not have grown.
        Run(0.1);
        std::vector<std::string> after = row.calls;
        if (row.dyingFrom >= 0) after.push_back("DieFallen");
        EXPECT_EQ(enemy->calls, after) << row.name;
        Destroy(object);
        Frames(1);
    }
}

TEST_F(BalanceHolderTest, ASecondScheduledDeathDoesNothing) {
    GameObject* object = GameObject::Create("Holder");
    auto* enemy = object->AddComponent<RecordingEnemy>();
    auto* holder = object->AddComponent<EnemyDynamicHolder>();
    holder->enemy = enemy;
    holder->Step(0, 90, 0.02f);
    holder->Step(0, 90, 0.02f);
    holder->Step(-5, 100, 0.02f);
    holder->Step(-0.01f, 100, 0.02f);
    Run(0.5);
    EXPECT_EQ(std::count(enemy->calls.begin(), enemy->calls.end(), "DieFallen"), 1);
}

}  // namespace
}  // namespace ff
