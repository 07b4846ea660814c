// Level stars and the win rating: which contacts take a star, that each counts once, and the rate
// the end-level button computes from the stars and the health left.
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "src/level/LevelRating.h"
#include "src/level/StarCollectible.h"
#include "src/level/TrainingDummy.h"
#include "tests/level/LevelFixture.h"

namespace ff {
namespace {

// The expected rates fit 0.33 per star plus 0.1 times the share of starting health left. One star
// at full health gives 0.33 + 0.1 = 0.43, and two stars at 50 of 100 give 0.66 + 0.05 = 0.71.
TEST(LevelRatingTest, RateTable) {
    struct Case {
        // The braces in each case fill, in order, the flag for all stars won earlier, the stars
        // taken in this run, the revived flag, the health left and the health at the start.
        LevelRatingInput input;
        float rate;
    };
    const Case cases[] = {
        {{false, {true, true, true}, true, 10, 100}, 0.99f},    // three stars after a revive
        {{false, {true, true, false}, false, 50, 100}, 0.71f},  // two stars, half health
        {{false, {false, false, false}, false, 100, 100}, 0.1f},
        {{false, {true, false, false}, false, 100, 100}, 0.43f},
        {{false, {false, false, false}, true, 100, 100}, 0.0f},  // revived: no health part
        {{true, {false, false, false}, true, 1, 100}, 1.0f},     // won with all stars before
        {{false, {true, true, true}, false, 100, 100}, 1.0f},    // 1.09 is capped
        {{false, {false, false, false}, false, 100, 0}, 0.0f},   // no health at the start
        {{false, {false, false, false}, false, -5, 100}, 0.0f},
    };
    // The tolerance absorbs float rounding in the summed parts.
    for (const Case& c : cases) EXPECT_NEAR(LevelRating::Rate(c.input), c.rate, 1e-5f);
}

class LevelStarsTest : public test::LevelFixture {
protected:
    static constexpr int kLevel = 7;

    // Builds a one-stage level around three stars at height 0. The ground's top edge is at -20 +
    // 10 = -10, so a body dropped onto a star meets the star well before the ground. The number 7
    // goes into both the session and the definition, and the tests read it back in the "Star7"
    // key.
    LevelProgression* StarLevel() {
        GameSession::CurrentLevel = kLevel;
        LevelDef level;
        level.level = kLevel;
        level.stars = {{-10, 0}, {0, 0}, {10, 0}};
        StageDef stage;
        stage.name = "Only";
        stage.ground = {{GroundKind::Indestructible, {-50, -20, 100, 10}}};
        PlacedObjectDef dummy;
        dummy.kind = TrainingDummy::kKind;
        // One unit above the ground's top and 20 units right of the nearest star, clear of the
        // bodies dropped there.
        dummy.position = {30, -9};
        stage.enemies = {dummy};
        level.stages = {stage};
        return Instantiate(level);
    }

    static std::vector<StarCollectible*> Stars() { return GameObject::FindObjectsOfType<StarCollectible>(); }

