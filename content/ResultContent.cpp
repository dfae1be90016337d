#include "content/ResultContent.h"

#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultManager.h"
#include "content/SceneKit.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace content {

using namespace engine;
using SceneKit::Make;

void BuildResultScreens(Transform* parent) {
    GameObject* holder = Make("ResultScreens", parent);
    holder->AddComponent<ResultManager>();
    holder->AddComponent<KeepWeaponManager>();
    holder->AddComponent<NewWeaponsManager>();
}

}  // namespace content
