#include "content/GameContent.h"

#include "content/GameScene.h"
#include "content/ThumbnailScene.h"
#include "content/LoadingScene.h"
#include "engine/Engine.h"

namespace content {

void RegisterGameContent() {
    RegisterLoadingScene();
    RegisterGameScene();
    RegisterThumbnailScene();
}

const char* FirstScene() { return kLoadingScene; }

}  // namespace content
