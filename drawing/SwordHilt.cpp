/*
 * Resets the model to one uniform scale, and passes a trigger touch by an object tagged "Drawing"
 * on to the hub, if one was set.
 */
#include "drawing/SwordHilt.h"

#include "drawing/DrawScene.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

void SwordHilt::ResetScale() { transform()->set_localScale({scale, scale, scale}); }

void SwordHilt::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!drawScene || !other || !other->gameObject()->CompareTag("Drawing")) return;
    drawScene->CallMethod(DrawScene::Methods::ConnectHilt);
}
