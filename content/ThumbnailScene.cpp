#include "content/ThumbnailScene.h"

#include <memory>

#include "content/Catalogues.h"
#include "content/SceneKit.h"
#include "content/ShopContent.h"
#include "drawing/SaveRenderTextureToPng.h"
#include "drawing/ShopMannequin.h"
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

// The figure in costume `no`: a whole set through its parts, any other costume alone.
void Dress(ShopMannequin* figure, SkinListManager* skins, int no) {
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
    for (int no = 0; no < costumes; ++no) {
        ShopMannequin* figure = BuildShopMannequin(toolGo->transform());
        figure->transform()->set_localEulerAngles({0, 0, 0});
        Dress(figure, skins, no);
        tool->modelRenderer.push_back(figure->gameObject());
    }
    // Opening the scene is the developer's request.
    tool->isSave = true;
    for (GameObject* go : roots) go->SetActive(true);
}

}  // namespace content
