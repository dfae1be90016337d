#include "drawing/FreezeMoving.h"

#include "drawing/DrawingManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/World.h"

void FreezeMoving::Start() {
    rigiThis = GetComponent<engine::Rigidbody2D>();
    drawingManager = engine::GameObject::Find(DrawingManager::OBJECT_NAME);
}

void FreezeMoving::Update() {
    if (!rigiThis || !drawingManager) return;  // a copy without a body (the sword) stays as it is
    auto* manager = drawingManager->GetComponent<DrawingManager>();
    if (!manager || !manager->freezeWhileDrawing) return;
    auto wanted = freeze ? engine::RigidbodyType2D::Static : engine::RigidbodyType2D::Dynamic;
    if (rigiThis->bodyType() != wanted) rigiThis->set_bodyType(wanted);
}

namespace {
// Nothing is frozen in a fresh world.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    FreezeMoving::freeze = false;
});
}  // namespace
