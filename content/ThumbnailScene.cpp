#include "content/ThumbnailScene.h"

#include <memory>

#include "content/Catalogues.h"
#include "content/SceneKit.h"
#include "drawing/SaveRenderTextureToPng.h"
#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterListManager.h"
#include "drawing/SkinListManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/DebugManager.h"

namespace content {

namespace {
using namespace engine;
using Part = SkinListManager::Type;
constexpr int kThumbnailSize = 256;
// World units the thumbnail camera shows across: the figure with a margin.
constexpr float kView = 420.0f;

// The avatar in costume `no`: a whole set through its parts, any other costume alone.
void Dress(CharacterAvater* figure, SkinListManager* skins, int no) {
    if (skins->IsFullset(Part::SPECIAL, no)) {
        const auto set = skins->GetFullsetSkinNoArray(Part::SPECIAL, no);
        for (int p = 0; p < 5 && set; ++p) figure->ChangeSkin(static_cast<Part>(p), (*set)[static_cast<size_t>(p)]);
    } else {
        figure->ChangeSkin(Part::SPECIAL, no);
    }
}
}  // namespace

void RegisterThumbnailScene() {
    if (!DebugManager::IsDeveloperBuild()) return;
    Engine::Get().RegisterScene(kThumbnailScene, [] { BuildThumbnailScene(); });
}

void BuildThumbnailScene() {
    std::vector<GameObject*> roots;
    auto root = [&roots](const char* name) { return SceneKit::InactiveRoot(name, roots); };
    GameObject* catalogues = root("Catalogues");
    BuildCatalogues(catalogues);
    // The catalogues must be awake before the figures are dressed.
    catalogues->SetActive(true);
    SkinListManager* skins = SkinListManager::Instance();

    SceneKit::AddMainCamera(root("Main Camera"));

    GameObject* thumbCam = root("ThumbnailCamera");
    thumbCam->transform()->set_position({0, 0, -100});
    auto* cam = thumbCam->AddComponent<Camera>();
    cam->nativeResolutionWidth = kView;
    cam->nativeResolutionHeight = kView;
    cam->backgroundColor = Color::Hex(0x6C5CE7);
    cam->targetTexture = std::make_shared<RenderTexture>(kThumbnailSize, kThumbnailSize);

    GameObject* toolGo = root("SaveRenderTextureToPng");
    auto* tool = toolGo->AddComponent<SaveRenderTextureToPng>();
    tool->RenderTextureRef = cam->targetTexture;
    const int costumes = skins ? skins->GetNum(Part::SPECIAL) : 0;
    CharacterListManager* characters = CharacterListManager::Instance();
    for (int no = 0; no < costumes && characters; ++no) {
        GameObject* chara = characters->InstantiateAvaterChara();
        auto* figure = chara ? chara->GetComponent<CharacterAvater>() : nullptr;
        if (!figure) break;
        // Feet at the bottom of the view, facing right as in a fight.
        chara->transform()->SetParent(toolGo->transform(), false);
        chara->transform()->set_localPosition({0, -kView * 0.45f, 0});
        chara->transform()->set_localEulerAngles({0, 90, 0});
        chara->transform()->set_localScale({kView * 0.42f, kView * 0.42f, kView * 0.42f});
        Dress(figure, skins, no);
        tool->modelRenderer.push_back(chara);
    }
    // Opening the scene is the developer's request.
    tool->isSave = true;
    for (GameObject* go : roots) go->SetActive(true);
}

}  // namespace content
