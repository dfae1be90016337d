/*
 * Makes each sprite collection twice, first with painting done at once and then with painting put
 * off, and compares the two picture by picture. Resources are cleared before each making, so the
 * second pass cannot be handed the first one's pictures. Names, sizes and pixels are copied out of
 * the first collection before that clearing, which lets the comparison run after its textures may
 * be gone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/BattleArt.h"
#include "content/Catalogues.h"
#include "content/HubArt.h"
#include "content/MiniGameArt.h"
#include "content/ResultArt.h"
#include "content/ShopArt.h"
#include "content/SideModeArt.h"
#include "content/UiArt.h"
#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace {

using engine::SpriteCollection;

struct Picture {
    std::string name;
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
};

std::vector<Picture> Pictures(const SpriteCollection& c) {
    std::vector<Picture> out;
    for (int id = 0; id < c.count(); ++id) {
        const engine::SpriteDefinition* d = c.Get(id);
        Picture p{d->name, d->texture->width(), d->texture->height(), {}};
        for (int y = 0; y < p.height; ++y) {
            // Rows start a pitch apart, which may be more than width * 4 bytes. Only the visible
            // pixels are copied, so padding left at any value cannot make equal pictures differ.
            const uint8_t* row = d->texture->pixels() + y * d->texture->pitch();
            p.bytes.insert(p.bytes.end(), row, row + p.width * 4);
        }
        out.push_back(std::move(p));
    }
    return out;
}

// Every picture of the game's sprite collections, painted on the helper threads (in any order,
// text included), is byte for byte the picture painted at once on the calling thread.
TEST(ArtPaintedLater, EveryCollectionIsTheCollectionPaintedAtOnce) {
    // Functions rather than finished collections, since each has to run once per paint mode. The
    // inks have no such function of their own: making the preview template comes first, then their
    // collection is looked up by name.
    const std::vector<std::pair<const char*, std::function<std::shared_ptr<SpriteCollection>()>>> collections = {
        {"ui", content::UiArt::Sprites},          {"numbers", content::UiArt::NumberFont},
        {"hub", content::HubArt::Sprites},        {"backdrops", content::HubArt::Backdrops},
        {"battle", content::BattleArt::Sprites},  {"shop", content::ShopArt::Sprites},
        {"shop backdrops", content::ShopArt::Backdrops}, {"side modes", content::SideModeArt::Sprites},
        {"mini game", content::MiniGameArt::Sprites},     {"results", content::ResultArt::Sprites},
        {"inks", [] { return content::InkPreviewTemplate() ? SpriteCollection::Find("InkSprites") : nullptr; }},
    };
    for (const auto& [label, make] : collections) {
        SCOPED_TRACE(label);
        engine::Resources::Clear();
        engine::Canvas::SetPaintLater(false);
        const std::vector<Picture> atOnce = Pictures(*make());
        engine::Resources::Clear();
        engine::Canvas::SetPaintLater(true);
        const std::vector<Picture> later = Pictures(*make());
        // Stops here on a different count, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(later.size(), atOnce.size());
        ASSERT_FALSE(atOnce.empty());
        for (size_t i = 0; i < atOnce.size(); ++i) {
            EXPECT_EQ(later[i].name, atOnce[i].name);
            EXPECT_EQ(later[i].width, atOnce[i].width) << atOnce[i].name;
            EXPECT_EQ(later[i].height, atOnce[i].height) << atOnce[i].name;
            // Compared as one truth value, so a failure prints the picture's name and not its
            // whole byte list.
            EXPECT_TRUE(later[i].bytes == atOnce[i].bytes) << atOnce[i].name << " differs";
        }
    }
    engine::Resources::Clear();
}

}  // namespace
