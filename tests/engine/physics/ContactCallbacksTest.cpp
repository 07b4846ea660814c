/*
 * Brings colliders together and checks which contact and trigger callbacks arrive, in what order
 * and with what data, also when a callback itself changes the world. ContactLog components append
 * lines of the form "receiver event other" to a vector owned by the test; Filtered picks lines by
 * how they begin, and Collapsed folds repeated stay lines into one. Objects are built first, then
 * Steps advances the simulation by 0.02 s a step, then the lines are compared. ContactReaction
 * destroys, freezes or alters one side of a contact from inside its own enter callback.
 */
#include <algorithm>
#include <cmath>

#include "PhysicsTestScene.h"

namespace ff::test {
namespace {

using ContactCallbacksTest = PhysicsTest;

TEST_F(ContactCallbacksTest, TriggerEnterStayExitInOrderOnBothSides) {
    std::vector<std::string> lines;
    GameObject* zone = GameObject::Create("zone");
    zone->transform()->SetPosition({0, 0});
    zone->AddComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone->AddComponent<ContactLog>(&lines);
    // With no ground below, the ball falls right through the zone, which gives all three events
    // within the 150 steps.
    Rigidbody2D* ball = Ball("ball", {0, 4}, 0.25f);
    ball->gameObject()->AddComponent<ContactLog>(&lines);
    Steps(150);
    EXPECT_EQ(Collapsed(Filtered(lines, "zone")),
              (std::vector<std::string>{"zone triggerEnter ball", "zone triggerStay ball",
                                        "zone triggerExit ball"}));
    EXPECT_EQ(Collapsed(Filtered(lines, "ball")),
              (std::vector<std::string>{"ball triggerEnter zone", "ball triggerStay zone",
                                        "ball triggerExit zone"}));
}

TEST_F(ContactCallbacksTest, NonDynamicTriggersMeetOtherNonDynamicColliders) {
    // Box2D pairs nothing of two non-dynamic bodies; the engine's overlap pass does.
    struct Case {
        const char* name;
        bool probeHasBody;  // kinematic body moving by velocity; otherwise a bodyless collider moved by hand
        bool groundIsTrigger;
    };
    // All three probes travel alike, 0.1 per step from -5 to about 5 at the height of the ground's
    // top. The ground is 4 wide, so enter, stay and exit all occur on the way.
    for (const Case& c : std::vector<Case>{{"kinematic trigger over static ground", true, false},
                                           {"moved static trigger over static ground", false, false},
                                           {"kinematic trigger over static trigger", true, true}}) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        BoxCollider2D* ground = Ground(0, 4);
        ground->SetIsTrigger(c.groundIsTrigger);
        ground->gameObject()->AddComponent<ContactLog>(&lines);
        GameObject* probe = GameObject::Create("probe");
        probe->transform()->SetPosition({-5, 0});
        probe->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        probe->AddComponent<ContactLog>(&lines);
        if (c.probeHasBody) {
            auto* body = probe->AddComponent<Rigidbody2D>();
            body->SetBodyType(RigidbodyType2D::Kinematic);
            body->SetVelocity({5, 0});
            Steps(100);
        } else {
            for (int i = 0; i < 100; ++i) {
                probe->transform()->SetPosition({-5 + 0.1f * i, 0});
                Steps(1);
            }
        }
        EXPECT_EQ(Collapsed(Filtered(lines, "probe")),
                  (std::vector<std::string>{"probe triggerEnter Ground", "probe triggerStay Ground",
                                            "probe triggerExit Ground"}));
        EXPECT_EQ(Collapsed(Filtered(lines, "Ground")),
                  (std::vector<std::string>{"Ground triggerEnter probe", "Ground triggerStay probe",
                                            "Ground triggerExit probe"}));
        Destroy(probe);
        Destroy(ground->gameObject());
        // The logs hold a pointer to this round's vector, so both objects must be gone before it
        // is; this step completes the destroys.
        Steps(1);
    }
}

TEST_F(ContactCallbacksTest, NewTriggerOverASleepingStackWakesIt) {
    // Box2D leaves contacts of sleeping bodies alone; an explosion radius created over a resting
    // structure must still hear of every piece.
    std::vector<std::string> lines;
    Ground();
    std::vector<Rigidbody2D*> stack;
    for (int i = 0; i < 3; ++i) stack.push_back(Box("piece" + std::to_string(i), {0, 0.55f + 1.05f * i}));
    Steps(200);
    // The case only means something if the stack really sleeps, so an awake piece ends the test
    // here.
    for (Rigidbody2D* piece : stack) ASSERT_TRUE(piece->IsSleeping());
    GameObject* radius = GameObject::Create("radius");
    radius->transform()->SetPosition({0, 1.5f});
    auto* circle = radius->AddComponent<CircleCollider2D>();
    // Centred at 1.5 with radius 2, the circle reaches from -0.5 to 3.5 and so covers the pieces
    // resting near 0.5, 1.5 and 2.5.
    circle->SetRadius(2);
    circle->SetIsTrigger(true);
    radius->AddComponent<ContactLog>(&lines);
    Steps(1);
    // The circle overlaps the ground too, so only lines about pieces are kept.
    std::vector<std::string> entered = Filtered(lines, "radius triggerEnter piece");
    // The order among pieces met in one step is not part of what is tested.
    std::sort(entered.begin(), entered.end());
    EXPECT_EQ(entered, (std::vector<std::string>{"radius triggerEnter piece0", "radius triggerEnter piece1",
                                                 "radius triggerEnter piece2"}));
}

TEST_F(ContactCallbacksTest, ChildColliderReportsToItsObjectAndToItsBodyObject) {
    std::vector<std::string> lines;
    Ground();
    GameObject* holder = GameObject::Create("holder");
    holder->transform()->SetPosition({0, 3});
    holder->AddComponent<Rigidbody2D>();
    holder->AddComponent<ContactLog>(&lines);
    // The foot has a collider but no body, so it becomes a shape of the holder's body. Both
    // objects hear of the hit, the collider's own object first.
    GameObject* foot = GameObject::Create("foot", holder->transform());
    foot->AddComponent<BoxCollider2D>();
    foot->AddComponent<ContactLog>(&lines);
    Steps(80);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "foot enter Ground");
    EXPECT_EQ(lines[1], "holder enter Ground");
}

