// The skills book in the battle as it ships: which slots take a drag by mana, countdown and the
// game's templates; which parts of the book show by levels passed and skills equipped; a press on a
// slot gives the drag threshold back whether or not it became a drag; and the energy shield dragged
// onto the battlefield costs its mana once, absorbs an enemy arrow and rocket, lets the player's
// own rockets out, and leaves a dead player's rag doll and platform as the death left them; a death
// in the middle of a drag cancels it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "src/enemies/EnemyController.h"
#include "src/enemies/EnemyShots.h"
#include "src/frame/PooledObjectType.h"
#include "src/frame/ScenesLoader.h"
#include "src/level/PopupExtraMana.h"
#include "src/level/SkillsUI.h"
#include "src/player/ChooseMeteorLocation.h"
#include "src/player/EnergyShieldController.h"
#include "src/player/PlayerController.h"
#include "src/player/SkillActivator.h"
#include "src/progress/GameSession.h"
#include "src/projectiles/ArrowController.h"
#include "src/projectiles/ProjectileTemplates.h"
#include "tests/support/GameRunFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {
namespace {

// The ids go to AddSkill and GetById in ReachLevelWith, and the costs noted beside them are what
// the mana checks count on: 5 mana leaves 2 after the shield and 4 after aim assist.
constexpr int kShieldId = 6;     // "Energy Shield" in the catalogue, 3 mana
constexpr int kAimAssistId = 8;  // "Aim Assist", 1 mana
constexpr int kBombardmentId = 0;
constexpr int kMeteoriteId = 5;

// Calls the static Judge directly, so no game has to run. The rows where two reasons apply fix
// which one wins: with 0 mana for a cost of 3 an unavailable skill is still Unavailable, and with
// 2 of 3 mana during a countdown the answer is NeedMana, not CountingDown.
TEST(SkillDragVerdictTable, ManaCountdownAndAvailabilityDecide) {
    struct Row {
        bool hasSkill, available;
        int mana, cost;
        bool countingDown;
        SkillDragVerdict verdict;
    };
    for (const Row& row : {
             Row{true, true, 5, 3, false, SkillDragVerdict::Accept},
             Row{true, true, 3, 3, false, SkillDragVerdict::Accept},  // exactly the cost is enough
             Row{true, true, 2, 3, false, SkillDragVerdict::NeedMana},
             Row{true, true, 2, 3, true, SkillDragVerdict::NeedMana},  // short of mana first
             Row{true, true, 5, 3, true, SkillDragVerdict::CountingDown},
             Row{true, false, 0, 3, false, SkillDragVerdict::Unavailable},  // never sells mana for it
             Row{false, true, 5, 0, false, SkillDragVerdict::NoSkill},
         }) {
        EXPECT_EQ(SkillSlot::Judge(row.hasSkill, row.available, row.mana, row.cost, row.countingDown),
                  row.verdict)
            << "mana " << row.mana << " cost " << row.cost << " countdown " << row.countingDown;
    }
}

// The helpers fetch the book, the progress and the shield anew on each call instead of keeping
// pointers, so they stay right when a test restarts the game or the shield disappears.
class SkillsBarTest : public GameRunFixture {
protected:
    // Level 2 with the given skills owned and equipped, that much mana, and the HUD built for a
    // player who has passed that many levels.
    // skillOneLeftEmpty: the first skill slot is emptied after equipping, the others keep theirs.
    void ReachLevelWith(std::initializer_list<int> skills, int mana, int passedLevels = 1,
                        bool skillOneLeftEmpty = false) {
        // The map is reached with one level passed whatever passedLevels says; the requested count
        // is written further down, once the map is there.
        ReachMapHavingPassed(1);
        // A fatal gtest assertion returns only from the function it stands in, so a failure inside
        // the helper has to be asked for here. The tests repeat this check after calling
        // ReachLevelWith, OpenBook or RaiseShield for the same reason.
        ASSERT_FALSE(HasFatalFailure());
        PlayerProgress* progress = PlayerProgress::Instance();
        // Clears whatever is equipped already, so the slots and EquippedSkillCount() depend on the
        // list passed in and nothing else.
        for (const SkillRef& skill : progress->SkillsManager().items) progress->UnequipSkill(skill);
        // Equips in list order, and that order decides the slots: the first id left equipped ends
        // up in skill_1, the next in skill_2. Tests that drag skill_1 rely on it.
        for (int id : skills) {
            progress->AddSkill(id, 1, PlayerProgress::kOwned);
            progress->EquipSkill(progress->SkillsManager().GetById(id));
        }
        // Reads the first id of the list, so skillOneLeftEmpty must not be combined with an empty
        // list.
        if (skillOneLeftEmpty) progress->UnequipSkill(progress->SkillsManager().GetById(*skills.begin()));
        // Skills, mana and the passed count are all written before LoadScene, because the HUD
        // takes its shape from them when the level comes up.
        progress->SetCurrentMana(mana);
        // The map offers the level after the last one passed; a later count is set for the level alone.
        progress->SetNumberPassedLevels(passedLevels);
        // Set directly rather than by choosing on the map, so a player with 16 levels passed still
        // plays level 2.
        GameSession::CurrentLevel = 2;
        ScenesLoader::LoadScene(ScenesLoader::Level_Scene_Index, false);
        ASSERT_TRUE(player.ReachLevel());
        // The helpers and tests dereference Book() without a check of their own, so a missing HUD
        // has to stop the test here.
        ASSERT_NE(Book(), nullptr);
    }
    static SkillsUI* Book() { return SkillsUI::Instance(); }
    static int Mana() { return PlayerProgress::Instance()->CurrentMana(); }
    static int DragThreshold() { return EventSystem::current()->pixelDragThreshold; }

