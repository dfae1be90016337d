#include "engine/render/Canvas.h"

#include <gtest/gtest.h>

#include <cstring>

#include "engine/Log.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/Triangulator.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

float TriangleArea(const std::vector<Vector2>& p, const std::vector<int>& t) {
    float a = 0;
    for (size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector2 u = p[t[i + 1]] - p[t[i]], v = p[t[i + 2]] - p[t[i]];
        a += Vector2::Cross(u, v) * 0.5f;
    }
    return a;
}

TEST(Triangulator, ConcaveOutlinesOfEitherWindingAreCoveredExactly) {
    std::vector<std::vector<Vector2>> shapes = {
        {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
        {{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}},          // a U
        {{0, 0}, {5, 2}, {10, 0}, {8, 5}, {10, 10}, {5, 8}, {0, 10}, {2, 5}},      // a four-point star
        {{0, 0}, {0, 4}, {4, 4}, {4, 0}},                                          // clockwise square
        {{0, 0}, {2, 0}, {2, 0}, {4, 0}, {4, 3}, {0, 3}, {0, 0}},                  // repeats and a collinear point
    };
    for (const auto& s : shapes) {
        std::vector<int> tris = Triangulator::Triangulate(s);
        ASSERT_EQ(tris.size() % 3, 0u);
        EXPECT_NEAR(TriangleArea(s, tris), std::fabs(Triangulator::SignedArea(s)), 1e-3f);
        for (size_t i = 0; i + 2 < tris.size(); i += 3)  // every triangle counter-clockwise
            EXPECT_GE(Vector2::Cross(s[tris[i + 1]] - s[tris[i]], s[tris[i + 2]] - s[tris[i]]), 0);
    }
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}}).empty());
    EXPECT_TRUE(Triangulator::Triangulate({{0, 0}, {1, 1}, {std::nanf(""), 0}}).empty());
    // A bow tie crosses itself: some cover, and no hang.
    EXPECT_FALSE(Triangulator::Triangulate({{0, 0}, {4, 4}, {4, 0}, {0, 4}}).empty());
}

TEST(Canvas, ShapesAreAntiAliasedAndButtonsHaveADarkerBottomEdge) {
    Canvas c(100, 100);
    c.FillCircle({50, 50}, 29.5f, Color::red());  // the edge runs through the middle of row 20
    EXPECT_TRUE(Near(c.GetPixel(50, 50), Color::red()));
    EXPECT_EQ(c.GetPixel(50, 85).a, 0);
    Color rim = c.GetPixel(50, 20);  // the edge pixel is partly covered
    EXPECT_GT(rim.a, 0.2f);
    EXPECT_LT(rim.a, 0.8f);

    Canvas p(40, 40);
    p.FillPolygon({{0, 0}, {40, 0}, {0, 40}}, Color::white());  // half the picture
    float cover = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) cover += p.GetPixel(x, y).a;
    EXPECT_NEAR(cover, 800, 8);

    auto button = SpriteArt::RoundedButton(200, 100, 20, Color::Hex(0x3CC368), 12);
    Color face = button->GetPixel(100, 50), edge = button->GetPixel(100, 95);
    EXPECT_TRUE(Near(face, Color::Hex(0x3CC368)));
    EXPECT_LT(edge.g, face.g * 0.8f);
    EXPECT_EQ(button->GetPixel(1, 1).a, 0);  // rounded corner

    auto text = SpriteArt::OutlinedText("99", 48, Color::white(), Color::black(), 4);
    int white = 0, dark = 0;
    for (int y = 0; y < text->height(); ++y)
        for (int x = 0; x < text->width(); ++x) {
            Color px = text->GetPixel(x, y);
            if (px.a > 0.9f && px.r > 0.9f) ++white;
            if (px.a > 0.9f && px.r < 0.1f) ++dark;
        }
    EXPECT_GT(white, 100);
    EXPECT_GT(dark, 100);
}

class MeshDrawing : public RenderFixture {};

TEST_F(MeshDrawing, PolygonsDrawFarToNearAndTakeTheMaterialColour) {
    auto mesh = std::make_shared<PolygonMesh>("two plates");
    mesh->AddPolygon({{-50, -50}, {50, -50}, {50, 50}, {-50, 50}}, Color::red(), 0);
    mesh->AddPolygon({{-30, -30}, {30, -30}, {30, 30}, {-30, 30}}, Color::white(), -5);  // in front
    GameObject* go = GameObject::Create("model");
    auto* mr = go->AddComponent<MeshRenderer>();
    mr->mesh = mesh;
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::white()));
    EXPECT_TRUE(Near(At(40, 0), Color::red()));

    // Turned half round about y, the white plate is behind and the red one hides it; the
    // model shows mirrored and the same width.
    go->transform()->set_eulerAngles({0, 180, 0});
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::red()));
    go->transform()->set_eulerAngles({0, 60, 0});  // a turntable turn: x shrinks by cos 60
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::white()));   // the front plate, moved by its depth
    EXPECT_TRUE(Near(At(20, 0), Color::red()));
    EXPECT_TRUE(Near(At(30, 0), Color::black()));
    EXPECT_NEAR(mr->bounds().size().x, 100 * 0.5f + 5 * std::sin(60 * Mathf::Deg2Rad), 0.01f);

    // The material colour multiplies every polygon; an own copy leaves the shared one alone.
    auto shared = std::make_shared<Material>("flat", Color::white());
    mr->set_sharedMaterial(shared);
    go->transform()->set_eulerAngles({0, 0, 0});
    GameObject* twin = Instantiate(go);
    auto* twinRenderer = twin->GetComponent<MeshRenderer>();
    twin->transform()->set_position({200, 0, 0});
    twinRenderer->material()->SetColor("_Color", Color::blue());
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::white()));
    EXPECT_TRUE(Near(At(200, 0), Color::blue()));
    EXPECT_TRUE(Near(At(240, 0), Color::black()));  // red times blue
    EXPECT_EQ(shared->color, Color::white());
}

}  // namespace

namespace {

std::shared_ptr<engine::Texture> Disc(int size) {
    engine::Canvas c(size, size);
    c.FillCircle({size * 0.5f, size * 0.5f}, size * 0.4f, engine::Color::Hex(0x3CC368));
    return c.ToTexture();
}

// A picture painted later is the picture painted now, whether the helper or the first use
// paints it; a painter that gets the size wrong leaves a clear picture of the promised size.
TEST(PaintLater, GivesThePicturePaintedNow) {
    const auto direct = Disc(40);
    std::vector<std::shared_ptr<engine::Texture>> later;
    for (int i = 0; i < 8; ++i) later.push_back(engine::Texture::PaintLater(40, 40, [] { return Disc(40); }));
    for (const auto& t : later) {  // the first ones are likely done, the last likely not begun
        ASSERT_EQ(t->width(), 40);
        EXPECT_EQ(std::memcmp(t->pixels(), direct->pixels(), static_cast<size_t>(direct->pitch()) * 40), 0);
        EXPECT_FALSE(t->opaque());
    }
    engine::LogCapture log;
    auto wrong = engine::Texture::PaintLater(30, 30, [] { return Disc(40); });
    EXPECT_EQ(wrong->GetPixel(15, 15), engine::Color::clear());
    EXPECT_EQ(wrong->width(), 30);
    EXPECT_EQ(log.Count("not 30 x 30"), 1u);
}

}  // namespace