    // A small falling body with a tagged collider, dropped onto a point.
    static GameObject* DropOnto(Vec2 point, const char* tag) {
        // Starts two units above the point, so the pick-up has to come from a contact during the
        // simulated fall and needs a Run call afterwards.
        GameObject* body = GameObject::Create("Falling");
        body->tag = tag;
        body->transform()->SetPosition(point + Vec2{0, 2});
        body->AddComponent<Rigidbody2D>();
        body->AddComponent<CircleCollider2D>()->SetRadius(0.3f);
        return body;
    }
};

TEST_F(LevelStarsTest, ShotsPiecesEnemiesAndThePlayerTakeAStarOtherContactsDoNot) {
    struct Case {
        const char* tag;
        bool takes;
    };
    const Case cases[] = {{"Rocket", true},    {"SkillRocket", true}, {"Enemy", true}, {"Player1", true},
                          {"Wood", true},      {"Stone", true},       {"Metal", true}, {"Ground", false},
                          {"Untagged", false}, {"impact", false}};
    for (const Case& c : cases) {
        GameObject* other = GameObject::Create("Other");
        other->tag = c.tag;
        auto* collider = other->AddComponent<CircleCollider2D>();
        EXPECT_EQ(StarCollectible::TakesStar(*collider), c.takes) << c.tag;
    }
    // The "impact" tag alone was refused in the table above. The same tag is accepted here because
    // the registered LevelImpacts recognises this very collider.
    GameObject* blast = GameObject::Create("KillerRadius");
    blast->tag = "impact";
    auto* radius = blast->AddComponent<CircleCollider2D>();
    struct OneKillerRadius final : LevelImpacts {
        const Collider2D* radius;
        explicit OneKillerRadius(const Collider2D* radius_) : radius(radius_) {}
        bool IsKillerRadius(const Collider2D* collider) const override { return collider == radius; }
    } impacts(radius);
    // Kept in a named variable so that it outlives the check below. Being declared after the stub,
    // it is destroyed before the stub it was made from.
    ProviderToken impactsLink = Provider<LevelImpacts>::Register(impacts);
    EXPECT_TRUE(StarCollectible::TakesStar(*radius));
}

TEST_F(LevelStarsTest, AStarTakenByAFallingRocketCountsOnceAndGoesASecondLater) {
    LevelProgression* progression = StarLevel();
    ASSERT_EQ(Stars().size(), 3u);
    StarCollectible* star = Stars()[1];
    EXPECT_GE(star->look, 1);
    EXPECT_LE(star->look, 3);
    ASSERT_NE(star->GetComponentInChildren<Animator>(), nullptr);
    // Until it is taken, the star's look number is also its animator state; the pick-up replaces
    // it with kTakenState.
    EXPECT_EQ(star->GetComponentInChildren<Animator>()->GetInteger("state"), star->look);

    DropOnto(star->transform()->position(), "Rocket");
    DropOnto(star->transform()->position(), "Wood");  // the same frame's second contact
    Run(0.5);
    EXPECT_TRUE(star->taken);
    // The flags fill from the front by count: taking the star at index 1 sets the first flag, not
    // the second.
    EXPECT_EQ(progression->StarsTaken(), (std::array<bool, 3>{true, false, false}));
    EXPECT_EQ(star->GetComponentInChildren<Animator>()->GetInteger("state"), StarCollectible::kTakenState);
    star->PickUp();  // a later contact
    EXPECT_EQ(progression->StarsTaken(), (std::array<bool, 3>{true, false, false}));
    // The contact came within the first half second, so this run covers the whole second until the
    // star switches off.
    Run(1.0);
    EXPECT_FALSE(star->gameObject()->activeSelf());
}

TEST_F(LevelStarsTest, ThreeStarsAfterARevivalRate099AndTheNextRunShowsNoStarsAndRates1) {
    LevelProgression* progression = StarLevel();
    for (StarCollectible* star : Stars()) star->PickUp();
    Stars()[0]->PickUp();  // a fourth pick-up counts nothing
    EXPECT_EQ(progression->StarsTaken(), (std::array<bool, 3>{true, true, true}));
    player.revived = true;
    // Health is left above zero on purpose: if it counted after a revival, the rate would rise
    // above 0.99.
    player.health = 30;
    progression->ShowWinScreen();
    ASSERT_EQ(player.wins.size(), 1u);
    EXPECT_NEAR(player.wins[0], 0.99f, 1e-5f);
    EXPECT_TRUE(Storage::GetBool("Star7"));

    Destroy(progression->gameObject());
    LevelProgression* replay = StarLevel();
    EXPECT_TRUE(replay->AllStarsEarned());
    EXPECT_TRUE(Stars().empty());  // they removed themselves when they started
    // The player is still revived with 30 health and took no star in this run, so the rate of 1
    // rests on the stars earned before.
    replay->ShowWinScreen();
    EXPECT_EQ(player.wins.back(), 1.0f);
}

TEST_F(LevelStarsTest, TwoStarsAtHalfHealthRate071AndStoreNoThreeStarFlag) {
    LevelProgression* progression = StarLevel();
    // Half health adds 0.05 to the 0.66 for two stars.
    player.health = 50;
    Stars()[0]->PickUp();
    Stars()[2]->PickUp();
    progression->ShowWinScreen();
    ASSERT_EQ(player.wins.size(), 1u);
    EXPECT_NEAR(player.wins[0], 0.71f, 1e-5f);
    EXPECT_FALSE(Storage::GetBool("Star7"));
}

// ShowWinScreen ends the game for a dead player but reports neither a win nor a passed stage.
TEST_F(LevelStarsTest, ADeadPlayerWithoutARevivalDoesNotWin) {
    LevelProgression* progression = StarLevel();
    int passes = 0;
    Subscription passed = progression->stagePassed.Subscribe([&] { ++passes; });
    player.dead = true;
    progression->ShowWinScreen();
    EXPECT_TRUE(progression->GameEnded());
    EXPECT_TRUE(player.wins.empty());
    EXPECT_EQ(passes, 0);

    // The player is still marked dead and the game has already ended, yet neither stops the second
    // call from reporting the win.
    player.respawning = true;  // a revival under way still wins
    progression->ShowWinScreen();
    EXPECT_EQ(player.wins.size(), 1u);
    EXPECT_EQ(passes, 1);
}

}  // namespace
}  // namespace ff
