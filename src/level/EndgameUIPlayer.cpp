/*
 * Dresses and poses the panel's figure from the player's saved equipment and the weapon held in
 * battle. Start reads both once and passes them to the dressing methods, which set sprites on the
 * images and switch off the ones left empty. Poses go through SetPose to one integer of the
 * animator, and a cheer takes its own request back after a short delay.
 */
#include "src/level/EndgameUIPlayer.h"

#include "engine/core/Random.h"
#include "src/player/ItemSprites.h"
#include "src/player/PlayerDynamicHolder.h"
#include "src/player/PlayerRig.h"
#include "src/player/ShootingManager.h"
#include "src/progress/PlayerProgress.h"

namespace ff {

namespace {
// Sibling places of the weapon: behind the body, or in front of everything for the minigun.
constexpr int kWeaponBehind = 0;

ArmorRef EquippedArmor(EquipmentSlot slot) {
    PlayerProgress* progress = PlayerProgress::Instance();
    // An empty slot, or an item that is not an Armor, ends as null, which the dressing methods
    // take as nothing worn.
    return progress ? std::dynamic_pointer_cast<const Armor>(progress->Equipment(slot)) : nullptr;
}
}  // namespace

EndgameUIPlayer::EndgameUIPlayer() {
    BindMethod("ResetPose", &EndgameUIPlayer::ResetPose);
}

void EndgameUIPlayer::Start() {
    if (!poseStateMachine) poseStateMachine = GetComponentInChildren<Animator>();
    equippedHelmet = EquippedArmor(EquipmentSlot::EqHelmet);
    equippedArmor = EquippedArmor(EquipmentSlot::EqArmor);
    DressHelmet(equippedHelmet);
    DressArmor(equippedArmor);
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    // The chain is tested link by link; without an active weapon the weapon images stay as the
    // scene set them.
    if (holder && holder->ActivePlayer && holder->ActivePlayer->Rack().ActiveWeapon()) {
        ShowWeapon(holder->ActivePlayer->Rack().ActiveWeapon());
    }
}

int EndgameUIPlayer::Pose() const {
    return poseStateMachine ? poseStateMachine->GetInteger(kStateParameter) : -1;
}

void EndgameUIPlayer::SetPose(int state) {
    // A pose may be asked for before Start has run, so the animator is looked up here as well.
    if (!poseStateMachine) poseStateMachine = GetComponentInChildren<Animator>();
    if (poseStateMachine) poseStateMachine->SetInteger(kStateParameter, state);
}

void EndgameUIPlayer::SetPlayerIdle(bool minigun) {
    SetPose(minigun ? kIdleMinigun : kIdle);
}

void EndgameUIPlayer::SetPlayerVictory(bool minigun) {
    const int first = minigun ? kCheerMinigun : kCheer;
    // The upper bound is not drawn: with a minigun first is 5, so the pose is 5 or 6, otherwise 3
    // or 4.
    SetPose(Random::Range(first, first + 2));
    // The call goes by name, so the text must match the one bound in the constructor.
    Invoke("ResetPose", kCheerRequestSeconds);
}

void EndgameUIPlayer::ResetPose() {
    SetPose(kNeutral);
}

void EndgameUIPlayer::SetPiece(Image* image, std::shared_ptr<Sprite> sprite) {
    if (!image) return;
    // The parameter is empty after the move, so the test below has to read image->sprite.
    image->sprite = std::move(sprite);
    // An image without a picture would draw a plain rectangle.
    image->gameObject()->SetActive(image->sprite != nullptr);
}

// The sets' own head and body looks come with the armour looks of the battle figure; until then
// a worn item shows its catalogue picture on the head or the chest.
void EndgameUIPlayer::DressHelmet(const ArmorRef& helmet) {
    SetPiece(clothing[0].Get(), helmet ? ItemSprites::Load(helmet->imageRef) : nullptr);
}

void EndgameUIPlayer::DressArmor(const ArmorRef& armor) {
    // Pieces 1 to 19 are emptied first, so nothing of an earlier armour stays beside the new
    // picture in piece 1.
    for (size_t i = 1; i < clothing.size(); ++i) SetPiece(clothing[i].Get(), nullptr);
    if (armor) SetPiece(clothing[1].Get(), ItemSprites::Load(armor->imageRef));
    if (underbody) underbody->color = Color::Black();
}

void EndgameUIPlayer::ShowWeapon(const WeaponRef& weapon) {
    if (!weapon) return;
    if (WeaponMainSprite) {
        std::shared_ptr<Sprite> image = ItemSprites::Load(weapon->imageRef);
        WeaponMainSprite->sprite = image ? image : PlayerRig::LauncherSprite(*weapon);
    }
    const PooledObjectType kind = weapon->projectileInPool;
    const bool minigun = kind == PooledObjectType::MiniGun_Bullet;
    const bool showsSecondary =
        minigun || kind == PooledObjectType::Mini_Nuke || kind == PooledObjectType::Piercing_Rocket;
    if (weaponHolder) {
        if (minigun) {
            // Later siblings are drawn over earlier ones, so the last place puts the minigun in
            // front of the body.
            weaponHolder->SetAsLastSibling();
        } else {
            weaponHolder->SetSiblingIndex(kWeaponBehind);
        }
    }
    if (secondaryWeaponSR) {
        if (showsSecondary) {
            std::shared_ptr<Sprite> image = ItemSprites::Load(weapon->secondaryImageRef);
            secondaryWeaponSR->sprite = image ? image : PlayerRig::SecondarySprite(*weapon);
        }
        // Set for every weapon kind, so a change to one without a second picture also hides the
        // previous one.
        secondaryWeaponSR->gameObject()->SetActive(showsSecondary);
    }
    if (showsSecondary) {
        const bool nuke = kind == PooledObjectType::Mini_Nuke;
        for (Image* part : {dummyMiniNuke.Get(), miniNukeBarometer.Get()}) {
            if (part) part->gameObject()->SetActive(nuke);
        }
    }
}

}  // namespace ff
