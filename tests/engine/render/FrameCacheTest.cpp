#include <gtest/gtest.h>

#include <cstring>

#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class FrameCacheDrawing : public RenderFixture {
protected:
    // Draws the current state again from nothing and checks the frame just drawn against it.
    void ExpectSameAsFullRedraw(const char* step) {
        std::vector<uint8_t> patched = graphics->ReadPixels();
        graphics->ForgetLastFrame();
        RenderWorld::Get().RenderFrame(*graphics);
        EXPECT_EQ(graphics->lastRedrawnPixels(), 750 * 1334) << step;
        EXPECT_TRUE(patched == graphics->ReadPixels()) << step;
    }
    Sprite* Add(const std::string& picture, Vector3 at, int order) {
        GameObject* go = GameObject::Create(picture);
        go->transform()->set_position(at);
        auto* s = go->AddComponent<Sprite>();
        s->SetSprite(sprites, picture);
        s->sortingOrder = order;
        return s;
    }
};

// A still backdrop and panel under a moving, recoloured, repainted and vanishing stack: every
// patched frame equals a full redraw, and a still frame draws nothing.
TEST_F(FrameCacheDrawing, PatchedFramesEqualFullRedraws) {
    AddSolid("back", 750, 1334, Color::Hex(0x3060A0));
    AddSolid("panel", 300, 300, Color(1, 1, 1, 0.5f));
    AddSolid("dot", 40, 40, Color::red());
    int paint = AddSolid("paint", 60, 60, Color::green());
    Add("back", {0, 0, 0}, 0);
    Add("panel", {0, 0, 0}, 1);
    Sprite* dot = Add("dot", {-100, 0, 0}, 2);
    Sprite* over = Add("panel", {120, 60, 0}, 3);  // over the dot's path: drawn again where it crosses
    Sprite* painted = Add("paint", {-200, -300, 0}, 4);
    Frame(2);
    Frame();
    EXPECT_EQ(graphics->lastRedrawnPixels(), 0) << "nothing changed";

    dot->transform()->set_position({-90, 0, 0});
    Frame();  // drawn in full: the first change shows which commands stay
    for (int i = 0; i < 6; ++i) {
        dot->transform()->set_position({-100.0f + 37.5f * i, 10.0f * i, 0});
        Frame();
        EXPECT_LT(graphics->lastRedrawnPixels(), 750 * 1334 / 2);
        ExpectSameAsFullRedraw("moved");
    }
    dot->set_color(Color(0, 0, 1, 0.5f));
    Frame();
    ExpectSameAsFullRedraw("recoloured");
    Texture* t = sprites->Get(paint)->texture.get();
    std::memset(t->pixels(), 0xFF, static_cast<size_t>(t->pitch()) * 10);  // same quad, new pixels
    t->MarkChanged();
    Frame();
    ExpectSameAsFullRedraw("repainted");
    over->gameObject()->SetActive(false);
    Frame();
    ExpectSameAsFullRedraw("gone");
    painted->gameObject()->SetActive(false);
    dot->gameObject()->SetActive(false);
    Frame();
    ExpectSameAsFullRedraw("two gone");
}

// Opaque one-colour geometry is filled row by row in the frame itself: exactly the pixels whose
// centres lie inside, the two triangles of a quad meeting without a gap or a pixel outside.
TEST_F(FrameCacheDrawing, OpaqueFlatGeometryCoversExactlyThePixelsInside) {
    AddSolid("back", 750, 1334, Color::Hex(0x3060A0));
    Add("back", {0, 0, 0}, 0);
    auto mesh = std::make_shared<PolygonMesh>("slab");
    mesh->AddPolygon({{-100, -50}, {100, -50}, {100, 50}, {-100, 50}}, Color::red());
    GameObject* go = GameObject::Create("Slab");
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = mesh;
    r->sortingOrder = 1;
    Frame();

    EXPECT_TRUE(Near(At(0, 0), Color::red()));
    EXPECT_TRUE(Near(At(-99.5f, -49.5f), Color::red()));
    EXPECT_TRUE(Near(At(99.5f, 49.5f), Color::red()));
    EXPECT_TRUE(Near(At(-100.5f, 0), Color::Hex(0x3060A0)));
    EXPECT_TRUE(Near(At(100.5f, 0), Color::Hex(0x3060A0)));
    EXPECT_TRUE(Near(At(0, 50.5f), Color::Hex(0x3060A0)));
    EXPECT_TRUE(Near(At(0, -50.5f), Color::Hex(0x3060A0)));
    // Every pixel of the 200 x 100 block, the diagonal included, and none beside it.
    const std::vector<uint8_t> px = graphics->ReadPixels();
    uint32_t red = 0;
    std::memcpy(&red, &px[(667u * 750u + 375u) * 4u], 4);
    int count = 0;
    for (size_t i = 0; i + 4 <= px.size(); i += 4) {
        uint32_t v = 0;
        std::memcpy(&v, &px[i], 4);
        count += v == red;
    }
    EXPECT_EQ(count, 200 * 100);

    // Turned, it is still the frame a full redraw gives.
    go->transform()->set_localEulerAngles({0, 0, 33});
    Frame();
    ExpectSameAsFullRedraw("turned");
}

}  // namespace
