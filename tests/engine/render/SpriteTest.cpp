/*
 * Checks where plain, clipped and sliced sprites land on screen and in which order they cover each
 * other. Each test puts solid or framed pictures into the fixture's collection, attaches a sprite
 * component to an object, compares the computed bounds where geometry matters, then steps a frame
 * and reads pixels back. Since one world unit is one pixel, world coordinates double as sampling
 * points. Changes to a sprite show in the pixels only after another frame.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/render/ClippedSprite.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class SpriteDrawing : public RenderFixture {};

TEST_F(SpriteDrawing, PlainSpriteHasItsOwnScaleAndPivot) {
    AddSolid("box", 100, 40, Color::green());
    GameObject* go = GameObject::Create("s");
    go->transform()->set_position({20, 10, 0});
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(sprites, "box");
    // The sprite's scale is apart from the object's. A pivot of {0, 0} puts the lower left corner
    // on the object, so x runs from 20 to 20 + 100 * 2 = 220 and y from 10 to 50.
    s->set_scale({2, 1, 1});
    s->pivot = {0, 0};
    Bounds b = s->bounds();
    EXPECT_NEAR(b.min().x, 20, 1e-4f);
    EXPECT_NEAR(b.max().x, 220, 1e-4f);
    EXPECT_NEAR(b.min().y, 10, 1e-4f);
    EXPECT_NEAR(b.max().y, 50, 1e-4f);
    Frame();
    EXPECT_TRUE(Near(At(25, 15), Color::green()));
    EXPECT_TRUE(Near(At(215, 45), Color::green()));
    EXPECT_TRUE(Near(At(225, 30), Color::black()));
    EXPECT_TRUE(Near(At(15, 30), Color::black()));
}

// Both rectangles are fractions of the picture, measured from its lower left corner.
struct ClipCase {
    const char* name;
    Rect clip;
    Rect expected;  // after keeping it inside the picture
};

class ClipRects : public RenderFixture, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(ClipRects, OnlyThePartInsideTheClipIsDrawnInPlace) {
    const ClipCase& p = GetParam();
    AddSolid("bar", 200, 100, Color::red());
    GameObject* go = GameObject::Create("clipped");
    auto* s = go->AddComponent<ClippedSprite>();
    s->SetSprite(sprites, "bar");
    s->SetClipRect(p.clip);
    // Reading the clip back gives the corrected rectangle, and the positions below are worked out
    // from that rather than from the one requested.
    Rect r = s->ClipRect();
    EXPECT_NEAR(r.x, p.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, p.expected.y, 1e-5f);
    EXPECT_NEAR(r.width, p.expected.width, 1e-5f);
    EXPECT_NEAR(r.height, p.expected.height, 1e-5f);

    // The sprite spans x -100..100, y -50..50; the clip picks a part of it in place.
    float x0 = -100 + 200 * r.x, x1 = x0 + 200 * r.width;
    // For the "inner" case, x runs from -100 + 200 * 0.25 = -50 to 50, and y from -50 + 100 * 0.5
    // = 0 to 25.
    float y0 = -50 + 100 * r.y, y1 = y0 + 100 * r.height;
    Bounds b = s->bounds();
    EXPECT_NEAR(b.min().x, x0, 1e-3f);
    EXPECT_NEAR(b.max().x, x1, 1e-3f);
    EXPECT_NEAR(b.min().y, y0, 1e-3f);
    EXPECT_NEAR(b.max().y, y1, 1e-3f);
    Frame();
    float midY = (y0 + y1) / 2;
    // The "inverted" case ends with zero width, so it has no inside to sample.
    if (r.width > 0.05f && r.height > 0.05f) {
        EXPECT_TRUE(Near(At((x0 + x1) / 2, midY), Color::red()));
    }
    // Just outside an edge the screen must be black. Edges at or near the picture's own border are
    // skipped, as a wrong clip could not show there.
    if (x1 < 95) {
        EXPECT_TRUE(Near(At(x1 + 3, midY), Color::black()));
    }
    if (x0 > -95) {
        EXPECT_TRUE(Near(At(x0 - 3, midY), Color::black()));
    }
    if (y1 < 45) {
        EXPECT_TRUE(Near(At((x0 + x1) / 2, y1 + 3), Color::black()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipRects,
                         ::testing::Values(ClipCase{"whole", {0, 0, 1, 1}, {0, 0, 1, 1}},
                                           ClipCase{"left_half", {0, 0, 0.5f, 1}, {0, 0, 0.5f, 1}},
                                           ClipCase{"inner", {0.25f, 0.5f, 0.5f, 0.25f}, {0.25f, 0.5f, 0.5f, 0.25f}},
                                           // Outside the picture or upside down: kept inside, never inverted.
                                           ClipCase{"overhanging", {-0.5f, 0.2f, 1.0f, 2.0f}, {0, 0.2f, 0.5f, 0.8f}},
                                           ClipCase{"inverted", {0.6f, 0.6f, -0.3f, 0.2f}, {0.6f, 0.6f, 0, 0.2f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpriteDrawing, SlicedSpriteKeepsItsBordersAndStretchesTheMiddle) {
    // A 30 x 30 picture: a 10-texel red frame round a blue middle.
    Canvas c(30, 30);
    c.Clear(Color::red());
    c.FillRect({10, 10, 10, 10}, Color::blue());
    sprites->Add("framed", c.ToTexture("framed"));
    GameObject* go = GameObject::Create("panel");
    auto* s = go->AddComponent<SlicedSprite>();
    s->SetSprite(sprites, "framed");
    s->dimensions = {300, 120};
    s->SetBorders(10, 10, 10, 10);
    Bounds b = s->bounds();
    EXPECT_NEAR(b.size().x, 300, 1e-3f);
    EXPECT_NEAR(b.size().y, 120, 1e-3f);
    Frame();
    EXPECT_TRUE(Near(At(-145, 0), Color::red()));  // left border, 10 wide
    // The panel spans x -150 to 150. Plain stretching would make the left frame 100 wide and this
    // point red; with fixed borders the blue starts at -140.
    EXPECT_TRUE(Near(At(-135, 0), Color::blue()));
    EXPECT_TRUE(Near(At(0, 55), Color::red()));  // top border
    EXPECT_TRUE(Near(At(0, 45), Color::blue()));
    EXPECT_TRUE(Near(At(144, -55), Color::red()));
    EXPECT_TRUE(Near(At(155, 0), Color::black()));

    // Borders wider than the sprite shrink together instead of folding over.
    s->dimensions = {12, 12};
    Frame();
    // Two borders of 10 do not fit in 12, so each shrinks to 6 and the blue middle vanishes,
    // leaving red at the centre.
    EXPECT_TRUE(Near(At(0, 0), Color::red()));
    EXPECT_TRUE(Near(At(8, 0), Color::black()));
}

TEST_F(SpriteDrawing, SlicedPiecesMeetWithoutGapsAtAnyPositionAndScale) {
    // Borders of 32 in a 96 picture are a third of it: fractions that float arithmetic cannot
    // hold exactly, which once left a one-pixel seam between the pieces.
    AddSolid("panel", 96, 96, Color::white());
    GameObject* go = GameObject::Create("panel");
    auto* s = go->AddComponent<SlicedSprite>();
    s->SetSprite(sprites, "panel");
    s->dimensions = {640, 330};
    s->SetBorders(32, 32, 32, 32);
    // Fractional positions and scales move the joins off whole pixels, where rounding two
    // neighbouring pieces differently would open a gap.
    for (float x : {0.0f, 0.3f, 0.5f, 0.9f, 17.25f})
        for (float scale : {1.0f, 1.1f, 0.93f}) {
            go->transform()->set_position({x, 0.4f, 0});
            go->transform()->set_localScale({scale, scale, 1});
            Frame();
            int holes = 0;
            // At scale 1 the joins lie 320 - 32 = 288 from the centre across and 165 - 32 = 133 up
            // and down. Scanning to 300 and 140 crosses all of them yet stays inside the panel's
            // outer edge.
            for (float wx = x - 300 * scale; wx < x + 300 * scale; wx += 1)
                if (!Near(At(wx, 0), Color::white())) ++holes;
            for (float wy = -140 * scale; wy < 140 * scale; wy += 1)
                if (!Near(At(x, wy), Color::white())) ++holes;
            EXPECT_EQ(holes, 0) << "x " << x << " scale " << scale;
        }
}

TEST_F(SpriteDrawing, MissingPictureDrawsNothingAndIsReportedOnce) {
    AddSolid("first", 20, 20, Color::white());
    LogCapture log;
    GameObject* go = GameObject::Create("s");
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(sprites, "no_such_sprite");
    s->SetSprite("no_such_sprite");
    Frame(3);
    EXPECT_EQ(s->CurrentSprite(), nullptr);
    EXPECT_TRUE(Near(At(0, 0), Color::black()));
    // Two lookups of the same name and three drawn frames must still leave a single log entry.
    EXPECT_EQ(log.Count("no_such_sprite"), 1u);
    EXPECT_EQ(s->GetBounds().size().x, 0);
    // The toolkit's own lookup answers the first sprite for a missing name.
    EXPECT_EQ(sprites->GetSpriteIdByName("no_such_sprite"), 0);
    // An answer of 0 cannot be told from a real match with the first sprite, so -1 is the result
    // that reveals a missing name.
    EXPECT_EQ(sprites->FindSpriteId("no_such_sprite"), -1);
    // Setting that fallback id does draw: the white "first" picture appears.
    s->SetSprite(sprites->GetSpriteIdByName("no_such_sprite"));
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::white()));
}

TEST_F(SpriteDrawing, DrawingOrderIsSortingOrderThenFarBeforeNear) {
    AddSolid("r", 40, 40, Color::red());
    AddSolid("g", 40, 40, Color::green());
    auto make = [&](const char* name, const char* sprite, float z, int order) {
        GameObject* go = GameObject::Create(name);
        go->transform()->set_position({0, 0, z});
        auto* s = go->AddComponent<Sprite>();
        s->SetSprite(sprites, sprite);
        s->sortingOrder = order;
        return s;
    };
    Sprite* red = make("red", "r", 0, 0);
    // The camera sits at z -10 looking along +z, so a larger z is farther away.
    Sprite* green = make("green", "g", 5, 0);  // farther: drawn first, so red shows
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::red()));
    green->sortingOrder = 1;  // a higher sorting order draws later whatever the depth
    Frame();
    EXPECT_TRUE(Near(At(0, 0), Color::green()));
    red->transform()->set_position({0, 0, 20});
    red->sortingOrder = 1;  // same order again: now red is the far one
    Frame();
    // With equal orders depth decides again: red at z 20 is drawn before green at z 5 and ends up
    // underneath.
    EXPECT_TRUE(Near(At(0, 0), Color::green()));
    green->set_color(Color(1, 1, 1, 0.5f));  // the tint's alpha blends over what is behind
    Frame();
    // The white tint keeps the picture's green, and half of it over red gives 0.5 red plus 0.5
    // green.
    EXPECT_TRUE(Near(At(0, 0), Color(0.5f, 0.5f, 0, 1), 0.02f));
    green->gameObject()->SetActive(false);
    Frame();
    // Red was drawn beneath all along, so removing green uncovers it at full strength.
    EXPECT_TRUE(Near(At(0, 0), Color::red()));
}

}  // namespace
