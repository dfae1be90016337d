/*
 * Forwards each read and write to the settings of the current world's RenderWorld and stores
 * nothing itself, so the values change with the world.
 */
#include "engine/render/RenderSettings.h"

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// Get() makes the module on first use, so even a plain read can create it. The reference points
// into that module and must not outlive it.
RenderSettingsData& RenderSettings::data() { return RenderWorld::Get().settings; }
std::shared_ptr<Material> RenderSettings::skybox() { return data().skybox; }
void RenderSettings::set_skybox(std::shared_ptr<Material> m) { data().skybox = std::move(m); }
bool RenderSettings::fog() { return data().fog; }
void RenderSettings::set_fog(bool on) { data().fog = on; }
Color RenderSettings::fogColor() { return data().fogColor; }
void RenderSettings::set_fogColor(Color c) { data().fogColor = c; }
float RenderSettings::fogStartDistance() { return data().fogStartDistance; }
void RenderSettings::set_fogStartDistance(float d) { data().fogStartDistance = d; }
float RenderSettings::fogEndDistance() { return data().fogEndDistance; }
void RenderSettings::set_fogEndDistance(float d) { data().fogEndDistance = d; }

}  // namespace engine
