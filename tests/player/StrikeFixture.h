#pragma once
// The strike skills in the Level scene of the test levels: a strike made from its template the
// way the skill activation makes it (the gunner's shooting cleared first), and real drags of the
// pointer over the battlefield forwarded to it as the skills bar forwards them.
#include <vector>

#include "engine/core/Templates.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvents.h"
#include "src/enemies/EnemyController.h"
#include "src/player/StrikeTemplates.h"
#include "src/world/Explodable.h"
#include "tests/player/LevelSceneFixture.h"

namespace ff::test {

template <class Handler>
Handler* HandlerOn(GameObject* object) {
    if (!object) return nullptr;
    for (const auto& component : object->AllComponents()) {
        if (auto* handler = dynamic_cast<Handler*>(component.get())) return handler;
    }
    return nullptr;
}

class StrikeFixture : public LevelSceneFixture {
protected:
    // Loads the level and waits until the gunner may shoot.
    void Enter(int level = 1) {
        progression = LoadLevel(level);
        ASSERT_TRUE(progression);
        WaitUntilReady();
    }
    GameObject* Activate(const char* key) {
        Player()->Gate().SetCanShoot(false);
        GameObject* strike = Templates::Create(key);
        EXPECT_TRUE(strike) << key;
        return strike;
    }
    static bool CanShoot() { return Player() && Player()->Gate().IsReady(); }

    // The finger at a world point: pressed at the first call, moved afterwards; the drag handler
    // hears of it as the slot forwards it.
    void DragTo(GameObject* strike, Vec2 world) {
        const Vec2 screen = Camera::main()->WorldToScreenPoint(world);
        Input::SimulateTouch(0, pressed ? TouchPhase::Moved : TouchPhase::Began, screen);
        pressed = true;
        Engine::RunFrame();
        PointerEventData data;
        data.position = screen;
        data.dragging = true;
        if (auto* handler = HandlerOn<IDragHandler>(strike)) handler->OnDrag(data);
    }
    void Release(GameObject* strike, Vec2 world) {
        DragTo(strike, world);
        const Vec2 screen = Camera::main()->WorldToScreenPoint(world);
        Input::SimulateTouch(0, TouchPhase::Ended, screen);
        pressed = false;
        Engine::RunFrame();
        PointerEventData data;
        data.position = screen;
        if (auto* handler = HandlerOn<IEndDragHandler>(strike)) handler->OnEndDrag(data);
    }

    static int DeadEnemies() {
        int dead = 0;
        for (EnemyController* enemy : GameObject::FindObjectsOfType<EnemyController>(true))
            dead += enemy->isDead ? 1 : 0;
        return dead;
    }
    // Counts the wooden pieces that break from now on.
    void WatchWood() {
        for (Explodable* piece : GameObject::FindObjectsOfType<Explodable>()) {
            if (piece->CompareTag("Wood"))
                watches.push_back(piece->exploded.Subscribe([this](GameObject*) { ++woodBreaks; }));
        }
    }

    LevelProgression* progression = nullptr;
    bool pressed = false;
    int woodBreaks = 0;
    std::vector<Subscription> watches;
};

}  // namespace ff::test
