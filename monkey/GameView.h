#pragma once
// What the monkey reads of the running game: the screen it is on, the buttons a finger can
// press now, and where the fighters stand. Reading only: nothing here changes the game.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "framework/GameManager.h"

namespace monkey {

struct Button {
    std::string name;  // the object's path, for reports and for the way home's order
    engine::Vector2 at;
};

// The buttons a finger can press now, in the world's order.
std::vector<Button> VisibleButtons();
// A visible button whose own name is `leaf`, or none.
const Button* FindButton(const std::vector<Button>& buttons, const std::string& leaf);

struct View {
    bool gameUp = false;  // the game scene is running (past the loading scene)
    GameManager::StateType state = GameManager::StateType::TITLE;
    size_t layers = 0;
    bool fade = false;
    bool video = false;
    bool dialog = false;
    std::string topLayer;  // the object whose layer the back key talks to
    bool baseLayer = true;  // no layer over the main game's own (which ignores the back key)
    std::vector<std::string> panels;  // the after-fight screens and bonus panels showing

    // `withPanels`: also look for the panels (a walk over the world).
    static View Now(bool withPanels);
    // The hub with nothing over it: the place every run must get back to.
    bool Home() const {
        return gameUp && state == GameManager::StateType::DRAW && !fade && !video && !dialog && baseLayer;
    }
    std::string Name() const;
    std::string Describe() const;
};

// Where the fighters are, for a report from the fight; empty outside it.
std::string FightState();

}  // namespace monkey
