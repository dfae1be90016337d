#pragma once
// The daily-bonus panel. For now only what the hub uses: whether a free present is due, and
// opening the panel; the reward table, its clock and its buttons come with the side modes.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class DailyBonus : public engine::Component {
    ENGINE_COMPONENT(DailyBonus)
public:
    engine::Ref<engine::GameObject> obj;  // the panel's root
    bool getableFlg = false;

    bool GetGetableFlg() const { return getableFlg; }
    void Show() {
        if (obj) obj->SetActive(true);
    }
};
