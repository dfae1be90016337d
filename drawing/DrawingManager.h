#pragma once
// The stroke engine: reads the primary pointer itself and, while the finger is down over a
// drawable surface, grows one stroke (a line, a collider that follows it and a 2D body). All ink
// drawn is summed against the length limit the screens set. When the finger lifts or leaves the
// surface the stroke is finished and handed on according to the top-level state: the weapon
// match on the hub, the mini game's hooks in the mini game.
#include <memory>
#include <string>
#include <vector>

#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Object.h"
// The hit records need their collider types complete.
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class EdgeCollider2D;
class GameObject;
class LineRenderer;
class PhysicsMaterial2D;
class PolygonCollider2D;
class Rigidbody2D;
class Sprite;
class Transform;
}  // namespace engine

enum class ColliderTypeChoices : int { Polygon_Collider = 0, Edge_Collider = 1 };
enum class overlapHandlingChoices : int { Follow_The_Edge = 0, Cut_After_Collision = 1, None = 2 };

class StrokeHooks;

class DrawingManager : public engine::Component {
    ENGINE_COMPONENT(DrawingManager)
public:
    using EndDrawingDelegate = engine::Callback<engine::GameObject*>;

    static constexpr const char* OBJECT_NAME = "DrawingManager";
    static constexpr const char* MOUSE_POINTER_NAME = "MousePointer";
    static constexpr const char* STROKE_NAME = "Drawing";
    static constexpr const char* ON_DRAW_LAYER = "OnDraw";
    static constexpr const char* DRAWING_LAYER = "Drawing";
    // A touch is not followed while the drawing point sits this far below its parent's origin.
    static constexpr float POINTER_LOW_LIMIT = -0.15f;
    static constexpr float SOUND_STOP_TIME = 0.1f;
    static constexpr float SOUND_RESTART_INTERVAL = 0.05f;

    DrawingManager();
    DrawingManager(const DrawingManager& o);  // a copy gets point lists of its own

    // The screen told of strokes while the state is MINI_GAME: a component that implements
    // StrokeHooks (kept as a handle, so a destroyed screen is simply not called).
    void SetMiniGameHooks(StrokeHooks* hooks);
    StrokeHooks* MiniGameHooks() const;

    // Scene settings; the constructor leaves numbers 0, flags off and the tags empty.
    engine::Ref<engine::GameObject> path;
    engine::Ref<engine::Component> miniGameHooks;
    engine::Ref<engine::GameObject> massCenter;
    int layerMask = 0;
    engine::Color colorStart{0, 0, 0, 0};
    engine::Color colorEnd{0, 0, 0, 0};
    std::shared_ptr<engine::PhysicsMaterial2D> material;
    float widthStart = 0;
    float widthEnd = 0;
    float offsetX = 0;
    float offsetY = 0;
    float verticesDistance = 0;
    bool fixedPosition = false;
    bool isPermanent = false;
    float lifeTime = 0;
    ColliderTypeChoices colliderType = ColliderTypeChoices::Polygon_Collider;
    bool showMassCenter = false;
    int massCenterPrecision = 0;
    bool dynamicMass = false;
    float massScale = 0;
    float gravityScale = 0;
    overlapHandlingChoices overlapHandling = overlapHandlingChoices::Follow_The_Edge;
    bool freezeWhileDrawing = false;
    std::string tagCanDraw;
    float lenghLimit = 0;  // 0: unlimited
    bool useCombinedClick = false;
    engine::KeyCode combinedKey = engine::KeyCode::None;
    engine::Ref<engine::Transform> cloneParent;
    engine::Ref<engine::Sprite> fingerSprite;

    // State.
    engine::Ref<engine::LineRenderer> pathLineRenderer;
    engine::Ref<engine::EdgeCollider2D> pathEdgeCollider;
    engine::Ref<engine::PolygonCollider2D> pathPolygonCollider;
    engine::Ref<engine::Rigidbody2D> pathRigidbody;
    int posCount = 0;
    float colliderAngle = 0;
    // Made once and reused for every stroke; the strokes' DestroyPath share the first.
    std::shared_ptr<std::vector<engine::Vector2>> newVerticies;
    std::vector<engine::Vector2> newVerticies2;
    std::vector<engine::Vector2> newVerticies_;
    engine::Ref<engine::GameObject> mousePointer;
    engine::Ref<engine::GameObject> massCenterClone;
    engine::Ref<engine::GameObject> clone;
    engine::Vector2 centerOfMass;
    int centerOfMassCount = 0;
    engine::RaycastHit2D hit;
    engine::RaycastHit2D mouseRay;
    bool mouseHit = false;
    bool canDraw = true;
    float lineLength = 0;
    float drawSoundInterval = 0;
    float soundStopTime = 0;
    bool isDrawing = false;
    static inline int cloneNumber = 0;
    std::vector<std::string> tagsCandraw;

    void Start() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;

    void StartStroke();
    void DrawVisibleLine();
    void EndDrawing();
    void CalculatesPrevCenterOfMassAndMass(float n);

    // The primary pointer in world units, as the main camera sees it (z: the camera's).
    static engine::Vector3 FingerWorldPosition();

private:
    bool OverDrawableSurface(const engine::RaycastHit& hit3d, bool has3d) const;
    void ColourStroke();
    void SetColliderPoints(const std::vector<engine::Vector2>& points);
    void RebuildCollider();
    // Geometry and body of the stroke that just ended (FinishStroke returns false when the
    // stroke was too short to keep and has been destroyed).
    bool FinishStroke();
    void SetPointerSimulated(bool simulated);
    void SetPointerTrigger(bool trigger);
    void ShowFinger(bool show);
    engine::Vector2 PointerPoint() const;
    engine::Transform* PointerTransform() const;

    bool strokeStarted_ = false;  // the followed touch made a stroke object
};