TEST_F(ContactCallbacksTest, HitReportsRelativeVelocityBeforeTheSolver) {
    std::vector<std::string> lines;
    BoxCollider2D* ground = Ground();
    auto* groundLog = ground->gameObject()->AddComponent<ContactLog>(&lines);
    Rigidbody2D* ball = Ball("ball", {0, 5.5f});
    auto* ballLog = ball->gameObject()->AddComponent<ContactLog>(&lines);
    float previousSpeed = 0;
    // Stops right after the step of the first hit, leaving in previousSpeed the falling speed from
    // before that step. lastEnter has no contacts until then; the limit of 100 steps is about
    // twice the fall time of one second.
    for (int i = 0; i < 100 && ballLog->lastEnter.contacts.empty(); ++i) {
        previousSpeed = -ball->velocity().y;
        Steps(1);
    }
    const Collision2D& hit = ballLog->lastEnter;
    ASSERT_EQ(hit.collider, ground);
    // Speed after a fall of 5 units from rest, about 9.9: the ball starts at 5.5 and touches when
    // its centre is at 0.5.
    float fallSpeed = std::sqrt(2 * 9.81f * 5.0f);
    // Other minus own: the ground is still, the ball fell, so the ball sees the hit coming up.
    EXPECT_NEAR(hit.relativeVelocity.y, fallSpeed, 0.5f);
    EXPECT_GE(hit.relativeVelocity.y, previousSpeed - 1e-3f);
    EXPECT_NEAR(hit.relativeVelocity.x, 0, 1e-3f);
    ASSERT_FALSE(hit.contacts.empty());
    EXPECT_NEAR(hit.contacts[0].normal.y, 1.0f, 1e-3f);  // out of the ground, towards the ball
    EXPECT_NEAR(hit.contacts[0].point.y, 0.0f, 0.05f);
    // The plain names describe the side that was met, the names with "other" the receiver's own
    // side: the ground has no body, and the ball finds itself in otherRigidbody.
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, ball);
    // The ground gets the same hit mirrored: velocity and normal change sign.
    EXPECT_NEAR(groundLog->lastEnter.relativeVelocity.y, -hit.relativeVelocity.y, 1e-4f);
    EXPECT_NEAR(groundLog->lastEnter.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(groundLog->lastEnter.rigidbody, ball);

    // Two bodies meeting head on: after the solver they would be almost still.
    Rigidbody2D* left = Ball("left", {-3, 20});
    Rigidbody2D* right = Ball("right", {3, 20});
    for (Rigidbody2D* body : {left, right}) body->SetGravityScale(0);
    left->SetVelocity({6, 0});
    right->SetVelocity({-4, 0});
    auto* leftLog = left->gameObject()->AddComponent<ContactLog>(&lines);
    Steps(60);
    ASSERT_EQ(leftLog->lastEnter.gameObject, right->gameObject());
    // Other minus own again: -4 - 6 = -10.
    EXPECT_NEAR(leftLog->lastEnter.relativeVelocity.x, -10.0f, 1e-3f);
}

