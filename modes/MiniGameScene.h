#pragma once
// The balloon mini game. For now its root, the Show/Hide that the top-level state machine calls
// and the stroke hooks of the stroke engine; the play itself (balloons, shots, score) is not
// built yet.
#include "drawing/StrokeHooks.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

class DrawingManager;

class MiniGameScene : public SingletonCustom<MiniGameScene>, public StrokeHooks {
    ENGINE_COMPONENT(MiniGameScene)
public:
    // The mini game's whole ink.
    static constexpr float INK_LIMIT = 3000.0f;
    // After the last stroke the drawing waits this long before it becomes the ammunition.
    static constexpr float END_DRAWING_WAIT = 1.0f;

    engine::Ref<engine::GameObject> rootObj;
    // Scene settings: where the mini game's strokes hang, and the stroke engine.
    engine::Ref<engine::Transform> drawAnchor;
    engine::Ref<DrawingManager> drawingManager;

    // Hears of the strokes of its stroke engine.
    void Awake() override;
    void Show();
    void Hide();

    // A new stroke begins: a drawing that was ended makes way for a new one.
    void CallbackStartDrawing() override;
    // A stroke was kept: the whole drawing ends a moment later unless another stroke begins.
    void CallbackEndDrawing(engine::GameObject* stroke) override;
    bool IsDrawingEnded() const { return drawingEnded; }

private:
    engine::Routine EndDrawing();
    void ClearDrawing();

    bool drawingEnded = false;
    engine::RoutineHandle endDrawingRoutine;
};
