// The strength of each strike kind as its template carries it: the player damage, the radii of
// structure damage, creature damage and blast, the blast's force and the crater.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "src/frame/PooledObjectType.h"
#include "src/player/BomberPlaneController.h"
#include "src/player/StrikeTemplates.h"
#include "src/projectiles/MeteorController.h"
#include "src/projectiles/MeteoriteController.h"
#include "src/projectiles/NukeController.h"
#include "tests/projectiles/ProjectileTestScene.h"

namespace ff {
namespace {

// Compares the damage figures that a freshly created strike object carries with a table of
// expected ones. Each row names a template, the expected figures and a reader function that copies
// the component's fields into a common Strength, so one parameterized test serves controllers with
// different types. A new strike kind needs a reader, unless an existing one fits its component,
// and a row.
struct Strength {
    int playerDamage;
    float destructionRadius;
    float killerRadius;
    float blastRadius;
    int blastForce;
    int holeSize;
};

struct DamageRow {
    const char* key;
    Strength expected;
    // Must match the component that the key's template carries, since the readers dereference the
    // result of GetComponent without a check.
    Strength (*read)(GameObject&);
};

Strength OfMeteor(GameObject& object) {
    const auto& m = *object.GetComponent<MeteorController>();
    return {m.playerDamage, m.destructionRadius, m.killerRadius,
            m.blastRadius,  m.blastForce,        m.groundHoleSize};
}
Strength OfMeteorite(GameObject& object) {
    const auto& m = *object.GetComponent<MeteoriteController>();
    return {m.playerDamage, m.destructionRadius, m.killerRadius,
            m.blastRadius,  m.blastForce,        m.groundHoleSize};
}
// The nuke's structure reach is its wide blast; its creature radius is fixed.
Strength OfNuke(GameObject& object) {
    const auto& n = *object.GetComponent<NukeController>();
    // The creature radius comes from a class constant, so for the nuke that column checks the
    // class and not a value set on the created object.
    return {n.playerDamage, n.killerBlastRadius, NukeController::kCreatureRadius,
            n.blastRadius,  n.blastForce,        n.groundHoleSize};
}
// A plane's crash explosion.
Strength OfPlane(GameObject& object) {
    const auto& p = *object.GetComponent<SkillPlane>();
    return {p.playerDamage, p.destructionRadius, p.killerRadius,
            p.blastRadius,  p.blastForce,        p.groundHoleSize};
}

// The figures are filled in by position, in the order of Strength's fields. In the Meteorite row,
// 60 is the player damage, 2.3, 3.8 and 7 are the three radii, 600 is the force and 13 the hole
// size.
const DamageRow kRows[] = {
    {"Meteor", {60, 2.3f, 3.8f, 7.0f, 600, 16}, OfMeteor},
    {"Meteorite", {60, 2.3f, 3.8f, 7.0f, 600, 13}, OfMeteorite},
    {"NukeSkillBomb", {60, 22.0f, 5.0f, 7.0f, 600, 16}, OfNuke},
    {StrikeTemplates::kBomberPlane, {60, 2.3f, 3.8f, 7.0f, 600, 18}, OfPlane},
    {StrikeTemplates::kBunkerBombPlane, {60, 2.3f, 3.8f, 7.0f, 600, 18}, OfPlane},
    {StrikeTemplates::kNapalmPlane, {60, 2.3f, 3.8f, 7.0f, 600, 18}, OfPlane},
};

class StrikeDamageTable : public test::ProjectileTest, public ::testing::WithParamInterface<DamageRow> {};

TEST_P(StrikeDamageTable, TheTemplateCarriesTheKindsStrength) {
    // Registration comes before Create, which finds the template by its key.
    StrikeTemplates::RegisterTemplates();
    GameObject* object = Templates::Create(GetParam().key);
    // A fatal check, because the reader below takes the object by reference.
    ASSERT_TRUE(object);
    const Strength actual = GetParam().read(*object);
    const Strength& expected = GetParam().expected;
    EXPECT_EQ(actual.playerDamage, expected.playerDamage);
    EXPECT_FLOAT_EQ(actual.destructionRadius, expected.destructionRadius);
    EXPECT_FLOAT_EQ(actual.killerRadius, expected.killerRadius);
    EXPECT_FLOAT_EQ(actual.blastRadius, expected.blastRadius);
    EXPECT_EQ(actual.blastForce, expected.blastForce);
    EXPECT_EQ(actual.holeSize, expected.holeSize);
}

// The key becomes part of the test's name, so keys have to be unique and consist of letters,
// digits and underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(EveryStrike, StrikeDamageTable, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.key); });

}  // namespace
}  // namespace ff
