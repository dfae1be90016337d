#include "content/GameContent.h"

#include "content/Catalogues.h"
#include "content/FighterClips.h"
#include "content/GameScene.h"
#include "content/SoundEffects.h"
#include "content/ThumbnailScene.h"
#include "content/LoadingScene.h"
#include "content/WeaponShapes.h"
#include "engine/Engine.h"

namespace content {

void RegisterGameContent() {
    // Pure start-up work begun at launch on threads of its own: the frames before the title do
    // not wait for the weapons' silhouettes, the hilts' outlines, the fighters' motions or the sounds.
    PrepareWeaponShapes();
    PrepareSwordHilts();
    FighterClips::PrepareAll();
    SoundEffects::Prepare();
    RegisterLoadingScene();
    RegisterGameScene();
    RegisterThumbnailScene();
}

const char* FirstScene() { return kLoadingScene; }

}  // namespace content
