#pragma once
// The hub's pictures, painted at start-up: the canvas paper, buttons and icons, the ink gauge,
// badges, the stage strip's cells and markers, the stage thumbnails, the four stages' backdrops
// under each of the six skies, and the sky materials.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Material;
class SpriteCollection;
}  // namespace engine

namespace content {

class HubArt {
public:
    static constexpr const char* kCollection = "Hub";
    static constexpr const char* kBackdrops = "HubBackdrops";
    static constexpr int kStageCount = 4;
    static constexpr int kSkiesPerKind = 3;

    // Made and registered on first use.
    static std::shared_ptr<engine::SpriteCollection> Sprites();
    // The backdrops: one world unit per screen pixel once the hub has scaled them to 0.445.
    static std::shared_ptr<engine::SpriteCollection> Backdrops();
    // Backdrop of a stage under sky 0..5 (blue 0..2, then non-blue 0..2).
    static std::string BackdropName(int stage, int sky);
    // The stage set's six backdrop names, by sky number.
    static std::vector<std::string> BackdropSet(int stage);
    // The sky materials of one kind, in sky-number order ("_TopColor" and "_BottomColor").
    static std::vector<std::shared_ptr<engine::Material>> SkyMaterials(bool blue);
    // A short name of the stage, for captions.
    static const char* StageTitle(int stage);
};

}  // namespace content
