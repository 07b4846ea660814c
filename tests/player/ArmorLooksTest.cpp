// The armour looks: the table holds one drawn look per armour set and none for anything else; the
// gunner wears the look's pictures on his body parts; a slot's health bonus counts once however
// often it is dressed; a set without a look leaves him undressed with a log line and no bonus;
// and a picture that arrives after a newer dressing never replaces the newer look.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/platform/AssetPaths.h"
#include "src/player/ArmorPositionManager.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerClothing.h"
#include "src/player/PlayerController.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PlayerRig.h"
#include "tests/support/EngineTest.h"

namespace ff::test {
namespace {

// Dresses a gunner built from the player template and reads the result from the sprites on his
// body parts and from his health. These numbers index PlayerClothing's list of parts: 0 is the
// helmet's, and the ones above it belong to the body armour. The fixture records health before any
// dressing, so bonuses are measured as a difference. Pictures normally come through ItemSprites;
// the last test replaces the loader to decide when each one arrives.
constexpr int kHead = 0, kTorso = 2, kWaist = 3, kFrontShoulder = 8, kFrontFoot = 19;

// Passing an error code makes exists() report a file system error as false instead of throwing, so
// the test fails with the picture's name.
bool PictureExists(const std::string& key) {
    std::error_code error;
    return std::filesystem::exists(AssetPaths::Resolve("assets/art/" + key + ".svg"), error);
}

TEST(ArmorLookTable, EverySetHasItsOwnDrawnLookAndNothingElseHasOne) {
    const ArmorPositionManager& looks = ArmorPositionManager::Instance();
    std::set<std::string> helmets;
    // Sets count from 1. Every number up to kLookCount must have a look, while 16 is expected to
    // have none further down, so a table that grows to 16 looks needs that list changed too.
    for (int set = 1; set <= ArmorPositionManager::kLookCount; ++set) {
        const ArmorType* look = looks.GetArmor(static_cast<ArmorSet>(set));
        ASSERT_TRUE(look) << "set " << set;
        // insert().second is false for a value already in the set, so two armour sets sharing a
        // helmet picture fail here.
        EXPECT_TRUE(helmets.insert(look->Head.SpriteRef).second) << "set " << set << " has a helmet of its own";
        for (const ArmorPiece& piece : look->Clothing()) {
            // A look may leave a part bare with an empty reference; only named pictures must exist
            // on disk.
            if (!piece.SpriteRef.empty()) EXPECT_TRUE(PictureExists(piece.SpriteRef)) << piece.SpriteRef;
        }
    }
    EXPECT_EQ(looks.GetArmor(ArmorSet::Power), &looks.PowerArmor);
    EXPECT_EQ(looks.GetArmor(ArmorSet::Assault), &looks.AssaultArmor);
    for (int outside : {0, -1, 16, 99}) EXPECT_EQ(looks.GetArmor(static_cast<ArmorSet>(outside)), nullptr) << outside;
}

class Dressing : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Templates must be registered before the figure can be created from one.
        PlayerRig::RegisterTemplates();
        GameObject* platform = GameObject::Create("PlayerPlatform");
        auto* holder = platform->AddComponent<PlayerDynamicHolder>();
        GameObject* figure = Templates::Create(PlayerRig::kPlayer);
        figure->transform()->SetParent(platform->transform());
        player = figure->GetComponent<PlayerController>();
        holder->ActivePlayer = player;
        clothing = figure->GetComponent<PlayerClothing>();
        // The starting health is read after two frames, once the new components have had time to
        // start. Read later, after a dressing, it would hide the bonus.
        Frames(2);
        startHealth = player->Health().HealthPoints();
    }
    void TearDown() override {
        Templates::Clear();
        EngineTest::TearDown();
    }
    static PlayerClothing::ArmorItem Item(ArmorSet set, ArmorSlot slot, int bonus) {
        auto item = std::make_shared<Armor>();
        item->name = "Test armour";
        item->armorSet = set;
        item->armorType = slot;
        item->healthBonus = bonus;
        return item;
    }
    std::shared_ptr<Sprite> Worn(int index) const { return clothing->clothing[static_cast<size_t>(index)]->sprite; }
    // The picture file a body part shows; empty when it shows none.
    std::string WornPicture(int index) const { return Worn(index) ? Worn(index)->name : ""; }
    // Loads the expected picture the way ItemSprites does and compares names, so the test does not
    // depend on both sides sharing one sprite object.
    static std::string Picture(const ArmorPiece& piece) { return ItemSprites::Load(piece.SpriteRef)->name; }
    int Gained() const { return player->Health().HealthPoints() - startHealth; }

