#pragma once
// The Level scene of a mechanisms test level with rendering on: close-up screenshots with the
// level camera held still, and an explosion's killer radius dropped anywhere.
#include <gtest/gtest.h>

#include "engine/core/Templates.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "src/frame/PooledObjectType.h"
#include "src/projectiles/KillerRadius.h"
#include "tests/player/LevelSceneFixture.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {

class MechanismScenarioFixture : public LevelSceneFixture {
protected:
    void LoadMechanisms(int level) {
        ASSERT_TRUE(RenderSystem::Install());
        LoadLevel(level);
        Engine::RunForSeconds(0.5);  // everything settles
    }
    void TearDown() override {
        LevelSceneFixture::TearDown();
        Graphics::Shutdown();
        TextureCache::Clear();
    }

    // A close view of the point, the level camera held still for it.
    static void Screenshot(const std::string& name, Vec2 centre, float size = 5.0f) {
        Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        auto* follow = camera->GetComponent<CameraController>();
        const Vec2 wasAt = camera->transform()->position();
        const float wasSize = camera->orthographicSize;
        if (follow) follow->SetEnabled(false);
        camera->transform()->SetPosition(centre);
        camera->orthographicSize = size;
        RenderSystem::RequestScreenshot(ScreenshotPath(name));
        Engine::RunFrame();
        EXPECT_TRUE(RenderSystem::LastScreenshotSaved()) << name;
        camera->transform()->SetPosition(wasAt);
        camera->orthographicSize = wasSize;
        if (follow) follow->SetEnabled(true);
    }
    // An explosion's killer radius of that size at the position, left to meet what it overlaps.
    static void KillerAt(Vec2 position, float radius) {
        const std::string key = ToString(PooledObjectType::KillerRadius);
        GameObject* killer = Instantiate(Templates::Acquire(key));
        Templates::Release(key);
        killer->GetComponent<KillerRadius>()->Setup(radius, DamageKind::Regular, 0);
        killer->transform()->SetPosition(position);
        killer->SetActive(true);
        Engine::RunForSeconds(0.15);  // it has met what it overlaps and is gone
    }
};

}  // namespace ff::test
