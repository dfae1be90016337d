#pragma once
// Scene-wide look: the sky that cameras with the Skybox clear flag paint, and distance fog
// for perspective cameras. Per world: a fresh world starts from the defaults.
#include <memory>

#include "engine/Math.h"

namespace engine {

class Material;

struct RenderSettingsData {
    // A sky material paints a vertical gradient from "_TopColor" to "_BottomColor" (each falls
    // back to the main colour); with none the camera's background colour is used.
    std::shared_ptr<Material> skybox;
    bool fog = false;
    Color fogColor = Color::gray();
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
};

class RenderSettings {
public:
    static std::shared_ptr<Material> skybox();
    static void set_skybox(std::shared_ptr<Material> m);
    static bool fog();
    static void set_fog(bool on);
    static Color fogColor();
    static void set_fogColor(Color c);
    static float fogStartDistance();
    static void set_fogStartDistance(float d);
    static float fogEndDistance();
    static void set_fogEndDistance(float d);
    static RenderSettingsData& data();
};

}  // namespace engine
