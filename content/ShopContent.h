#pragma once
// The two shop screens as the game scene holds them: layout, list-button templates, turntables
// and the figure the skin shop dresses.
class SkinSelectScene;
class SwordSelectScene;

namespace content {

void BuildSkinShop(SkinSelectScene* shop);
void BuildSwordShop(SwordSelectScene* shop);


}  // namespace content
