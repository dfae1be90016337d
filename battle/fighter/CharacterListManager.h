#pragma once
// The templates of the player-side characters: the avatar (the player's fighter and every
// ordinary enemy), the powered suit and a list of further characters. Templates are fighter
// objects; the fight finds its fighter component on what these return.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class CharacterListManager : public SingletonCustom<CharacterListManager> {
    ENGINE_COMPONENT(CharacterListManager)
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> avaterChara;
    engine::Ref<engine::GameObject> poweredSuitChara;
    std::vector<engine::Ref<engine::GameObject>> myCharas;

    // New instances without a parent (null when the scene set no template).
    engine::GameObject* InstantiateAvaterChara();
    engine::GameObject* InstantiatePoweredSuitChara();
    // A number outside myCharas logs and uses number 0.
    engine::GameObject* InstantiateChara(int _no);
    int GetNum() const { return static_cast<int>(myCharas.size()); }

    // The fallback of both character lists: the entry, or entry 0 after the error line.
    static engine::GameObject* InstantiateFrom(const std::vector<engine::Ref<engine::GameObject>>& list, int _no);
};
