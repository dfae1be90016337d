/*
 * Makes new fighter objects from the scene's templates, with one shared lookup that turns a bad
 * list number into 0 before copying.
 */
#include "battle/fighter/CharacterListManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace {

engine::GameObject* Copy(const engine::Ref<engine::GameObject>& templ) {
    return templ ? engine::Instantiate(templ.get()) : nullptr;
}

}  // namespace

engine::GameObject* CharacterListManager::InstantiateAvaterChara() { return Copy(avaterChara); }

engine::GameObject* CharacterListManager::InstantiatePoweredSuitChara() { return Copy(poweredSuitChara); }

engine::GameObject* CharacterListManager::InstantiateChara(int _no) { return InstantiateFrom(myCharas, _no); }

engine::GameObject* CharacterListManager::InstantiateFrom(const std::vector<engine::Ref<engine::GameObject>>& list, int _no) {
    if (_no < 0 || _no >= static_cast<int>(list.size())) {
        engine::Log::Error("キャラ番号が存在しません！ --> " + std::to_string(_no));
        _no = 0;
    }
    // The empty test has to follow the fallback, because 0 is out of range too in an empty list.
    // With three entries 7 gives entry 0; with none it gives null.
    return list.empty() ? nullptr : Copy(list[static_cast<size_t>(_no)]);
}
