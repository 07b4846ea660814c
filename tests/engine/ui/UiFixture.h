#pragma once
// A headless engine with the interface system, an event system and one screen canvas of
// 1280 x 720 units drawn 1:1 onto the output (canvas point (0, 0) at screen (640, 360)).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace ff {

class UiFixture : public ::testing::Test {
protected:
    static constexpr Vec2 kCentre{640, 360};

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;

    void SetUp() override {
        Engine::Init();
        Input::Reset();
        UiSystem::Install();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = CreateUIObject("Canvas")->gameObject()->AddComponent<Canvas>();
    }
    void TearDown() override {
        Engine::Shutdown();
        Input::Reset();
    }

    // A centred image of `size` at `position` (canvas units from the parent's centre).
    static Image* AddImage(const std::string& name, Transform* parent, Vec2 position, Vec2 size) {
        RectTransform* rect = CreateUIObject(name, parent);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return rect->gameObject()->AddComponent<Image>();
    }
};

}  // namespace ff
