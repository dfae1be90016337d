#pragma once
// Named resources: object templates now; sprites, clips and other assets by type.
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/GameObject.h"

namespace engine {

class Resources {
public:
    // A new, empty template registered under name (replacing any earlier one); build it by
    // adding components and children, then Instantiate it.
    static GameObject* CreateTemplate(const std::string& name);
    // Registers an existing template object under name.
    static void AddTemplate(const std::string& name, GameObject* templ);
    // The template registered under name, or null.
    static GameObject* Load(const std::string& name);

    template <class T>
    static void Add(const std::string& name, std::shared_ptr<T> asset) {
        Assets()[std::type_index(typeid(T))][name] = std::move(asset);
    }
    template <class T>
    static std::shared_ptr<T> Get(const std::string& name) {
        auto& byType = Assets()[std::type_index(typeid(T))];
        auto it = byType.find(name);
        return it == byType.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    static bool Has(const std::string& name) {
        return Get<T>(name) != nullptr;
    }
    // Forgets every template and asset (tests; a fresh world).
    static void Clear();
    // Forgets the templates only; painted sprites and other assets stay for the next world.
    static void ClearTemplates();

private:
    using AssetMap = std::map<std::type_index, std::map<std::string, std::shared_ptr<void>>>;
    static AssetMap& Assets();
};

}  // namespace engine
