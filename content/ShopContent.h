#pragma once
// The two shop screens as the game scene holds them: layout, list-button templates, turntables
// and the figure the skin shop dresses.
class ShopMannequin;
class SkinSelectScene;
class SwordSelectScene;

namespace engine {
class Transform;
}

namespace content {

void BuildSkinShop(SkinSelectScene* shop);
void BuildSwordShop(SwordSelectScene* shop);
// The figure the skin shop dresses, about 330 units tall, under parent.
ShopMannequin* BuildShopMannequin(engine::Transform* parent);

}  // namespace content
