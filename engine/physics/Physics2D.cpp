/*
 * Answers 2D point, area and ray queries by converting world units to metres and asking Box2D's
 * tree for fixtures near the query. Pending scene changes are brought in with Sync() before the
 * tree is read. The tree works on bounding boxes, so the overlap queries follow with an exact
 * shape test, and Accept() filters by liveness and layer. A collider can own several fixtures, so
 * fixture reports are reduced to one entry per collider. Where several colliders remain, depth and
 * then creation order pick the front one.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <functional>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointGrid2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
using U = PhysicsUnits;

// Long enough for any scene, short enough for float precision in the broad phase.
constexpr float kMaxRayLength = 1e6f;       // world units
constexpr float kMinRayLength = 1e-2f;      // world units; shorter rays are point queries
constexpr float kMinQueryExtent = kPointQueryExtent;  // metres

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returning true keeps the tree walk going, so report sees every fixture whose bounds touch the
// box.
struct Query : b2QueryCallback {
    std::function<void(b2Fixture*)> report;
    bool ReportFixture(b2Fixture* f) override {
        report(f);
        return true;
    }
};

// The value report returns steers the rest of the cast: -1 skips this fixture, a fraction shortens
// the ray to that point.
struct RayQuery : b2RayCastCallback {
    std::function<float(b2Fixture*, const b2Vec2&, const b2Vec2&, float)> report;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        return report(f, point, normal, fraction);
    }
};
}  // namespace

// These three read null on a miss, so a caller may use them without checking the collider first.
GameObject* RaycastHit2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }
Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::set_gravity(Vector2 value) { PhysicsWorld::Get().set_gravity(value); }

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layerA, layerB, ignore);
}
bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) { return PhysicsWorld::Get().GetIgnoreLayerCollision(layerA, layerB); }

// The layer must be within 0..31 before the shift, which is undefined outside that range. Layer 5
// passes only if the mask has bit 1 << 5 = 32 set.
bool Physics2D::Accept(const Collider2D* c, int layerMask) {
    if (!c || !c->Live()) return false;
    int layer = c->gameObject()->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Depth is read once per collider, not in each comparison. For (z 0, order 3), (z 0, order 7) and
// (z -1, order 1) the result is orders 1, 7, 3: lowest z first, then the higher order.
void Physics2D::SortNearestFirst(std::vector<Collider2D*>& colliders) {
    std::vector<std::pair<float, Collider2D*>> keyed;
    keyed.reserve(colliders.size());
    for (Collider2D* c : colliders) keyed.emplace_back(c->transform()->position().z, c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
        if (x.first != y.first) return x.first < y.first;
        return x.second->order() > y.second->order();
    });
    for (size_t i = 0; i < keyed.size(); ++i) colliders[i] = keyed[i].second;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int layerMask) {
    std::vector<Collider2D*> out;
    if (!Finite(point)) return out;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    b2Vec2 p = U::ToB2(point);
    Query q;
    q.report = [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        // A collider already listed is skipped before the costlier shape test; one whose earlier
        // fixture missed the point still gets its other fixtures tested.
        if (!c || std::find(out.begin(), out.end(), c) != out.end() || !Accept(c, layerMask)) return;
        if (PhysicsWorld::FixtureContains(f, p)) out.push_back(c);
    };
    // The tiny box only gathers candidates; FixtureContains decides with the point itself.
    b2AABB box;
    box.lowerBound = p - b2Vec2(kMinQueryExtent, kMinQueryExtent);
    box.upperBound = p + b2Vec2(kMinQueryExtent, kMinQueryExtent);
    world.box2d().QueryAABB(&q, box);
    SortNearestFirst(out);
    return out;
}

void Physics2D::OverlapPoints(const Vector2* points, size_t count, Collider2D** out, int layerMask) {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    // The front of OverlapPointAll's order, kept as the fixtures come: no list, no sort.
    struct Nearest : b2QueryCallback {
        b2Vec2 p;
        int layerMask;
        Collider2D* best = nullptr;
        float bestZ = 0;
        bool zKnown = false;  // depth is asked only when two colliders share the point
        bool ReportFixture(b2Fixture* f) override {
            Collider2D* c = PhysicsWorld::ColliderOf(f);
            // Only the current best is skipped as a repeat. A collider beaten earlier may come
            // back through another fixture, but it loses the comparison again, so no list of seen
            // colliders is needed.
            if (!c || c == best || !Accept(c, layerMask) || !PhysicsWorld::FixtureContains(f, p)) return true;
            if (!best) {
                best = c;
                zKnown = false;
                return true;
            }
            if (!zKnown) {
                bestZ = best->transform()->position().z;
                zKnown = true;
            }
            const float z = c->transform()->position().z;
            // Must rank as SortNearestFirst does, or this and OverlapPoint would disagree on
            // stacked colliders.
            if (NearerCollider(c, z, best, bestZ)) {
                best = c;
                bestZ = z;
            }
            return true;
        }
    } q;
    q.layerMask = layerMask;
    for (size_t i = 0; i < count; ++i) {
        out[i] = nullptr;
        if (!Finite(points[i])) continue;
        q.p = U::ToB2(points[i]);
        // Clearing best is enough between points: the next first candidate resets zKnown, so an
        // old bestZ is not used.
        q.best = nullptr;
        b2AABB box;
        box.lowerBound = q.p - b2Vec2(kMinQueryExtent, kMinQueryExtent);
        box.upperBound = q.p + b2Vec2(kMinQueryExtent, kMinQueryExtent);
        world.box2d().QueryAABB(&q, box);
        out[i] = q.best;
    }
}

void Physics2D::OverlapGrid(const float* xs, size_t columns, const float* ys, size_t rows, Collider2D** out,
                            int layerMask) {
    // Filled before the early return, so the caller gets nulls even when the grid cannot be built.
    std::fill(out, out + columns * rows, nullptr);
    thread_local PointGrid2D grid;
    if (!grid.Build(xs, columns, ys, rows)) return;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();

    // Every fixture near the grid, once: the tree reports a fixture once per child it holds.
    struct Gather : b2QueryCallback {
        std::vector<b2Fixture*> fixtures;
        bool ReportFixture(b2Fixture* f) override {
            fixtures.push_back(f);
            return true;
        }
    };
    // Kept per thread so the vector's capacity is reused from call to call; the contents must be
    // cleared each time.
    thread_local Gather near;
    near.fixtures.clear();
    world.box2d().QueryAABB(&near, grid.Bounds());
    // unique() drops only adjacent repeats, so equal pointers are first brought together: A, B, A
    // becomes A, A, B and then A, B.
    std::sort(near.fixtures.begin(), near.fixtures.end());
    near.fixtures.erase(std::unique(near.fixtures.begin(), near.fixtures.end()), near.fixtures.end());

    // The output is handed over here, before the first Offer, which is given no output of its own.
    grid.Begin(out);
    for (b2Fixture* f : near.fixtures) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!c || !Accept(c, layerMask)) continue;
        float z = std::numeric_limits<float>::quiet_NaN();
        const b2Transform& xf = f->GetBody()->GetTransform();
        // A chain shape has one child per edge, so each child is offered separately; one z serves
        // them all.
        for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) grid.Offer(c, z, *f->GetShape(), xf, child);
    }
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    std::vector<Collider2D*> all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    RaycastHit2D hit;
    // An infinite distance is allowed and cut to kMaxRayLength below; only NaN is refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(distance)) return hit;
    float length = direction.magnitude();
    float reach = std::fmin(distance, kMaxRayLength);
    b2Vec2 p1 = U::ToB2(origin), p2 = p1;
    // Dividing by the length makes the direction's size irrelevant: direction (3, 4) with distance
    // 10 ends at origin + (6, 8). A short, zero or negative reach leaves p2 at p1.
    if (length > 1e-6f && reach >= kMinRayLength) p2 = U::ToB2(origin + direction / length * reach);
    // Tests the converted ends, since rounding can also merge them: near x = 1,000,000 floats are
    // 0.0625 apart, so a ray of 0.01 ends where it starts. Box2D asserts on a ray without length.
    if ((p2 - p1).LengthSquared() <= 0.0f) {
        // A point query sets only collider and point; normal, fraction and distance keep their
        // defaults.
        if (Collider2D* c = OverlapPoint(origin, layerMask)) {
            hit.collider = c;
            hit.point = origin;
        }
        return hit;
    }
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    Collider2D* best = nullptr;
    b2Vec2 bestPoint, bestNormal;
    float bestFraction = 1;
    RayQuery q;
    // Box2D does not report fixtures in distance order. Each accepted hit shortens the ray, so a
    // later report lies no farther away and can simply replace the last.
    q.report = [&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) -> float {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!Accept(c, layerMask)) return -1.0f;  // look through it
        best = c;
        bestPoint = point;
        bestNormal = normal;
        bestFraction = fraction;
        return fraction;  // only nearer hits from now on
    };
    world.box2d().RayCast(&q, p1, p2);
    if (!best) return hit;
    hit.collider = best;
    hit.point = U::FromB2(bestPoint);
    // A direction has no length unit, so it is copied without the metre conversion.
    hit.normal = {bestNormal.x, bestNormal.y};
    hit.fraction = bestFraction;
    // Uses reach, not distance, because the fraction is of the ray actually cast: 0.25 of a reach
    // of 200 is 50 units, while distance may be infinite.
    hit.distance = bestFraction * reach;
    return hit;
}

std::vector<Collider2D*> Physics2D::Overlapping(const b2Shape& shape, const b2Transform& xf, int layerMask) {
    std::vector<Collider2D*> out;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync();
    Query q;
    q.report = [&](b2Fixture* f) {
        Collider2D* c = PhysicsWorld::ColliderOf(f);
        if (!c || std::find(out.begin(), out.end(), c) != out.end() || !Accept(c, layerMask)) return;
        // The bounds of a turned box cover more than the box itself, so nearby fixtures must still
        // pass this exact test.
        if (b2TestOverlap(&shape, 0, f->GetShape(), 0, xf, f->GetBody()->GetTransform())) out.push_back(c);
    };
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    world.box2d().QueryAABB(&q, box);
    SortNearestFirst(out);
    return out;
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    if (!Finite(point) || !std::isfinite(radius)) return nullptr;
    b2CircleShape circle;
    // A negative radius counts as positive, and a zero one is raised to the minimum extent so the
    // circle keeps some area.
    circle.m_radius = std::fmax(U::ToMetres(std::fabs(radius)), kMinQueryExtent);
    b2Transform xf(U::ToB2(point), b2Rot(0));
    std::vector<Collider2D*> all = Overlapping(circle, xf, layerMask);
    return all.empty() ? nullptr : all.front();
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask) {
    if (!Finite(point) || !Finite(size) || !std::isfinite(angle)) return nullptr;
    b2PolygonShape box;
    // SetAsBox takes half sizes: 200 by 50 units becomes 1 by 0.25 metres. The minimum keeps a
    // zero side from flattening the polygon.
    box.SetAsBox(std::fmax(U::ToMetres(std::fabs(size.x)) * 0.5f, kMinQueryExtent),
                 std::fmax(U::ToMetres(std::fabs(size.y)) * 0.5f, kMinQueryExtent));
    // b2Rot takes radians, so the angle in degrees is converted first.
    b2Transform xf(U::ToB2(point), b2Rot(angle * Mathf::Deg2Rad));
    std::vector<Collider2D*> all = Overlapping(box, xf, layerMask);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
