#include "src/level/IntroScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/EventSystem.h"
#include "src/frame/FadeManager.h"
#include "src/frame/SoundBank.h"
#include "src/frame/UiBuilder.h"
#include "src/level/IntroManager.h"

namespace ff {

namespace {
constexpr const char* kArtFolder = "assets/art/intro/";
constexpr float kOffScreenX = 34.0f;
constexpr float kOffScreenY = 27.0f;

// Where each slide waits before the story brings it on, and whether it starts transparent.
struct SlideStart {
    Vec2 position;
    bool transparent;
};
constexpr SlideStart kSlides[IntroManager::kSlideCount] = {
    {{-kOffScreenX, 0.0f}, false},                  // the land at peace, in from the left
    {{kOffScreenX, 0.0f}, false},                   // the goblins march, in from the right
    {{IntroManager::kLeftX, 0.0f}, true},           // the land burns, faded in over the first
    {{IntroManager::kRightX, kOffScreenY}, false},  // the goblin chief, dropped onto the second
    {{-kOffScreenX, 0.0f}, false},                  // the gunner arms himself
    {{kOffScreenX, 0.0f}, false},                   // the gunner takes aim
    {{0.0f, kOffScreenY}, false},                   // the blast
    {{IntroManager::kLeftX, -kOffScreenY}, false},  // the goblins flee, up from below
    {{IntroManager::kRightX, kOffScreenY}, false},  // the gunner stands ready
    {{0.0f, 0.0f}, true},                           // the title
};

Ref<SpriteRenderer> BuildSlide(int index, Transform* parent) {
    const std::string art = std::string(kArtFolder) + "slide_" + std::to_string(index) + ".svg";
    GameObject* object = GameObject::Create("Slide" + std::to_string(index), parent);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Load(art);
    if (!renderer->sprite)
        Log::Error("Intro: slide picture ", art, " could not be read; the slide stays empty");
    renderer->sortingOrder = index;
    const SlideStart& start = kSlides[index];
    if (start.transparent) renderer->color.a = 0.0f;
    object->transform()->SetPosition(start.position);
    return renderer;
}

void BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    object->tag = Camera::kMainCameraTag;
    auto* camera = object->AddComponent<Camera>();
    camera->orthographicSize = IntroScene::kCameraSize;
    camera->backgroundColor = Color::FromHex("#2b2118");
}

// Bottom right, hidden and not catching touches until the story shows it.
void BuildSkip(IntroManager& intro) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    Canvas* canvas = UiBuilder::CreateScreenCanvas("IntroCanvas");
    RectTransform* rect = UiBuilder::CreateAnchored(IntroScene::kSkipButtonName, canvas->transform(),
                                                    {1.0f, 0.0f}, {220, 84}, {-36, 30});
    UiBuilder::AddImage(rect, Color::White())->sprite = Sprite::Load(
        "assets/art/endpanel/button_orange.svg", Sprite::kAuthoredPixelsPerUnit, {0.5f, 0.5f}, 1.0f);
    UiBuilder::AddText(UiBuilder::CreateStretched("Label", rect->transform()), {"INTRO_SKIP", "Skip"}, 40)
        ->raycastTarget = false;
    auto* button = rect->gameObject()->AddComponent<Button>();
    button->pressedColor = Color::FromHex("#c97f12");
    auto* group = rect->gameObject()->AddComponent<CanvasGroup>();
    group->alpha = 0.0f;
    group->interactable = false;
    group->blocksRaycasts = false;
    intro.skip = group;
    intro.skipBtn = button;
}
}  // namespace

void IntroScene::BuildScene() {
    BuildCamera();
    GameObject* object = GameObject::Create("IntroManager");
    object->AddComponent<AudioSource>();
    auto* intro = object->AddComponent<IntroManager>();
    GameObject* slides = GameObject::Create("Story");
    for (int index = 0; index < IntroManager::kSlideCount; ++index) {
        intro->story[static_cast<size_t>(index)] = BuildSlide(index, slides->transform());
    }
    if (const NamedSoundDef* sound = SoundBank::Shared().FindNamedSound(kSoundName)) {
        intro->introSound = SoundBank::Shared().Clip(sound->clip);
        object->GetComponent<AudioSource>()->SetVolume(sound->volume);
    } else {
        Log::Error("Intro: no named sound ", kSoundName, "; the story plays silent");
    }
    BuildSkip(*intro);
    FadeManager::CreateForScene();
}

}  // namespace ff
