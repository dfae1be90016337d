#pragma once
// Scene assembly of the bonus screens: the login bonus's window, over every screen at start-up,
// and the hub's daily-bonus panel.
class DrawScene;
namespace engine {
class Transform;
}

namespace content {

void BuildLoginBonus(engine::Transform* parent);
// The panel under `parent`, kept in the hub's reference.
void BuildDailyBonus(DrawScene* hub, engine::Transform* parent);

}  // namespace content
