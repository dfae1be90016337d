// The trigger pass finds its pairs with a broad phase of its own: over random crowded scenes
// (held parts posed under moving bodies, free colliders, layers that do not meet, solid and
// trigger pieces), what it reports each step is checked against every pair tested directly.
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace physics_test;

namespace {

class TriggerBroadPhaseTest : public PhysicsTest {};

// The log sits on the collider's own object, and the pointers stay usable because the test
// destroys no piece while it runs.
struct Piece {
    GameObject* go;
    Collider2D* collider;
    ContactLog* log;
};

// Whether two colliders' fixtures overlap where they stand, as the physics world has them.
bool OverlapNow(const Collider2D* a, const Collider2D* b) {
    // This walks all bodies and fixtures without any broad phase, so it can serve as an
    // independent answer to compare the reports with. It reads the transforms the physics world
    // holds, so it must run after the frame whose reports are being checked. A collider with no
    // fixture gives false.
    b2World& w = PhysicsWorld::Get().box2d();
    std::vector<const b2Fixture*> fa, fb;
    for (const b2Body* body = w.GetBodyList(); body; body = body->GetNext())
        for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (PhysicsWorld::ColliderOf(f) == a) fa.push_back(f);
            if (PhysicsWorld::ColliderOf(f) == b) fb.push_back(f);
        }
    // One overlapping pair of fixtures is enough. Child index 0 suffices because box and circle
    // shapes have a single child.
    for (const b2Fixture* f : fa)
        for (const b2Fixture* g : fb)
            if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
                return true;
    return false;
}

// Colliders under one body share an owner, and pairs with the same owner are left out of the
// check. A collider without a body is owned by its game object.
const void* OwnerOf(Collider2D* c) {
    if (Rigidbody2D* rb = c->attachedRigidbody()) return rb;
    return c->gameObject();
}

