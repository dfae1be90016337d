/*
 * Turns a held touch into a stroke, a clone of a template with a line, a collider and a rigidbody.
 * Update runs each touch in order: a press places the drawing point and calls StartStroke, held
 * frames add points through DrawVisibleLine, and a lift or leaving the drawable surface calls
 * EndDrawing, which completes the shape in FinishStroke. FixedUpdate meanwhile pulls the drawing
 * point towards the finger, and the points come from it, not from the finger itself. The steps
 * share isDrawing, canDraw, clone and posCount, and keep separate point lists for the collider and
 * the visible line.
 */
#include "drawing/StrokeHooks.h"
#include "drawing/DrawingManager.h"

#include <limits>

#include "battle/NeonTrailEnd.h"
#include "drawing/CompareWeaponsManager.h"
#include "drawing/DestroyPath.h"
#include "drawing/FreezeMoving.h"
#include "drawing/InkListManager.h"
#include "drawing/StrokeGeometry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/TransformExtension.h"
#include "framework/ScreenInput.h"
#include "presentation/AudioManager.h"
#include "presentation/ColorPalet.h"
#include "engine/World.h"

using engine::Input;
using engine::Vector2;
using engine::Vector3;

namespace {

using SE = AudioManager::SE_INDEX;

// Without a GameManager this is false for every state, so the hooks and the match check are
// skipped.
bool StateIs(GameManager::StateType state) {
    GameManager* gm = GameManager::Instance();
    return gm && gm->CurrentState() == state;
}

AudioManager* Audio() { return AudioManager::Instance(); }

}  // namespace

StrokeHooks* DrawingManager::MiniGameHooks() const { return dynamic_cast<StrokeHooks*>(miniGameHooks.get()); }

// The hooks are stored as a component and cast back on reading. An object that is not an engine
// component casts to null here, which clears the stored hooks.
void DrawingManager::SetMiniGameHooks(StrokeHooks* hooks) {
    miniGameHooks = dynamic_cast<engine::Component*>(hooks);
}

// The point list must exist from construction on, because the stroke code dereferences it without
// a null check.
DrawingManager::DrawingManager() : newVerticies(std::make_shared<std::vector<Vector2>>()) {}

// The copy gets its settings and a point list of its own, so drawing with one engine does not
// alter the other's points. The stroke in progress, its collider references and the mini-game
// hooks are not carried over. A new setting has to be added to this list by hand or copies will
// lose it.
DrawingManager::DrawingManager(const DrawingManager& o)
    : engine::Component(o),
      path(o.path),
      massCenter(o.massCenter),
      layerMask(o.layerMask),
      colorStart(o.colorStart),
      colorEnd(o.colorEnd),
      material(o.material),
      widthStart(o.widthStart),
      widthEnd(o.widthEnd),
      offsetX(o.offsetX),
      offsetY(o.offsetY),
      verticesDistance(o.verticesDistance),
      fixedPosition(o.fixedPosition),
      isPermanent(o.isPermanent),
      lifeTime(o.lifeTime),
      colliderType(o.colliderType),
      showMassCenter(o.showMassCenter),
      massCenterPrecision(o.massCenterPrecision),
      dynamicMass(o.dynamicMass),
      massScale(o.massScale),
      gravityScale(o.gravityScale),
      overlapHandling(o.overlapHandling),
      freezeWhileDrawing(o.freezeWhileDrawing),
      tagCanDraw(o.tagCanDraw),
      lenghLimit(o.lenghLimit),
      useCombinedClick(o.useCombinedClick),
      combinedKey(o.combinedKey),
      cloneParent(o.cloneParent),
      fingerSprite(o.fingerSprite),
      newVerticies(std::make_shared<std::vector<Vector2>>(*o.newVerticies)),
      newVerticies2(o.newVerticies2),
      newVerticies_(o.newVerticies_),
      mousePointer(o.mousePointer),
      lineLength(o.lineLength),
      tagsCandraw(o.tagsCandraw) {}

