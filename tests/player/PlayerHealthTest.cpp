// The gunner's health: damage and its protection, hits by falling structure pieces, death as a
// rag doll, the platform's kill rule, the lost-hit-points popup, and a revival that keeps the
// weapons, the ammunition and the active slot.
#include <gtest/gtest.h>

#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Text.h"
#include "tests/player/PlayerFixture.h"

namespace ff {
namespace {

// Checks the gunner's health by calling its damage and death methods directly, or by posing the
// platform and letting its kill rule run in the next frame. Every test starts from Ready, which
// equips three weapons, builds the one-stage level and waits for the entry to land, because the
// entry protects the gunner and would swallow the damage. The platform comes from the fixture's
// scene member, which Ready fills, so it must be read after that call. A revival replaces the
// figure, so pointers to the old one must not be used past it.
class PlayerHealthTest : public test::PlayerFixture {
protected:
    // The order fixes the slots: rocket in 0, grenade in 1, nuke in 2. The revival test relies on
    // the grenade being in slot 1.
    PlayerController* Ready() {
        return ReadyPlayer({WeaponOf(PooledObjectType::RegularRocket),
                            WeaponOf(PooledObjectType::BasicGrenade), WeaponOf(PooledObjectType::Mini_Nuke)});
    }
    // Finds a body part by its object's name, skipping references that have gone empty; nullptr
    // when no part carries the name.
    static Collider2D* Part(PlayerController& player, const char* name) {
        for (const Ref<Collider2D>& part : player.Health().BodyParts()) {
            if (part && part->gameObject()->name == name) return part.Get();
        }
        return nullptr;
    }
};

TEST_F(PlayerHealthTest, DamageLowersHealthUntilDeathAndIsIgnoredWhenProtectedOrDead) {
    PlayerController* player = Ready();
    int changes = 0;
    Subscription counting = player->Health().hpChanged.Subscribe([&] { ++changes; });
    player->Health().SetHealthPoints(10);

    player->Health().SetGodMode(true);
    player->Health().ReceiveDamage(5, {}, false);
    EXPECT_EQ(player->Health().HealthPoints(), 10) << "protected";
    player->Health().SetGodMode(false);

    // A torso hit counts once: 10 - 4 = 6.
    player->Health().ReceiveDamageFromCollider(Part(*player, "Torso"), {}, 4);
    EXPECT_EQ(player->Health().HealthPoints(), 6);
    // Raised to 40 so that the doubled head hit, 2 * 15 = 30, leaves 10 and doesn't kill.
    player->Health().SetHealthPoints(40);
    player->Health().ReceiveDamageFromCollider(Part(*player, "Head"), {}, 15);
    EXPECT_EQ(player->Health().HealthPoints(), 10) << "a head hit counts twice";
    // Two hits, two changes: neither the blocked hit nor the direct calls of SetHealthPoints raise
    // the event.
    EXPECT_EQ(changes, 2);

    // Takes exactly what is left, which shows that reaching 0 is already death.
    player->Health().ReceiveDamage(10, {}, false);
    EXPECT_EQ(player->Health().HealthPoints(), 0);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(player->Health().IsDead());
    player->Health().ReceiveDamage(10, {}, false);
    EXPECT_EQ(changes, 3) << "a dead player takes no more damage";
}

TEST_F(PlayerHealthTest, FallingPiecesHurtByTheirSpeedAndMass) {
    PlayerController* player = Ready();
    struct Row {
        const char* what;
        const char* tag;
        bool underParent;
        const char* name;
        float speed;
        float mass;
        int damage;
    };
    // The expected points fit speed * mass / 10, each factor capped at 50 and the fraction
    // dropped: 50 * 50 / 10 = 250, 10 * 4 / 10 = 4, 7 * 2.5 / 10 = 1.75 gives 1, and 7 * 1 / 10 =
    // 0.7 gives 0. At speed 6 the heavy plank would make 30, so its 0 comes from the threshold.
    const Row rows[] = {
        {"wood of mass 80 at 70: both capped at 50", "Wood", true, "Plank", 70.0f, 80.0f, 250},
        {"stone of mass 4 at 10", "Stone", true, "Block", 10.0f, 4.0f, 4},
        {"metal truncates toward zero", "Metal", true, "Plate", 7.0f, 2.5f, 1},
        {"at exactly the threshold speed nothing", "Wood", true, "Plank", 6.0f, 80.0f, 0},
        {"a loose root object does nothing", "Wood", false, "Plank", 70.0f, 80.0f, 0},
        {"unless it is named Parent", "Wood", false, "Parent", 20.0f, 10.0f, 20},
        {"other tags do nothing", "Untagged", true, "Crate", 70.0f, 80.0f, 0},
        {"too little to make one point", "Wood", true, "Plank", 7.0f, 1.0f, 0},
    };
    GameObject* holder = GameObject::Create("Structure");
    for (const Row& row : rows) {
        // A null parent makes the piece a root object, the case in which its name decides.
        GameObject* piece = GameObject::Create(row.name, row.underParent ? holder->transform() : nullptr);
        piece->tag = row.tag;
        auto* body = piece->AddComponent<Rigidbody2D>();
        body->SetMass(row.mass);
        // The collision is filled in by hand and passed straight to the handler, so no physics
        // step can alter the speed or mass of the row.
        Collision2D hit;
        hit.gameObject = piece;
        hit.rigidbody = body;
        // 0.6 and 0.8 are the sides of a right triangle with hypotenuse 1, so the vector slants
        // downward yet its length is the row's speed: 10 gives (6, -8).
        hit.relativeVelocity = {row.speed * 0.6f, -row.speed * 0.8f};
        hit.contacts.push_back({player->transform()->position(), {0, 1}, 0.0f});
        // A fresh 1000 for each row keeps the losses from adding up and stays far above the
        // largest hit, 250, so the gunner lives through the table.
        player->Health().SetHealthPoints(1000);
        player->Health().OnBodyPartHit(hit);
        EXPECT_EQ(1000 - player->Health().HealthPoints(), row.damage) << row.what;
        Destroy(piece);
    }
}

TEST_F(PlayerHealthTest, DeathLetsGoOfThePlatformAsARagDoll) {
    PlayerController* player = Ready();
    Rigidbody2D* platform = scene.holder->StandBody();
    // The hit point lies 2 units to the right of the gunner, so the parts have to fly left. No
    // frame runs before the checks: Die itself switches the bodies and sets their velocities.
    player->Health().Die(false, player->transform()->position() + Vec2{2, 0});
    EXPECT_TRUE(player->Health().IsDead());
    EXPECT_FALSE(player->Gate().IsReady());
    EXPECT_EQ(player->transform()->parent(), nullptr);
    EXPECT_EQ(platform->bodyType(), RigidbodyType2D::Static);
    for (const Ref<Collider2D>& part : player->Health().BodyParts()) {
        Rigidbody2D* body = part->GetComponent<Rigidbody2D>();
        ASSERT_NE(body, nullptr) << part->gameObject()->name;
        EXPECT_EQ(body->bodyType(), RigidbodyType2D::Dynamic);
        EXPECT_LT(body->velocity().x, 0.0f) << "thrown away from the hit on the right";
    }
    // The launcher is looked at a little later than the body, after 0.35 s of running.
    Engine::RunForSeconds(0.35);
    GameObject* launcher = player->Rack().LauncherOf(0).animator->gameObject();
    EXPECT_EQ(launcher->transform()->parent(), nullptr) << "the launcher drops off";
    ASSERT_NE(launcher->GetComponent<Rigidbody2D>(), nullptr);
    EXPECT_FALSE(player->Gate().HasAmmo());
}

TEST_F(PlayerHealthTest, ThePlatformKillsWhenItTipsOverOrFallsTooFast) {
    struct Row {
        float rotation;
        float fallSpeed;
        bool dies;
    };
    // 315 and -45 are the same tilt written two ways and both must survive, so the rule can't
    // compare the raw angle. The last row stands upright and dies from its fall alone.
    const Row rows[] = {{45, 0, false}, {315, 0, false}, {-45, 0, false},
                        {90, 0, true},  {200, 0, true},  {0, 40, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "rotation " << row.rotation << ", falling " << row.fallSpeed);
        // A dead gunner can't serve the next row, so each row gets a new scene. The calls stay
        // paired with the framework's own: this TearDown closes the SetUp before it, and the last
        // SetUp is closed after the test.
        TearDown();
        SetUp();
        PlayerController* player = Ready();
        PlayerDynamicHolder* holder = scene.holder;
        holder->StandBody()->SetBodyType(RigidbodyType2D::Kinematic);  // keep the pose the row sets
        holder->transform()->SetRotation(row.rotation);
        holder->StandBody()->SetVelocity({0, -row.fallSpeed});
        Engine::RunFrame();
        EXPECT_EQ(player->Health().IsDead(), row.dies);
        EXPECT_EQ(holder->DeathTriggered(), row.dies);
    }
}

TEST_F(PlayerHealthTest, TheKillRuleFiresOnceUntilReArmed) {
    PlayerController* player = Ready();
    PlayerDynamicHolder* holder = scene.holder;
    holder->StandBody()->SetBodyType(RigidbodyType2D::Kinematic);
    player->Health().SetGodMode(true);  // survives the hit, but the rule is spent
    holder->transform()->SetRotation(120.0f);
    Engine::RunFrames(3);
    EXPECT_TRUE(holder->DeathTriggered());
    player->Health().SetGodMode(false);
    // The platform is still tilted by 120 degrees and the protection is off, so only the spent
    // rule keeps the gunner alive here.
    Engine::RunFrames(3);
    EXPECT_FALSE(player->Health().IsDead()) << "not a second time until re-armed";
    // The pose is unchanged, so re-arming alone is enough for the next frame to kill.
    holder->ResetDeath();
    Engine::RunFrame();
    EXPECT_TRUE(player->Health().IsDead());
}

TEST_F(PlayerHealthTest, AStandBeyondTheListOnlyMovesTheCount) {
    Ready();
    PlayerDynamicHolder* holder = scene.holder;
    const Vec2 before = holder->transform()->position();
    // The level has one stage, so index 3 has no stand to move to.
    holder->SetStandPosition(3);
    EXPECT_EQ(holder->currentPosition, 3);
    EXPECT_EQ(holder->transform()->position(), before);
}

TEST_F(PlayerHealthTest, LostHitPointsRiseOverThePlayerAndFade) {
    PlayerController* player = Ready();
    player->Health().ReceiveDamage(25, {}, false);
    Text* label = nullptr;
    // Keeps the last text found under the platform's canvas, which the next checks expect to be
    // the popup.
    for (Text* text : scene.holder->canvas->GetComponentsInChildren<Text>()) label = text;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "-25");
    const Vec2 start = label->transform()->position();
    Engine::RunForSeconds(1.0);
    ASSERT_TRUE(label);
    EXPECT_GT(label->transform()->position().y, start.y + 1.0f);
    // The reference turns empty when the text is destroyed, so it can still be asked after the
    // popup's end. The two waits add up to 2.2 s, just past its life.
    Ref<Text> popup = label;
    Engine::RunForSeconds(1.2);
    EXPECT_FALSE(popup) << "gone after 2 s";
}

TEST_F(PlayerHealthTest, ARevivalKeepsWeaponsAmmunitionAndTheActiveSlot) {
    PlayerController* first = Ready();
    // Tells later whether the old figure was destroyed, which the plain pointer can't.
    Ref<PlayerController> firstFigure = first;
    // Take the grenade launcher of slot 1 and fire one round.
    first->Rack().ChangeWeapon(first->Rack().WeaponIn(1), false);
    Engine::RunForSeconds(1.0);
    ASSERT_EQ(first->Rack().ActiveSlot(), 1);
    // Pulls 8 units left and 4 down, so the grenade leaves to the right and upward.
    Drag({-28, -4}, {-36, -8});
    Engine::RunForSeconds(0.2);
    // Copied by value, because the rack they come from goes away with the first figure.
    const std::array<WeaponRef, 3> weapons = first->Rack().Save().weapons;
    const std::array<int, 3> ammo = first->Rack().Save().ammo;
    EXPECT_EQ(ammo[1], weapons[1]->maxAmmo - 1);
    const size_t dots = first->Preview().GetDots().trajectoryPoints.size();

    // A hit for the whole remaining health kills through the normal damage path.
    first->Health().ReceiveDamage(first->Health().HealthPoints(), first->transform()->position(), false);
    ASSERT_TRUE(first->Health().IsDead());
    int respawns = 0;
    Subscription counting = scene.holder->respawnPlayer.Subscribe([&] { ++respawns; });
    scene.holder->RespawnPlayer();
    Engine::RunForSeconds(0.3);

    // Asked for anew, since first points to the destroyed figure from here on.
    PlayerController* revived = Player();
    ASSERT_NE(revived, nullptr);
    EXPECT_FALSE(firstFigure) << "the dead figure is gone; a new one stands in its place";
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(scene.holder->hasRespawned);
    EXPECT_FALSE(revived->Health().IsDead());
    EXPECT_EQ(revived->Rack().Save().weapons, weapons);
    EXPECT_EQ(revived->Rack().Save().ammo, ammo);
    EXPECT_EQ(revived->Rack().ActiveWeapon(), weapons[1]);
    EXPECT_EQ(revived->Rack().ActiveSlot(), 1);
    EXPECT_EQ(revived->Preview().GetDots().trajectoryPoints.size(), dots)
        << "the dots are handed over, not made again";
    EXPECT_EQ(revived->transform()->parent(), scene.holder->transform());
    EXPECT_EQ(revived->EntryState(), PlayerEntryState::revive);
    EXPECT_TRUE(revived->Health().GodMode()) << "protected until its entry lands";

    WaitUntilReady();
    int shots = 0;
    // The new figure has its own event, so the subscription is made on it. The weapon check runs
    // only when a shot is fired; the count below makes sure that one was.
    Subscription shooting = revived->shotFired.Subscribe([&](const WeaponRef& weapon, Projectile*) {
        EXPECT_EQ(weapon, weapons[1]);
        ++shots;
    });
    Drag({-28, -4}, {-36, -8});
    Engine::RunForSeconds(0.2);
    EXPECT_EQ(shots, 1);
    // One round less than was carried over, so two below the full stock: the revival neither
    // refills the slot nor empties it.
    EXPECT_EQ(revived->Rack().AmmoIn(1), ammo[1] - 1);
}

}  // namespace
}  // namespace ff
