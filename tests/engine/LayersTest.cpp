/*
 * Checks that layer names and numbers 0 to 31 map to each other, and that names combine into bit
 * masks.
 */
#include "engine/Layers.h"

#include <gtest/gtest.h>

#include "engine/Log.h"

using namespace engine;

namespace {

TEST(LayersTest, NamesAndMasks) {
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("NoSuchLayer"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);  // unnamed layers are not found by an empty name
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    Layers::Define(31, "EnemyDrawing");
    EXPECT_EQ(LayerMask::NameToLayer("EnemyDrawing"), 31);
    // Bits 0 and 31 give 0x80000001, which is negative as an int; the unknown name adds no bit.
    EXPECT_EQ(LayerMask::GetMask({"Default", "EnemyDrawing", "Unknown"}), static_cast<int>(1u | (1u << 31)));
    // An empty name frees the layer again, which also keeps this test's name out of the shared
    // table.
    Layers::Define(31, "");
    EXPECT_EQ(LayerMask::NameToLayer("EnemyDrawing"), -1);

    LogCapture capture;
    Layers::Define(32, "TooFar");
    EXPECT_TRUE(capture.Contains("outside 0..31"));
    EXPECT_EQ(LayerMask::NameToLayer("TooFar"), -1);
}

}  // namespace