    // Takes the middle of two opposite corners in world space and maps it through the canvas:
    // corners (100, 40) and (180, 120) give (140, 80) before the mapping. Without a graphic, a
    // canvas or a usable mapping it returns a default point, which callers don't check, so it
    // should be given elements that are on a live canvas.
    static Vec2 ScreenCentreOf(const Component& ui) {
        auto* graphic = ui.GetComponent<Graphic>();
        Affine2 toScreen;
        if (!graphic || !graphic->canvas() || !graphic->canvas()->WorldToScreen(toScreen)) return {};
        Vec2 corners[4];
        ui.GetComponent<RectTransform>()->GetWorldCorners(corners);
        return toScreen.Apply((corners[0] + corners[2]) * 0.5f);
    }
    // A point of the battlefield well away from the book.
    static Vec2 Battlefield() {
        // Projects the camera's own position, which is the middle of its view. It is worked out on
        // every call, so it follows a camera that moves between two steps of a drag.
        Camera* camera = Camera::main();
        return camera->WorldToScreenPoint(camera->transform()->position());
    }
    void OpenBook() {
        // Lets a caller open the book without knowing its state: the screenshot test opens it for
        // a picture, and RaiseShield then asks again without sending a second tap.
        if (Book()->IsBookOpen()) return;
        ScriptedAimer::Tap(*Book()->skillsBookBtn);
        // Runs past the book's input delay with a tenth of a second to spare, so the press that
        // follows does not fall within it.
        Engine::RunForSeconds(SkillsUI::kBookInputDelay + 0.1);
        ASSERT_TRUE(Book()->IsBookOpen());
    }
    // Presses the slot and drags it in steps to the point, then lets go.
    static void DragSlot(const SkillSlot& slot, Vec2 to) {
        // The start point is read once, before the press, so the path stays a straight line even
        // if the slot moves while it is dragged.
        const Vec2 from = ScreenCentreOf(slot);
        Input::SimulateTouch(0, TouchPhase::Began, from);
        // Each touch phase gets a frame of its own. Two phases set without a frame between them
        // would not be seen as separate events.
        Engine::RunFrame();
        constexpr int kSteps = 8;
        // Moves along the line in eighths: from (100, 100) to (900, 500) the second step is at
        // (300, 200). The cast matters, since integer division would give 0 for the first seven
        // steps and the finger would jump at the end.
        for (int step = 1; step <= kSteps; ++step) {
            Input::SimulateTouch(0, TouchPhase::Moved,
                                 from + (to - from) * (static_cast<float>(step) / kSteps));
            Engine::RunFrame();
        }
        Input::SimulateTouch(0, TouchPhase::Ended, to);
        // The first frame handles the release; the second leaves room for what the drop set off
        // before the caller looks at the result.
        Engine::RunFrame();
        Engine::RunFrame();
    }
    static EnergyShieldController* Shield() { return GameObject::FindObjectOfType<EnergyShieldController>(); }
    // Expects the shield in skill_1 and at least 3 mana, so callers put kShieldId first in their
    // list.
    void RaiseShield() {
        OpenBook();
        ASSERT_FALSE(HasFatalFailure());
        DragSlot(*Book()->skill_1, Battlefield());
        ASSERT_NE(Shield(), nullptr) << "the shield went up";
        // Waits out the growth with a small margin, so that a Radius() read afterwards is the full
        // one.
        Engine::RunForSeconds(EnergyShieldController::kGrowSeconds + 0.1);
    }
};

// The four rows cross the two conditions. Equipping a skill shows the book and the mana bar even
// after one level, and 16 levels passed show them even with nothing equipped. The health bar's
// shift follows the passed count alone. The rows say nothing about where between 1 and 16 the
// change comes.
TEST_F(SkillsBarTest, TheBookShowsByLevelsPassedAndSkillsEquipped) {
    struct Row {
        int passedLevels;
        bool equipped;
        bool bookShown, manaShown, healthShifted;
    };
    for (const Row& row : {Row{1, false, false, false, true}, Row{1, true, true, true, true},
                           Row{16, false, true, true, false}, Row{16, true, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << row.passedLevels << " passed, equipped " << row.equipped);
        // Each row needs a fresh game, or the skills, mana and HUD of the previous row would carry
        // over.
        RestartGame();
        // Both branches name the list type because a conditional expression cannot take bare
        // braces as its operands.
        ReachLevelWith(row.equipped ? std::initializer_list<int>{kShieldId} : std::initializer_list<int>{}, 3,
                       row.passedLevels);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(GameSession::CurrentLevel, 2);
        EXPECT_EQ(Book()->skillsBookBtn->gameObject()->activeInHierarchy(), row.bookShown);
        EXPECT_EQ(Book()->manabar->activeInHierarchy(), row.manaShown);
        EXPECT_EQ(Book()->healthbar->offsetMin().x == SkillsUI::kHealthShift, row.healthShifted);
        EXPECT_EQ(Book()->EquippedSkillCount(), row.equipped ? 1 : 0);
        // The book is never opened here, so the slots are asked for their own flag;
        // activeInHierarchy would also depend on the state of their parents.
        EXPECT_EQ(Book()->skill_1->gameObject()->activeSelf(), row.equipped);
        EXPECT_FALSE(Book()->skill_2->gameObject()->activeSelf());
    }
}

TEST_F(SkillsBarTest, SkillsEquippedSecondAndThirdTakeTheFirstTwoSlots) {
    // Three skills are equipped and the first is then taken off, which leaves a gap at the front.
    // The shield and aim assist must move up to skill_1 and skill_2 rather than keep their
    // equipped positions.
    ReachLevelWith({kBombardmentId, kShieldId, kAimAssistId}, 3, 1, true);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Book()->EquippedSkillCount(), 2);
    EXPECT_EQ(Book()->skill_1->BoundSkill()->id, kShieldId);
    EXPECT_EQ(Book()->skill_2->BoundSkill()->id, kAimAssistId);
    EXPECT_FALSE(Book()->skill_3->gameObject()->activeSelf());
    EXPECT_EQ(Book()->skill_3->manaCostText->text, "3") << "the second skill's cost";
}

TEST_F(SkillsBarTest, AnEmptyBookAnswersWithTheSpeechBoxOnly) {
    // Sixteen levels passed is what puts the book button on screen with no skill equipped; after
    // one level there would be nothing to tap.
    ReachLevelWith({}, 3, 16);
    ASSERT_FALSE(HasFatalFailure());
    ScriptedAimer::Tap(*Book()->skillsBookBtn);
    EXPECT_TRUE(Book()->noSkillsSpeechBox->activeSelf());
    EXPECT_FALSE(Book()->IsBookOpen());
}

TEST_F(SkillsBarTest, APressOnASlotGivesTheDragThresholdBackWhetherOrNotItDragged) {
    // With 0 mana neither skill can be paid for, so the drag in the second half is bound to be
    // refused.
    ReachLevelWith({kShieldId, kAimAssistId}, 0);
    ASSERT_FALSE(HasFatalFailure());
    OpenBook();
    // Read before the press, since pressing the slot changes the value this test has to see
    // restored.
    const int before = DragThreshold();
    const Vec2 slot = ScreenCentreOf(*Book()->skill_2);
    Input::SimulateTouch(0, TouchPhase::Began, slot);
    Engine::RunFrame();
    EXPECT_EQ(DragThreshold(), SkillsUI::kSkillDragThreshold);
    // Released at the very point of the press, so no distance is covered and it stays a tap
    // whatever the threshold.
    Input::SimulateTouch(0, TouchPhase::Ended, slot);
    Engine::RunFrame();
    EXPECT_EQ(DragThreshold(), before) << "a tap";
    EXPECT_EQ(SkillActivator::Instance()->dragData, nullptr) << "the tap let go of skill dragging";

    // Without mana the drag opens the offer and is cancelled; the threshold still comes back.
    DragSlot(*Book()->skill_2, Battlefield());
    EXPECT_EQ(DragThreshold(), before) << "a drag";
    EXPECT_TRUE(PopupExtraMana::Instance()->isOpen);
    EXPECT_EQ(Mana(), 0);
    // The mana is 0 before and after, so this flag is what shows that aim assist did not start for
    // free.
    EXPECT_FALSE(SkillActivator::Instance()->isAimAssistOn);
}

TEST_F(SkillsBarTest, ASkillTheGameCannotStartRefusesTheDragAndSpendsNothing) {
    ReachLevelWith({kBombardmentId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    // A catalogue from elsewhere may name a skill this game has no activation for.
    auto unknown = std::make_shared<Skill>(*Book()->skill_1->BoundSkill());
    // The rename is done on a copy, so the catalogue's own record keeps its name. Everything else
    // stays as it was for the bombardment, which makes the name the only cause of the refusal.
    unknown->name = "Dragon Breath";
    Book()->skill_1->Setup(unknown);
    OpenBook();
    DragSlot(*Book()->skill_1, Battlefield());
    EXPECT_EQ(Mana(), 5);
    // The closed popup separates this refusal from a lack of mana, just as the verdict table puts
    // Unavailable before NeedMana.
    EXPECT_FALSE(PopupExtraMana::Instance()->isOpen);
    EXPECT_TRUE(Book()->IsBookOpen()) << "nothing was used";
    EXPECT_EQ(SkillActivator::Instance()->dragData, nullptr);
}

TEST_F(SkillsBarTest, AMeteoriteDraggedOutOfTheBookComesDownAndGivesShootingBack) {
    ReachLevelWith({kMeteoriteId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    OpenBook();
    DragSlot(*Book()->skill_1, Battlefield());
    auto* chooser = GameObject::FindObjectOfType<ChooseMeteorLocation>();
    ASSERT_NE(chooser, nullptr) << "the chooser took the drag";
    EXPECT_EQ(chooser->meteorType, MeteorType::Meteorite);
    // The price is already paid while the chooser is still present: 5 - 2 = 3. The same check at
    // the end catches a second charge when the meteorite comes down.
    EXPECT_EQ(Mana(), 3) << "the meteorite costs 2";
    // The chooser has to vanish first; only then does a ready gate mean that shooting was given
    // back.
    ASSERT_TRUE(Within(20.0, [] { return GameObject::FindObjectOfType<ChooseMeteorLocation>() == nullptr; }));
    EXPECT_TRUE(Within(5.0, [] { return Gunner()->Gate().IsReady(); }));
    EXPECT_EQ(Mana(), 3);
}

TEST_F(SkillsBarTest, AimAssistShowsTheScopesUntilTheNextShot) {
    ReachLevelWith({kAimAssistId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    OpenBook();
    DragSlot(*Book()->skill_1, Battlefield());
    // Checked before the shot as well as after it, or the final check would also pass if the
    // scopes had never been switched on.
    EXPECT_TRUE(SkillActivator::Instance()->isAimAssistOn);
    EXPECT_EQ(Mana(), 4);
    EXPECT_FALSE(Book()->IsBookOpen()) << "using a skill closes the book";
    EnemyController* enemy = ScriptedAimer::NearestEnemy(Gunner()->transform()->position());
    ASSERT_NE(enemy, nullptr);
    ScriptedAimer aimer;
    // The gate must allow a shot before FireAt is tried, so a failure there is about the aim and
    // not about a weapon that isn't ready.
    ASSERT_TRUE(Within(10.0, [] { return Gunner()->Gate().CanShoot(); }));
    ASSERT_TRUE(aimer.FireAt(enemy->CenterPoint()));
    EXPECT_FALSE(SkillActivator::Instance()->isAimAssistOn);
}

TEST_F(SkillsBarTest, TheShieldAbsorbsAnEnemyArrowLetsTheOwnRocketOutAndCostsManaOnce) {
    ReachLevelWith({kShieldId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Within(10.0, [] { return Gunner()->Gate().CanShoot(); }));
    RaiseShield();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Mana(), 2) << "3 mana, spent once";
    EXPECT_TRUE(Book()->skill_1->IsCountdownRunning());
    // Taken once after the bubble has grown; the spawn points and the distance checks below are
    // all measured from these two values.
    const Vec2 centre = Shield()->transform()->position();
    const float radius = Shield()->Radius();

    // An arrow flying at the player from outside the bubble.
    const int health = Gunner()->Health().HealthPoints();
    // Starts 3 units outside the rim and half a unit above the centre. At 30 units a second the
    // rim is about a tenth of a second away, so the one-second limit below is generous.
    const Vec2 spawn = centre + Vec2{radius + 3.0f, 0.5f};
    GameObject* shot = EnemyShots::Spawn(ProjectileTemplates::kArrow, spawn, 0.0f);
    ASSERT_NE(shot, nullptr);
    shot->SetActive(true);
    shot->GetComponent<Rigidbody2D>()->SetVelocity({-30.0f, 0.0f});
    // The test gives the arrow its speed itself, so it also marks the force as applied, as nothing
    // else launches this arrow.
    shot->GetComponent<ArrowController>()->isForceApplied = true;
    // A Ref turns empty once its object is gone, which is how the wait notices the absorption; the
    // raw pointer must not be used after that.
    Ref<GameObject> arrow(shot);
    EXPECT_TRUE(Within(1.0, [&] { return !arrow; })) << "the arrow was absorbed";
    EXPECT_EQ(Gunner()->Health().HealthPoints(), health);

    // An enemy rocket goes once it comes closer to the centre than where it entered.
    GameObject* enemyShot =
        EnemyShots::Spawn(ToString(PooledObjectType::CannonTankRocket), spawn + Vec2{2.0f, 0.0f}, 180.0f);
    ASSERT_NE(enemyShot, nullptr);
    enemyShot->SetActive(true);
    Ref<Projectile> enemyRocket(enemyShot->GetComponent<Projectile>());
    ASSERT_TRUE(enemyRocket);
    // Stays empty until the rocket reports its end, so a rocket that vanished without the event
    // fails the has_value check instead of comparing a made-up distance.
    std::optional<float> endDistance;
    // The position has to be taken inside the event, because by the time the wait below returns
    // the rocket no longer exists.
    Subscription enemyRocketEnd = enemyRocket->projectileDisabled.Subscribe([&] {
        if (enemyRocket) endDistance = (enemyRocket->transform()->position() - centre).Length();
    });
    // It starts 5 units outside the rim, so at 20 units a second it arrives after about a quarter
    // of a second.
    enemyRocket->Shoot({-1.0f, 0.0f}, 20.0f);
    EXPECT_TRUE(Within(1.0, [&] { return !enemyRocket; }));
    ASSERT_TRUE(endDistance.has_value());
    // Allows one unit of depth: with a radius of 4 the rocket would have to end more than 3 from
    // the centre.
    EXPECT_GT(*endDistance, radius - 1.0f) << "the enemy rocket was absorbed just inside the rim";
    // Gives late damage time to arrive before the health is compared.
    Engine::RunForSeconds(0.5);
    EXPECT_EQ(Gunner()->Health().HealthPoints(), health);

    // The player's own rockets start inside and fly on until they hit something outside, a steep
    // lob that first climbs toward the centre too.
    EnemyController* enemy = ScriptedAimer::NearestEnemy(centre);
    ASSERT_NE(enemy, nullptr);
    // The bubble is no surface for the aim preview: a path to the enemy is found through it.
    const std::optional<AimShot> path = ScriptedAimer().FindShot(*Gunner(), enemy->CenterPoint(), false);
    ASSERT_TRUE(path.has_value());
    EXPECT_LT(path->miss, 1.0f);
    // The second target is 4 across and 16 up, about 76 degrees, which makes the steep lob.
    for (const Vec2 target : {enemy->CenterPoint(), centre + Vec2{4.0f, 16.0f}}) {
        std::optional<Vec2> endedAt;
        // Declared outside the callback that fills it, so the subscription lasts until the rocket
        // has ended and not just until the callback returns.
        Subscription ended;
        // The rocket exists only from the shot on, so its end can be subscribed to no earlier than
        // in this event. The inner callback copies the Ref because it runs after this one has
        // returned.
        Subscription fired = Gunner()->shotFired.Subscribe([&](const WeaponRef&, Projectile* rocket) {
            Ref<Projectile> shot(rocket);
            ended = rocket->projectileDisabled.Subscribe([&endedAt, shot] {
                if (shot) endedAt = shot->transform()->position();
            });
        });
        ASSERT_TRUE(Within(5.0, [] { return Gunner()->Gate().CanShoot(); }));
        ASSERT_TRUE(ScriptedAimer().FireAt(target));
        ASSERT_TRUE(Within(8.0, [&] { return endedAt.has_value(); }));
        // A rocket swallowed by its owner's shield would end at or inside the radius.
        EXPECT_GT((*endedAt - centre).Length(), radius) << "the rocket left the bubble";
    }
    EXPECT_EQ(Mana(), 2);
}

TEST_F(SkillsBarTest, ADeathDuringADragCancelsItAndSpendsNothing) {
    ReachLevelWith({kShieldId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    OpenBook();
    ASSERT_FALSE(HasFatalFailure());
    SkillSlot& slot = *Book()->skill_1;
    const Vec2 from = ScreenCentreOf(slot);
    Input::SimulateTouch(0, TouchPhase::Began, from);
    Engine::RunFrame();
    // Goes only four of the eight steps, so the finger is still down halfway to the battlefield
    // when the player dies.
    for (int step = 1; step <= 4; ++step) {
        Input::SimulateTouch(0, TouchPhase::Moved,
                             from + (Battlefield() - from) * (static_cast<float>(step) / 8));
        Engine::RunFrame();
    }
    // Without this the checks after the death would pass just as well for a drag that never began.
    ASSERT_TRUE(slot.isDraggingSkill);
    PlayerController* gunner = Gunner();
    // One point more than the health left, so the hit is deadly whatever the player has at this
    // moment.
    gunner->Health().ReceiveDamage(gunner->Health().HealthPoints() + 1, gunner->transform()->position(),
                                   false);
    Engine::RunFrame();
    EXPECT_FALSE(slot.isDraggingSkill);
    EXPECT_EQ(SkillActivator::Instance()->dragData, nullptr);
    // Lets go where a living player's drop would raise the shield; the late release must neither
    // spend the 5 mana nor create a bubble.
    Input::SimulateTouch(0, TouchPhase::Ended, Battlefield());
    Engine::RunFrame();
    EXPECT_EQ(Mana(), 5);
    EXPECT_EQ(Shield(), nullptr);
}

TEST_F(SkillsBarTest, ADeathUnderTheShieldLeavesTheRagDollAndThePlatformAsTheDeathLeftThem) {
    ReachLevelWith({kShieldId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Within(10.0, [] { return Gunner()->Gate().CanShoot(); }));
    RaiseShield();
    ASSERT_FALSE(HasFatalFailure());
    Ref<EnergyShieldController> shield(Shield());
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    auto* stand = holder->GetComponent<Rigidbody2D>();
    // Also the starting point for the check after the death: the platform is held by the shield
    // now and has to stay held when the shield goes.
    ASSERT_EQ(stand->bodyType(), RigidbodyType2D::Static) << "the shield holds the platform";

    PlayerController* gunner = Gunner();
    gunner->Health().ReceiveDamage(gunner->Health().HealthPoints() + 1, gunner->transform()->position(),
                                   false);
    // The platform and the body parts are looked at only once the bubble is gone, since its
    // removal is the moment that could undo what the death set.
    EXPECT_TRUE(Within(2.0, [&] { return !shield; })) << "the bubble went with the player";
    EXPECT_EQ(stand->bodyType(), RigidbodyType2D::Static) << "the dead player's platform stays put";
    for (const Ref<Collider2D>& part : gunner->Health().BodyParts()) {
        // Fatal because the next line goes through both the collider and its body, and either may
        // be missing.
        ASSERT_TRUE(part && part->attachedRigidbody());
        EXPECT_EQ(part->attachedRigidbody()->bodyType(), RigidbodyType2D::Dynamic)
            << part->gameObject()->name;
    }
}

class SkillsBarScreenshotTest : public SkillsBarTest {
protected:
    void SetUp() override {
        // Rendering is installed before the base fixture starts the game; if that fails, the fatal
        // assertion returns before the game is started.
        ASSERT_TRUE(RenderSystem::Install());
        SkillsBarTest::SetUp();
    }
    void TearDown() override {
        // The reverse of SetUp: the game goes first, while the graphics it draws with still exist,
        // then the graphics and the cached textures.
        SkillsBarTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    static void Shoot(const std::string& name) {
        const std::string path = ScreenshotPath(name);
        // The request is only carried out by the frame that follows, so the saved flag means
        // something only after RunFrame.
        RenderSystem::RequestScreenshot(path);
        Engine::RunFrame();
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
};

TEST_F(SkillsBarScreenshotTest, TheOpenBookAndTheShieldUp) {
    ReachLevelWith({kShieldId, kAimAssistId}, 5);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Within(10.0, [] { return Gunner()->Gate().CanShoot(); }));
    OpenBook();
    ASSERT_FALSE(HasFatalFailure());
    Shoot("skills_book_open.png");
    // The book is still open from the first picture, so RaiseShield goes straight to the drag.
    RaiseShield();
    ASSERT_FALSE(HasFatalFailure());
    Shoot("skills_bar_shield_up.png");
}

}  // namespace
}  // namespace ff::test
