#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Font.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace {

using engine::Canvas;
using engine::Color;
using engine::Rect;
using engine::Texture;
using engine::Vector2;

bool SameBytes(const Texture& a, const Texture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        if (std::memcmp(a.pixels() + y * a.pitch(), b.pixels() + y * b.pitch(), static_cast<size_t>(a.width()) * 4) != 0)
            return false;
    return true;
}

// One canvas with every kind of step: shapes, gradients, text, and pictures drawn over it (one
// held by a shared pointer, one on its own, one still to be painted).
std::shared_ptr<Texture> Everything(int variant, const Texture& loose, const std::shared_ptr<Texture>& shared,
                                    Vector2* textBlock) {
    Canvas c(120, 90);
    c.Clear(Color::Hex(0x102030, 0.5f));
    c.FillRect({3.5f, 2.25f, 40, 20}, Color::Hex(0xFF8800));
    c.FillRoundedRect({10, 30, 60, 30}, 9 + variant, Color::Hex(0x35C463, 0.8f));
    c.FillRoundedRectGradient({50, 5, 60, 40}, 12, Color::white(), Color::Hex(0x3B8CF0));
    c.StrokeRoundedRect({5, 5, 110, 80}, 14, 3, Color::black());
    c.FillCircle({90, 60}, 18.5f, Color::Hex(0xF0505A, 0.7f));
    c.StrokeCircle({30, 70}, 12, 2.5f, Color::Hex(0xFFC72C));
    c.FillPolygon({{0, 90}, {60, 40}, {120, 90}, {60, 70}}, Color::Hex(0x9B5CF6, 0.6f));
    c.FillVerticalGradient({0, 0, 120, 10}, Color::clear(), Color::white());
    c.FillHorizontalGradient({0, 80, 120, 10}, Color::Hex(0x00FF00), Color::Hex(0x0000FF, 0.2f));
    c.FillRadialGradient({60, 45}, 30, Color::Hex(0xFFF3B0), Color::Hex(0xFFF3B0, 0));
    *textBlock = c.DrawText("Ink " + std::to_string(variant) + "\nblade", 22, {8, 12}, Color::white(),
                            Color::Hex(0x1B2436), 3, engine::TextAlignment::Center);
    c.Draw(loose, 70, 8, Color::Hex(0xFFFFFF, 0.8f));
    c.Draw(*shared, 80 - variant, 50);
    return c.ToTexture("everything");
}

std::shared_ptr<Texture> Disc() {
    Canvas c(24, 24);
    c.FillCircle({12, 12}, 10, Color::Hex(0x3CC368));
    return c.ToTexture();
}

// Painted later on the helpers (many at once, while this thread rasterises text too), every
// picture is byte for byte the picture painted at once, and text steps report the block the
// painted text takes.
TEST(CanvasPaintLater, EveryStepPaintsTheSamePixelsOnTheHelpers) {
    Texture loose(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            uint8_t* p = loose.pixels() + y * loose.pitch() + x * 4;
            p[0] = static_cast<uint8_t>(x * 16), p[1] = static_cast<uint8_t>(y * 16), p[2] = 90, p[3] = 200;
        }
    loose.MarkChanged();

    Canvas::SetPaintLater(false);
    std::vector<std::shared_ptr<Texture>> atOnce;
    std::vector<Vector2> blocksAtOnce;
    for (int v = 0; v < 6; ++v) {
        Vector2 block;
        atOnce.push_back(Everything(v, loose, Disc(), &block));
        blocksAtOnce.push_back(block);
    }
    Canvas::SetPaintLater(true);
    const std::shared_ptr<Texture> sharedLater = Disc();  // still to paint when drawn over
    std::vector<std::shared_ptr<Texture>> later;
    for (int v = 0; v < 6; ++v) {
        Vector2 block;
        later.push_back(Everything(v, loose, sharedLater, &block));
        EXPECT_EQ(block, blocksAtOnce[static_cast<size_t>(v)]);
    }
    // Text on this thread while the helpers paint theirs.
    for (int i = 0; i < 20; ++i)
        engine::TextRasterizer::Render(engine::Font::kDefaultPath, 30 + i, 2, {"while painting"},
                                       engine::TextAlignment::Left, 1.0f);
    for (size_t v = 0; v < later.size(); ++v) {
        EXPECT_EQ(later[v]->name(), "everything");
        EXPECT_TRUE(SameBytes(*later[v], *atOnce[v])) << "variant " << v;
    }
}

