#pragma once
// A named set of sprites (pictures cut from textures), numbered from 0 in the order added.
// Collections are made by content code at start-up and registered with Resources.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;

struct SpriteDefinition {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect region;  // texels of the texture, origin top left
};

class SpriteCollection {
public:
    explicit SpriteCollection(std::string name = "Sprites") : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // World units per texel at sprite scale 1 (1: one texel is one world unit, the sprite
    // camera's native pixel).
    float unitsPerTexel = 1.0f;

    // Adds the whole texture (or a region of it) as a sprite; a name already present is
    // replaced in place and keeps its id. Returns the id.
    int Add(const std::string& name, std::shared_ptr<Texture> texture);
    int Add(const std::string& name, std::shared_ptr<Texture> texture, Rect region);
    int count() const { return static_cast<int>(sprites_.size()); }

    // The id of a name, or -1.
    int FindSpriteId(const std::string& name) const;
    // The toolkit's lookup: the id of a name, or 0 (the first sprite) when the name is missing.
    int GetSpriteIdByName(const std::string& name) const;
    bool Contains(const std::string& name) const { return FindSpriteId(name) >= 0; }
    // Null for an id out of range.
    const SpriteDefinition* Get(int id) const;

    // Makes a collection and registers it with Resources under its name.
    static std::shared_ptr<SpriteCollection> Create(const std::string& name);
    // The registered collection of that name, or null.
    static std::shared_ptr<SpriteCollection> Find(const std::string& name);

private:
    std::string name_;
    std::vector<SpriteDefinition> sprites_;
    std::unordered_map<std::string, int> index_;
};

}  // namespace engine
