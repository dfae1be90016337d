#pragma once
// The figure the skin shop dresses on its turntable: a base body with one anchor per part; the
// skins are instantiated from the skin catalogue the first time they are shown.
// Dressing a part shows the base body and only that part's skin (none for -1 or a number
// outside the part) and hides a lone special; dressing a special hides the body and every
// part and shows the special alone (a full set is dressed by the caller through its parts).
#include <array>
#include <vector>

#include "drawing/SkinListManager.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class ShopMannequin : public engine::Component {
    ENGINE_COMPONENT(ShopMannequin)
public:
    // Scene settings: the body, and where each part's skin goes (HEAD..SPECIAL).
    engine::Ref<engine::GameObject> baseBody;
    std::array<engine::Ref<engine::Transform>, 6> partAnchors;
    // Draw order of each part's skin (HEAD..SPECIAL). Layers go by order, not by depth, so that
    // a turn of the figure never brings a part behind the body.
    std::array<int, 6> partSortingOrders{6, 7, 4, 3, 2, 5};

    void ChangeSkin(SkinListManager::Type _type, int _no);
    // The skin shown for a part, or -1.
    int ShownSkin(SkinListManager::Type _type) const;

private:
    engine::GameObject* Model(int part, int no);
    void ShowOnly(int part, int no);

    std::array<std::vector<engine::Ref<engine::GameObject>>, 6> models;
    std::array<int, 6> shown{-1, -1, -1, -1, -1, -1};
};
