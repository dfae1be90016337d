#include "content/GameContent.h"

#include "content/GameScene.h"
#include "engine/Engine.h"

namespace content {

void RegisterGameContent() {
    RegisterGameScene();
}

const char* FirstScene() { return kGameScene; }

}  // namespace content
