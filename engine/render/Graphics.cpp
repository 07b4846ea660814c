/*
 * Owns the SDL renderer and draws triangles, pictures, rectangles and lines in output pixels
 * counted from the bottom-left, which are flipped to SDL's top-left on the way out. The shape
 * calls end in DrawQuad or DrawMesh, and DrawQuad first tries a fast copy for upright rectangles.
 * With a window the work goes to SDL; headless, pictures and triangles are written by
 * SoftwareRasterizer straight into the target surface. One Device holds the renderer, the clip
 * stack and the draw count until Shutdown resets it. A frame runs from BeginFrame through the
 * draws to Present, and ReadPixels belongs before Present.
 */
#include "engine/render/Graphics.h"

#include <SDL2/SDL.h>

#include <cmath>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/LineMesh.h"
#include "engine/render/OrthographicView.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace ff {

namespace {

// The state behind the static methods. A null renderer means not started, a null window means
// headless, and a set target sends triangles to our own rasteriser.
struct Device {
    GraphicsDef def;
    SDL_Window* window = nullptr;
    SDL_Surface* target = nullptr;  // headless only
    SDL_Renderer* renderer = nullptr;
    bool ownsVideo = false;
    int outputWidth = 0;
    int outputHeight = 0;
    std::vector<Rect> clips;
    bool clipEmpty = false;
    SDL_Rect clip{0, 0, 0, 0};  // the active clip in SDL pixels (the whole output when none)
    int drawCalls = 0;
    std::vector<SDL_Vertex> scratch;
    std::vector<RasterVertex> raster;
};

// Never freed: textures held by statics may be destroyed after any other static.
Device& device() {
    static auto* instance = new Device();
    return *instance;
}

// The registered textures, so that Shutdown can release what they hold of the renderer. The set is
// never freed, since a texture may unregister late in static teardown.
std::unordered_set<Texture*>& textures() {
    static auto* registry = new std::unordered_set<Texture*>();
    return *registry;
}

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f));
}

