#include "content/GameContent.h"

#include "content/GameScene.h"
#include "content/ThumbnailScene.h"
#include "content/LoadingScene.h"
#include "content/WeaponShapes.h"
#include "engine/Engine.h"

namespace content {

void RegisterGameContent() {
    PrepareWeaponShapes();  // the title does not wait for the weapons' silhouettes
    RegisterLoadingScene();
    RegisterGameScene();
    RegisterThumbnailScene();
}

const char* FirstScene() { return kLoadingScene; }

}  // namespace content
