#pragma once
// A headless engine with the physics world, and builders for the small scenes the tests drop
// bodies in. Settings and the layer matrix that a test changes are put back afterwards.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace ff::test {

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init({});
        savedSettings = Physics2D::settings();
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) savedMatrix[a][b] = Physics2D::GetIgnoreLayerCollision(a, b);
        }
    }
    void TearDown() override {
        Engine::Shutdown();
        Physics2D::settings() = savedSettings;
        for (int a = 0; a < 32; ++a) {
            for (int b = 0; b < 32; ++b) Physics2D::IgnoreLayerCollision(a, b, savedMatrix[a][b]);
        }
    }

    // Runs whole frames until this many physics steps have passed.
    static void Steps(int count) { Engine::RunForSeconds(count * Time::kFixedDeltaTime - 1e-4); }

    // A static box without a body, its top at y = top.
    static BoxCollider2D* Ground(float top = 0.0f, float width = 40.0f, const std::string& name = "Ground") {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0, top - 0.5f});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->SetSize({width, 1});
        return box;
    }
    static Rigidbody2D* Box(const std::string& name, Vec2 position, Vec2 size = {1, 1}) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<Rigidbody2D>();
        object->AddComponent<BoxCollider2D>()->SetSize(size);
        return body;
    }
    static Rigidbody2D* Ball(const std::string& name, Vec2 position, float radius = 0.5f) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* body = object->AddComponent<Rigidbody2D>();
        object->AddComponent<CircleCollider2D>()->SetRadius(radius);
        return body;
    }

private:
    Physics2DSettings savedSettings;
    std::array<std::array<bool, 32>, 32> savedMatrix{};
};

// Writes every contact callback its object receives as "<receiver> <event> <other>".
class ContactLog : public Component {
public:
    explicit ContactLog(std::vector<std::string>* lines) : lines(lines) {}

    void OnCollisionEnter2D(const Collision2D& c) override {
        Write("enter", c.gameObject);
        lastEnter = c;
    }
    void OnCollisionStay2D(const Collision2D& c) override { Write("stay", c.gameObject); }
    void OnCollisionExit2D(const Collision2D& c) override { Write("exit", c.gameObject); }
    void OnTriggerEnter2D(Collider2D* other) override { Write("triggerEnter", other->gameObject()); }
    void OnTriggerStay2D(Collider2D* other) override { Write("triggerStay", other->gameObject()); }
    void OnTriggerExit2D(Collider2D* other) override { Write("triggerExit", other->gameObject()); }

    Collision2D lastEnter;

private:
    void Write(const char* event, const GameObject* other) {
        lines->push_back(gameObject()->name + " " + event + " " + other->name);
    }
    std::vector<std::string>* lines;
};

// The lines without repeated neighbours: stays collapse to one, the order of events stays.
inline std::vector<std::string> Collapsed(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        if (out.empty() || out.back() != line) out.push_back(line);
    }
    return out;
}

inline std::vector<std::string> Filtered(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : lines) {
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
}

}  // namespace ff::test