// Both upward axes are turned: with an output height of 720, y = 700 becomes 20, and v = 1, the
// top of the picture, becomes 0.
SDL_Vertex ToSdl(const Vertex2D& v) {
    return {{v.position.x, static_cast<float>(device().outputHeight) - v.position.y},
            {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
            {v.uv.x, 1.0f - v.uv.y}};
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// The result is written even when there is no overlap, with its sides held at 0 or more.
// Rectangles that just touch do not count as overlapping. The output may be the same object as an
// input, which ApplyClip relies on.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}

// Works out the active clip from the whole stack and gives it to SDL. It runs after each push or
// pop and at the start of a frame. An empty result sets clipEmpty, which makes CanDraw refuse, and
// leaves SDL's own clip as it was.
void ApplyClip() {
    Device& d = device();
    d.clipEmpty = false;
    if (d.renderer == nullptr) return;
    d.clip = {0, 0, d.outputWidth, d.outputHeight};
    if (d.clips.empty()) {
        SDL_RenderSetClipRect(d.renderer, nullptr);
        return;
    }
    Rect clip = d.clips.front();
    for (size_t i = 1; i < d.clips.size() && !d.clipEmpty; ++i)
        d.clipEmpty = !Intersect(clip, d.clips[i], clip);
    if (clip.width <= 0 || clip.height <= 0) d.clipEmpty = true;
    if (d.clipEmpty) return;
    // The edges are rounded rather than the size, so neighbouring clips share an edge. At an
    // output height of 720, y = 100 with height 50 gives top 570 and bottom 620.
    int x0 = Mathf::RoundToInt(clip.x), x1 = Mathf::RoundToInt(clip.x + clip.width);
    int top = d.outputHeight - Mathf::RoundToInt(clip.y + clip.height);
    int bottom = d.outputHeight - Mathf::RoundToInt(clip.y);
    SDL_Rect rect{x0, top, x1 - x0, bottom - top};
    d.clipEmpty = rect.w <= 0 || rect.h <= 0;
    if (d.clipEmpty) return;
    // The stored clip still holds the whole output here, so this trims the rectangle to it;
    // SurfaceTarget passes the result on as the rasteriser's bounds.
    SDL_IntersectRect(&rect, &d.clip, &d.clip);
    SDL_RenderSetClipRect(d.renderer, &d.clip);
}

bool CanDraw() {
    return device().renderer != nullptr && !device().clipEmpty;
}

// The headless surface inside the active clip.
RasterTarget SurfaceTarget() {
    const Device& d = device();
    return {static_cast<Pixel32*>(d.target->pixels),
            d.target->pitch / 4,
            d.target->w,
            d.target->h,
            d.clip.x,
            d.clip.y,
            d.clip.x + d.clip.w,
            d.clip.y + d.clip.h};
}

// Headless triangles are drawn by our own rasteriser straight into the target surface.
void DrawOnSurface(Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                   BlendMode blend) {
    Device& d = device();
    // SDL may hold back queued commands, such as the plain fills of CopyUpright. They have to
    // reach the surface before pixels are written past SDL, or they would land on top of this
    // later drawing.
    SDL_RenderFlush(d.renderer);
    d.raster.clear();
    float height = static_cast<float>(d.outputHeight);
    for (const Vertex2D& v : vertices)
        d.raster.push_back(
            {{v.position.x, height - v.position.y}, {v.uv.x, 1.0f - v.uv.y}, PackColor(v.color)});
    ++d.drawCalls;
    SoftwareRasterizer::DrawTriangles(SurfaceTarget(), texture != nullptr ? &texture->bitmap() : nullptr,
                                      d.raster, indices, blend);
}

// Headless upright pictures skip SDL's blitter too: its scaling and tinting paths work texel by
// texel in the general way, several times slower than a copy of the opaque texels.
void CopyOnSurface(const Texture& texture, const SDL_Rect& source, const SDL_FRect& target, int flip,
                   Color tint, BlendMode blend) {
    Device& d = device();
    SDL_RenderFlush(d.renderer);
    // CopyUpright has rounded the target's edges already, so the casts to int drop no fraction. It
    // has counted the draw call as well.
    UprightCopy copy{.sourceX = source.x,
                     .sourceY = source.y,
                     .sourceWidth = source.w,
                     .sourceHeight = source.h,
                     .destinationX = static_cast<int>(target.x),
                     .destinationY = static_cast<int>(target.y),
                     .destinationWidth = static_cast<int>(target.w),
                     .destinationHeight = static_cast<int>(target.h),
                     .flipX = (flip & SDL_FLIP_HORIZONTAL) != 0,
                     .flipY = (flip & SDL_FLIP_VERTICAL) != 0,
                     .tint = (static_cast<Pixel32>(ToByte(tint.a)) << 24) |
                             (static_cast<Pixel32>(ToByte(tint.r)) << 16) |
                             (static_cast<Pixel32>(ToByte(tint.g)) << 8) | ToByte(tint.b)};
    SoftwareRasterizer::DrawUpright(SurfaceTarget(), texture.bitmap(), copy, blend);
}

// The surface takes the design size and ignores the window size. What was created before a failure
// stays in the device, and Init lets Shutdown free it.
bool CreateHeadless(Device& d) {
    d.target = SDL_CreateRGBSurfaceWithFormat(0, d.def.designWidth, d.def.designHeight, 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (d.target == nullptr) return false;
    d.renderer = SDL_CreateSoftwareRenderer(d.target);
    return d.renderer != nullptr;
}

bool CreateWindowed(Device& d) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Noted at once, so that Shutdown gives the subsystem back even when the window or renderer
    // then fails.
    d.ownsVideo = true;
    Uint32 flags = SDL_WINDOW_SHOWN | (d.def.resizable ? SDL_WINDOW_RESIZABLE : 0);
    d.window = SDL_CreateWindow(d.def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                d.def.windowWidth, d.def.windowHeight, flags);
    if (d.window == nullptr) return false;
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (d.def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    d.renderer = SDL_CreateRenderer(d.window, -1, rendererFlags);
    if (d.renderer == nullptr) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    return d.renderer != nullptr;
}

}  // namespace

bool Graphics::Init(const GraphicsDef& def) {
    if (IsInitialised()) Shutdown();
    Device& d = device();
    d.def = def;
    // DesignViewport divides by the design height, so a size of 0 or less is replaced.
    if (d.def.designWidth <= 0 || d.def.designHeight <= 0) {
        d.def.designWidth = 1280;
        d.def.designHeight = 720;
    }
    bool created = def.headless ? CreateHeadless(d) : CreateWindowed(d);
    if (!created) {
        // Logged before Shutdown, whose SDL calls could replace the error text.
        Log::Error("Graphics could not start: ", SDL_GetError());
        Shutdown();
        return false;
    }
    SDL_SetRenderDrawBlendMode(d.renderer, SDL_BLENDMODE_BLEND);
    RefreshOutputSize();
    return true;
}

void Graphics::Shutdown() {
    Device& d = device();
    // Native textures belong to the renderer and go first, then the renderer before the surface or
    // window it draws on. ReleaseNative must not change the registry, as that would upset this
    // loop.
    for (Texture* texture : textures()) texture->ReleaseNative();
    if (d.renderer != nullptr) SDL_DestroyRenderer(d.renderer);
    if (d.target != nullptr) SDL_FreeSurface(d.target);
    if (d.window != nullptr) SDL_DestroyWindow(d.window);
    if (d.ownsVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The definition outlives the reset, so DesignWidth and DesignHeight keep their values after a
    // shutdown.
    GraphicsDef def = d.def;
    d = Device();
    d.def = def;
}

bool Graphics::IsInitialised() {
    return device().renderer != nullptr;
}
// True before Init and after Shutdown as well, as there is no window then; ask IsInitialised to
// tell the cases apart.
bool Graphics::IsHeadless() {
    return device().window == nullptr;
}
int Graphics::OutputWidth() {
    return device().outputWidth;
}
int Graphics::OutputHeight() {
    return device().outputHeight;
}
int Graphics::DesignWidth() {
    return device().def.designWidth;
}
int Graphics::DesignHeight() {
    return device().def.designHeight;
}

Rect Graphics::DesignViewport() {
    const Device& d = device();
    return OrthographicView::Letterbox(
        static_cast<float>(d.outputWidth), static_cast<float>(d.outputHeight),
        static_cast<float>(d.def.designWidth) / static_cast<float>(d.def.designHeight));
}

void Graphics::RefreshOutputSize() {
    Device& d = device();
    if (d.renderer == nullptr) return;
    SDL_GetRendererOutputSize(d.renderer, &d.outputWidth, &d.outputHeight);
}

void Graphics::BeginFrame(Color clear) {
    Device& d = device();
    if (d.renderer == nullptr) return;
    // Read again each frame, since the user may have resized the window; the clip and the flip of
    // y depend on it.
    RefreshOutputSize();
    // A push left without its pop in the last frame does not carry over.
    d.clips.clear();
    d.drawCalls = 0;
    ApplyClip();
    SDL_SetRenderDrawColor(d.renderer, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
    SDL_RenderClear(d.renderer);
}

void Graphics::Present() {
    if (device().renderer != nullptr) SDL_RenderPresent(device().renderer);
}

void Graphics::PushClipRect(Rect screenRect) {
    device().clips.push_back(screenRect);
    ApplyClip();
}

void Graphics::PopClipRect() {
    if (!device().clips.empty()) device().clips.pop_back();
    ApplyClip();
}

// Headless, the vertices go to the rasteriser; otherwise they are converted into the reused
// scratch buffer and sent to SDL as one draw call.
void Graphics::DrawMesh(Texture* texture, std::span<const Vertex2D> vertices, std::span<const int> indices,
                        BlendMode blend) {
    if (!CanDraw() || vertices.empty()) return;
    Device& d = device();
    if (d.target != nullptr) {
        DrawOnSurface(texture, vertices, indices, blend);
        return;
    }
    SDL_Texture* native = texture != nullptr ? texture->Native() : nullptr;
    // A texture without a native copy skips the draw; going on would show an untextured shape in
    // the vertex colours.
    if (texture != nullptr && native == nullptr) return;
    d.scratch.clear();
    for (const Vertex2D& v : vertices) d.scratch.push_back(ToSdl(v));
    if (native != nullptr) {
        SDL_SetTextureBlendMode(native, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(d.renderer, ToSdl(blend));
    }
    ++d.drawCalls;
    SDL_RenderGeometry(d.renderer, native, d.scratch.data(), static_cast<int>(d.scratch.size()),
                       indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()));
}

namespace {

// An upright rectangle goes through SDL's blitter or filler, many times faster than triangles in
// software. False when the quad is turned or sheared.
bool CopyUpright(Texture* texture, const Vec2 (&corners)[4], Rect uvRect, Color tint, BlendMode blend) {
    constexpr float kEpsilon = 1e-3f;
    // Corners run bottom-left, bottom-right, top-right, top-left, as DrawTexture lists them. The
    // test accepts mirrored quads too, whose width or height below is negative.
    bool upright = std::fabs(corners[0].y - corners[1].y) < kEpsilon &&
                   std::fabs(corners[0].x - corners[3].x) < kEpsilon &&
                   std::fabs(corners[2].x - corners[1].x) < kEpsilon &&
                   std::fabs(corners[2].y - corners[3].y) < kEpsilon;
    if (!upright) return false;
    Device& d = device();
    float width = corners[1].x - corners[0].x, height = corners[3].y - corners[0].y;
    float left = std::min(corners[0].x, corners[1].x), top = std::max(corners[0].y, corners[3].y);
    // Edges snap to whole pixels: SDL's software renderer truncates the position and the size
    // apart, which leaves a pixel gap between pictures that meet at a fractional edge.
    const float x0 = std::round(left), x1 = std::round(left + std::fabs(width));
    const float screenTop = static_cast<float>(d.outputHeight) - top;
    // Two pictures that run from 10.4 to 20.6 and from 20.6 to 30.2 become 10 to 21 and 21 to 30,
    // so they still share an edge.
    const float y0 = std::round(screenTop), y1 = std::round(screenTop + std::fabs(height));
    SDL_FRect target{x0, y0, x1 - x0, y1 - y0};
    ++d.drawCalls;
    if (texture == nullptr) {
        bool opaque = blend == BlendMode::Alpha && tint.a >= 1.0f;
        SDL_SetRenderDrawBlendMode(d.renderer, opaque ? SDL_BLENDMODE_NONE : ToSdl(blend));
        SDL_SetRenderDrawColor(d.renderer, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a));
        SDL_RenderFillRectF(d.renderer, &target);
        return true;
    }
    // The flips are toggled below, so a quad mirrored by its corners and again by its uvs comes
    // out unmirrored.
    int flip = (width < 0 ? SDL_FLIP_HORIZONTAL : 0) | (height < 0 ? SDL_FLIP_VERTICAL : 0);
    if (uvRect.width < 0) flip ^= SDL_FLIP_HORIZONTAL;
    if (uvRect.height < 0) flip ^= SDL_FLIP_VERTICAL;
    float u0 = std::min(uvRect.x, uvRect.x + uvRect.width), v1 = std::max(uvRect.y, uvRect.y + uvRect.height);
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // SDL counts rows from the top, v from the bottom: uv {0, 0.5, 0.5, 0.5} of a 64 x 64 texture
    // is the source {0, 0, 32, 32}, its top-left quarter.
    SDL_Rect source{Mathf::RoundToInt(u0 * tw), Mathf::RoundToInt((1.0f - v1) * th),
                    Mathf::RoundToInt(std::fabs(uvRect.width) * tw),
                    Mathf::RoundToInt(std::fabs(uvRect.height) * th)};
    if (d.target != nullptr) {
        CopyOnSurface(*texture, source, target, flip, tint, blend);
        return true;
    }
    SDL_Texture* native = texture->Native();
    // True though nothing was drawn: false would send the caller on to the triangle way, which
    // needs the same native texture.
    if (native == nullptr) return true;
    SDL_SetTextureColorMod(native, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(native, ToByte(tint.a));
    SDL_SetTextureBlendMode(native, ToSdl(blend));
    SDL_RenderCopyExF(d.renderer, native, &source, &target, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    // The tint is state of the texture, which later draws share, so it is put back to neutral.
    SDL_SetTextureColorMod(native, 255, 255, 255);
    SDL_SetTextureAlphaMod(native, 255);
    return true;
}

}  // namespace

void Graphics::DrawQuad(Texture* texture, const Vec2 (&corners)[4], Rect uvRect, Color tint,
                        BlendMode blend) {
    if (!CanDraw()) return;
    if (CopyUpright(texture, corners, uvRect, tint, blend)) return;
    float u0 = uvRect.x, v0 = uvRect.y, u1 = uvRect.x + uvRect.width, v1 = uvRect.y + uvRect.height;
    Vertex2D vertices[4] = {{corners[0], {u0, v0}, tint},
                            {corners[1], {u1, v0}, tint},
                            {corners[2], {u1, v1}, tint},
                            {corners[3], {u0, v1}, tint}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    // SDL's software renderer redraws two triangles that form a screen-aligned rectangle as a
    // plain copy, which loses a quarter turn of the texture. A fan around the centre keeps it.
    bool quarterTurned = std::fabs(corners[1].x - corners[0].x) < 1e-3f && texture != nullptr;
    if (!quarterTurned) {
        DrawMesh(texture, vertices, kIndices, blend);
        return;
    }
    Vertex2D fan[5] = {vertices[0],
                       vertices[1],
                       vertices[2],
                       vertices[3],
                       {(corners[0] + corners[2]) * 0.5f, {(u0 + u1) * 0.5f, (v0 + v1) * 0.5f}, tint}};
    static constexpr int kFan[12] = {0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0, 4};
    DrawMesh(texture, fan, kFan, blend);
}

void Graphics::DrawTexture(Texture* texture, Rect screenRect, Rect uvRect, Color tint, float rotation,
                           bool flipX, bool flipY) {
    Vec2 center = screenRect.Center();
    Vec2 half{screenRect.width * 0.5f, screenRect.height * 0.5f};
    Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = center + (rotation != 0.0f ? Vec2::Rotate(local[i], rotation) : local[i]);
    // The mirror is made in the uvs: {0, 0, 1, 1} becomes {1, 0, -1, 1}, so u runs from 1 down to
    // 0. The corners stay as they are, which lets it work for turned pictures too.
    if (flipX) {
        uvRect.x += uvRect.width;
        uvRect.width = -uvRect.width;
    }
    if (flipY) {
        uvRect.y += uvRect.height;
        uvRect.height = -uvRect.height;
    }
    DrawQuad(texture, corners, uvRect, tint);
}

void Graphics::FillRect(Rect r, Color color) {
    Vec2 corners[4] = {
        {r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    DrawQuad(nullptr, corners, {0, 0, 1, 1}, color);
}

// Each corner has its own colour, so this goes to DrawMesh directly; DrawQuad takes a single tint.
void Graphics::FillQuad(const Vec2 (&corners)[4], const Color (&colors)[4]) {
    Vertex2D vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {corners[i], {}, colors[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    DrawMesh(nullptr, vertices, kIndices);
}

void Graphics::DrawPolyline(std::span<const Vec2> points, std::span<const float> widths,
                            std::span<const Color> colors, bool loop) {
    LineMesh mesh = LineMesh::Build(points, widths, colors, loop);
    std::vector<Vertex2D> vertices(mesh.positions.size());
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {mesh.positions[i], {}, mesh.colors[i]};
    DrawMesh(nullptr, vertices, mesh.indices);
}

Bitmap Graphics::ReadPixels() {
    Device& d = device();
    if (d.renderer == nullptr) return {};
    Bitmap frame(d.outputWidth, d.outputHeight);
    // The clip is lifted to read the whole output and put back by ApplyClip, also after a failed
    // read.
    SDL_RenderSetClipRect(d.renderer, nullptr);
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, frame.pixels().data(),
                             d.outputWidth * 4) != 0) {
        Log::Error("Frame could not be read: ", SDL_GetError());
        frame = {};
    }
    ApplyClip();
    return frame;
}

// A frame that could not be read is empty, and Bitmap::SavePng then returns false.
bool Graphics::SavePng(const std::string& path) {
    Bitmap frame = ReadPixels();
    // The output has no transparency: a screenshot is what the screen shows.
    for (Pixel32& p : frame.pixels()) p |= 0xff000000u;
    return frame.SavePng(path);
}

int Graphics::DrawCallCount() {
    return device().drawCalls;
}

SDL_Renderer* Graphics::NativeRenderer() {
    return device().renderer;
}
void Graphics::RegisterTexture(Texture* texture) {
    textures().insert(texture);
}
void Graphics::UnregisterTexture(Texture* texture) {
    textures().erase(texture);
}

}  // namespace ff