TEST_F(TriggerBroadPhaseTest, EveryOverlappingPairIsReportedAndEveryStayStillOverlaps) {
    Physics2D::set_gravity({0, 0});
    // Pieces get layers 8 to 10, so only a pair with one piece on 9 and the other on 10 must stay
    // silent.
    PhysicsWorld::Get().IgnoreLayerCollision(9, 10, true);
    // The fixed seed repeats the same scene on each run. Adding, removing or reordering a draw
    // changes everything drawn after it.
    std::mt19937 rng(20261228);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto chance = [&](float p) { return uniform(0, 1) < p; };

    std::vector<Piece> pieces;
    std::vector<GameObject*> bodies;
    // The counter runs on across bodies to keep part names unique. Logs are searched by name, so
    // two parts with one name would have their events mixed up.
    int named = 0;
    auto addCollider = [&](GameObject* go) {
        Collider2D* c = nullptr;
        if (chance(0.5f)) {
            auto* box = go->AddComponent<BoxCollider2D>();
            box->set_size({uniform(4, 60), uniform(4, 60)});
            c = box;
        } else {
            auto* ball = go->AddComponent<CircleCollider2D>();
            ball->set_radius(uniform(2, 30));
            c = ball;
        }
        c->set_isTrigger(chance(0.6f));
        go->set_layer(8 + static_cast<int>(rng() % 3));
        pieces.push_back({go, c, go->AddComponent<ContactLog>()});
    };
    // Fighters: a kinematic body with posed parts (each part's own log is read: the body's hears
    // all its parts); bodies with a collider of their own; and loose colliders with no body.
    for (int i = 0; i < 5; ++i) {
        GameObject* body = GameObject::Create("Body" + std::to_string(i));
        body->transform()->set_position({uniform(-200, 200), uniform(-60, 60)});
        body->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
        bodies.push_back(body);
        for (int k = 0; k < 3; ++k) {
            GameObject* part = GameObject::Create("Part" + std::to_string(named++), body->transform());
            part->transform()->set_localPosition({uniform(-40, 40), uniform(-50, 50)});
            addCollider(part);
        }
    }
    for (int i = 0; i < 3; ++i) {
        GameObject* body = GameObject::Create("Solo" + std::to_string(i));
        body->transform()->set_position({uniform(-200, 200), uniform(-60, 60)});
        body->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
        bodies.push_back(body);
        addCollider(body);
    }
    for (int i = 0; i < 14; ++i) {
        GameObject* loose = GameObject::Create("Loose" + std::to_string(i));
        loose->transform()->set_position({uniform(-260, 260), uniform(-90, 90)});
        addCollider(loose);
    }
    // This frame lets the starting overlaps enter before the checked steps begin, so step 0 may
    // already report stays.
    Frames(1);

    std::set<std::pair<const Collider2D*, const Collider2D*>> before;  // pairs met in the last step
    int checkedPairs = 0, swept = 0;
    for (int step = 0; step < 120; ++step) {
        std::set<const GameObject*> moved;
        for (GameObject* body : bodies)
            if (chance(0.7f)) {
                Vector3 p = body->transform()->position();
                body->transform()->set_position({p.x + uniform(-25, 25), p.y + uniform(-12, 12), 0});
                moved.insert(body);
            }
        // Solo bodies carry their own Rigidbody2D and were moved above, so this turns and shifts
        // only held parts and loose colliders. A held part moves relative to its body, on top of
        // the body's own move.
        for (Piece& piece : pieces)
            if (!piece.go->GetComponent<Rigidbody2D>() && chance(0.3f)) {
                Transform* t = piece.go->transform();
                Vector3 p = t->localPosition();
                t->set_localPosition({p.x + uniform(-15, 15), p.y + uniform(-15, 15), 0});
                t->set_localEulerAngles({0, 0, uniform(-180, 180)});
                moved.insert(piece.go);
            }
        // Clearing after the moves and before the frame leaves only this step's events to count.
        for (Piece& piece : pieces) piece.log->Clear();
        Frames(1);

        // A part also counts as moved when an ancestor did, since moving the body carries it
        // along.
        auto movedOrUnder = [&](const GameObject* go) {
            for (const Transform* t = go->transform(); t; t = t->parent())
                if (moved.count(t->gameObject())) return true;
            return false;
        };
        std::set<std::pair<const Collider2D*, const Collider2D*>> now;
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                Piece& a = pieces[i];
                Piece& b = pieces[j];
                if (!a.collider->isTrigger() && !b.collider->isTrigger()) continue;
                if (OwnerOf(a.collider) == OwnerOf(b.collider)) continue;
                bool layersMeet = PhysicsWorld::Get().LayersCollide(a.go->layer(), b.go->layer());
                const std::string name = b.go->name();
                // Only the log of the piece earlier in the list is read, looking for the other's
                // name.
                bool entered = a.log->Count("TriggerEnter:" + name) > 0;
                bool stayed = a.log->Count("TriggerStay:" + name) > 0;
                SCOPED_TRACE("step " + std::to_string(step) + ": " + a.go->name() + " and " + name);
                if (!layersMeet) {
                    EXPECT_FALSE(entered || stayed);
                    continue;
                }
                // The earlier piece comes first in each step, so a pair keeps the same key from
                // step to step.
                auto key = std::make_pair(a.collider, b.collider);
                bool overlap = OverlapNow(a.collider, b.collider);
                ++checkedPairs;
                // The check runs one way: an overlap must be reported, but an enter without an
                // overlap is allowed, as the pair may have met between poses.
                if (overlap) {
                    EXPECT_TRUE(entered || stayed);
                }
                if (stayed) {
                    EXPECT_TRUE(overlap) << "a stay is where the pair stands";
                }
                if (step > 0) {
                    // A pair reported now must be a stay if it was also reported in the last step,
                    // and an enter if it was not. Step 0 is left out because the set is still
                    // empty although the opening frame may have produced enters.
                    EXPECT_EQ(stayed, (entered || stayed) && before.count(key) > 0);
                }
                // Met along the way only: one of the two moved in this step.
                if (entered && !overlap) {
                    EXPECT_TRUE(movedOrUnder(a.go) || movedOrUnder(b.go));
                    ++swept;
                }
                if (entered || stayed) now.insert(key);
            }
        // The set is replaced, not merged, so a pair that goes unreported for one step must enter
        // again.
        before = std::move(now);
    }
    // This guards against a scene in which nearly all pairs are skipped. The 32 pieces form 496
    // pairs, and about 84 checked in each of the 120 steps are enough.
    EXPECT_GT(checkedPairs, 10000);
    EXPECT_GT(swept, 0);  // the paths were swept, not only the poses
}

}  // namespace
