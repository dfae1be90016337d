// A picture's memory copy goes once it is on the device and comes back, byte for byte, when its
// pixels are asked for, when they are changed, and before the device closes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"

using engine::Graphics;
using engine::Texture;

namespace {

// Every channel varies, alpha included (clear, soft and solid pixels).
std::shared_ptr<Texture> Pattern(int w, int h) {
    auto t = std::make_shared<Texture>(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = t->pixels() + y * t->pitch() + x * 4;
            p[0] = static_cast<uint8_t>(x * 3);
            p[1] = static_cast<uint8_t>(y * 5);
            p[2] = static_cast<uint8_t>(x ^ y);
            p[3] = static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : (x * 7 + y) % 256);
        }
    t->MarkChanged();
    return t;
}

std::vector<uint8_t> Bytes(const Texture& t) {
    std::vector<uint8_t> out;
    for (int y = 0; y < t.height(); ++y) {
        const uint8_t* row = t.pixels() + y * t.pitch();
        out.insert(out.end(), row, row + t.width() * 4);
    }
    return out;
}

class TextureMemory : public ::testing::Test {
protected:
    void SetUp() override { graphics = &Graphics::Open(); }
    void TearDown() override { Graphics::Open(); }
    Graphics* graphics = nullptr;
};

TEST_F(TextureMemory, TheMemoryCopyGoesOnUploadAndComesBackUnchanged) {
    auto t = Pattern(100, 80);
    const std::vector<uint8_t> painted = Bytes(*t);
    const bool opaque = t->opaque();
    ASSERT_NE(graphics->NativeTexture(*t), nullptr);
    EXPECT_TRUE(t->pixelsOnDeviceOnly());
    EXPECT_EQ(t->opaque(), opaque);
    EXPECT_TRUE(t->pixelsOnDeviceOnly()) << "knowing whether it is opaque needs no pixels";
    EXPECT_EQ(Bytes(*t), painted);
    EXPECT_FALSE(t->pixelsOnDeviceOnly());

    // Changed after the read-back: the device gets the new pixels and the copy goes again.
    t->pixels()[0] = 200;
    t->MarkChanged();
    ASSERT_NE(graphics->NativeTexture(*t), nullptr);
    EXPECT_TRUE(t->pixelsOnDeviceOnly());
    EXPECT_EQ(t->GetPixel(0, 0).R8(), 200);
}

TEST_F(TextureMemory, PicturesOnlyOnTheDeviceComeBackBeforeItCloses) {
    auto t = Pattern(120, 90);
    const std::vector<uint8_t> painted = Bytes(*t);
    ASSERT_NE(graphics->NativeTexture(*t), nullptr);
    ASSERT_TRUE(t->pixelsOnDeviceOnly());
    Graphics::Close();
    EXPECT_FALSE(t->pixelsOnDeviceOnly());
    EXPECT_EQ(Bytes(*t), painted);
    // And the next device gets them.
    graphics = &Graphics::Open();
    ASSERT_NE(graphics->NativeTexture(*t), nullptr);
    EXPECT_EQ(Bytes(*t), painted);
}

TEST_F(TextureMemory, APictureHelpersPaintFromKeepsItsMemoryCopy) {
    // Marking a picture still to paint does not paint it (start-up would wait for it).
    int painted = 0;
    auto later = Texture::PaintWhenUsed(100, 80, [&painted] {
        ++painted;
        return Pattern(100, 80);
    });
    later->KeepPixels();
    EXPECT_EQ(painted, 0);
    ASSERT_NE(graphics->NativeTexture(*later), nullptr);
    EXPECT_EQ(painted, 1);
    EXPECT_FALSE(later->pixelsOnDeviceOnly());

    auto t = Pattern(100, 80);
    ASSERT_NE(graphics->NativeTexture(*t), nullptr);
    ASSERT_TRUE(t->pixelsOnDeviceOnly());
    t->KeepPixels();
    EXPECT_FALSE(t->pixelsOnDeviceOnly());
    t->pixels()[0] = 7;
    t->MarkChanged();
    ASSERT_NE(graphics->NativeTexture(*t), nullptr);
    EXPECT_FALSE(t->pixelsOnDeviceOnly());
}

}  // namespace
