#pragma once
// Scene assembly of the side screens: the options dialog under the coin display, and the title
// with its profile dialog.
#include <memory>
#include <string>

#include "engine/Callback.h"
#include "engine/Math.h"

class ButtonController;
class OptionDialog;
class SpriteController;
class TitleScene;
namespace engine {
class GameObject;
class Sprite;
class SpriteCollection;
class Transform;
}  // namespace engine

namespace content {

// Draw order and depth of pop-ups over the screens (the message box and the fade stay above).
constexpr int kOrderSidePopup = 120;
constexpr float kZSidePopup = -30;

// Pieces shared by the side screens' pop-ups.
namespace SidePanel {
std::shared_ptr<engine::SpriteCollection> Ui();
std::shared_ptr<engine::SpriteCollection> Side();
engine::Sprite* AddSprite(engine::GameObject* go, const std::shared_ptr<engine::SpriteCollection>& from,
                          const std::string& name, int order, float scale = 1.0f);
// A tap box and a click bound to a handler (none: the owner binds it later).
ButtonController* Clickable(engine::GameObject* go, engine::Vector2 size, engine::Callback<> click);
// A full-screen shade that also swallows taps behind a pop-up.
SpriteController* Dim(engine::Transform* parent, int order, float alpha);
// A panel with a red ribbon carrying its title.
engine::GameObject* RibbonPanel(engine::Transform* parent, engine::Vector2 size, const std::string& title, int order);
}  // namespace SidePanel

OptionDialog* BuildOptionDialog(engine::Transform* parent);
void BuildTitle(TitleScene* title);

}  // namespace content