// Reacts to its first contact in a way chosen by the test.
class ContactReaction : public Component {
public:
    enum class Kind { DestroyOther, DestroySelf, MakeStatic, MakeKinematic, DisableCollider, BecomeTrigger };
    explicit ContactReaction(Kind kind) : kind(kind) {}
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++enters;
        // Here c.gameObject is the object that was met, while c.otherRigidbody and c.otherCollider
        // belong to this component's own side.
        switch (kind) {
            case Kind::DestroyOther:
                Destroy(c.gameObject);
                break;
            case Kind::DestroySelf:
                Destroy(gameObject());
                break;
            case Kind::MakeStatic:
                c.otherRigidbody->SetBodyType(RigidbodyType2D::Static);
                break;
            case Kind::MakeKinematic:
                c.otherRigidbody->SetBodyType(RigidbodyType2D::Kinematic);
                // A kinematic body ignores gravity but goes on with its velocity, so without this
                // the box could sink on into the ground.
                c.otherRigidbody->SetVelocity({});
                break;
            case Kind::DisableCollider:
                c.otherCollider->SetEnabled(false);
                break;
            case Kind::BecomeTrigger:
                c.otherCollider->SetIsTrigger(true);
                break;
        }
    }
    void OnCollisionExit2D(const Collision2D&) override { ++exits; }
    Kind kind;
    int enters = 0;
    int exits = 0;
};

TEST_F(ContactCallbacksTest, ChangesInsideCallbacksAreSafe) {
    using Kind = ContactReaction::Kind;
    struct Case {
        const char* name;
        Kind kind;
        bool bodyRests;  // the falling box ends up lying on the ground
    };
    const std::vector<Case> cases = {
        {"destroy the other object", Kind::DestroyOther, false},
        {"destroy own object", Kind::DestroySelf, false},
        {"make own body static", Kind::MakeStatic, true},
        {"make own body kinematic", Kind::MakeKinematic, true},
        {"disable own collider", Kind::DisableCollider, false},
        {"turn own collider into a trigger", Kind::BecomeTrigger, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        // A handle, because one of the reactions destroys the ground and the later checks must
        // notice.
        Ref<GameObject> ground = Ground()->gameObject();
        ground->AddComponent<ContactLog>(&lines);
        // Many bodies arriving in one step, so that a callback changes the world while more wait.
        std::vector<Ref<Rigidbody2D>> boxes;
        std::vector<ContactReaction*> reactions;
        // Equal heights make all eight land in the same step, half a unit down; 2 apart, they do
        // not touch one another. Single digits matter as well: Filtered goes by the beginning of a
        // line, so a search for box1 would also match box10.
        for (int i = 0; i < 8; ++i) {
            Rigidbody2D* box = Box("box" + std::to_string(i), {-8.0f + 2 * i, 1.0f});
            reactions.push_back(box->gameObject()->AddComponent<ContactReaction>(c.kind));
            boxes.push_back(box);
        }
        // Landing takes about 0.32 s of these 2 s; the rest is enough to fall far below -5 when
        // nothing holds the box.
        Steps(100);
        if (c.kind == Kind::DestroyOther) {
            EXPECT_FALSE(ground);
            // The ground heard of the first box only: once destroyed it gets no more callbacks.
            EXPECT_EQ(Filtered(lines, "Ground enter").size(), 1u);
        }
        // With the ground gone after the first callback, the checks for every single box do not
        // apply to DestroyOther.
        for (size_t i = 0; i < boxes.size() && c.kind != Kind::DestroyOther; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Filtered(lines, "Ground enter box" + std::to_string(i)).size(), 1u);
            if (c.kind == Kind::DestroySelf) {
                EXPECT_FALSE(boxes[i]);
                // reactions[i] is a plain pointer to a component destroyed with its object, so it
                // must not be read in this case.
                continue;
            }
            ASSERT_TRUE(boxes[i]);
            EXPECT_EQ(reactions[i]->enters, 1);
            // Every reaction ends the solid contact: two non-dynamic bodies do not touch either.
            EXPECT_EQ(reactions[i]->exits, 1);
            float y = boxes[i]->transform()->position().y;
            if (c.bodyRests) {
                EXPECT_NEAR(y, 0.5f, 0.05f);
            } else {
                EXPECT_LT(y, -5.0f);  // fell through once it stopped being solid
            }
        }
        for (auto& box : boxes) {
            if (box) Destroy(box->gameObject());
        }
        if (ground) Destroy(ground.Get());
        Steps(1);
    }
}

