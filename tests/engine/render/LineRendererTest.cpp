#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/render/TrailRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class LineDrawing : public RenderFixture {
protected:
    // Height of the run of non-background pixels in the screen column under world x.
    int Thickness(float worldX) {
        int n = 0;
        for (float y = -200; y < 200; y += 1)
            if (!Near(At(worldX, y), Color::black(), 0.05f)) ++n;
        return n;
    }
    LineRenderer* MakeLine(Vector3 a, Vector3 b) {
        GameObject* go = GameObject::Create("line");
        auto* lr = go->AddComponent<LineRenderer>();
        lr->SetPositions({a, b});
        return lr;
    }
};

TEST_F(LineDrawing, WidthTapersFromStartToEnd) {
    LineRenderer* lr = MakeLine({-300, 0, 0}, {300, 0, 0});
    lr->set_startWidth(60);
    lr->set_endWidth(4);
    EXPECT_FLOAT_EQ(lr->WidthAt(0), 60);
    EXPECT_FLOAT_EQ(lr->WidthAt(1), 4);
    EXPECT_FLOAT_EQ(lr->WidthAt(0.5f), 32);
    Frame();
    EXPECT_NEAR(Thickness(-295), 60 - 56 * (5.0f / 600), 2);
    EXPECT_NEAR(Thickness(0), 32, 2);
    EXPECT_NEAR(Thickness(295), 4 + 56 * (5.0f / 600), 2);
    EXPECT_EQ(Thickness(310), 0);  // flat ends without cap vertices

    lr->numCapVertices = 8;  // round caps reach half a width past the ends
    Frame();
    EXPECT_GT(Thickness(-320), 20);
    EXPECT_EQ(Thickness(-335), 0);

    lr->widthMultiplier = 0.5f;
    Frame();
    EXPECT_NEAR(Thickness(0), 16, 2);
}

TEST_F(LineDrawing, GradientEndpointsAndAlphaKeysColourTheEnds) {
    LineRenderer* lr = MakeLine({-300, 0, 0}, {300, 0, 0});
    lr->set_startWidth(20);
    lr->set_endWidth(20);
    lr->colorGradient.SetKeys({{Color::red(), 0}, {Color::blue(), 1}}, {{1, 0}, {0.5f, 1}});
    EXPECT_TRUE(Near(lr->startColor(), Color::red()));
    EXPECT_TRUE(Near(lr->endColor(), Color(0, 0, 1, 0.5f)));
    Frame();
    EXPECT_TRUE(Near(At(-299, 0), Color::red(), 0.02f));
    EXPECT_TRUE(Near(At(0, 0), Color(0.375f, 0, 0.375f, 1), 0.03f));  // half way: purple at alpha 0.75 over black
    EXPECT_TRUE(Near(At(299, 0), Color(0, 0, 0.5f, 1), 0.03f));             // blue at alpha 0.5 over black

    // The start and end colour setters make a two-key gradient.
    lr->set_startColor(Color::green());
    lr->set_endColor(Color::white());
    Frame();
    EXPECT_TRUE(Near(At(-299, 0), Color::green(), 0.02f));
    EXPECT_TRUE(Near(At(299, 0), Color::white(), 0.02f));
}

TEST_F(LineDrawing, SteppedAlphaKeysRevealTheLineUpToTheKey) {
    // The reveal of a stroke: opaque up to time v, transparent after it.
    LineRenderer* lr = MakeLine({-300, 0, 0}, {0, 0, 0});
    lr->SetPositions({{-300, 0, 0}, {0, 0, 0}, {300, 0, 0}});
    lr->set_startWidth(20);
    lr->set_endWidth(20);
    lr->colorGradient.mode = GradientMode::Fixed;
    for (float v : {0.3f, 0.5f, 0.8f}) {
        lr->colorGradient.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}, {1, v}});
        Frame();
        float edge = -300 + 600 * v;
        EXPECT_TRUE(Near(At(edge - 4, 0), Color::white())) << v;
        EXPECT_TRUE(Near(At(edge + 4, 0), Color::black())) << v;
    }
}

