#include "modes/MiniGameScene.h"

#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "framework/CommonUIManager.h"

void MiniGameScene::Awake() {
    if (drawingManager) drawingManager->SetMiniGameHooks(this);
    Hide();
}

void MiniGameScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    engine::Time::set_timeScale(1.0f);
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetActiveOptionButton(false);
    drawingEnded = false;
}

void MiniGameScene::Hide() {
    if (endDrawingRoutine) StopRoutine(endDrawingRoutine);
    endDrawingRoutine = {};
    if (rootObj) rootObj->SetActive(false);
}

void MiniGameScene::ClearDrawing() {
    if (drawAnchor)
        for (engine::Transform* t : drawAnchor->children())
            if (t->gameObject()->CompareTag("Drawing")) engine::Destroy(t->gameObject());
    if (drawingManager) {
        drawingManager->lenghLimit = INK_LIMIT;
        drawingManager->lineLength = 0;
    }
    drawingEnded = false;
}

void MiniGameScene::CallbackStartDrawing() {
    if (drawingEnded) ClearDrawing();
    if (endDrawingRoutine) StopRoutine(endDrawingRoutine);
    endDrawingRoutine = {};
}

void MiniGameScene::CallbackEndDrawing(engine::GameObject* /*stroke*/) {
    if (endDrawingRoutine) StopRoutine(endDrawingRoutine);
    endDrawingRoutine = StartRoutine(EndDrawing());
}

engine::Routine MiniGameScene::EndDrawing() {
    co_await engine::WaitForSeconds(END_DRAWING_WAIT);
    drawingEnded = true;
    endDrawingRoutine = {};
}
