#pragma once
// A headless engine for the destructible-structure tests: builders for ground, structures and
// heavy boxes, synthetic contacts, and the shared stone life put back after every test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/world/Explodable.h"
#include "src/world/StoneBarricade.h"
#include "src/world/StructureFactory.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScreenshotPath.h"

namespace ff::test {

// Static ground without a body, its top at y = top.
inline GameObject* Ground(float top = 0.0f, float width = 60.0f) {
    GameObject* ground = GameObject::Create("Ground");
    ground->tag = "Ground";
    ground->transform()->SetPosition({0, top - 1});
    ground->AddComponent<BoxCollider2D>()->SetSize({width, 2});
    return ground;
}

inline Rigidbody2D* HeavyBox(Vec2 position, float mass, Vec2 size = {1.5f, 1.5f}) {
    GameObject* box = GameObject::Create("Heavy box");
    box->transform()->SetPosition(position);
    auto* body = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>()->SetSize(size);
    body->SetMass(mass);
    // Drawn as a steel crate, so screenshots show it.
    auto* look = box->AddComponent<SpriteRenderer>();
    look->sprite = Sprite::Load("assets/art/world/metal_block.svg");
    box->transform()->SetLocalScale(size);
    box->GetComponent<BoxCollider2D>()->SetSize({1, 1});
    return body;
}

inline GameObject* Structure(StructureMaterial material, StructureShape shape, Vec2 position,
                             float rotation = 0, uint32_t seed = 1, Vec2 size = {}) {
    StructureDef def{material, shape, size, position, rotation, false, seed};
    return BuildStructure(def, nullptr);
}

// A contact as the physics world reports it: other is the touched body (null for none).
inline Collision2D Contact(Rigidbody2D* other, float speed, Vec2 point = {}) {
    Collision2D contact;
    contact.rigidbody = other;
    contact.relativeVelocity = {0, -speed};
    contact.contacts.push_back({point, {0, 1}, 0.0f});
    return contact;
}

inline Rigidbody2D* BodyOf(const std::string& name, RigidbodyType2D type, float mass = 1.0f) {
    auto* body = GameObject::Create(name)->AddComponent<Rigidbody2D>();
    body->SetBodyType(type);
    body->SetMass(mass);
    return body;
}

// Objects named "Parent" (structure remainders) that still hold pieces.
inline std::vector<GameObject*> Remainders() {
    std::vector<GameObject*> found;
    for (Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
        GameObject* object = body->gameObject();
        if (object->name == "Parent" && object->transform()->childCount() > 0) found.push_back(object);
    }
    return found;
}

// A fresh engine per test, and the shared stone life as the program starts.
class StructureTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        StoneBarricade::ResetLifePoints();
    }
    void TearDown() override {
        EngineTest::TearDown();
        StoneBarricade::ResetLifePoints();
    }
};

}  // namespace ff::test