TEST_F(LineDrawing, ThickStraightLineHasNoSeamsBetweenSegments) {
    // A finished stroke: many short, exactly straight segments at fractional positions, dark on
    // a light background as in the game. No column (row, for a vertical line) inside it may let
    // the background through.
    camera->backgroundColor = Color::white();
    const Color ink(0.15f, 0.15f, 0.18f, 1);
    struct Case {
        bool vertical;
        float offset;  // across the line, to move its edges off whole pixels
    };
    for (Case c : {Case{false, 0}, Case{false, 0.37f}, Case{false, 0.5f}, Case{true, 0}, Case{true, 0.37f}}) {
        auto at = [&](float along, float across) { return c.vertical ? Vector3(across, along, 0) : Vector3(along, across, 0); };
        std::vector<Vector3> points;
        for (int i = 0; i <= 24; ++i) points.push_back(at(-300 + 25.13f * static_cast<float>(i), c.offset));
        LineRenderer* lr = MakeLine(points.front(), points.back());
        lr->SetPositions(points);
        lr->set_startWidth(40);
        lr->set_endWidth(40);
        lr->set_startColor(ink);
        lr->set_endColor(ink);
        Frame();
        int lighter = 0;
        float first = 0;
        for (float along = -295; along < 295; along += 1)
            for (float across : {-10.0f, 0.0f, 10.0f}) {
                Vector3 p = at(along, c.offset + across);
                if (!Near(At(p.x, p.y), ink) && lighter++ == 0) first = along;
            }
        EXPECT_EQ(lighter, 0) << (c.vertical ? "vertical" : "horizontal") << " line at " << c.offset
                              << ", first light pixel at " << first;
        Destroy(lr->gameObject());
        Frame();
    }
}

TEST_F(LineDrawing, LocalPointsFollowTheObjectAndItsScale) {
    GameObject* parent = GameObject::Create("sword");
    parent->transform()->set_position({100, 50, 0});
    parent->transform()->set_localScale({0.5f, 0.5f, 0.5f});
    GameObject* go = GameObject::Create("stroke", parent->transform());
    auto* lr = go->AddComponent<LineRenderer>();
    lr->useWorldSpace = false;
    lr->SetPositions({{-200, 0, 0}, {200, 0, 0}});
    lr->set_startWidth(40);
    lr->set_endWidth(40);
    EXPECT_NEAR(Vector3::Distance(lr->WorldPosition(0), {0, 50, 0}), 0, 1e-3f);
    EXPECT_NEAR(lr->length(), 200, 1e-3f);
    Bounds b = lr->bounds();
    EXPECT_NEAR(b.size().x, 220, 1e-3f);
    Frame();
    EXPECT_FALSE(Near(At(100, 50), Color::black()));
    EXPECT_TRUE(Near(At(100, 50 + 12), Color::black()));  // 40 wide at scale 0.5: 20 on screen
    EXPECT_TRUE(Near(At(210, 50), Color::black()));
}

TEST_F(LineDrawing, TrailFollowsTheObjectAndForgetsOldPoints) {
    GameObject* go = GameObject::Create("blade tip");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 1;
    trail->set_startWidth(30);
    trail->set_endWidth(30);
    for (int i = 0; i < 12; ++i) {
        go->transform()->set_position({-200 + 20.0f * i, 0, 0});
        Frame();
    }
    EXPECT_EQ(trail->positionCount(), 12);
    EXPECT_NEAR(trail->GetPosition(0).x, -200, 1e-4f);
    EXPECT_FALSE(Near(At(-100, 0), Color::black()));  // drawn along the path
    EXPECT_TRUE(Near(At(-100, 40), Color::black()));

    trail->emitting = false;  // no new points; the old ones run out after `time`
    go->transform()->set_position({200, 0, 0});
    Frame();
    EXPECT_EQ(trail->positionCount(), 12);
    Frame(30);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(Near(At(-100, 0), Color::black()));

    trail->emitting = true;
    Frame(3);
    EXPECT_EQ(trail->positionCount(), 1);  // standing still adds nothing more
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
