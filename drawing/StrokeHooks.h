#pragma once
// What a screen implements to hear of the strokes drawn while it is the current screen: the
// stroke capture calls it at the start of every stroke, before the stroke's object exists, and
// at the end of every stroke that it keeps (a stroke of fewer than three points is dropped and
// reported by neither). The mini game is the one screen that uses it.
namespace engine {
class GameObject;
}

class StrokeHooks {
public:
    virtual ~StrokeHooks() = default;
    virtual void CallbackStartDrawing() = 0;
    virtual void CallbackEndDrawing(engine::GameObject* stroke) = 0;
};
