#pragma once
// One equipment slot of the shop screen: it shows the item it holds with a remove button, and
// gives the refusal feedback (a shake with an error sound) when a card wants to equip into a kind
// whose slots are all full. The slots decide nothing about where an item goes: the screen fills
// them from the stored equipment, the cards pick the free slot, and the kinds below write the
// equip or unequip into the player's progress.
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "src/progress/GameItem.h"

namespace ff {

class ItemContainer : public Component {
public:
    using ItemRef = std::shared_ptr<const GameItem>;

    static constexpr float kRemoveLockSeconds = 0.3f;  // game time the remove button ignores presses
    static constexpr float kShakeGuardSeconds = 0.42f;
    static constexpr float kPictureRasterScale = 2.0f;  // item art is shown larger than authored

    Ref<Image> itemImage;  // the item's picture, shown while the slot holds an item
    Ref<Button> removeBtn;  // its parent (the button with its frame) shows while the slot holds an item
    bool hasItem = false;
    ItemRef item;
    Event<const ItemRef&> unequipEvent;  // raised by every unequip with the item taken out

    ItemContainer();

    // Wires the remove button to the kind's removal.
    void Start() override;

    // Holds and shows the item; nothing is stored.
    virtual void Equip(const ItemRef& held);
    // Empties a filled slot (picture and remove button hidden); nothing on an empty one.
    virtual void ClearItem();
    // The refusal feedback: error sound, shake and scale pulse; ignored while one runs.
    void ShakeContainer();
    // The button ignores presses for that many seconds of game time. The wait runs on the
    // persistent routine host, so it ends even when the slot is deactivated meanwhile; a newer
    // call replaces a wait still pending.
    void DisableButtonFor(Button* button, float seconds);
    void EndShake() { isShaking = false; }
    bool IsShaking() const { return isShaking; }

    // The shake motion of a refused slot, on target: a 0.4 s position shake and a 0.2 s rotation
    // shake together with a scale pulse to 0.8 and back. Shared with the other refusal shakes.
    static void PlayShakeMotion(Transform* target);

protected:
    // What the slot's remove button does.
    virtual void OnRemovePressed() = 0;
    // The loaded picture becomes the item's; with none the picture is cleared and hidden, since an
    // image without a picture would draw a plain rectangle.
    void SetPicture(std::shared_ptr<Sprite> picture);

private:
    bool isShaking = false;
    RoutineHandle pendingReenable;
    Subscription removeClicked;
};

}  // namespace ff
