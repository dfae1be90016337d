#include "content/GameContent.h"

#include "engine/Engine.h"

namespace content {

void RegisterGameContent() {
    engine::Engine::Get().RegisterScene("Scene_Game", [] { engine::GameObject::Create("Main Camera"); });
}

const char* FirstScene() { return "Scene_Game"; }

}  // namespace content
