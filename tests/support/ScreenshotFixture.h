#pragma once
// A fixture of the game with its renderer installed, so a test can save what the screen shows.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {

template <class Base>
class WithScreenshots : public Base {
protected:
    void SetUp() override {
        ASSERT_TRUE(RenderSystem::Install());
        Base::SetUp();
    }
    void TearDown() override {
        Base::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }
    // Draws the next frame and saves it as build/screenshots/<name>.
    static bool Shot(const std::string& name) {
        RenderSystem::RequestScreenshot(ScreenshotPath(name));
        Engine::RunFrame();
        return RenderSystem::LastScreenshotSaved();
    }
};

}  // namespace ff::test
