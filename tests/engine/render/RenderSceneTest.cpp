/*
 * Builds small scenes in a headless engine, lets Frames or Run advance it, and checks the drawn
 * result by probing single pixels or counting pixels in a box. Most scenes are read back with
 * Graphics::ReadPixels, the large one from a saved screenshot. Probe points are screen pixels with
 * the origin at the bottom left, which PixelAt turns into bitmap rows. After a component is
 * changed, another frame must run before the pixels are read, or the old picture is checked.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/DissolveEffect.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkyGradient.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "tests/engine/render/RenderFixture.h"

namespace ff {
namespace {

// The two halves of marker.svg. Near allows 12/255 per channel, so these must follow the picture
// if it is recoloured.
const Color kBlue = Color::FromHex("#2f6fd0");
const Color kBrass = Color::FromHex("#d8a93a");

// The default picture differs left and right, so one pixel on either side of the centre is enough
// to tell how a sprite is mirrored or turned.
SpriteRenderer* MakeSprite(const std::string& name, Vec2 position,
                           const char* path = "assets/art/test/marker.svg") {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = Sprite::Load(path);
    return renderer;
}

// Texts of every script family drawn over the world, one box each.
class TextBoard : public RenderOverlay {
public:
    struct Line {
        const char* family;
        const char* text;
        Rect box;  // screen pixels where it was drawn
    };
    // The boxes start empty; the constructor fills them once the size of each rendered text is
    // known.
    std::vector<Line> lines{{"Latin", "Fire! <color=yellow>Gold</color>", {}},
                            {"Cyrillic", "Огонь! Золото", {}},
                            {"Arabic", "مرحبا بالعالم", {}},
                            {"Japanese", "こんにちは世界", {}},
                            {"Korean", "안녕하세요", {}},
                            {"Chinese", "你好世界", {}}};
    // Runs parallel to `lines`: image i belongs to line i, and DrawOverlay relies on that.
    std::vector<TextImage> images;

    // Renders each text once and stacks the boxes downwards from y = 700. A box is anchored at its
    // bottom-left corner, hence top - size.y: a text 40 px high gets y = 660, and the next one
    // starts below 654.
    TextBoard() {
        float top = 700;
        for (Line& line : lines) {
            TextStyle style;
            style.family = line.family;
            style.rightToLeft = style.family == "Arabic";
            style.size = 28;
            style.outlineWidth = 2;
            images.push_back(TextRenderer::Render(line.text, style));
            Vec2 size = images.back().size;
            line.box = {20, top - size.y, size.x, size.y};
            top -= size.y + 6;
        }
    }
    // Hands out raw texture pointers and uses the stored boxes, so the board has to outlive every
    // frame it is registered for.
    void DrawOverlay() override {
        for (size_t i = 0; i < lines.size(); ++i)
            Graphics::DrawTexture(images[i].texture.get(), lines[i].box);
    }
};

class RenderScene : public test::RenderFixture {};

TEST_F(RenderScene, ScreenshotShowsSpritesMeshLineParticlesAndTextWhereTheCameraPutsThem) {
    Camera* camera = MakeCamera();

    // The marker is 2 x 1 units: blue on the left, brass on the right.
    SpriteRenderer* marker = MakeSprite("Marker", {-10, 10});
    SpriteRenderer* flipped = MakeSprite("Flipped", {-10, 5});
    flipped->flipX = true;
    // Turned a quarter, half and three quarters: blue goes below, right, above.
    std::vector<std::pair<SpriteRenderer*, Vec2>> turned;
    for (int quarter = 1; quarter <= 3; ++quarter) {
        // The three turned sprites stand at x = -3, 0 and 3, far enough apart not to overlap.
        SpriteRenderer* sprite = MakeSprite("Turned", {-6.0f + 3.0f * static_cast<float>(quarter), 10});
        sprite->transform()->SetRotation(90.0f * static_cast<float>(quarter));
        // The probe offset is turned with the sprite. 10 px is half a unit, the middle of the blue
        // half, and (-10, 0) turned by 90 degrees becomes (0, -10).
        turned.emplace_back(sprite, Vec2::Rotate({-10, 0}, 90.0f * static_cast<float>(quarter)));
    }

    GameObject* meshObject = GameObject::Create("Mesh");
    meshObject->transform()->SetPosition({0, -8});
    auto* mesh = meshObject->AddComponent<MeshRenderer2D>();
    // Two triangles share the diagonal from corner 0 to corner 2. The texture coordinates run from
    // 0 to 1 across the square, so the picture is stretched to fit.
    mesh->mesh = std::make_shared<Mesh2D>(Mesh2D{
        {{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, {}, {0, 1, 2, 0, 2, 3}});
    mesh->material()->mainTexture = TextureCache::Get("assets/art/test/marker.svg");

    GameObject* lineObject = GameObject::Create("Line");
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->positions = {{-15, -15}, {15, -15}};
    line->startWidth = line->endWidth = 1.0f;
    line->startColor = line->endColor = Color::FromHex("#6dbb45");

    GameObject* particleObject = GameObject::Create("Sparks");
    particleObject->transform()->SetPosition({15, 10});
    auto* particles = particleObject->AddComponent<ParticleSystem>();
    // No steady emission, so the burst alone supplies the sparks.
    particles->rateOverTime = 0;
    particles->bursts = {{0.0f, 200, 1, 0.01f}};
    // Without speed the sparks stay where they appear, and a lifetime of 10 outlasts the frames
    // run here, so the box can be checked for its fill.
    particles->startSpeed = 0;
    particles->startLifetime = 10;
    particles->startSize = 0.6f;
    particles->startColor = particles->startColor2 = Color::FromHex("#ff6a1f");
    particles->shape.type = ParticleShapeType::Box;
    particles->shape.boxSize = {4, 4};

    TextBoard board;
    RenderSystem::AddOverlay(&board, 100);
    std::string path = test::TempPath("scene.png");
    // The request has to come before the frames that serve it; whether the file was written is
    // asked only afterwards.
    RenderSystem::RequestScreenshot(path);
    Frames(2);
    // The overlay was registered by address and `board` is a local, gone before TearDown runs, so
    // it must be taken out here.
    RenderSystem::RemoveOverlay(&board);
    ASSERT_TRUE(RenderSystem::LastScreenshotSaved());

    Bitmap shot = Bitmap::Load(path);
    // The pixel positions below assume a 1280 x 720 frame, so a different size ends the test here.
    ASSERT_EQ(shot.width(), 1280);
    ASSERT_EQ(shot.height(), 720);

    // 20 px per unit around (640, 360); the marker at (-10, 10) spans x 420..460, y 550..570.
    Vec2 center = camera->WorldToScreenPoint(marker->transform()->position());
    EXPECT_EQ(center, (Vec2{440, 560}));
    EXPECT_TRUE(Near(PixelAt(shot, center + Vec2{-10, 0}), kBlue));
    EXPECT_TRUE(Near(PixelAt(shot, center + Vec2{10, 0}), kBrass));
    // The marker reaches 20 px sideways and 10 px up from its centre; 24 and 13 lie just outside.
    EXPECT_TRUE(Near(PixelAt(shot, center + Vec2{-24, 0}), Color::FromHex(kBackground)));
    EXPECT_TRUE(Near(PixelAt(shot, center + Vec2{0, 13}), Color::FromHex(kBackground)));

    Vec2 flippedAt = camera->WorldToScreenPoint(flipped->transform()->position());
    EXPECT_TRUE(Near(PixelAt(shot, flippedAt + Vec2{-10, 0}), kBrass));
    EXPECT_TRUE(Near(PixelAt(shot, flippedAt + Vec2{10, 0}), kBlue));

    for (auto& [sprite, blueOffset] : turned) {
        Vec2 at = camera->WorldToScreenPoint(sprite->transform()->position());
        EXPECT_TRUE(Near(PixelAt(shot, at + blueOffset), kBlue)) << sprite->transform()->rotation();
        EXPECT_TRUE(Near(PixelAt(shot, at - blueOffset), kBrass)) << sprite->transform()->rotation();
    }

    // The textured mesh: a 4 x 4 unit square at (0, -8), the marker stretched over it.
    Vec2 meshAt = camera->WorldToScreenPoint({0, -8});
    // The square is 80 px wide, so 20 px from the centre is the middle of each half.
    EXPECT_TRUE(Near(PixelAt(shot, meshAt + Vec2{-20, 0}), kBlue));
    EXPECT_TRUE(Near(PixelAt(shot, meshAt + Vec2{20, 0}), kBrass));

    // The line at y = -15, 20 px thick.
    Vec2 lineAt = camera->WorldToScreenPoint({0, -15});
    // Half the thickness is 10 px: 5 px up is still on the line, 14 px up is past it.
    EXPECT_TRUE(Near(PixelAt(shot, lineAt + Vec2{0, 5}), Color::FromHex("#6dbb45")));
    EXPECT_TRUE(Near(PixelAt(shot, lineAt + Vec2{0, 14}), Color::FromHex(kBackground)));

    // Particles fill the 4 x 4 unit box around (15, 10) with orange, and nothing outside it.
    Vec2 sparksAt = camera->WorldToScreenPoint({15, 10});
    // The box holds 80 x 80 = 6400 pixels. Sparks may overlap and leave gaps, so the check asks
    // for well under half of them.
    EXPECT_GT(CountLike(shot, {sparksAt.x - 40, sparksAt.y - 40, 80, 80}, Color::FromHex("#ff6a1f")), 2000);
    // A spark is 0.6 units or 12 px wide and may stick out of the box by about half of that. The
    // empty strip therefore starts 10 px beyond the edge.
    EXPECT_EQ(CountUnlike(shot, {sparksAt.x + 50, sparksAt.y - 40, 40, 80}, Color::FromHex(kBackground)), 0);

    // Every script's text box holds drawn glyphs.
    for (const auto& textLine : board.lines) {
        EXPECT_GT(CountUnlike(shot, textLine.box, Color::FromHex(kBackground)), 150) << textLine.family;
    }
    // And the frame read back directly matches the saved file.
    Bitmap frame = Graphics::ReadPixels();
    EXPECT_TRUE(Near(PixelAt(frame, center + Vec2{-10, 0}), PixelAt(shot, center + Vec2{-10, 0})));
}

TEST_F(RenderScene, SortingLayerThenOrderDecidesWhatIsOnTop) {
    MakeCamera();
    SpriteRenderer* front = MakeSprite("Front", {0, 0});
    SpriteRenderer* back = MakeSprite("Back", {0, 0});
    front->sortingOrder = 5;
    // Painting the front sprite black lets one pixel name the winner. (630, 360) is 10 px left of
    // the centre, in the blue half: black means front is on top, blue means back is.
    front->SetMaterial(Material::Default()->BlackVariant());
    back->sortingOrder = 2;
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(Graphics::ReadPixels(), {630, 360}), Color::Black()));

    // A later layer beats any order on an earlier one.
    back->sortingLayerName = "Foreground";
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(Graphics::ReadPixels(), {630, 360}), kBlue));

    // A sorting group sorts its children as one: the group at order 10 covers the front sprite.
    back->sortingLayerName = "Default";
    GameObject* group = GameObject::Create("Group");
    group->AddComponent<SortingGroup>()->sortingOrder = 10;
    back->transform()->SetParent(group->transform());
    // Its own order would now put it far behind the front sprite's 5, so blue can only come from
    // the group's order of 10.
    back->sortingOrder = -100;
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(Graphics::ReadPixels(), {630, 360}), kBlue));
}

TEST_F(RenderScene, DisabledInactiveAndCulledRenderersAreNotDrawn) {
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite("Sprite", {0, 0});
    Frames(1);
    EXPECT_EQ(RenderSystem::renderersDrawn(), 1);
    // Switches off the component alone; further down the whole object is made inactive. Both must
    // keep the sprite off the screen.
    sprite->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(Near(PixelAt(Graphics::ReadPixels(), {630, 360}), Color::FromHex(kBackground)));
    sprite->SetEnabled(true);
    sprite->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(RenderSystem::renderersDrawn(), 0);
    sprite->gameObject()->SetActive(true);
    sprite->transform()->SetPosition({100, 0});  // far outside the view
    Frames(1);
    EXPECT_EQ(RenderSystem::renderersDrawn(), 0);
    // A camera's culling mask leaves out objects of other layers.
    sprite->transform()->SetPosition({0, 0});
    sprite->gameObject()->layer = 5;
    // Clears bit 5 and leaves the other bits set. The sprite is enabled, active and back in view,
    // so only the mask can keep it from being drawn.
    Camera::main()->cullingMask = ~(1 << 5);
    Frames(1);
    EXPECT_EQ(RenderSystem::renderersDrawn(), 0);
}

TEST_F(RenderScene, CameraMainPrefersTheTaggedCamera) {
    GameObject* other = GameObject::Create("Other");
    Camera* untagged = other->AddComponent<Camera>();
    // Without a tagged camera, an untagged one is still found.
    EXPECT_EQ(Camera::main(), untagged);
    Camera* tagged = MakeCamera({5, 5});
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), untagged);
    // No frame runs before the next check, so the destroyed camera must drop out of the lookup at
    // once. The tagged one is still disabled, which leaves none.
    Destroy(other);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderScene, MovedCameraSeesTheWorldShifted) {
    Camera* camera = MakeCamera({10, 0});
    // The size is half the view's height in units: 720 / (2 * 9) = 40.
    camera->orthographicSize = 9;  // 40 px per unit
    MakeSprite("Marker", {10, 0});
    Frames(1);
    Bitmap frame = Graphics::ReadPixels();
    // The marker is now 80 px wide, so 20 px hits the middle of a half and 45 px lies 5 px beyond
    // the edge.
    EXPECT_TRUE(Near(PixelAt(frame, {640 - 20, 360}), kBlue));
    EXPECT_TRUE(Near(PixelAt(frame, {640 + 20, 360}), kBrass));
    EXPECT_TRUE(Near(PixelAt(frame, {640 - 45, 360}), Color::FromHex(kBackground)));
    // 40 px right of the centre is one unit, added to the camera's x of 10.
    EXPECT_EQ(camera->ScreenToWorldPoint({640 + 40, 360}), (Vec2{11, 0}));
}

TEST_F(RenderScene, TheSkyFillsTheViewBehindEverythingWhereverTheCameraIs) {
    Camera* camera = MakeCamera({40, -25});
    camera->orthographicSize = 9;
    // The sky object stays at the origin, outside this camera's view of x 24 to 56 and y -34 to
    // -16, so the gradient has to follow the camera to be seen.
    auto* sky = GameObject::Create("Sky")->AddComponent<SkyGradient>();
    MakeSprite("Marker", {40, -25});
    Frames(1);
    Bitmap frame = Graphics::ReadPixels();
    EXPECT_TRUE(Near(PixelAt(frame, {640 - 20, 360}), kBlue)) << "the sky stays behind";
    // Probes close to the bottom and top edges, where the gradient has practically reached its end
    // colours.
    EXPECT_TRUE(Near(PixelAt(frame, {5, 1}), sky->horizon));
    EXPECT_TRUE(Near(PixelAt(frame, {1275, 718}), sky->zenith));
}

TEST_F(RenderScene, DissolveEatsTheSpriteAndSwitchesItOff) {
    MakeCamera();
    SpriteRenderer* sprite = MakeSprite("Crate", {0, 0}, "assets/art/test/stone.svg");
    auto* dissolve = sprite->gameObject()->AddComponent<DissolveEffect>();
    dissolve->duration = 1.0f;
    int completions = 0;
    auto subscription = dissolve->completed.Subscribe([&] { ++completions; });
    Frames(1);
    Rect box{600, 320, 80, 80};
    // Counted before the effect starts, so the later limits are shares of the sprite's real area
    // and need no known size.
    int before = CountUnlike(Graphics::ReadPixels(), box, Color::FromHex(kBackground));
    dissolve->Play();
    // Halfway through the duration. The limits of 15 and 85 percent leave room for an uneven
    // pattern while still ruling out an untouched or vanished sprite.
    Run(0.5);
    EXPECT_EQ(sprite->material()->shader, Material::kDissolveShader);
    int during = CountUnlike(Graphics::ReadPixels(), box, Color::FromHex(kBackground));
    EXPECT_LT(during, before * 0.85);
    EXPECT_GT(during, before * 0.15);
    // Brings the total to 1.1 seconds, past the duration of 1, so the effect must have finished,
    // and reported it just once.
    Run(0.6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(sprite->enabled());
    EXPECT_EQ(CountUnlike(Graphics::ReadPixels(), box, Color::FromHex(kBackground)), 0);
}

TEST_F(RenderScene, ParticlesShrinkAndChangeColourOverTheirLifetime) {
    MakeCamera();
    GameObject* object = GameObject::Create("Puff");
    auto* particles = object->AddComponent<ParticleSystem>();
    particles->rateOverTime = 0;
    // With the shape off, the single particle appears at the object's own position, the screen
    // centre probed below.
    particles->shape.enabled = false;
    particles->startSpeed = 0;
    particles->startLifetime = 1;
    particles->startSize = 4;  // 80 px
    particles->sizeOverLifetime.keys = {{0, 1}, {1, 0.25f}};
    particles->colorOverLifetime = Gradient::TwoColor(Color{1, 0, 0, 1}, Color{0, 0, 1, 1});
    particles->Emit(1);
    Frames(1);
    Rect box{600, 320, 80, 80};
    Bitmap young = Graphics::ReadPixels();
    int youngArea = CountUnlike(young, box, Color::FromHex(kBackground));
    EXPECT_GT(PixelAt(young, {640, 360}).r, 0.8f);
    // Stays short of the lifetime of 1, or the particle would be gone. If the size falls evenly,
    // it is now 1 - 0.75 * 0.8 = 0.4 of the start, about 16 percent of the area and well below the
    // third allowed.
    Run(0.8);
    Bitmap old = Graphics::ReadPixels();
    EXPECT_LT(CountUnlike(old, box, Color::FromHex(kBackground)), youngArea / 3);
    EXPECT_GT(PixelAt(old, {640, 360}).b, PixelAt(old, {640, 360}).r);
}

TEST_F(RenderScene, MaterialInstanceStaysLocalToItsRenderer) {
    SpriteRenderer* a = MakeSprite("A", {0, 0});
    SpriteRenderer* b = MakeSprite("B", {0, 0});
    auto shared = Material::Find("Sprites-Default");
    a->SetMaterial(shared);
    b->SetMaterial(shared);
    // Writing through material() must give this renderer its own instance; neither the shared
    // material nor the other renderer may see the change.
    a->material()->shader = Material::kBlackShader;
    EXPECT_EQ(b->activeMaterial().shader, Material::kDefaultShader);
    EXPECT_EQ(shared->shader, Material::kDefaultShader);
    // Copied after the original got its own instance, so this also shows that a clone does not
    // write into that instance.
    GameObject* copy = Instantiate(a->gameObject());
    auto* copied = copy->GetComponent<SpriteRenderer>();
    copied->material()->shader = Material::kGreyShader;
    EXPECT_EQ(a->activeMaterial().shader, Material::kBlackShader);
}

TEST_F(RenderScene, ScreenPointsRoundTripThroughTheMainCamera) {
    Camera* camera = MakeCamera({3, -2});
    // Two opposite corners, the centre and a fractional point; the last would expose rounding to
    // whole pixels in either conversion. The camera stands off the origin, so its position has to
    // cancel out as well.
    for (Vec2 screen : {Vec2{0, 0}, Vec2{1279, 719}, Vec2{640, 360}, Vec2{17.5f, 600.25f}}) {
        Vec2 back = camera->WorldToScreenPoint(camera->ScreenToWorldPoint(screen));
        EXPECT_NEAR(back.x, screen.x, 1e-3);
        EXPECT_NEAR(back.y, screen.y, 1e-3);
    }
}

}  // namespace
}  // namespace ff
