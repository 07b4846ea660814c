#pragma once
// Canvas: the root of a piece of interface. A screen canvas lays its children out on a rectangle
// of `referenceResolution` canvas units fitted into the letterboxed design viewport and is drawn
// over the world, canvases in increasing sortingOrder. A world canvas sits in the world like a
// sprite: its own RectTransform gives its size in canvas units, its Transform maps them to world
// units, and it is drawn by the cameras with the sprites, by sorting layer and order.
//
// A canvas below another canvas draws its own branch with its own order (on top of its parent's
// at equal orders); disabling a canvas hides its branch and takes it out of pointer hits while the
// objects stay active. Screen points are output pixels from the bottom-left, y up (Graphics.h).
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace ff {

class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// An interface object met while walking a canvas in drawing order.
struct CanvasElement {
    Transform* transform = nullptr;
    RectTransform* rect = nullptr;
    Affine2 localToScreen;
    float alpha = 1.0f;          // canvas groups
    bool blocksRaycasts = true;  // canvas groups
    bool clipped = false;        // inside a mask
    Rect clip;                   // the masks' screen box when clipped
};

class Canvas : public Renderer {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Vec2 referenceResolution{1280, 720};  // canvas units across a screen canvas
    Ref<Camera> worldCamera;              // world canvases: turns pointers into world points (null: main)

    Canvas();
    Canvas(const Canvas& other);
    ~Canvas() override;

    bool isRootCanvas() const;
    // Screen pixels per canvas unit of a screen canvas.
    float scaleFactor() const;
    // Maps world coordinates of this canvas's objects to screen pixels (for a world canvas, through
    // its camera). False when there is no way (a world canvas without camera).
    bool WorldToScreen(Affine2& out) const;
    Camera* eventCamera() const;

    // Walks its branch in drawing order (parents before children, siblings in order), skipping
    // inactive objects and branches of nested canvases.
    void VisitElements(const std::function<void(const CanvasElement&)>& visit) const;

    void Render(const RenderContext& context) override;
    // Draws a screen canvas's branch (the interface overlay calls this).
    void DrawScreen();

    // Every canvas alive, and the enabled active ones from the bottom of the drawing to its top.
    static const std::vector<Canvas*>& All();
    static std::vector<Canvas*> ScreenCanvasesInDrawOrder();
    // Lays out every root canvas now (the interface system does it at the start of each frame and
    // before drawing).
    static void ForceUpdateCanvases();

private:
    void UpdateLayout();
    void VisitWith(const Affine2& worldToScreen,
                   const std::function<void(const CanvasElement&)>& visit) const;
    void DrawBranch(const Affine2& worldToScreen);
    Rect RootRect() const;
};

}  // namespace ff
