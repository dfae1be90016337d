/*
 * Draws a number on each enable and turns it into the name of the sprite texture to show.
 */
#include "framework/LoadingObject.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"
#include "presentation/SpriteController.h"

int LoadingObject::IndexFor(int draw) {
    // The table holds rising upper bounds, and the first one not below the draw wins: 70 gives 0,
    // 71 gives 1, 99 gives 4.
    for (int i = 0; i < static_cast<int>(CREATE_PERCENT.size()); ++i)
        if (CREATE_PERCENT[static_cast<size_t>(i)] >= draw) return i;
    return static_cast<int>(CREATE_PERCENT.size()) - 1;
}

void LoadingObject::OnEnable() {
    mCreateRand = engine::Random::Range(0, 100);
    engine::Log::Info("mCreateRand = " + std::to_string(mCreateRand));
    int i = IndexFor(mCreateRand);
    engine::Log::Info("Create No = " + std::to_string(i));
    if (mSprite) mSprite->set_TextureName("loading_obj_" + std::to_string(i));
}
