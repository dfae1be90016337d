/*
 * Keeps templates and assets by name in two function-local static maps, built on first use.
 * Templates are stored as RefBase, so Load asks the reference for its object instead of returning
 * a stored raw pointer.
 */
#include "engine/Resources.h"

#include "engine/Engine.h"

namespace engine {
namespace {
// Templates are owned by the world; the registry only names them.
std::map<std::string, RefBase>& Templates() {
    static std::map<std::string, RefBase> templates;
    return templates;
}
}  // namespace

GameObject* Resources::CreateTemplate(const std::string& name) {
    GameObject* t = Engine::Get().CreateTemplate(name);
    Templates()[name] = RefBase(t);
    return t;
}

void Resources::AddTemplate(const std::string& name, GameObject* templ) { Templates()[name] = RefBase(templ); }

GameObject* Resources::Load(const std::string& name) {
    auto it = Templates().find(name);
    return it == Templates().end() ? nullptr : static_cast<GameObject*>(it->second.GetObject());
}

void Resources::Clear() {
    Templates().clear();
    Assets().clear();
}

void Resources::ClearTemplates() { Templates().clear(); }

// Keyed by type first, so assets of different types may share a name.
Resources::AssetMap& Resources::Assets() {
    static AssetMap assets;
    return assets;
}

}  // namespace engine
