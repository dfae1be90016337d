#pragma once
// Shared set-up of the 2D physics tests: a fresh world per test, quick builders for bodies and
// colliders, and a component that records the contact callbacks it receives.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/WorldTest.h"

namespace physics_test {

using namespace engine;

// Writes "Enter:Other" style entries for every callback, with the other side's object name.
class ContactLog : public Component {
    ENGINE_COMPONENT(ContactLog)
public:
    std::vector<std::string> events;
    std::vector<Collision2D> collisions;  // copies of the enter and stay records
    void OnCollisionEnter2D(const Collision2D& c) override {
        Add("CollisionEnter", c.gameObject);
        collisions.push_back(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override {
        Add("CollisionStay", c.gameObject);
        collisions.push_back(c);
    }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.gameObject); }
    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other->gameObject()); }
    void OnTriggerStay2D(Collider2D* other) override { Add("TriggerStay", other->gameObject()); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other->gameObject()); }
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    void Clear() {
        events.clear();
        collisions.clear();
    }

private:
    void Add(const char* what, GameObject* other) { events.push_back(std::string(what) + ":" + (other ? other->name() : "?")); }
};

class PhysicsTest : public WorldTest {
protected:
    // A box collider at `position`, with a body of the given type or none.
    static GameObject* Box(const std::string& name, Vector2 position, Vector2 size,
                           std::optional<RigidbodyType2D> body = std::nullopt, bool trigger = false) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        auto* c = go->AddComponent<BoxCollider2D>();
        c->set_size(size);
        c->set_isTrigger(trigger);
        if (body) go->AddComponent<Rigidbody2D>()->set_bodyType(*body);
        return go;
    }
    static GameObject* Ball(const std::string& name, Vector2 position, float radius,
                            std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position(position);
        go->AddComponent<CircleCollider2D>()->set_radius(radius);
        if (body) go->AddComponent<Rigidbody2D>()->set_bodyType(*body);
        return go;
    }
    static GameObject* Floor() { return Box("Floor", {0, 0}, {2000, 20}); }  // top at y = 10
};

}  // namespace physics_test
