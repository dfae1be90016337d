#pragma once
// What the player of a scripted play sees, as a story of one line per change: the saved level
// and the screen on top ("L7 new attack", "L13 gift boxes"). A test notes it every frame and
// compares the whole story with the one it expects, so a fight that ends a little earlier or
// later changes nothing while a lost fight or a screen too many does.
#include <string>
#include <vector>

#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewActionManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultManager.h"
#include "engine/render/Sprite.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "modes/MiniGameManager.h"
#include "modes/MiniGameResultManager.h"

class PlayStory {
public:
    // The screen on top now, or "" before the game scene is up.
    static std::string Screen() {
        GameManager* game = GameManager::Find();
        if (!game) return "";
        using S = GameManager::StateType;
        if (Shown(GiftBoxManager::Find())) return "gift boxes";
        if (Shown(NewActionManager::Find())) return "new attack";
        if (MiniGameResultManager* r = MiniGameResultManager::Find(); r && r->IsShowing()) return "mini-game result";
        if (MiniGameManager* m = MiniGameManager::Find(); m && m->IsShowing()) return "invitation";
        if (Shown(NewWeaponsManager::Find())) return "new weapons";
        if (Shown(KeepWeaponManager::Find())) return "keep weapon";
        if (ResultManager* r = ResultManager::Find(); r && r->IsShown())
            return "result " + (r->resultSprite ? r->resultSprite->CurrentSpriteName() : std::string("?"));
        switch (game->CurrentState()) {
            case S::TITLE: return "title";
            case S::DRAW: return "hub";
            case S::SKIN_SELECT: return "skin shop";
            case S::SWORD_SELECT: return "sword shop";
            case S::MINI_GAME: return "mini game";
            default: return "fight";  // START, BATTLE, MOVE_AREA and RESULT before its screen
        }
    }

    // Adds a line when the level or the screen changed since the last one.
    void Note() {
        const std::string screen = Screen();
        if (screen.empty()) return;
        const std::string line = "L" + std::to_string(GameSaveData::GetHighLevel()) + " " + screen;
        if (lines.empty() || lines.back() != line) lines.push_back(line);
    }

    std::string Text() const {
        std::string t;
        for (const auto& l : lines) t += l + "\n";
        return t;
    }

    std::vector<std::string> lines;

private:
    template <class T>
    static bool Shown(T* screen) {
        return screen && screen->IsShown();
    }
};
