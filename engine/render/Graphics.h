#pragma once
// The drawing device: a window (or, headless, an offscreen software surface) and the low-level
// draw calls every renderer and the interface canvas go through.
//
// Screen space: pixels of the output (window or headless surface), origin at the bottom-left,
// y up, angles counter-clockwise, like pointer positions. Texture coordinates (u, v) run from
// the bottom-left (0, 0) to the top-right (1, 1) of a texture.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;

namespace ff {

class Texture;

struct GraphicsDef {
    bool headless = true;
    int designWidth = 1280;  // pixels; the 16:9 design resolution
    int designHeight = 720;
    int windowWidth = 1280;  // pixels; ignored headless (the output is the design resolution)
    int windowHeight = 720;
    bool resizable = true;
    bool vsync = true;
    std::string title = "Fortfall";
};

enum class BlendMode { Alpha, Additive };

struct Vertex2D {
    Vec2 position;  // screen pixels
    Vec2 uv;
    Color color = Color::White();
};

class Graphics {
public:
    // False (with a log line) when no device could be made; every draw call is then a no-op.
    static bool Init(const GraphicsDef& def);
    static void Shutdown();
    static bool IsInitialised();
    static bool IsHeadless();

    static int OutputWidth();
    static int OutputHeight();
    static int DesignWidth();
    static int DesignHeight();
    // The largest rectangle of the design aspect centred in the output (the rest is letterbox).
    static Rect DesignViewport();
    // Follows a resized window; called by the frame loop before drawing.
    static void RefreshOutputSize();

    // Clears the whole output (letterbox bars included); the frame is shown by Present.
    static void BeginFrame(Color clear = Color::Black());
    static void Present();

    // Masks: drawing is limited to the intersection of every pushed rectangle.
    static void PushClipRect(Rect screenRect);
    static void PopClipRect();

    static void DrawMesh(Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                         BlendMode blend = BlendMode::Alpha);
    // Corners in the order bottom-left, bottom-right, top-right, top-left; `uvRect` in texture
    // coordinates; a null texture fills with the colour.
    static void DrawQuad(Texture* texture, const Vec2 (&corners)[4], Rect uvRect, Color tint,
                         BlendMode blend = BlendMode::Alpha);
    // An axis-aligned rectangle turned by `rotation` degrees around its centre.
    static void DrawTexture(Texture* texture, Rect screenRect, Rect uvRect = {0, 0, 1, 1},
                            Color tint = Color::White(), float rotation = 0.0f, bool flipX = false,
                            bool flipY = false);
    static void FillRect(Rect screenRect, Color color);
    // Per-corner colours, same corner order as DrawQuad (vertical sky gradients and the like).
    static void FillQuad(const Vec2 (&corners)[4], const Color (&colors)[4]);
    // A thick line through the points; widths and colours per point (one entry applies to all).
    static void DrawPolyline(std::span<const Vec2> points, std::span<const float> widths,
                             std::span<const Color> colors, bool loop = false);

    // Draw calls issued since BeginFrame (the debug panel's counter).
    static int DrawCallCount();

    // The pixels drawn so far in this frame (top row first).
    static Bitmap ReadPixels();
    static bool SavePng(const std::string& path);

    // For the engine's own render code only.
    static SDL_Renderer* NativeRenderer();
    static void RegisterTexture(Texture* texture);
    static void UnregisterTexture(Texture* texture);
};

}  // namespace ff
