#include "content/GameContent.h"

#include "content/GameScene.h"
#include "content/HubContent.h"
#include "engine/Engine.h"

namespace content {

void RegisterGameContent() {
    RegisterGameScene();
    InstallHubScreens();
}

const char* FirstScene() { return kGameScene; }

}  // namespace content
