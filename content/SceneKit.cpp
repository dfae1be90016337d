/*
 * Turns the repeated steps of assembling a scene in code into single calls. Make creates a placed
 * object, and the Add helpers each attach one component to an object, set it up and return it, so
 * a caller can nest the calls and still adjust the result afterwards. InactiveRoot also appends
 * the new root to the caller's list, which is how the caller finds it again to switch it on.
 */
#include "content/SceneKit.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"

namespace content::SceneKit {
using namespace engine;

GameObject* Make(const std::string& name, Transform* parent, Vector3 at) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_localPosition(at);
    return go;
}

TextMesh* AddText(GameObject* go, const std::string& text, int px, Color color, float outline, int order,
                  TextAnchor anchor) {
    return TextMesh::AddLabel(go, text, px, color, outline, kInk, order, anchor);
}

Sprite* AddSprite(GameObject* go, const std::shared_ptr<SpriteCollection>& from, const std::string& name, int order,
                  Vector3 scale) {
    auto* s = go->AddComponent<Sprite>();
    s->SetSprite(from, name);
    s->set_scale(scale);
    s->sortingOrder = order;
    return s;
}

SlicedSprite* AddSliced(GameObject* go, const std::shared_ptr<SpriteCollection>& from, const std::string& name,
                        Vector2 size, float border, int order) {
    auto* s = go->AddComponent<SlicedSprite>();
    s->SetSprite(from, name);
    s->dimensions = size;
    s->SetBorders(border, border, border, border);
    s->sortingOrder = order;
    return s;
}

Camera* AddMainCamera(GameObject* go) {
    go->set_tag("MainCamera");
    // Standing at z = -100 keeps content laid out around z = 0 in front of the camera, with
    // smaller z nearer to the viewer.
    go->transform()->set_position({0, 0, -100});
    auto* cam = go->AddComponent<Camera>();
    cam->nativeResolutionWidth = 750;
    cam->nativeResolutionHeight = 1334;
    cam->backgroundColor = kInk;
    return cam;
}

GameObject* InactiveRoot(const std::string& name, std::vector<GameObject*>& roots) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    roots.push_back(go);
    return go;
}

BoxCollider* AddBox(GameObject* go, Vector2 size) {
    auto* b = go->AddComponent<BoxCollider>();
    // The given size is flat, so a depth of 1 gives the box some thickness.
    b->size = {size.x, size.y, 1};
    return b;
}

}  // namespace content::SceneKit
