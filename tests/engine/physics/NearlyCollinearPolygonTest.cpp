// A convex piece with a vertex almost on the line through its neighbours: Box2D's own hull wrap
// can close on fewer than three points there and assert, which ended a level-5 fight.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "tests/engine/physics/PhysicsTestKit.h"

using namespace engine;

namespace {

// Hands the physics world one piece exactly as given, as a decomposed outline would.
class PieceCollider final : public Collider2D {
    ENGINE_COMPONENT(PieceCollider)
public:
    std::vector<Vector2> piece;

protected:
    void AppendShapes(const Affine2&, ShapeSet2D& out) const override { out.polygons.push_back(piece); }
};

class NearlyCollinearPolygonTest : public physics_test::PhysicsTest {};

TEST_F(NearlyCollinearPolygonTest, APieceWithAVertexOnItsHullStillGetsAShape) {
    struct Case {
        const char* what;
        std::vector<Vector2> piece;  // body frame, world units
    };
    const Case cases[] = {
        // The blade piece of an enemy's sword as that fight built it: the last vertex lies about
        // 0.06 units off the chord from the fifth to the first.
        {"blade piece",
         {{-0x1.4902f8p+3f, 0x1.7fd8bp+4f},
          {-0x1.4902d6p+3f, -0x1.122d14p+4f},
          {0x1.ffcbecp+2f, -0x1.76b50cp+5f},
          {0x1.92202p+3f, -0x1.646dc6p+5f},
          {0x1.36bbacp+4f, -0x1.1b50b2p+5f},
          {0x1.4902f2p+3f, -0x1.122d1p+4f}}},
        {"corner on a side", {{0, 0}, {40, 0}, {40, 40}, {20, 20}}},
        {"all on one line", {{0, 0}, {10, 0.001f}, {20, 0}, {30, 0.002f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World::Reset(options);
        Floor();
        GameObject* go = GameObject::Create("Piece");
        go->transform()->set_position({0, 100});
        go->AddComponent<PieceCollider>()->piece = c.piece;
        go->AddComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Dynamic);
        Frames(120);
        EXPECT_LT(go->transform()->position().y, 100.0f) << "the body falls";
        if (c.piece.size() > 4) {
            EXPECT_GT(go->transform()->position().y, 0.0f) << "and its shape stands on the floor";
        }
    }
}

}  // namespace