// Without a main camera the raw screen coordinates stand in for world ones.
Vector3 DrawingManager::FingerWorldPosition() {
    Vector2 screen = Input::mousePosition();
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return {screen.x, screen.y, 0.0f};
    return cam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
}

engine::Transform* DrawingManager::PointerTransform() const {
    return mousePointer ? mousePointer->transform() : nullptr;
}

// Gives the drawing point relative to the stroke's position; rotation and scale are not undone.
// With the drawing point at (3, 2) and the stroke at (1, 0) the result is (2, 2). With no stroke
// it is the world position.
Vector2 DrawingManager::PointerPoint() const {
    engine::Transform* pointer = PointerTransform();
    Vector3 p = pointer ? pointer->position() : Vector3::zero();
    Vector3 origin = clone ? clone->transform()->position() : Vector3::zero();
    return {p.x - origin.x, p.y - origin.y};
}

void DrawingManager::Start() {
    int onDraw = engine::LayerMask::NameToLayer(ON_DRAW_LAYER);
    if (onDraw >= 0) {
        // Colliders on this layer do not collide with one another.
        engine::Physics2D::IgnoreLayerCollision(onDraw, onDraw, true);
    } else {
        engine::Log::Warning("DrawingManager: no layer named " + std::string(ON_DRAW_LAYER));
    }

    // A scene may give each stroke engine its own drawing point; else the scene's one is found.
    if (!mousePointer) mousePointer = engine::GameObject::Find(MOUSE_POINTER_NAME);
    if (!mousePointer) engine::Log::Error("DrawingManager: no scene object named " + std::string(MOUSE_POINTER_NAME));
    // The counter is static, so all stroke engines share it and each Start sets it back to 0.
    cloneNumber = 0;

    // Splits the tag list at commas: "A,B" gives "A" and then, as no further comma is found, the
    // rest, "B". Spaces are not trimmed, so "A, B" would look for a tag that begins with a space.
    tagsCandraw.clear();
    size_t from = 0;
    for (;;) {
        size_t comma = tagCanDraw.find(',', from);
        tagsCandraw.push_back(tagCanDraw.substr(from, comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }

    if (auto* line = path ? path->GetComponent<engine::LineRenderer>() : nullptr) {
        // The template itself is set up, so each clone starts with these values. Local space lets
        // the drawn line move with the stroke's body once physics takes over.
        line->useWorldSpace = false;
        line->set_startColor(colorStart);
        line->set_endColor(colorEnd);
        line->set_startWidth(widthStart);
        line->set_endWidth(widthEnd);
    } else {
        engine::Log::Error("DrawingManager: the stroke template has no line renderer");
    }
    posCount = 0;

    SetPointerSimulated(false);
    if (fingerSprite) {
        fingerSprite->gameObject()->SetActive(false);
        // Two switches control the finger picture: the object's active state follows the stroke,
        // while this flag keeps it invisible outside video recording.
        fingerSprite->set_enabled(DebugManager::IsRecordVideo());
    }
}

// A touch held while the component was disabled cannot go on drawing; a new press is needed.
void DrawingManager::OnEnable() { isDrawing = false; }

// The drawing point is pulled by a joint in the physics step instead of being set to the finger,
// so colliders can hold it back while it is solid.
void DrawingManager::FixedUpdate() {
    if (!mousePointer) return;
    if (auto* joint = mousePointer->GetComponent<engine::TargetJoint2D>()) {
        Vector3 finger = FingerWorldPosition();
        joint->set_target({finger.x + offsetX, finger.y + offsetY});
    }
}

// Reads mouseRay, so Update must refresh that before calling this. One matching tag on either the
// 2D or the 3D hit is enough.
bool DrawingManager::OverDrawableSurface(const engine::RaycastHit& hit3d, bool has3d) const {
    for (const std::string& tag : tagsCandraw) {
        if (mouseRay.collider && mouseRay.collider->CompareTag(tag)) return true;
        if (has3d && hit3d.collider && hit3d.collider->CompareTag(tag)) return true;
    }
    return false;
}

void DrawingManager::Update() {
    Vector3 finger = FingerWorldPosition();
    // This hit is refreshed in the cutting mode alone. A ray of zero direction acts as a point
    // test: it reports a collider that lies under the drawing point.
    if (overlapHandling == overlapHandlingChoices::Cut_After_Collision) {
        engine::Transform* pointer = PointerTransform();
        Vector2 at = pointer ? Vector2(pointer->position()) : Vector2(finger);
        hit = engine::Physics2D::Raycast(at, Vector2::zero(), std::numeric_limits<float>::infinity(), layerMask);
    }
    mouseRay = engine::Physics2D::Raycast(finger, Vector2::zero(), std::numeric_limits<float>::infinity(), layerMask);
    engine::RaycastHit hit3d;
    bool has3d = engine::Physics::Raycast(engine::Ray{finger, Vector3::forward()}, hit3d,
                                          std::numeric_limits<float>::infinity(), layerMask);

    // No stroke starts under a rewarded video or the fade.
    if (Input::GetMouseButtonDown(0) && !ScreenInput::Blocked()) {
        engine::Transform* pointer = PointerTransform();
        // Tests where the drawing point rests, not where the finger is. EndDrawing puts its local
        // y back to 0 after a touch.
        if (pointer && pointer->localPosition().y >= POINTER_LOW_LIMIT) {
            // Set even when the press is off the drawable surface, so that such a touch also
            // passes through EndDrawing, which clears the freeze flag again.
            isDrawing = true;
            FreezeMoving::freeze = true;
            canDraw = OverDrawableSurface(hit3d, has3d);
            if (canDraw) {
                // Jumps straight to the finger before simulation starts; otherwise the stroke
                // would begin at the old resting place, because StartStroke takes its first point
                // from here.
                pointer->set_position({finger.x + offsetX, finger.y + offsetY, finger.z});
                SetPointerSimulated(true);
                // A solid drawing point is stopped by colliders and slides along them. EndDrawing
                // makes it a trigger again.
                if (overlapHandling == overlapHandlingChoices::Follow_The_Edge) SetPointerTrigger(false);
                pointer->set_localScale({widthEnd, widthEnd, widthEnd});
                StartStroke();
                centerOfMassCount = 0;
                centerOfMass = Vector2::zero();
            }
        }
    }

    // A limit of 0 means no limit. StartStroke does not reset lineLength, so strokes add up
    // against the limit. The last step may overshoot: with a limit of 10 and 9.8 used, a step of
    // 0.5 gives 10.3. After that the stroke stops growing but is finished when the finger lifts.
    if (Input::GetMouseButton(0) && (lenghLimit == 0.0f || lineLength < lenghLimit) && isDrawing) {
        if ((!useCombinedClick || Input::GetKey(combinedKey)) && canDraw) {
            // Stays set until the touch ends: from the first collision on, the collider stops
            // growing while the visible line goes on.
            if (hit.collider) mouseHit = true;
            DrawVisibleLine();
        }
        if (!OverDrawableSurface(hit3d, has3d)) EndDrawing();
    }

    // May follow the call above in the same frame; the second call returns at once because
    // isDrawing is already false.
    if (Input::GetMouseButtonUp(0)) EndDrawing();

    // The outline grown this frame is decomposed now rather than by the next physics step, so
    // the frame the finger lifts in (which also outlines the finished stroke and runs the
    // match) decomposes only once. Same function on the same points: the same pieces.
    if (isDrawing && pathPolygonCollider && pathPolygonCollider->pathCount() > 0) pathPolygonCollider->Pieces(0);
}

void DrawingManager::StartStroke() {
    // The hook runs before the stroke object exists, so it must not expect a clone.
    if (StateIs(GameManager::StateType::MINI_GAME))
        if (StrokeHooks* hooks = MiniGameHooks()) hooks->CallbackStartDrawing();

    engine::Transform* pointer = PointerTransform();
    if (!path || !pointer) {
        engine::Log::Error("DrawingManager: no stroke template or drawing point; nothing is drawn");
        // Stops Update from adding points in this frame and EndDrawing from finishing a stroke
        // that was not made.
        canDraw = false;
        return;
    }
    clone = engine::Instantiate(path.get(), pointer->position(), engine::Quaternion::identity());
    clone->set_name(STROKE_NAME + std::to_string(cloneNumber));
    ++cloneNumber;

    pathLineRenderer = clone->GetComponent<engine::LineRenderer>();
    pathRigidbody = clone->GetComponent<engine::Rigidbody2D>();
    if (pathRigidbody) {
        // Kinematic keeps gravity from moving the stroke while it grows; FinishStroke makes it
        // dynamic.
        pathRigidbody->set_bodyType(engine::RigidbodyType2D::Kinematic);
        pathRigidbody->set_gravityScale(gravityScale);
    }
    // With the stroke at the world origin and unrotated, world positions of the drawing point
    // serve directly as the stroke's local points.
    clone->transform()->set_position(Vector3::zero());
    clone->transform()->set_rotation(engine::Quaternion::identity());
    if (pathRigidbody) pathRigidbody->set_centerOfMass(Vector2::zero());

    ColourStroke();

    // The three lists are the collider's centre line, the points of the visible line, and the
    // outline built from the centre line.
    newVerticies->clear();
    newVerticies_.clear();
    newVerticies2.clear();
    engine::Camera* cam = engine::Camera::main();
    float camZ = cam ? cam->transform()->position().z : 0.0f;
    Vector3 at = pointer->position();
    if (pathLineRenderer) {
        pathLineRenderer->set_positionCount(1);
        // The depth is taken relative to the camera: a drawing point at z -10 under a camera at z
        // -10 gives 0.
        pathLineRenderer->SetPosition(0, {at.x, at.y, at.z - camZ});
    }
    Vector2 first = PointerPoint();
    newVerticies->push_back(first);
    newVerticies_.push_back(first);

    // Done after the first point is taken. The parent change keeps the world place, so the points
    // remain valid; only the local depth is then flattened to 0.
    if (cloneParent) {
        clone->transform()->SetParent(cloneParent.get(), true);
        TransformExtension::SetLocalPositionZ(clone->transform(), 0.0f);
    }

    pathEdgeCollider = clone->GetComponent<engine::EdgeCollider2D>();
    pathPolygonCollider = clone->GetComponent<engine::PolygonCollider2D>();
    // One kind of collider is kept. The other reference is cleared at once, since the later code
    // chooses what to update by testing these references for null.
    if (colliderType == ColliderTypeChoices::Edge_Collider) {
        if (pathPolygonCollider) engine::Destroy(pathPolygonCollider.get());
        pathPolygonCollider = nullptr;
    } else {
        if (pathEdgeCollider) engine::Destroy(pathEdgeCollider.get());
        pathEdgeCollider = nullptr;
    }
    SetColliderPoints(*newVerticies);

    // Zero makes the first added point start the drawing sound without delay.
    drawSoundInterval = 0;
    if (DebugManager::IsRecordVideo() && DebugManager::IsShowDrawFinger()) ShowFinger(true);
}

void DrawingManager::ColourStroke() {
    engine::LineRenderer* line = pathLineRenderer.get();
    if (!line) return;
    line->set_startColor(colorStart);
    line->set_endColor(colorEnd);

    // With no ink list the stroke falls back to plain white ink.
    InkListManager* inks = InkListManager::Instance();
    InkListManager::Type type = inks ? inks->GetNowColorType() : InkListManager::Type::NORMAL;
    engine::Color ink = inks ? inks->GetNowColor() : engine::Color::white();
    const int kind = static_cast<int>(type);
    const bool rainbow = type == InkListManager::Type::RAINBOW;
    // The range test relies on the neon types having consecutive values.
    const bool neon = kind >= static_cast<int>(InkListManager::Type::NEON_0) &&
                      kind <= static_cast<int>(InkListManager::Type::NEON_2);
    // The rainbow and neon looks carry their colour in the material; the line itself stays white.
    engine::Color key = rainbow || neon ? ColorPalet::white : ink;
    // Two equal colour keys and full alpha at both ends give one even, opaque colour along the
    // line.
    line->colorGradient.SetKeys({{key, 0.0f}, {key, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});

    if (rainbow && inks) {
        line->set_sharedMaterial(inks->rainbowMat0);
    } else if (neon && inks) {
        line->numCapVertices = 0;
        line->set_sharedMaterial(inks->neonMat);
        // A material of its own, so that this stroke keeps its tint when the ink changes.
        if (inks->neonMat) line->material()->SetColor(engine::Material::kColor, ink);
        if (inks->neonTrailEndPref) {
            engine::GameObject* ends = engine::Instantiate(inks->neonTrailEndPref.get(), line->transform()->position(),
                                                           engine::Quaternion::identity(), line->transform());
            if (auto* end = ends->GetComponent<NeonTrailEnd>()) {
                end->Init(line, ink);
            } else {
                engine::Log::Warning("DrawingManager: the neon line-end template has no NeonTrailEnd");
            }
        }
    }
    line->set_startWidth(widthStart);
    line->set_endWidth(widthEnd);
}

// Sets up a new stroke's collider from its raw points; RebuildCollider takes over as the stroke
// grows.
void DrawingManager::SetColliderPoints(const std::vector<Vector2>& points) {
    if (pathEdgeCollider) {
        pathEdgeCollider->set_points(points);
        pathEdgeCollider->set_sharedMaterial(material);
    }
    if (pathPolygonCollider) {
        // A polygon of fewer than three points has no area: it stays empty until it has one.
        if (points.size() < 3) {
            pathPolygonCollider->set_pathCount(0);
        } else {
            pathPolygonCollider->set_points(points);
        }
        pathPolygonCollider->set_sharedMaterial(material);
    }
}

void DrawingManager::RebuildCollider() {
    const std::vector<Vector2>& v = *newVerticies;
    if (pathEdgeCollider) {
        // The edge keeps its first point alone until the third arrives.
        if (v.size() > 2) pathEdgeCollider->set_points(v);
        pathEdgeCollider->set_sharedMaterial(material);
    }
    if (pathPolygonCollider) {
        StrokeGeometry::BuildGrowingOutline(v, widthStart, widthEnd, newVerticies2, colliderAngle);
        // An empty outline leaves the polygon with its previous shape.
        if (!newVerticies2.empty()) pathPolygonCollider->set_points(newVerticies2);
        pathPolygonCollider->set_sharedMaterial(material);
    }
}

void DrawingManager::DrawVisibleLine() {
    if (!clone || newVerticies_.empty()) return;
    Vector2 point = PointerPoint();
    // posCount is the index of the newest visible point: after three added points it is 3 and the
    // list holds 4. The minimum keeps the index inside the list.
    int last = std::min(posCount, static_cast<int>(newVerticies_.size()) - 1);
    float d = Vector2::Distance(point, newVerticies_[static_cast<size_t>(last)]);
    AudioManager* audio = Audio();
    // The distance is measured from the last stored point, not the last frame, so slow movement
    // still counts. With a spacing of 0.1 and 0.06 per frame, the first frame adds nothing and the
    // second adds a point 0.12 away.
    if (d <= verticesDistance) {
        // A resting finger silences the drawing sound after a short while, although the stroke
        // stays open.
        soundStopTime += engine::Time::deltaTime();
        if (soundStopTime > SOUND_STOP_TIME && audio && audio->IsSePlaying(SE::DRAW)) audio->SeStop(SE::DRAW);
        return;
    }
    soundStopTime = 0;
    if (drawSoundInterval <= 0) {
        if (audio) audio->SePlay(SE::DRAW, false, 0, 1, 1, 0);
        drawSoundInterval = SOUND_RESTART_INTERVAL;
    } else {
        // Counts down in frames that add a point, so the sound is played again at intervals of
        // actual drawing.
        drawSoundInterval -= engine::Time::deltaTime();
    }

    lineLength += d;
    ++posCount;
    if (pathLineRenderer) {
        engine::Camera* cam = engine::Camera::main();
        float camZ = cam ? cam->transform()->position().z : 0.0f;
        Vector3 at = PointerTransform()->position();
        // The line must be enlarged before the new index is written: the first added point sets
        // the count to 2 and fills index 1.
        pathLineRenderer->set_positionCount(posCount + 1);
        pathLineRenderer->SetPosition(posCount, {at.x, at.y, at.z - camZ});
    }
    newVerticies_.push_back(point);
    if (!mouseHit) {
        newVerticies->push_back(point);
        RebuildCollider();
    }
}

// Takes the number of segments and adds to the running sum and count that FinishStroke averages.
// With 5 points, n is 4 and, if the mass is dynamic, the body gains 4.
void DrawingManager::CalculatesPrevCenterOfMassAndMass(float n) {
    const std::vector<Vector2>& v = *newVerticies;
    StrokeGeometry::AddCenterOfMassSamples(v, static_cast<int>(n) - 1, massCenterPrecision, centerOfMass,
                                           centerOfMassCount);
    if (dynamicMass && v.size() >= 3 && pathRigidbody) pathRigidbody->set_mass(pathRigidbody->mass() + n);
}

// Completes the shape, mass and balance of the stroke and returns whether it was kept. A discarded
// stroke is destroyed and clone becomes null.
bool DrawingManager::FinishStroke() {
    if (!clone) return false;
    std::vector<Vector2>& v = *newVerticies;
    // EndDrawing has already set the drawing point's local y to 0, so this closing point is not
    // the place where the finger lifted. The visible line below leaves it out. It also counts: a
    // tap has 2 points and is dropped, while one added point makes 3 and is kept.
    v.push_back(PointerPoint());
    const int count = static_cast<int>(v.size());
    // Two points or fewer (a tap), or no width at all, have no shape: no outline is built, so
    // no degenerate or NaN points reach physics.
    const bool keep = count > 2 && !(widthStart == 0 && widthEnd == 0);

    if (pathPolygonCollider && keep) {
        StrokeGeometry::BuildFinalOutline(v, widthStart, widthEnd, newVerticies2, colliderAngle);
        pathPolygonCollider->set_points(newVerticies2);
        pathPolygonCollider->set_sharedMaterial(material);
    }

    CalculatesPrevCenterOfMassAndMass(static_cast<float>(count - 1));

    int drawingLayer = engine::LayerMask::NameToLayer(DRAWING_LAYER);
    if (drawingLayer >= 0) clone->set_layer(drawingLayer);

    if (pathLineRenderer) {
        std::vector<Vector3> line;
        line.reserve(static_cast<size_t>(count - 1));
        // Built from the collider's points, so parts drawn after a collision are not in this list.
        for (int i = 0; i < count - 1; ++i) line.push_back({v[static_cast<size_t>(i)].x, v[static_cast<size_t>(i)].y, 0.0f});
        pathLineRenderer->SetPositions(std::move(line));
    }

    // Must follow the call that adds the segment count. For a template mass of 1, 5 points and a
    // scale of 0.5: 1 + 4 = 5, then 2.5. Without dynamic mass the scale itself is the mass.
    if (pathRigidbody) pathRigidbody->set_mass(dynamicMass ? pathRigidbody->mass() * massScale : massScale);

    // The count check also prevents a division by zero when no samples were taken.
    if (keep && centerOfMassCount > 0) {
        centerOfMass /= static_cast<float>(centerOfMassCount);
        if (pathRigidbody) pathRigidbody->set_centerOfMass(centerOfMass);
        if (showMassCenter && massCenter) {
            massCenterClone = engine::Instantiate(massCenter.get(), transform()->position(), engine::Quaternion::identity());
            engine::Transform* body = pathRigidbody ? pathRigidbody->transform() : clone->transform();
            massCenterClone->transform()->SetParent(body, true);
            massCenterClone->transform()->set_localPosition({centerOfMass.x, centerOfMass.y, 0.0f});
        }
    }

    // Comes after shape, mass and centre are set, so physics does not move a half-built body.
    if (pathRigidbody) pathRigidbody->set_bodyType(engine::RigidbodyType2D::Dynamic);
    posCount = 0;

    if (!keep) {
        --cloneNumber;  // the next stroke takes this one's name
        engine::Destroy(clone.get());
        clone = nullptr;
        return false;
    }
    return true;
}

void DrawingManager::EndDrawing() {
    if (!isDrawing) return;
    AudioManager* audio = Audio();
    if (audio && audio->IsSePlaying(SE::DRAW)) audio->SeStop(SE::DRAW);
    isDrawing = false;
    if (engine::Transform* pointer = PointerTransform()) TransformExtension::SetLocalPositionY(pointer, 0.0f);
    FreezeMoving::freeze = false;

    // Remembered here because canDraw is set back to true before the body mode is chosen.
    const bool started = canDraw;
    bool kept = false;
    if (canDraw) {
        // Undoes the solid state used for following edges; in the other modes it sets the trigger
        // again.
        SetPointerTrigger(true);
        mouseHit = false;
        kept = FinishStroke();
    }
    canDraw = true;
    FreezeMoving::freeze = false;

    // Only the stroke of this touch changes body mode: a touch that made no stroke, or whose
    // stroke was discarded, leaves the earlier strokes as they are.
    if (started && kept) {
        if (!fixedPosition) {
            clone->AddComponent<FreezeMoving>();
        } else if (pathRigidbody) {
            pathRigidbody->set_bodyType(engine::RigidbodyType2D::Static);
        }
    }

    SetPointerSimulated(false);
    ShowFinger(false);

    // A discarded stroke has left clone null, so a tap in a mini-game gets the start call but no
    // end call.
    if (StateIs(GameManager::StateType::MINI_GAME) && clone) {
        if (StrokeHooks* hooks = MiniGameHooks()) hooks->CallbackEndDrawing(clone.get());
    }
    // Only the reference is dropped; a kept stroke stays in the scene.
    clone = nullptr;

    // Runs for each touch that ends in this state, including one that left no stroke.
    if (StateIs(GameManager::StateType::DRAW))
        if (auto* match = CompareWeaponsManager::Instance()) match->CheckDrawing();
}

// While simulation is off, the joint's target is still updated but does not move the drawing
// point.
void DrawingManager::SetPointerSimulated(bool simulated) {
    if (!mousePointer) return;
    if (auto* body = mousePointer->GetComponent<engine::Rigidbody2D>()) body->set_simulated(simulated);
}

void DrawingManager::SetPointerTrigger(bool trigger) {
    if (!mousePointer) return;
    if (auto* collider = mousePointer->GetComponent<engine::Collider2D>()) collider->set_isTrigger(trigger);
}

// Changes the object's active state only; the picture also needs the enabled flag set in Start.
void DrawingManager::ShowFinger(bool show) {
    if (fingerSprite) fingerSprite->gameObject()->SetActive(show);
}

namespace {
// Clone names count from zero in a fresh world.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    DrawingManager::cloneNumber = 0;
});
}  // namespace
