/*
 * Keeps sprites in a vector whose positions are their ids, with a map from name to id beside it.
 * Both Add overloads end in the one taking a region, which changes the two together; nothing is
 * erased, so an id stays valid once given out.
 */
#include "engine/render/SpriteCollection.h"

#include "engine/Resources.h"
#include "engine/render/Texture.h"

namespace engine {

int SpriteCollection::Add(const std::string& name, std::shared_ptr<Texture> texture) {
    // The size is read before the texture is moved into the other overload; a null texture gets a
    // default region.
    Rect full = texture ? Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())) : Rect();
    return Add(name, std::move(texture), full);
}

int SpriteCollection::Add(const std::string& name, std::shared_ptr<Texture> texture, Rect region) {
    if (texture && texture->name().empty()) texture->set_name(name);
    int id = FindSpriteId(name);
    if (id >= 0) {
        sprites_[static_cast<size_t>(id)] = {name, std::move(texture), region};
        return id;
    }
    // Growing the vector may move its elements, so a pointer obtained from Get must not be kept
    // across an Add.
    sprites_.push_back({name, std::move(texture), region});
    index_[name] = count() - 1;
    return count() - 1;
}

int SpriteCollection::FindSpriteId(const std::string& name) const {
    auto it = index_.find(name);
    return it == index_.end() ? -1 : it->second;
}

int SpriteCollection::GetSpriteIdByName(const std::string& name) const {
    int id = FindSpriteId(name);
    // In an empty collection this 0 matches no sprite either, and Get(0) returns null.
    return id < 0 ? 0 : id;
}

const SpriteDefinition* SpriteCollection::Get(int id) const {
    if (id < 0 || id >= count()) return nullptr;
    return &sprites_[static_cast<size_t>(id)];
}

std::shared_ptr<SpriteCollection> SpriteCollection::Create(const std::string& name) {
    auto c = std::make_shared<SpriteCollection>(name);
    Resources::Add<SpriteCollection>(name, c);
    return c;
}

std::shared_ptr<SpriteCollection> SpriteCollection::Find(const std::string& name) {
    return Resources::Get<SpriteCollection>(name);
}

}  // namespace engine
