#include "content/AfterFightContent.h"

#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/NewActionManager.h"
#include "content/SceneKit.h"

namespace content {

using SceneKit::Make;

void BuildAfterFightScreens(engine::Transform* parent) {
    engine::GameObject* screens = Make("AfterFightScreens", parent);

    engine::GameObject* gift = Make("GiftBoxManager", screens->transform());
    auto* giftBox = gift->AddComponent<GiftBoxManager>();
    giftBox->rootObj = Make("GiftBoxRoot", gift->transform());

    engine::GameObject* attack = Make("NewActionManager", screens->transform());
    auto* newAction = attack->AddComponent<NewActionManager>();
    newAction->rootObj = Make("NewActionRoot", attack->transform());
}

}  // namespace content
