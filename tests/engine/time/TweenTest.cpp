/*
 * Checks easing curves as plain functions, then runs tweens on real objects through simulated
 * time. Each tween test starts its tweens, steps the engine with Run or Frames, and compares the
 * transform at chosen moments, often once midway and once past the end. Durations are picked so
 * that the checks fall clear of a tween's start or end.
 */
#include "engine/time/Tween.h"
#include "engine/time/TweenManager.h"
#include "tests/support/EngineTest.h"

namespace ff {
namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // Walks the enum by number, so it relies on the eases being consecutive from Linear to
    // InOutBounce; one added outside that range isn't tested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(EvaluateEase(ease, 0.0f), 0.0f, 1e-4f) << e;
        EXPECT_NEAR(EvaluateEase(ease, 1.0f), 1.0f, 1e-4f) << e;
    }
    // Midway, in-quad gives 0.5 squared and out-cubic gives 1 - 0.5 cubed, which would be swapped
    // round if the in and out forms were mixed up.
    EXPECT_NEAR(EvaluateEase(Ease::InQuad, 0.5f), 0.25f, 1e-5f);
    EXPECT_NEAR(EvaluateEase(Ease::OutCubic, 0.5f), 0.875f, 1e-5f);
    EXPECT_GT(EvaluateEase(Ease::OutBack, 0.8f), 1.0f) << "back-out overshoots";
    EXPECT_LT(EvaluateEase(Ease::InBack, 0.2f), 0.0f) << "back-in pulls back first";
}

class TweenTest : public test::EngineTest {};

TEST_F(TweenTest, ReachesEndValueAndCompletesOnce) {
    GameObject* object = GameObject::Create("Box");
    int completions = 0;
    Tweens::Move(object->transform(), {4, 2}, 0.5f).SetEase(Ease::OutBack).OnComplete([&] { ++completions; });
    Run(0.25);
    EXPECT_NE(object->transform()->position(), (Vec2{4, 2}));
    Run(0.5);
    // Compared exactly: the tween must land on the end value itself, although out-back overshoots
    // on the way.
    EXPECT_EQ(object->transform()->position(), (Vec2{4, 2}));
    // The extra quarter second after the end would show a callback that fires again.
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RealTimeTweenRunsWhilePausedAndDelayHoldsTheStart) {
    GameObject* object = GameObject::Create("Panel");
    Time::SetTimeScale(0.0f);
    Tween scaled = Tweens::Scale(object->transform(), 2.0f, 0.2f);
    Tweens::MoveX(object->transform(), 3.0f, 0.2f).SetUpdate(true).SetDelay(0.1f);
    // Three frames are 0.05 s, within the 0.1 s delay. The next thirty bring it to 0.55 s, past
    // delay and duration together, 0.3 s.
    Frames(3);
    EXPECT_EQ(object->transform()->position().x, 0.0f) << "still in its delay";
    Frames(30);
    EXPECT_EQ(object->transform()->position().x, 3.0f);
    EXPECT_EQ(object->transform()->localScale(), (Vec2{1, 1})) << "game-time tween waits for time";
    EXPECT_TRUE(scaled.IsActive());
}

TEST_F(TweenTest, YoyoLoopsReturnAndSequencesRunInOrder) {
    GameObject* object = GameObject::Create("Coin");
    // Two loops of 0.2 s go up and back, so the object is at its start again after 0.4 s.
    Tweens::MoveY(object->transform(), 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    Run(0.5);
    EXPECT_NEAR(object->transform()->position().y, 0.0f, 1e-5f);

    std::vector<std::string> order;
    Sequence::Create(object)
        .Append(Tweens::MoveX(object->transform(), 2.0f, 0.2f))
        .AppendCallback([&] { order.push_back("middle"); })
        .Append(Tweens::Scale(object->transform(), 3.0f, 0.2f))
        .OnComplete([&] { order.push_back("end"); });
    // The move and the callback are over at 0.2 s and the scale runs until 0.4 s, so 0.3 s falls
    // inside the second tween and only the callback has reported.
    Run(0.3);
    EXPECT_EQ(object->transform()->position().x, 2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"middle"}));
    Run(0.3);
    EXPECT_EQ(object->transform()->localScale(), (Vec2{3, 3}));
    EXPECT_EQ(order, (std::vector<std::string>{"middle", "end"}));
}

TEST_F(TweenTest, PunchAndShakeReturnToStartAndTweensDieWithTheirObject) {
    GameObject* object = GameObject::Create("Camera");
    // Starting away from the origin tells a return to the start from a reset to zero.
    object->transform()->SetLocalPosition({1, 1});
    Tweens::PunchPosition(object->transform(), {0.5f, 0.5f}, 0.3f);
    Run(0.1);
    EXPECT_NE(object->transform()->localPosition(), (Vec2{1, 1}));
    Run(0.3);
    EXPECT_NEAR(object->transform()->localPosition().x, 1.0f, 1e-4f);
    Tweens::ShakePosition(object->transform(), 0.2f, {1, 1});
    Run(0.3);
    EXPECT_NEAR(object->transform()->localPosition().y, 1.0f, 1e-4f);

    bool completed = false;
    Tweens::Scale(object->transform(), 5.0f, 1.0f).OnComplete([&] { completed = true; });
    // Destroyed long before the 1 s tween could end: the tween must leave the manager without
    // calling its completion callback.
    Destroy(object);
    Run(1.5);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TweenTest, JumpLandsOnTarget) {
    GameObject* object = GameObject::Create("Player");
    float highest = 0.0f;
    // The height is sampled once per update, so the true peak can fall between two samples; the
    // check allows 0.1 for that.
    Tweens::Jump(object->transform(), {5, 0}, 2.0f, 1, 0.5f).OnUpdate([&] {
        highest = std::max(highest, object->transform()->position().y);
    });
    Run(0.6);
    EXPECT_EQ(object->transform()->position(), (Vec2{5, 0}));
    EXPECT_NEAR(highest, 2.0f, 0.1f);
}

}  // namespace
}  // namespace ff
