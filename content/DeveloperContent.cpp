#include "content/DeveloperContent.h"

#include "battle/support/AddStress.h"
#include "content/SceneKit.h"
#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "framework/DebugObject.h"
#include "framework/DebugTool.h"
#include "framework/ScreenShotScript.h"
#include "presentation/TextFitWidth.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddText;
using SceneKit::Make;

// Above the fade and every pop-up, nearest the camera; no collider, so it never takes a tap.
constexpr int kOrderDeveloper = 1000;
constexpr float kZDeveloper = -95;
// In the gap of the top row between the hub's refresh button and the coin plate.
const Vector3 kReadoutAt{14, 618, 0};
constexpr float kReadoutWidth = 112;  // a rate such as "FPS : 59.87654" still fits the gap
const Color kDebugYellow = Color::Hex(0xFFD23F);
}  // namespace

void BuildDeveloperObjects(std::vector<GameObject*>& roots) {
    if (!DebugManager::IsDeveloperBuild()) return;

    GameObject* holder = SceneKit::InactiveRoot("DebugManager", roots);
    holder->transform()->set_position({kReadoutAt.x, kReadoutAt.y - 30, kZDeveloper});
    auto* debug = holder->AddComponent<DebugManager>();
    debug->DEBUG = true;
    GameObject* label = Make("DebugText", holder->transform());
    AddText(label, "DEBUG", 20, kDebugYellow, 4, kOrderDeveloper);
    debug->mDebugText = label->transform();

    GameObject* tools = SceneKit::InactiveRoot("DebugTool", roots);
    tools->transform()->set_position({kReadoutAt.x, kReadoutAt.y, kZDeveloper});
    tools->AddComponent<DebugObject>();
    auto* tool = tools->AddComponent<DebugTool>();
    tool->mDebugTool = true;
    GameObject* fps = Make("FPS", tools->transform());
    tool->mFPS = AddText(fps, "FPS : -", 22, Color::white(), 4, kOrderDeveloper);
    fps->AddComponent<TextFitWidth>()->maxWidth = kReadoutWidth;
    tool->mDebugText = AddText(Make("DebugText", tools->transform(), {0, -60, 0}), "", 20, Color::white(), 4, kOrderDeveloper);
    tools->AddComponent<ScreenShotScript>();
    // The load tool, both its modes off: a developer turns one on here to watch the game under load.
    tools->AddComponent<AddStress>();
}

}  // namespace content
