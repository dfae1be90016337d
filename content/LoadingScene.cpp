#include "content/LoadingScene.h"

#include <cmath>
#include <memory>
#include <vector>

#include "content/SceneKit.h"
#include "engine/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "services/Kestrova.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;

constexpr float kScreenW = 750, kScreenH = 1334;
constexpr float kGaugeW = 520, kGaugeH = 44;

// A rounded box with its left edge at `left`, centred on y 0.
std::vector<Vector2> RoundedBox(float left, float w, float h, float r) {
    std::vector<Vector2> pts;
    const Vector2 centres[4] = {{left + w - r, h / 2 - r}, {left + r, h / 2 - r}, {left + r, -h / 2 + r}, {left + w - r, -h / 2 + r}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            float a = (static_cast<float>(c) + static_cast<float>(i) / 6.0f) * Mathf::PI / 2;
            pts.push_back({centres[c].x + std::cos(a) * r, centres[c].y + std::sin(a) * r});
        }
    return pts;
}

MeshRenderer* AddMesh(GameObject* go, std::shared_ptr<PolygonMesh> mesh, int order) {
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->sortingOrder = order;
    return r;
}

}  // namespace

void RegisterLoadingScene() {
    Engine::Get().RegisterScene(kLoadingScene, [] { BuildLoadingScene(); });
}

void BuildLoadingScene() {
    // Built under inactive roots so the wrapper's creation sees its label and gauge.
    std::vector<GameObject*> roots;
    auto root = [&roots](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        roots.push_back(go);
        return go;
    };

    SceneKit::AddMainCamera(root("Main Camera"));

    GameObject* screen = root("LoadingScreen");
    auto backdrop = std::make_shared<PolygonMesh>("loading_backdrop");
    // A sky that darkens towards the top, in three bands, under the same ink as the game.
    backdrop->AddPolygon({{-kScreenW, -kScreenH}, {kScreenW, -kScreenH}, {kScreenW, kScreenH}, {-kScreenW, kScreenH}},
                         Color::Hex(0x1B2436), 3);
    backdrop->AddPolygon({{-kScreenW, -kScreenH}, {kScreenW, -kScreenH}, {kScreenW, 120}, {-kScreenW, 260}},
                         Color::Hex(0x243252), 2);
    backdrop->AddPolygon({{-kScreenW, -kScreenH}, {kScreenW, -kScreenH}, {kScreenW, -380}, {-kScreenW, -300}},
                         Color::Hex(0x2E4068), 1);
    AddMesh(screen, backdrop, -100);
    // The logo stands where the title screen's stands, so the switch to the title does not jump.
    AddText(Make("LogoInk", screen->transform(), {-130, 330, -1}), "INK", 150, Color::Hex(0xFFE14D), 10, 2);
    AddText(Make("LogoBlade", screen->transform(), {30, 180, -1}), "BLADE", 150, Color::white(), 10, 2);

    GameObject* label = Make("LoadingText", screen->transform(), {-kGaugeW / 2, -420, -1});
    TextMesh* text = AddText(label, Kestrova::BASE_LOADING_TEXT, 44, Color::white(), 5, 5, TextAnchor::MiddleLeft);
    text->set_alignment(TextAlignment::Left);

    // The gauge: a bright bar under a dark cover pinned at its right end; the cover's x scale
    // shrinks from 1 to 0 and uncovers the bar from the left.
    GameObject* bar = Make("LoadGaugeBar", screen->transform(), {0, -490, -1});
    auto frame = std::make_shared<PolygonMesh>("gauge_frame");
    frame->AddPolygon(RoundedBox(-kGaugeW / 2 - 8, kGaugeW + 16, kGaugeH + 16, (kGaugeH + 16) / 2), kInk, 2);
    frame->AddPolygon(RoundedBox(-kGaugeW / 2, kGaugeW, kGaugeH, kGaugeH / 2), Color::Hex(0x3EC5FF), 1);
    frame->AddPolygon(RoundedBox(-kGaugeW / 2 + 10, kGaugeW - 20, kGaugeH / 3, kGaugeH / 6), Color::Hex(0xBFEFFF), 0);
    AddMesh(bar, frame, 3);
    GameObject* gauge = Make("LoadGauge", bar->transform(), {kGaugeW / 2, 0, -1});
    auto cover = std::make_shared<PolygonMesh>("gauge_cover");
    // The bar's own shape, one pixel larger all round, so no edge of the bar peeks out under it.
    cover->AddPolygon(RoundedBox(-kGaugeW - 1, kGaugeW + 2, kGaugeH + 2, kGaugeH / 2 + 1), kInk);
    AddMesh(gauge, cover, 4);

    GameObject* wrapper = root("Kestrova");
    wrapper->AddComponent<Kestrova>([&](Kestrova& k) {
        k.loadingText = text;
        k.loadGauge = gauge->transform();
    });

    for (GameObject* go : roots) go->SetActive(true);
}

}  // namespace content
