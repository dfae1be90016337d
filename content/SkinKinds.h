#pragma once
// The kinds of skin a row of the skin catalogue can be: hats, tops, trousers, shoes and special
// costumes (a full set stands for one skin of each of the five parts; the others are whole
// costumes). The shop's models and the fighter's worn pieces are both made from them.
#include <utility>
#include <vector>

#include "content/ShapeKit.h"
#include "drawing/SkinListManager.h"
#include "engine/Math.h"

namespace content {

enum class Hat { None, Cap, Beanie, TopHat, Crown, Cowboy, Viking, Chef, Wizard, Party, Knight, Pirate, Headband, Bunny, Halo, Samurai };
enum class Top { None, Tee, Stripes, Hoodie, Suit, Tank, Star, Vest, Armour, Kimono, Hero, Sailor, Flower, Tux, Coat, Robe };
enum class Pants { None, Jeans, Shorts, Skirt, Stripes, Cargo, Armour, Tights, Kilt, Joggers, Flares, Patched };
enum class Shoe { None, Sneaker, Boot, Sandal, Flipper, Skate, Slipper, Heel, Geta, Clog, Rain, Spike };
enum class Costume { Set, Dino, Robot, Ghost, Astronaut, Banana, Penguin, Pumpkin, Snowman, Shark, Bear, Mummy, Alien, Cactus };

// What a skin row says: its kind (the value of the part's enum above; 0 for faces), its two
// colours and the polygons of its shop model (in the model's box of about one unit; none for
// skin 0 of the five parts, which shows nothing). An unknown skin gives kind 0 and no polygons.
struct SkinStyle {
    int kind = 0;
    engine::Color main, trim;
    std::vector<std::pair<ShapeKit::Poly, engine::Color>> polygons;
};
SkinStyle SkinRowStyle(SkinListManager::Type part, int no);

}  // namespace content
