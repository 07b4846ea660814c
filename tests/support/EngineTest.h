#pragma once
// Fixture for tests that run the real engine headless: a fresh engine per test, torn down after.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"

namespace ff::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({});
        SceneManager::ClearScenes();
    }
    void TearDown() override {
        Engine::Shutdown();
        SceneManager::ClearScenes();
        Time::SetTimeScale(1.0f);
    }
    // Frames until game time has advanced by seconds (time scale permitting).
    static void Run(double seconds) { Engine::RunForSeconds(seconds); }
    static void Frames(int count) { Engine::RunFrames(count); }
};

}  // namespace ff::test
