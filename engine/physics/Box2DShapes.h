#pragma once
// How a 2D collider's outline becomes Box2D shapes, and how a shape answers whether it holds a
// point. The world's fixtures and the shapes tested outside the world (DetachedShapes2D) both
// come from here, so the two give the same answer for the same collider.
#include <functional>

#include "engine/physics/ShapeSet2D.h"

class b2Shape;
struct b2Transform;
struct b2Vec2;

namespace engine::Box2DShapes {

// Makes each piece of `shapes` (world units, in the frame of the body that will hold them) into
// the shape the world gives it and hands it to `take`. Pieces Box2D cannot take (too small,
// too thin, points that are not numbers) are left out; answers how many.
int Make(const ShapeSet2D& shapes, const std::function<void(const b2Shape&)>& take);

// Whether the shape, placed by `xf`, holds the point (metres); edges count within their radius.
bool Contains(const b2Shape& shape, const b2Transform& xf, const b2Vec2& point);

}  // namespace engine::Box2DShapes
