#include "engine/render/TextMesh.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/render/RenderContext.h"

#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class TextDrawing : public RenderFixture {
protected:
    TextMesh* MakeText(const std::string& text) {
        GameObject* go = GameObject::Create("label");
        auto* t = go->AddComponent<TextMesh>();
        t->set_text(text);
        t->set_fontSize(40);
        t->set_characterSize(10);  // one font pixel is one world unit
        return t;
    }
};

TEST_F(TextDrawing, BoundsGrowWithTheText) {
    TextMesh* t = MakeText("");
    EXPECT_EQ(t->bounds().size().x, 0);
    float lastWidth = 0;
    for (const char* s : {"1", "12", "1234", "1234 coins", "1234 coins and more"}) {
        t->set_text(s);
        Vector3 size = t->bounds().size();
        EXPECT_GT(size.x, lastWidth) << s;
        EXPECT_GT(size.y, 30) << s;
        EXPECT_LT(size.y, 60) << s;
        lastWidth = size.x;
    }
    float oneLine = t->bounds().size().y;
    t->set_text("1234 coins\nand more");
    EXPECT_NEAR(t->bounds().size().y, 2 * oneLine, 0.35f * oneLine);
    EXPECT_LT(t->bounds().size().x, lastWidth);  // the widest line decides the width

    float w = t->bounds().size().x;
    t->set_characterSize(20);
    EXPECT_NEAR(t->bounds().size().x, 2 * w, 1e-2f);
    t->transform()->set_localScale({0.5f, 0.5f, 1});
    EXPECT_NEAR(t->bounds().size().x, w, 1e-2f);
    // An outline widens the block by its width on each side (in font pixels).
    t->transform()->set_localScale({1, 1, 1});
    t->set_characterSize(10);
    t->set_outlineWidth(3);
    EXPECT_NEAR(t->bounds().size().x, w + 6, 0.5f);
}

TEST_F(TextDrawing, AnchorPlacesTheBlockAroundTheOrigin) {
    TextMesh* t = MakeText("Level 12");
    t->transform()->set_position({50, -20, 0});
    Vector3 size = t->bounds().size();
    struct Case {
        TextAnchor anchor;
        float minX, minY;  // expected block corner relative to the object
    };
    for (const Case& c : {Case{TextAnchor::UpperLeft, 0, -1}, Case{TextAnchor::MiddleCenter, -0.5f, -0.5f},
                          Case{TextAnchor::LowerRight, -1, 0}, Case{TextAnchor::UpperCenter, -0.5f, -1}}) {
        t->set_anchor(c.anchor);
        Bounds b = t->bounds();
        EXPECT_NEAR(b.min().x, 50 + c.minX * size.x, 1e-2f);
        EXPECT_NEAR(b.min().y, -20 + c.minY * size.y, 1e-2f);
    }
}

TEST_F(TextDrawing, GlyphsAreDrawnInsideTheBoundsWithTheirOutline) {
    TextMesh* t = MakeText("HHHH");
    t->set_fontSize(80);
    t->set_anchor(TextAnchor::MiddleCenter);
    t->set_color(Color::white());
    t->set_outlineWidth(5);
    t->outlineColor = Color::red();
    Frame();
    Bounds b = t->bounds();
    int white = 0, red = 0, outside = 0;
    for (float x = -300; x < 300; x += 1) {
        Color c = At(x, 0);
        bool inside = x >= b.min().x && x <= b.max().x;
        if (Near(c, Color::white(), 0.1f)) ++white;
        if (Near(c, Color::red(), 0.1f)) ++red;
        if (!inside && !Near(c, Color::black(), 0.05f)) ++outside;
    }
    EXPECT_GT(white, 40);  // the stems of four H
    EXPECT_GT(red, 16);    // each stem edged by the outline
    EXPECT_EQ(outside, 0);
    t->set_color(Color(1, 1, 1, 0));  // fully transparent text hides the outline too
    Frame();
    int drawn = 0;
    for (float x = -300; x < 300; x += 1)
        if (!Near(At(x, 0), Color::black(), 0.02f)) ++drawn;
    EXPECT_EQ(drawn, 0);
}

}  // namespace

// A camera skips the raster of a text it cannot show; the test for "cannot show" must never
// drop a quad that has a pixel on screen.
TEST_F(TextDrawing, QuadsOffTheViewAreTheOnlyOnesSkipped) {
    using engine::Vector3;
    auto quad = [](float x, float y, float z, float w, float h) {
        return std::array<Vector3, 4>{Vector3{x, y, z}, Vector3{x + w, y, z}, Vector3{x + w, y + h, z},
                                      Vector3{x, y + h, z}};
    };
    struct Case {
        const char* name;
        std::array<Vector3, 4> corners;
        bool off;
    };
    // The sprite camera: one unit a pixel, origin at the middle of the screen.
    const Case flat[] = {
        {"inside", quad(-10, -10, 0, 20, 20), false},
        {"over the left edge", quad(-400, 0, 0, 40, 10), false},
        {"left of the view", quad(-500, 0, 0, 100, 10), true},
        {"right of the view", quad(380, 0, 0, 50, 10), true},
        {"above the view", quad(0, 700, 0, 50, 10), true},
        {"below the view", quad(0, -700, 0, 50, 10), true},
        {"larger than the view", quad(-2000, -2000, 0, 4000, 4000), false},
    };
    {
        engine::RenderContext ctx(*graphics, *camera, nullptr);
        for (const Case& c : flat) {
            const Vector3 corners[4] = {c.corners[0], c.corners[1], c.corners[2], c.corners[3]};
            EXPECT_EQ(ctx.QuadOffScreen(corners), c.off) << c.name;
        }
    }
    // A perspective camera at z -10 looking along +z.
    engine::Camera* eye = MakeCamera("Eye", engine::Color::black());
    eye->orthographic = false;
    eye->nativeResolutionHeight = 0;
    eye->fieldOfView = 60;
    eye->nearClipPlane = 0.3f;
    const Case deep[] = {
        {"ahead", quad(-1, -1, 0, 2, 2), false},
        {"behind the camera", quad(-1, -1, -20, 2, 2), true},
        {"crossing the near plane", {Vector3{-1, 0, -20}, Vector3{1, 0, -20}, Vector3{1, 0, 5}, Vector3{-1, 0, 5}}, false},
        {"far to the side", quad(100, 0, 0, 2, 2), true},
    };
    engine::RenderContext ctx(*graphics, *eye, nullptr);
    for (const Case& c : deep) {
        const Vector3 corners[4] = {c.corners[0], c.corners[1], c.corners[2], c.corners[3]};
        EXPECT_EQ(ctx.QuadOffScreen(corners), c.off) << c.name;
    }
}