    PlayerController* player = nullptr;
    PlayerClothing* clothing = nullptr;
    int startHealth = 0;
};

TEST_F(Dressing, TheLookIsWornOnItsBodyPartsAndEachSlotsBonusCountsOnce) {
    ASSERT_TRUE(clothing);
    const ArmorType& power = ArmorPositionManager::Instance().PowerArmor;
    clothing->SetHelmet(Item(ArmorSet::Power, ArmorSlot::Helmet, 10));
    clothing->SetArmor(Item(ArmorSet::Power, ArmorSlot::Armor, 25));
    ASSERT_TRUE(Worn(kHead));
    EXPECT_EQ(WornPicture(kHead), Picture(power.Head));
    EXPECT_TRUE(Worn(kTorso) && Worn(kWaist) && Worn(kFrontShoulder) && Worn(kFrontFoot));
    EXPECT_EQ(clothing->clothing[kTorso]->sortingOrder, power.Torso.SortOrder);
    EXPECT_EQ(clothing->underbody->color, power.color);
    // Helmet 10 plus armour 25. The steps below change only the armour's share: 25 again keeps 35,
    // the dirty set's 5 gives 15, and removal leaves the helmet's 10.
    EXPECT_EQ(Gained(), 35);

    // Dressed again, and in another look: the bonus of each slot is replaced, never added twice.
    clothing->SetArmor(Item(ArmorSet::Power, ArmorSlot::Armor, 25));
    EXPECT_EQ(Gained(), 35);
    clothing->SetArmor(Item(ArmorSet::Dirty, ArmorSlot::Armor, 5));
    EXPECT_EQ(Gained(), 15);
    EXPECT_FALSE(Worn(kFrontShoulder)) << "the dirty look has no shoulder pads: that part is bare";

    clothing->RemoveArmor();
    EXPECT_EQ(Gained(), 10);
    // Starts at 1 because part 0 belongs to the helmet, which RemoveArmor must not touch.
    for (int i = 1; i < ArmorType::kPieceCount; ++i) EXPECT_FALSE(Worn(i)) << i;
    EXPECT_EQ(clothing->underbody->color, Color::Black());
    EXPECT_TRUE(Worn(kHead)) << "the helmet stays";
}

TEST_F(Dressing, ASetWithoutALookLeavesTheGunnerUndressedWithALogLineAndNoBonus) {
    clothing->SetHelmet(Item(ArmorSet::Knight, ArmorSlot::Helmet, 10));
    ASSERT_EQ(Gained(), 10);
    // The capture has to exist before the dressing calls, or their log lines would be missed.
    Log::Capture log;
    // 42 is no named set, so this takes the path for a missing look. The knight helmet worn until
    // now must come off along with its 10 points, which brings the gain back to 0.
    clothing->SetHelmet(Item(static_cast<ArmorSet>(42), ArmorSlot::Helmet, 50));
    clothing->SetArmor(Item(ArmorSet::Naked, ArmorSlot::Armor, 50));
    EXPECT_TRUE(log.Contains("has no look"));
    EXPECT_FALSE(Worn(kHead));
    EXPECT_FALSE(Worn(kTorso));
    EXPECT_EQ(Gained(), 0) << "no bonus, and the knight helmet's is taken back";
}

TEST_F(Dressing, APictureArrivingAfterANewerDressingIsDropped) {
    // Holds one unfinished load per picture reference; operator[] creates the entry on the first
    // request. The test can then complete the loads in whatever order it likes.
    std::map<std::string, TaskCompletionSource<std::shared_ptr<Sprite>>> pending;
    clothing->loadSprite = [&pending](const std::string& ref) { return pending[ref].GetTask(); };
    const ArmorType& viking = ArmorPositionManager::Instance().VikingArmor;
    const ArmorType& giant = ArmorPositionManager::Instance().GiantArmor;
    clothing->SetHelmet(Item(ArmorSet::Viking, ArmorSlot::Helmet, 0));
    clothing->SetHelmet(Item(ArmorSet::Giant, ArmorSlot::Helmet, 0));
    // The newer helmet's picture arrives first and is worn at once, without a frame in between.
    // The viking picture then completes last, which is the order that would overwrite the giant
    // helmet if late arrivals were not dropped.
    pending[giant.Head.SpriteRef].SetResult(ItemSprites::Load(giant.Head.SpriteRef));
    EXPECT_EQ(WornPicture(kHead), Picture(giant.Head));
    pending[viking.Head.SpriteRef].SetResult(ItemSprites::Load(viking.Head.SpriteRef));
    EXPECT_EQ(WornPicture(kHead), Picture(giant.Head)) << "the older look's late picture does not replace the newer";
}

}  // namespace
}  // namespace ff::test
