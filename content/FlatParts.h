#pragma once
// Scene objects for flat polygon models: the weapons, packs, skins and hilts are built from
// filled polygons, one child object and one mesh renderer per polygon. The colour lives in the
// renderer's material so that swapping the material (the weapon hint) gives a flat tint of the
// same silhouette.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content {

// One shared material per colour.
std::shared_ptr<engine::Material> FlatMaterial(engine::Color color);

// A child of parent showing one polygon; points are scaled by `scale`, then moved by `offset`.
engine::MeshRenderer* AddFlatPart(engine::GameObject* parent, const std::string& name,
                                  const std::vector<engine::Vector2>& points, engine::Color color,
                                  float scale = 1.0f, engine::Vector2 offset = {});

// One renderer on `go` drawing the polygons in order, each in its own colour (later ones over
// earlier ones); for a face of a model built from layered shapes.
using FlatLayers = std::vector<std::pair<std::vector<engine::Vector2>, engine::Color>>;
engine::MeshRenderer* AddFlatLayers(engine::GameObject* go, FlatLayers layers);

// Half widths for a strip of n spine points: `end` at both ends swelling to `mid` halfway.
std::vector<float> BulgeWidths(size_t n, float end, float mid);

// Box around a set of polygons; empty input gives a zero box.
engine::Rect PolygonBox(const std::vector<std::vector<engine::Vector2>>& polygons);

}  // namespace content
