/*
 * Builds the skills corner of the HUD and hands the parts it will work on to the SkillsUI that
 * runs the corner afterwards. Build adds that component to the corner object itself, then creates
 * the two readouts, the book button, the pages with their slots and the speech box, storing
 * references as it goes. The slots share one drop area and one extra-mana offer. Parts that must
 * not show or take touches at first are switched off here and wait for the running HUD to turn
 * them on.
 */
#include "src/level/SkillsBarLayout.h"

#include <string>

#include "src/frame/UiBuilder.h"
#include "src/level/LevelHud.h"
#include "src/player/PlayerRig.h"

namespace ff {

namespace {
constexpr Vec2 kPagesSize{400, 150};
constexpr Vec2 kCellSize{110, 110};
// Distance between the centres of neighbouring cells, not the space between their edges: cells 110
// wide set 125 apart leave 15 between them, and the row of three takes 360 of the pages' 400.
constexpr float kCellGap = 125.0f;
const Color kDark = Color::FromHex("#2b2118");

RectTransform* Anchored(const std::string& name, Transform* parent, Vec2 anchor, Vec2 size,
                        Vec2 offset = {}) {
    return UiBuilder::CreateAnchored(name, parent, anchor, size, offset);
}

// Touches are off unless asked for, so decoration does not catch presses meant for a button or
// slot. Proportions are kept by default; callers that stretch a backdrop over its whole rectangle
// turn that off on the returned image.
Image* Picture(RectTransform* rect, std::shared_ptr<Sprite> sprite, bool takesTouches = false) {
    Image* image = UiBuilder::AddImage(rect, Color::White());
    image->sprite = std::move(sprite);
    image->preserveProportions = true;
    image->raycastTarget = takesTouches;
    return image;
}

Text* Label(RectTransform* rect, const UiText& text, int size,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    Text* label = UiBuilder::AddText(rect, text, size, alignment);
    label->raycastTarget = false;
    return label;
}

// A readout: an icon and its "x" count beside it, over a share of the corner's width (so shifting
// its offsets moves it whole).
Text* Readout(const std::string& name, Transform* parent, float fromX, float toX,
              std::shared_ptr<Sprite> icon, RectTransform** panel) {
    RectTransform* rect = UiBuilder::CreateStretched(name, parent);
    rect->SetAnchors({fromX, 0.0f}, {toX, 1.0f});
    Picture(Anchored("Icon", rect->transform(), {0.0f, 0.5f}, {56, 56}), std::move(icon));
    *panel = rect;
    return Label(Anchored("Value", rect->transform(), {1.0f, 0.5f}, {74, 56}), "x0", 32,
                 TextAnchor::MiddleLeft);
}

SkillSlot* BuildSlot(Transform* pages, int index, Image* dropArea, PopupExtraMana* extraMana) {
    // The cells are placed from the middle of the pages: index 0 gives an x offset of -125, 1
    // gives 0 and 2 gives 125, under the names Cell1 to Cell3.
    RectTransform* cell = Anchored("Cell" + std::to_string(index + 1), pages, {0.5f, 0.5f}, kCellSize,
                                   {(static_cast<float>(index) - 1.0f) * kCellGap, 0});
    RectTransform* rect = UiBuilder::CreateStretched("Skill" + std::to_string(index + 1), cell->transform());
    Image* frame =
        Picture(rect, LevelHud::Art("skill_slot.svg"), false);  // takes touches while the book is open
    frame->preserveProportions = false;
    // SkillsUI::SetSlotInput looks for this group on the frame image's own object, so the two must
    // stay together for the book to switch them as a pair. Both start closed to touches.
    rect->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    auto* slot = rect->gameObject()->AddComponent<SkillSlot>();
    slot->skillImage = Picture(Anchored("Icon", rect->transform(), {0.5f, 0.5f}, {80, 80}, {0, 8}), nullptr);
    Image* countdown = Picture(UiBuilder::CreateStretched("Countdown", rect->transform()),
                               LevelHud::Art("skill_countdown.svg"));
    countdown->preserveProportions = false;
    countdown->type = Image::Type::Filled;
    countdown->fillMethod = Image::FillMethod::Vertical;
    countdown->gameObject()->SetActive(false);
    slot->skillCountdown = countdown;
    RectTransform* cost = Anchored("Cost", rect->transform(), {0.5f, 0.0f}, {90, 34}, {0, 4});
    Picture(
        Anchored("Drop", cost->transform(), {0.0f, 0.5f}, {28, 28}, {4, 0}),
        Sprite::Load("assets/art/offers/mana_drop.svg", Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f));
    slot->manaCostText = Label(UiBuilder::CreateStretched("Value", cost->transform()), "0", 28);
    slot->deactivateArea = dropArea;
    slot->extraMana = extraMana;
    return slot;
}
}  // namespace

SkillsUI* SkillsBarLayout::Build(const LevelUI& hud, PopupExtraMana* extraMana) {
    // Without the corner there is no parent to build under, so the caller gets null and nothing is
    // created.
    if (!hud.skillsAndHealthUI) return nullptr;
    Transform* corner = hud.skillsAndHealthUI->transform();
    auto* skills = corner->gameObject()->AddComponent<SkillsUI>();

    RectTransform* health = nullptr;
    // Readout returns the count's text and gives back its panel through the last argument, because
    // SkillsUI needs both: it writes the text, shifts the health panel, and hides or shakes the
    // mana panel.
    skills->healthValue = Readout("Health", corner, 0.0f, 0.31f, PlayerRig::Art("heart"), &health);
    skills->healthbar = health;
    RectTransform* mana = nullptr;
    skills->manaQuantity = Readout(
        "Mana", corner, 0.33f, 0.64f,
        Sprite::Load("assets/art/offers/mana_drop.svg", Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f),
        &mana);
    skills->manabar = mana->gameObject();

    RectTransform* bookButton = Anchored("SkillsBookBtn", corner, {1.0f, 0.5f}, {120, 120});
    Picture(bookButton, LevelHud::Art("skill_book.svg"), true);
    skills->skillsBookBtn = bookButton->gameObject()->AddComponent<Button>();
    Image* bookHand =
        Picture(Anchored("BookHand", corner, {1.0f, 1.0f}, {56, 64}, {-30, 60}), LevelHud::Art("hand.svg"));
    bookHand->gameObject()->SetActive(false);
    skills->tutorialHandOnBook = bookHand->gameObject();

    RectTransform* book = Anchored("SkillBook", corner, {1.0f, 1.0f}, kPagesSize, {0, 160});
    auto* animator = book->gameObject()->AddComponent<SkillBookAnimator>();
    RectTransform* pages = UiBuilder::CreateStretched("Pages", book->transform());
    Picture(pages, LevelHud::Art("skill_book_pages.svg"))->preserveProportions = false;
    Image* dropArea = Picture(UiBuilder::CreateStretched("DeactivateArea", pages->transform()),
                              LevelHud::Art("skill_drop_area.svg"));
    dropArea->preserveProportions = false;
    // Disables the image but not its object, so the rectangle stays in place for the slots that
    // refer to it.
    dropArea->SetEnabled(false);
    animator->pages = pages->gameObject();
    skills->skillBookAnim = animator;

    // Pointers to the three fields let the loop fill skill_1 to skill_3 from left to right, the
    // order in which SkillsUI deals out the equipped skills.
    std::array<Ref<SkillSlot>*, 3> slots = {&skills->skill_1, &skills->skill_2, &skills->skill_3};
    for (int i = 0; i < 3; ++i) {
        SkillSlot* slot = BuildSlot(pages->transform(), i, dropArea, extraMana);
        *slots[static_cast<size_t>(i)] = slot;
        // The frame sits on the slot's own object, while the icon and the countdown are on
        // children, so this lookup finds the frame.
        Image* frame = slot->GetComponent<Image>();
        skills->skillSlots.emplace_back(frame);
        animator->skillSlots.emplace_back(frame);
    }
    // The offset of -kCellGap lines the hand up with the first cell, which is also 125 left of the
    // middle.
    Image* useHand =
        Picture(Anchored("UseSkillHand", pages->transform(), {0.5f, 1.0f}, {56, 64}, {-kCellGap, 30}),
                LevelHud::Art("hand.svg"));
    useHand->gameObject()->SetActive(false);
    skills->tutorialHandUseSkill = useHand->gameObject();
    skills->skill_1->tutorialHandUseSkill = useHand->gameObject();
    // The animator is on the book object, the parent of the pages, so it stays active while they
    // are hidden.
    pages->gameObject()->SetActive(false);

    RectTransform* speech = Anchored("NoSkillsSpeech", corner, {1.0f, 1.0f}, {300, 110}, {0, 120});
    Picture(speech, LevelHud::Art("speech_box.svg"))->preserveProportions = false;
    speech->gameObject()->AddComponent<CanvasGroup>();
    Text* words = Label(Anchored("Text", speech->transform(), {0.5f, 0.5f}, {270, 70}, {0, 10}),
                        {"HUD_NO_SKILLS", "No skills yet!"}, 30);
    words->color = kDark;
    speech->gameObject()->SetActive(false);
    skills->noSkillsSpeechBox = speech->gameObject();
    return skills;
}

}  // namespace ff
