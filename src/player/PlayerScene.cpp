/*
 * Creates the player's objects in the level and later moves them to the first stage. Build
 * registers the templates, makes the camera and the platform, hangs the aim objects and the popup
 * canvas on the platform's holder, and at last creates the figure from its template as the
 * platform's child. The holder is the meeting point: it keeps references to the drag line, the
 * cancel circle, the dot containers and the active player. PlaceForLevel works on what Build left
 * behind and finds the holder and the level through their instances.
 */
#include "src/player/PlayerScene.h"

#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "src/frame/SceneReference.h"
#include "src/frame/UiBuilder.h"
#include "src/level/LevelProgression.h"
#include "src/player/PlayerRig.h"
#include "src/player/PlayerEffectTemplates.h"
#include "src/player/SkillTemplates.h"
#include "src/projectiles/ProjectileTemplates.h"

namespace ff {

namespace {
// Popups are laid out in canvas units and scaled down by this: the 300 by 300 root covers 6 by 6
// world units, and the 128 by 100 bubble 2.56 by 2.
constexpr float kCanvasUnitsPerWorldUnit = 50.0f;

CameraController* BuildCamera() {
    GameObject* object = GameObject::Create("Main Camera");
    // The tag marks this camera as the main one for code that looks it up that way.
    object->tag = Camera::kMainCameraTag;
    object->AddComponent<Camera>();
    return object->AddComponent<CameraController>();
}

GameObject* BuildDragLine() {
    GameObject* object = GameObject::Create("DragToShoot");
    auto* line = object->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->startWidth = 0.14f;
    line->endWidth = 0.06f;
    line->startColor = Color{1.0f, 0.97f, 0.9f, 0.7f};
    line->endColor = Color{1.0f, 0.97f, 0.9f, 0.35f};
    line->sortingLayerName = "Foreground";
    // Only the renderer is switched off; the object stays active, unlike the cancel circle, which
    // is hidden as a whole.
    line->SetEnabled(false);
    return object;
}

GameObject* BuildCancelCircle() {
    GameObject* object = GameObject::Create("CancelCircle");
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = PlayerRig::Art("cancel_circle");
    renderer->sortingLayerName = "Foreground";
    object->SetActive(false);
    return object;
}

// Starts inactive, so dots put into it stay unseen until the container is switched on.
GameObject* BuildContainer(const char* name) {
    GameObject* container = GameObject::Create(name);
    container->SetActive(false);
    return container;
}

// The popups' world canvas over the player's head, and the no-ammunition bubble in it.
void BuildPopupCanvas(PlayerDynamicHolder* holder) {
    RectTransform* root =
        UiBuilder::CreateAnchored("PlayerPopups", holder->transform(), {0.5f, 0.5f}, {300, 300});
    // Measured in world units from the platform's origin, as the canvas is the holder's child and
    // not the figure's. It therefore stays when the figure is replaced.
    root->transform()->SetLocalPosition({0.0f, 4.2f});
    root->transform()->SetLocalScale({1.0f / kCanvasUnitsPerWorldUnit, 1.0f / kCanvasUnitsPerWorldUnit});
    auto* canvas = root->gameObject()->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->sortingLayerName = "Foreground";
    canvas->sortingOrder = 40;
    holder->canvas = canvas;

    RectTransform* bubble =
        UiBuilder::CreateAnchored("NoAmmoSpeech", root->transform(), {0.5f, 0.5f}, {128, 100}, {80, 10});
    bubble->gameObject()->AddComponent<Image>()->sprite = PlayerRig::Art("speech_bubble");
    bubble->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* picture =
        UiBuilder::CreateAnchored("Projectile", bubble->transform(), {0.35f, 0.6f}, {56, 40});
    holder->projectileImage = picture->gameObject()->AddComponent<Image>();
    holder->projectileImage->preserveProportions = true;
    // The bubble is hidden as a whole once its picture is in place; the holder keeps both, one to
    // show it and one to set the projectile.
    bubble->gameObject()->SetActive(false);
    holder->noAmmoSpeechBox = bubble->gameObject();
}

PlayerDynamicHolder* BuildPlatform() {
    GameObject* object = GameObject::Create("PlayerDynamicHolder");
    object->layer = LayerMask::NameToLayer("player");
    auto* body = object->AddComponent<Rigidbody2D>();
    body->SetMass(PlayerScene::kPlatformMass);
    object->AddComponent<BoxCollider2D>()->SetSize(PlayerScene::kPlatformSize);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = PlayerRig::Art("platform");
    look->sortingOrder = -130;
    auto* holder = object->AddComponent<PlayerDynamicHolder>();
    GameObject* destroyer = GameObject::Create("Destroyer", object->transform());
    destroyer->SetActive(false);
    holder->destroyer = destroyer;
    return holder;
}
}  // namespace

PlayerSceneObjects PlayerScene::Build() {
    // Templates come first, because the figure below is created by name and needs its entry.
    PlayerRig::RegisterTemplates();
    ProjectileTemplates::RegisterAll();
    RegisterPlayerEffectTemplates();
    RegisterSkillTemplates();
    PlayerSceneObjects objects;
    objects.camera = BuildCamera();
    objects.holder = BuildPlatform();
    PlayerDynamicHolder* holder = objects.holder;

    GameObject* dragLine = BuildDragLine();
    holder->dragToShoot = dragLine->GetComponent<LineRenderer>();
    holder->cancelCircle = BuildCancelCircle();
    holder->trajectoryParent = BuildContainer("Trajectory");
    holder->aimAssistTrajectoryParent = BuildContainer("AimAssistTrajectory");
    BuildPopupCanvas(holder);

    GameObject* figure = Templates::Create(PlayerRig::kPlayer);
    figure->transform()->SetParent(holder->transform(), false);
    objects.player = figure->GetComponent<PlayerController>();
    // Asked for only now, after the line, the circle and both containers have been put on the
    // holder.
    objects.player->SetAimObjects(holder->AimObjects());
    holder->ActivePlayer = objects.player;
    return objects;
}

// Does nothing without a level, a holder or at least one stage, so the reads of stage 0 below have
// a stage to read.
void PlayerScene::PlaceForLevel() {
    LevelProgression* progression = LevelProgression::Instance();
    PlayerDynamicHolder* holder = PlayerDynamicHolder::Instance();
    if (!progression || !holder || progression->StageCount() == 0) return;
    // Cleared first, so a second call replaces the stands and does not append them again.
    holder->positions.clear();
    for (int i = 0; i < progression->StageCount(); ++i) {
        holder->positions.push_back(progression->StageAt(i).standPosition);
    }
    holder->SetStandPosition(0);
    Required<CameraController>([&](CameraController& camera) {
        // Only x comes from the stage; the camera's height is set to 0.
        camera.transform()->SetPosition({progression->StageAt(0).cameraXPosition, 0.0f});
    });
}

}  // namespace ff
