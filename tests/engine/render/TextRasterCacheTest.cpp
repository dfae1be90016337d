#include "engine/render/TextRasterCache.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

TextRaster Get(const std::string& text, int px, int outline, TextAlignment a = TextAlignment::Center) {
    return TextRasterCache::Get(Font::kDefaultPath, px, outline, {text}, a, 1.0f);
}

}  // namespace

// Texts that read the same at the same size share a picture; anything that changes the pixels
// gets its own.
TEST(TextRasterCache, TheSameTextSharesOnePictureAndAnyDifferenceGetsItsOwn) {
    const TextRaster first = Get("Stage 7", 40, 3);
    ASSERT_TRUE(first.fill && first.outline);
    const TextRaster same = Get("Stage 7", 40, 3);
    EXPECT_EQ(same.fill, first.fill);
    EXPECT_EQ(same.outline, first.outline);
    EXPECT_EQ(same.width, first.width);
    struct Case {
        const char* what;
        TextRaster r;
    } cases[] = {
        {"other words", Get("Stage 8", 40, 3)},
        {"other size", Get("Stage 7", 41, 3)},
        {"other outline", Get("Stage 7", 40, 2)},
        {"no outline", Get("Stage 7", 40, 0)},
        {"other alignment", Get("Stage 7", 40, 3, TextAlignment::Left)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.r.fill) << c.what;
        EXPECT_NE(c.r.fill, first.fill) << c.what;
    }
    EXPECT_EQ(cases[3].r.outline, nullptr);
}

// A picture whose texts are all gone and that fell out of the last few made is rastered again,
// to the same pixels.
TEST(TextRasterCache, APictureNoTextHoldsAnyMoreIsMadeAgain) {
    std::weak_ptr<Texture> old;
    std::vector<uint8_t> pixels;
    {
        TextRaster r = Get("Gone soon", 36, 2);
        ASSERT_TRUE(r.fill);
        old = r.fill;
        pixels.assign(r.fill->pixels(), r.fill->pixels() + r.fill->pitch() * r.fill->height());
    }
    for (size_t i = 0; i <= TextRasterCache::kKeptAfterUse; ++i) Get("filler " + std::to_string(i), 36, 2);
    EXPECT_TRUE(old.expired());
    TextRaster again = Get("Gone soon", 36, 2);
    ASSERT_TRUE(again.fill);
    EXPECT_EQ(std::vector<uint8_t>(again.fill->pixels(), again.fill->pixels() + again.fill->pitch() * again.fill->height()),
              pixels);
}
