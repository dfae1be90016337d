/*
 * Takes snapshots of the running game by looking up live objects and copying plain values out of
 * them. VisibleButtons walks the active objects and projects the buttons to screen points,
 * View::Now gathers the game state, layers and overlays, and FightState describes the fighters as
 * text. Lookups that find nothing leave defaults or give empty text, so the calls also work while
 * the game is still loading.
 */
#include "monkey/GameView.h"

#include <cstdio>
#include <utility>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewActionManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/ToolkitButton.h"
#include "engine/render/Camera.h"
#include "framework/SceneManager.h"
#include "framework/Scene_MainGame.h"
#include "modes/DailyBonus.h"
#include "modes/LoginBonus.h"
#include "modes/MiniGameManager.h"
#include "modes/MiniGameResultManager.h"
#include "presentation/DM.h"

namespace monkey {

namespace {

// Climbs from the object to the root, putting each parent's name in front: Play under Menu under
// Canvas gives "Canvas/Menu/Play".
std::string PathOf(const engine::GameObject* go) {
    std::string path = go->name();
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name() + "/" + path;
    return path;
}

// The after-fight screens say IsShown, the mini game's IsShowing, the bonus panels neither.
template <class Screen>
bool Shown() {
    // The choice between the two method names is made at compile time, so a screen needs just one
    // of them. A screen that cannot be found counts as not shown.
    const Screen* s = Screen::Find();
    if constexpr (requires { s->IsShown(); }) return s && s->IsShown();
    else return s && s->IsShowing();
}
template <class Panel>
bool PanelShown() {
    // An active component is not enough: the panel's own obj must be set and active along with all
    // its parents.
    Panel* p = engine::Engine::Get().FindFirstActive<Panel>();
    return p && p->obj && p->obj->activeInHierarchy();
}

// Every check runs while the table is built, whatever the outcome of the others. The names come
// out in table order, and several can be showing at once.
std::vector<std::string> Panels() {
    const std::pair<bool, const char*> all[] = {
        {Shown<ResultManager>(), "result"},
        {Shown<NewWeaponsManager>(), "new-weapons-offer"},
        {Shown<KeepWeaponManager>(), "keep-weapon-offer"},
        {Shown<GiftBoxManager>(), "gift-boxes"},
        {Shown<NewActionManager>(), "new-attack"},
        {Shown<MiniGameManager>(), "mini-game-invitation"},
        {Shown<MiniGameResultManager>(), "mini-game-result"},
        {PanelShown<LoginBonus>(), "login-bonus"},
        {PanelShown<DailyBonus>(), "daily-bonus"},
    };
    std::vector<std::string> out;
    for (const auto& [shown, name] : all)
        if (shown) out.push_back(name);
    return out;
}

}  // namespace

std::vector<Button> VisibleButtons() {
    std::vector<Button> out;
    const engine::Vector2 screen{static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    engine::Engine::Get().ForEachActiveInOrder([&](engine::GameObject* go) {
        const auto* b = go->GetComponent<engine::ToolkitButton>();
        // A button without a camera of its own is seen through the main camera; a disabled button,
        // or one with no camera at all, is left out.
        engine::Camera* cam = b && b->enabled() ? (b->uiCamera ? b->uiCamera.get() : engine::Camera::main()) : nullptr;
        if (cam) {
            const engine::Vector3 s = cam->WorldToScreenPoint(go->transform()->position());
            // Tests the object's position, not its area, so a button whose position lies off the
            // screen is dropped even if an edge still shows. The upper bounds are excluded: on a
            // screen 1080 wide, x = 1080 is outside. A button covered by another object is still
            // listed.
            if (s.x >= 0 && s.y >= 0 && s.x < screen.x && s.y < screen.y) out.push_back({PathOf(go), {s.x, s.y}});
        }
        return false;  // on through every object
    });
    return out;
}

// The result points into the caller's vector, so it is good while that vector lives unchanged.
// With several matches the first in world order wins.
const Button* FindButton(const std::vector<Button>& buttons, const std::string& leaf) {
    for (const Button& b : buttons) {
        const size_t slash = b.name.rfind('/');
        // Compares the whole last part of the path: in "Canvas/Menu/Play" the last slash is at 11,
        // so the text from 12 must equal the leaf. "PlayAgain" does not match "Play".
        if (b.name.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos, leaf) == 0) return &b;
    }
    return nullptr;
}

// Without both managers gameUp stays false, which makes Home false and Name read LOADING whatever
// the other fields say.
View View::Now(bool withPanels) {
    View s;
    GameManager* gm = GameManager::instance.get();
    SceneManager* sm = SceneManager::instance.get();
    s.gameUp = gm != nullptr && sm != nullptr;
    if (gm) s.state = gm->CurrentState();
    if (sm) {
        s.layers = sm->LayerCount();
        s.fade = sm->GetFadeFlg();
        // The top layer is known by the component its close callback is bound to. With no such
        // target, topLayer stays empty and baseLayer keeps its default of true.
        if (engine::Component* top = sm->GetNowLayerCloseCallBack().target()) {
            s.topLayer = top->gameObject()->name();
            s.baseLayer = dynamic_cast<Scene_MainGame*>(top) != nullptr;
        }
    }
    s.video = engine::AdMediation::IsVideoOpen();
    if (DM* dm = DM::instance.get()) s.dialog = dm->IsOpen();
    if (s.gameUp && withPanels) s.panels = Panels();
    return s;
}

std::string View::Name() const { return gameUp ? GameManager::StateName(state) : "LOADING"; }

// Adds just what is present: two layers topped by an object named Options, during a fade, add "
// layers=2(Options) fade". Panels are not part of the line.
std::string View::Describe() const {
    std::string d = Name();
    if (layers) d += " layers=" + std::to_string(layers) + "(" + topLayer + ")";
    if (fade) d += " fade";
    if (video) d += " video";
    if (dialog) d += " dialog";
    return d;
}

std::string FightState() {
    MainScene* battle = engine::Engine::Get().FindFirstActive<MainScene>();
    if (!battle) return "";
    // Gives one fighter's local position, state number and the conditions that hold, or " none"
    // for an empty reference.
    auto where = [](const CharacterScript* c) {
        if (!c) return std::string(" none");
        const engine::Vector3 p = c->transform()->localPosition();
        char buf[128];
        // The size limit cuts an overlong line short instead of writing past the buffer.
        std::snprintf(buf, sizeof buf, " (%.2f, %.2f) state %d%s%s%s%s", static_cast<double>(p.x), static_cast<double>(p.y),
                      static_cast<int>(c->State), c->IsFall ? " falling" : "", c->IsStiffen ? " stiff" : "",
                      c->isKockback ? " knocked" : "", c->ActionGate() ? "" : " no-actions");
        return std::string(buf);
    };
    std::string s = "; fighter" + where(battle->myChara.get()) + "; enemies";
    for (const auto& e : battle->enemyCharas) s += where(e.get());
    return s;
}

}  // namespace monkey
