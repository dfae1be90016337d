/*
 * Turns flat polygons into mesh renderers on scene objects, and measures them. AddFlatPart makes a
 * child object whose colour comes from a cached material, while AddFlatLayers puts its polygons,
 * each with its own colour, into one mesh on an existing object.
 */
#include "content/FlatParts.h"

#include <cmath>
#include <cstdio>

#include "engine/Resources.h"
#include "content/ShapeKit.h"
#include "engine/render/PolygonMesh.h"

namespace content {

std::shared_ptr<engine::Material> FlatMaterial(engine::Color color) {
    char key[32];
    std::snprintf(key, sizeof key, "Flat_%02X%02X%02X%02X", color.R8(), color.G8(), color.B8(), color.A8());
    // The key is the colour's 8-bit RGBA in hex, so colours that round to the same bytes share one
    // material, and editing it changes the parts that share it.
    if (auto existing = engine::Resources::Get<engine::Material>(key)) return existing;
    auto material = std::make_shared<engine::Material>(key, color);
    engine::Resources::Add<engine::Material>(key, material);
    return material;
}

engine::MeshRenderer* AddFlatLayers(engine::GameObject* go, FlatLayers layers) {
    auto mesh = std::make_shared<engine::PolygonMesh>(go->name());
    for (auto& [points, color] : layers) mesh->AddPolygon(ShapeKit::Ccw(std::move(points)), color);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    return renderer;
}

engine::MeshRenderer* AddFlatPart(engine::GameObject* parent, const std::string& name,
                                  const std::vector<engine::Vector2>& points, engine::Color color, float scale,
                                  engine::Vector2 offset) {
    engine::GameObject* part = engine::GameObject::Create(name, parent->transform());
    auto mesh = std::make_shared<engine::PolygonMesh>(name);
    std::vector<engine::Vector2> placed;
    placed.reserve(points.size());
    for (engine::Vector2 p : points) placed.push_back(p * scale + offset);
    // White leaves the tint to the material, so swapping the material recolours the whole part.
    mesh->AddPolygon(std::move(placed), engine::Color::white());
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->mesh = std::move(mesh);
    renderer->set_sharedMaterial(FlatMaterial(color));
    return renderer;
}

std::vector<float> BulgeWidths(size_t n, float end, float mid) {
    std::vector<float> widths(n, end);
    // The n > 1 test keeps a single point from dividing by zero. With n = 5, end = 1 and mid = 3
    // the widths are 1, 2.41, 3, 2.41, 1; an even n has no middle point and does not reach mid.
    for (size_t i = 0; n > 1 && i < n; ++i)
        widths[i] = end + (mid - end) * std::sin(engine::Mathf::PI * static_cast<float>(i) / static_cast<float>(n - 1));
    return widths;
}

engine::Rect PolygonBox(const std::vector<std::vector<engine::Vector2>>& polygons) {
    bool any = false;
    engine::Vector2 lo, hi;
    for (const auto& poly : polygons)
        for (engine::Vector2 p : poly) {
            // The first point seeds both corners, so a box far from the origin is not stretched to
            // include it.
            if (!any) lo = hi = p;
            lo = engine::Vector2::Min(lo, p);
            hi = engine::Vector2::Max(hi, p);
            any = true;
        }
    return any ? engine::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y) : engine::Rect();
}

}  // namespace content
