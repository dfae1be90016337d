#pragma once
// Scene assembly of the side screens: the options dialog under the coin display, and the title
// with its profile dialog.
class OptionDialog;
class TitleScene;
namespace engine {
class Transform;
}

namespace content {

// Draw order and depth of pop-ups over the screens (the message box and the fade stay above).
constexpr int kOrderSidePopup = 120;
constexpr float kZSidePopup = -30;

OptionDialog* BuildOptionDialog(engine::Transform* parent);
void BuildTitle(TitleScene* title);

}  // namespace content
