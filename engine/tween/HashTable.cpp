/*
 * Builds and searches the key, value table from which the tween starters read their settings. Each
 * key is lowered both when it is stored and when it is looked up, so case doesn't matter. FromList
 * checks the pairs and stores them through Set.
 */
#include "engine/tween/HashTable.h"

#include <cctype>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// A null component still gives an object value, just an empty one.
HashArg::HashArg(Component* c) : value_(Ref<GameObject>(c ? c->gameObject() : nullptr)) {}

std::string HashTable::Lower(std::string_view key) {
    std::string out(key);
    // tolower needs a value in unsigned char range; a negative char would be undefined behaviour.
    for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

std::optional<HashTable> HashTable::FromList(std::initializer_list<HashArg> args) {
    return FromList(std::vector<HashArg>(args));
}

std::optional<HashTable> HashTable::FromList(const std::vector<HashArg>& args) {
    if (args.size() % 2 != 0) {
        Log::Error(kOddListError);
        return std::nullopt;
    }
    HashTable table;
    for (size_t i = 0; i < args.size(); i += 2) {
        const auto* key = std::get_if<std::string>(&args[i].value());
        if (!key) {
            Log::Error("Tween Error: the key at position " + std::to_string(i) + " is not a text; the pair is left out");
            continue;
        }
        if (table.Has(*key)) Log::Warning("Tween Error: \"" + Lower(*key) + "\" is given twice; the later value is used");
        table.Set(*key, args[i + 1].value());
    }
    return table;
}

// A known key keeps its first place in the order; only its value changes.
void HashTable::Set(std::string_view key, HashValue value) {
    std::string k = Lower(key);
    for (auto& [name, v] : entries_)
        if (name == k) {
            v = std::move(value);
            return;
        }
    entries_.emplace_back(std::move(k), std::move(value));
}

// The pointer leads into entries_, so a later Set may leave it dangling.
const HashValue* HashTable::Find(std::string_view key) const {
    std::string k = Lower(key);
    for (const auto& [name, v] : entries_)
        if (name == k) return &v;
    return nullptr;
}

}  // namespace engine
