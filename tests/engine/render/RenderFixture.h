#pragma once
// A headless engine with the render system installed and helpers to read back what was drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "tests/support/EngineTest.h"

namespace ff::test {

inline std::string TempPath(const std::string& name) {
    auto dir = std::filesystem::temp_directory_path() / "fortfall-render-tests";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

class RenderFixture : public EngineTest {
protected:
    static constexpr const char* kBackground = "#8fc3e8";

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
    }
    void TearDown() override {
        EngineTest::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }

    // A camera at the origin with the default orthographic size (20 screen pixels per unit).
    static Camera* MakeCamera(Vec2 position = {}) {
        GameObject* object = GameObject::Create("Main Camera");
        object->tag = Camera::kMainCameraTag;
        object->transform()->SetPosition(position);
        auto* camera = object->AddComponent<Camera>();
        camera->backgroundColor = Color::FromHex(kBackground);
        return camera;
    }

    // Pixel of a frame at a screen point (origin bottom-left).
    static Color PixelAt(const Bitmap& frame, Vec2 screen) {
        int x = Mathf::FloorToInt(screen.x), y = frame.height() - 1 - Mathf::FloorToInt(screen.y);
        if (x < 0 || y < 0 || x >= frame.width() || y >= frame.height()) return Color::Clear();
        return UnpackColor(frame.At(x, y));
    }

    static bool Near(Color a, Color b, float tolerance = 12.0f / 255.0f) {
        return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
               std::fabs(a.b - b.b) <= tolerance;
    }

    // Pixels inside a screen rectangle that are far from `color`.
    static int CountUnlike(const Bitmap& frame, Rect box, Color color) {
        int count = 0;
        for (int y = Mathf::FloorToInt(box.y); y < Mathf::FloorToInt(box.y + box.height); ++y) {
            for (int x = Mathf::FloorToInt(box.x); x < Mathf::FloorToInt(box.x + box.width); ++x) {
                if (!Near(PixelAt(frame, {static_cast<float>(x), static_cast<float>(y)}), color,
                          40.0f / 255.0f))
                    ++count;
            }
        }
        return count;
    }

    static int CountLike(const Bitmap& frame, Rect box, Color color) {
        int total = static_cast<int>(box.width) * static_cast<int>(box.height);
        return total - CountUnlike(frame, box, color);
    }
};

}  // namespace ff::test
