#pragma once
// A heavy enemy's fixture with the renderer and the interface installed, so a test can save the
// battle with its HUD (the boss heart bar) as build/screenshots/<name>.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {

template <class Fixture>
class HeavyEnemyScreenshots : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        ASSERT_TRUE(RenderSystem::Install());
        UiSystem::Install();
    }
    void TearDown() override {
        Fixture::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    static void Capture(const char* name) {
        const std::string path = ScreenshotPath(name);
        RenderSystem::RequestScreenshot(path);
        Engine::RunFrames(2);
        ASSERT_TRUE(RenderSystem::LastScreenshotSaved()) << path;
    }
};

}  // namespace ff::test
