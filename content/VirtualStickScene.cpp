/*
 * Builds a scene for trying out the virtual stick and shows live what its controller reports.
 * BuildVirtualStickScene creates its roots inactive, wires cameras, touch input, stick parts and
 * controller together, and only then activates the roots, so the components do not start with half
 * their links. From then on VirtualStickReadout drives the controller each frame and prints its
 * direction, push and tap count. The stick's sprites live in a collection of their own, made on
 * first use.
 */
#include "content/VirtualStickScene.h"

#include <cstdio>
#include <vector>

#include "battle/support/ControllerManager.h"
#include "battle/support/GlobalCameraManager.h"
#include "content/SceneKit.h"
#include "content/UiArt.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteArt.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "framework/TouchManager.h"

namespace content {

namespace {
using namespace engine;
using SceneKit::AddText;
using SceneKit::Make;

constexpr const char* kCollection = "VirtualStick";
constexpr float kStickY = -380;
constexpr float kStickX = 190;

std::shared_ptr<SpriteCollection> StickSprites() {
    if (auto c = SpriteCollection::Find(kCollection)) return c;
    auto c = SpriteCollection::Create(kCollection);
    SpriteArt::Register("stick_back", SpriteArt::Circle(260, Color(0, 0, 0, 0.30f), Color::white().WithAlpha(0.85f), 6),
                        c.get());
    SpriteArt::Register("stick_knob", SpriteArt::Circle(120, Color::white(), SceneKit::kInk, 6), c.get());
    SpriteArt::Register("stick_button", SpriteArt::Circle(190, Color::Hex(0xF2994A), SceneKit::kInk, 7), c.get());
    return c;
}

Sprite* AddSprite(GameObject* go, const std::string& name, int order) {
    return SceneKit::AddSprite(go, StickSprites(), name, order);
}
}  // namespace

void VirtualStickReadout::Update() {
    if (!controller) return;
    // The controller has to be updated before it is asked anything, so that the values read below
    // belong to this frame. Taps are counted before the text check and so add up even with no text
    // to show them in.
    controller->UpdateMethod();
    if (controller->IsTap(0)) ++taps;
    if (!text) return;
    const Vector3 d = controller->GetMoveDir(0);
    char line[96];
    // Direction is printed as x and z, with y left out. snprintf cuts off text that does not fit
    // the 96 byte buffer instead of writing past it.
    std::snprintf(line, sizeof line, "DIR %+.2f  %+.2f\nPUSH %.2f\nTAPS %d", static_cast<double>(d.x),
                  static_cast<double>(d.z), static_cast<double>(controller->GetMoveLength(0)), taps);
    text->set_text(line);
}

void BuildVirtualStickScene() {
    std::vector<GameObject*> roots;
    Camera* cam = SceneKit::AddMainCamera(SceneKit::InactiveRoot("Main Camera", roots));
    auto* touch = SceneKit::InactiveRoot("TouchManager", roots)->AddComponent<TouchManager>();
    touch->myCamera = cam;
    touch->mSpriteCamera = cam;
    SceneKit::InactiveRoot("GlobalCameraManager", roots)->AddComponent<GlobalCameraManager>()->mMainCameraToolkit = cam;

    GameObject* page = SceneKit::InactiveRoot("Page", roots);
    SceneKit::AddSprite(Make("Backdrop", page->transform(), {0, 0, 5}), UiArt::Sprites(), "title_sky", -100, {10, 10, 1});
    AddText(Make("Title", page->transform(), {0, 520, 0}), "VIRTUAL STICK", 72, Color::white(), 8, 10);
    AddText(Make("Hint", page->transform(), {0, 420, 0}), "Drag on the left, tap on the right", 34, Color::white(), 5, 10);
    auto* readout = AddText(Make("Readout", page->transform(), {0, 120, 0}), "", 48, Color::white(), 6, 10);

    GameObject* stickRoot = SceneKit::InactiveRoot("VirtualStick", roots);
    GameObject* back = Make("Back", stickRoot->transform(), {-kStickX, kStickY, 0});
    AddSprite(back, "stick_back", 20);
    // The knob is a child of the back, so its position is an offset from the back's centre and
    // moving the back carries it along.
    GameObject* knob = Make("Stick", back->transform(), {0, 0, -1});
    AddSprite(knob, "stick_knob", 21);
    GameObject* button = Make("Button", stickRoot->transform(), {kStickX, kStickY, 0});
    AddSprite(button, "stick_button", 20);
    auto* label = AddText(Make("Label", button->transform(), {0, 4, -1}), ControllerManager::ACTION_TEXT, 40, Color::white(),
                          5, 21);

    GameObject* controllerGo = SceneKit::InactiveRoot("ControllerManager", roots);
    auto* controller = controllerGo->AddComponent<ControllerManager>([&](ControllerManager& c) {
        // This is entry 0, the index the read-out asks for. Both set-up lambdas capture locals by
        // reference, so they may run only while this function is still running.
        c.stickObj.push_back({back->transform(), knob->transform(), button->transform(), label});
        c.rootObj = stickRoot;
    });
    controllerGo->AddComponent<VirtualStickReadout>([&](VirtualStickReadout& r) {
        r.controller = controller;
        r.text = readout;
    });

    for (GameObject* go : roots) go->SetActive(true);
}

void RegisterVirtualStickScene() { Engine::Get().RegisterScene(kVirtualStickScene, [] { BuildVirtualStickScene(); }); }

}  // namespace content