TEST_F(ContactCallbacksTest, RemovingAColliderEndsItsContactsAtOnce) {
    std::vector<std::string> lines;
    BoxCollider2D* ground = Ground();
    ground->gameObject()->AddComponent<ContactLog>(&lines);
    Rigidbody2D* box = Box("box", {0, 0.5f});
    Steps(20);
    ASSERT_TRUE(ground->IsTouching(box->GetComponent<Collider2D>()));
    Destroy(box->gameObject());
    // Removes the enter and stay lines from before; the exit is written during the step below.
    lines.clear();
    Steps(1);  // the destroy takes effect at the end of the frame
    EXPECT_EQ(Filtered(lines, "Ground exit"), (std::vector<std::string>{"Ground exit box"}));
    EXPECT_FALSE(ground->IsTouchingLayers());
}

TEST_F(ContactCallbacksTest, ResizingATouchingColliderKeepsTheContact) {
    std::vector<std::string> lines;
    Ground();
    GameObject* bubble = GameObject::Create("bubble");
    auto* circle = bubble->AddComponent<CircleCollider2D>();
    circle->SetIsTrigger(true);
    bubble->AddComponent<ContactLog>(&lines);
    Rigidbody2D* box = Box("box", {0, 0.5f});
    // Without gravity the box keeps its place, so only the resizing can disturb the contact.
    box->SetGravityScale(0);
    for (int i = 0; i < 30; ++i) {
        // The scale grows from 1 to 2.45 while the contact is running. If a resize dropped the
        // contact and found it anew, the log would show an exit and a second enter.
        bubble->transform()->SetLocalScale({1.0f + 0.05f * i, 1.0f + 0.05f * i});
        Steps(1);
    }
    EXPECT_EQ(Filtered(lines, "bubble triggerEnter box").size(), 1u);
    EXPECT_TRUE(Filtered(lines, "bubble triggerExit").empty());
}

}  // namespace
}  // namespace ff::test

namespace ff::test {
namespace {

class ColliderMovesBodyTest : public PhysicsTest {};

// A collider that changes body while touching holds its pairs over the rebuild; destroying it
// before the next step must end those pairs, not leave them behind.
TEST_F(ColliderMovesBodyTest, DestroyingAColliderRightAfterItChangedBodyIsSafe) {
    Ground();
    Rigidbody2D* carrier = Box("Carrier", {0, 0.5f});
    Steps(10);
    GameObject* child = GameObject::Create("Piece", carrier->transform());
    child->AddComponent<BoxCollider2D>()->SetSize({1, 1});
    // Gives the piece, still a shape of the carrier's body, time to touch the ground: the test
    // needs pairs that exist before the change of body.
    Steps(2);
    // From here the nearest body for the collider is the piece's own, no longer the carrier's.
    auto* own = child->AddComponent<Rigidbody2D>();
    (void)own->mass();
    Destroy(child);
    Time::SetTimeScale(0.0f);  // the destroy completes before any further step, as from an Update
    Engine::RunFrame();
    Time::SetTimeScale(1.0f);
    Steps(3);
    EXPECT_TRUE(carrier);
}

}  // namespace
}  // namespace ff::test