// Reading a canvas paints it where it stands; steps after that paint at once and still reach the
// picture.
TEST(CanvasPaintLater, ReadingACanvasPaintsItAndLaterStepsFollow) {
    auto paint = [] {
        Canvas c(40, 40);
        c.FillCircle({20, 20}, 15, Color::Hex(0xF0505A));
        const Color middle = c.GetPixel(20, 20);
        c.FillRect({0, 0, 20, 40}, Color::Hex(0x3B8CF0, 0.5f));
        return std::make_pair(middle, c.ToTexture());
    };
    Canvas::SetPaintLater(false);
    auto [middleAtOnce, atOnce] = paint();
    Canvas::SetPaintLater(true);
    auto [middleLater, later] = paint();
    EXPECT_EQ(middleLater, middleAtOnce);
    EXPECT_TRUE(SameBytes(*later, *atOnce));
}

// A picture several threads need at the same moment is painted once and seen whole by all.
TEST(CanvasPaintLater, APictureUsedByManyThreadsAtOnceIsPaintedOnce) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < 16; ++i) pictures.push_back(Texture::PaintLater(64, 64, [] {
        Canvas c(64, 64);
        c.FillCircle({32, 32}, 28, Color::Hex(0x35C463));
        return c.ToTexture();
    }));
    std::vector<std::thread> readers;
    std::vector<int> seen(4, 0);
    for (int t = 0; t < 4; ++t)
        readers.emplace_back([&, t] {
            for (const auto& p : pictures) seen[static_cast<size_t>(t)] += p->GetPixel(32, 32).a > 0.99f ? 1 : 0;
        });
    for (std::thread& r : readers) r.join();
    for (int s : seen) EXPECT_EQ(s, 16);
}

// What a painter logs is written by the thread that first uses the picture, when it does.
TEST(CanvasPaintLater, APaintersLogLinesComeAtTheFirstUse) {
    engine::LogCapture log;
    auto t = Texture::PaintLater(8, 8, [] {
        engine::Log::Warning("painter: a note from the helper");
        return std::make_shared<Texture>(8, 8);
    });
    Texture::WaitForPainters();
    EXPECT_EQ(log.Count("a note from the helper"), 0u);
    (void)t->pixels();
    EXPECT_EQ(log.Count("a note from the helper"), 1u);
    (void)t->pixels();
    EXPECT_EQ(log.Count("a note from the helper"), 1u);
}

// Stopping the helpers (before the program ends) loses no picture: those not begun are painted
// by their first use, nothing waits for ever, and the next picture queued starts them again.
TEST(CanvasPaintLater, StoppedHelpersLeaveEveryPictureWholeAndStartAgain) {
    std::vector<std::shared_ptr<Texture>> pictures;
    for (int i = 0; i < 64; ++i) pictures.push_back(Texture::PaintLater(48, 48, [i] {
        Canvas c(48, 48);
        c.FillCircle({24, 24}, 20, Color::Hex(0x35C463, (i % 4 + 1) / 4.0f));
        return c.ToTexture();
    }));
    Texture::StopPainters();
    Texture::WaitForPainters();
    for (int i = 0; i < 64; ++i) EXPECT_NEAR(pictures[i]->GetPixel(24, 24).a, (i % 4 + 1) / 4.0f, 0.01f) << i;

    std::atomic<bool> onHelper{false};
    const std::thread::id self = std::this_thread::get_id();
    auto again = Texture::PaintLater(8, 8, [&] {
        onHelper = std::this_thread::get_id() != self;
        return std::make_shared<Texture>(8, 8);
    });
    Texture::WaitForPainters();
    EXPECT_TRUE(onHelper);
    (void)again->pixels();
}

}  // namespace

namespace {

// Art made under WhenUsed is painted by nobody until it is first used, and then with the pixels
// it would have had.
TEST(CanvasPaintLater, WhenUsedArtIsPaintedOnlyByItsFirstUse) {
    std::atomic<bool> painted{false};
    auto t = engine::Texture::PaintWhenUsed(24, 24, [&painted] {
        painted = true;
        return Disc();
    });
    std::shared_ptr<engine::Texture> lazyCanvas;
    {
        const engine::Canvas::WhenUsed onlyWhenShown;
        lazyCanvas = Disc();
    }
    engine::Texture::WaitForPainters();
    EXPECT_FALSE(painted);
    engine::Canvas::SetPaintLater(false);
    const auto atOnce = Disc();
    engine::Canvas::SetPaintLater(true);
    EXPECT_TRUE(SameBytes(*t, *atOnce));
    EXPECT_TRUE(painted);
    EXPECT_TRUE(SameBytes(*lazyCanvas, *atOnce));
}

}  // namespace
