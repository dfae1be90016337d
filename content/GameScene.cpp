/*
 * Registers the main game scene with the engine and, when that scene opens, builds its managers,
 * coin display, message box, fade and title. BuildGameScene first gets the art, sounds and
 * templates ready, because later steps take pointers to them or name them. It then makes each root
 * inactive, lets a Build helper fill and wire it, and keeps it in one vector. The last loop
 * switches the roots on in vector order, so the place where a root is made also decides when it
 * wakes. Anything a component reads in Awake has to be set before that loop.
 */
#include "content/GameScene.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "content/AfterFightContent.h"
#include "content/BattleContent.h"
#include "content/BackKeyReturn.h"
#include "content/Catalogues.h"
#include "content/DeveloperContent.h"
#include "content/SceneKit.h"
#include "content/BattleArt.h"
#include "content/HubArt.h"
#include "content/HubContent.h"
#include "content/ShopArt.h"
#include "battle/support/GlobalCameraManager.h"
#include "content/ShopContent.h"
#include "content/ResultContent.h"
#include "content/SpecialMoveContent.h"
#include "content/SoundEffects.h"
#include "content/BonusContent.h"
#include "content/SideModeContent.h"
#include "content/UiArt.h"
#include "content/MiniGameContent.h"
#include "drawing/DrawScene.h"
#include "drawing/SkinSelectScene.h"
#include "drawing/SwordSelectScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/ToolkitButton.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "framework/LoadingManager.h"
#include "framework/LoadingObject.h"
#include "framework/ResourceName.h"
#include "framework/SceneManager.h"
#include "framework/Scene_MainGame.h"
#include "framework/TouchManager.h"
#include "modes/MiniGameScene.h"
#include "modes/OptionDialog.h"
#include "modes/TitleScene.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonController.h"
#include "presentation/DM.h"
#include "presentation/DMButton.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"
#include "presentation/TextFitWidth.h"
#include "services/AdManager.h"
#include "services/Kestrova.h"

namespace content {

namespace {
using namespace engine;

// The design screen in world units, centred on the origin: x runs from -375 to 375 and y from -667
// to 667. The full-screen covers below are 1.5 times as large, 1125 x 2001.
constexpr float kScreenW = 750, kScreenH = 1334;
using SceneKit::kInk;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::Make;

// Draw order bands: backdrop, screens, the coin display, (pop-ups: SideModeContent.h), the message
// box, the fade. The coin display (four orders) sits over the battle and the shades of the screens
// after a fight (95, ResultContent.cpp), so the coins paid fly to a lit counter, and under those
// screens' own content (100 and up).
constexpr int kOrderBackdrop = -100;
constexpr int kOrderScreen = 0;
// Takes orders 96 to 99: the pill and the option button at 96, the coin icon at 97, the balance at
// 98 and the gain at 99. A fifth layer would land on 100, among the content of the screens after a
// fight.
constexpr int kOrderHud = 96;
// Takes orders 200 to 204, from back to front: tap block, panel, message text, button face, button
// label.
constexpr int kOrderDialog = 200;
// The cover is drawn at 900 and the loading image at 901, so both lie over an open message box.
constexpr int kOrderFade = 900;
// Nearer to the camera is hit first by a tap: the fade, then the message box, then pop-ups.
constexpr float kZDialogBlock = -50, kZDialogPanel = -55, kZDialogButton = -60;
// Has to stay below kZDialogButton (-60), or a tap during a fade would reach a message button
// before the cover.
constexpr float kZFade = -90;

// A root that stays inactive until the scene is put together, so Awake sees its settings.
GameObject* MakeRoot(const std::string& name, std::vector<GameObject*>& roots) {
    // Switching the object off straight after Create means that components added later do not wake
    // half wired. The entry in `roots` is what gets it switched on again at the end of
    // BuildGameScene; a root left out of the vector would stay off.
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    roots.push_back(go);
    return go;
}

// Looks the name up in UiArt's collection, so a picture of the hub, battle or shop art cannot be
// named here.
Sprite* AddSprite(GameObject* go, const std::string& name, int order, Vector3 scale = {1, 1, 1}) {
    return SceneKit::AddSprite(go, UiArt::Sprites(), name, order, scale);
}

SlicedSprite* AddSliced(GameObject* go, const std::string& name, Vector2 size, float border, int order) {
    return SceneKit::AddSliced(go, UiArt::Sprites(), name, size, border, order);
}

// A sliced button with a one-word label and a click bound to a handler.
template <class T>
ButtonController* AddButton(GameObject* go, const std::string& sprite, Vector2 size, const std::string& label, int px,
                            int order, T* handlerTarget, void (T::*handler)()) {
    AddSliced(go, sprite, size, 34, order);
    AddBox(go, size);
    auto* b = go->AddComponent<ButtonController>();
    if (!label.empty()) {
        GameObject* text = Make("Label", go->transform(), {0, 5, -1});
        b->text = AddText(text, label, px, Color::white(), 5, order + 1);
    }
    if (handlerTarget) b->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(handlerTarget, handler));
    return b;
}

// Centred on its own origin and wound from the lower left corner. For the fade's 1125 x 2001 the
// corners lie at x ±562.5 and y ±1000.5.
std::shared_ptr<PolygonMesh> Quad(float w, float h, Color c) {
    auto m = std::make_shared<PolygonMesh>("quad");
    m->AddPolygon({{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}}, c);
    return m;
}

// ---------------------------------------------------------------- the screens template

void RegisterMainGameTemplate() {
    // Every screen of the game becomes a child of one template, so the scene manager can bring
    // them in together. Each builder gets a component that has just been added to its child, and
    // fills in the objects and references below it.
    GameObject* t = Resources::CreateTemplate("Scene_MainGame");
    t->AddComponent<Scene_MainGame>();

    GameObject* hub = Make("DrawScene", t->transform());
    BuildHub(hub->AddComponent<DrawScene>());

    GameObject* battle = Make("MainScene", t->transform());
    BuildBattleScreen(battle->AddComponent<MainScene>());
    // Looks up the MainScene component added by the statement before it; placed any earlier, it
    // would find none.
    BuildSpecialMove(battle->GetComponent<MainScene>());
    BuildAfterFightScreens(t->transform());
    BuildResultScreens(t->transform());

    GameObject* mini = Make("MiniGameScene", t->transform());
    BuildMiniGame(mini->AddComponent<MiniGameScene>(), mini->transform());

    GameObject* skin = Make("SkinSelectScene", t->transform());
    auto* skinShop = skin->AddComponent<SkinSelectScene>();
    BuildSkinShop(skinShop);

    GameObject* sword = Make("SwordSelectScene", t->transform());
    auto* swordShop = sword->AddComponent<SwordSelectScene>();
    BuildSwordShop(swordShop);
}

// The message box's button, instantiated once per button of a message.
DMButton* RegisterDialogButtonTemplate() {
    // Makes the button the dialog clones. The sliced picture and the tap box share one size, so
    // the tap area is the visible face. DMButton gets its label, picture and box as references,
    // which is how it can change them for each message.
    GameObject* t = Resources::CreateTemplate("DialogButtonTemplate");
    const Vector2 size{static_cast<float>(UiArt::kWordButtonWidth), static_cast<float>(UiArt::kWordButtonHeight)};
    auto* sliced = t->AddComponent<SlicedSprite>();
    sliced->SetSprite(UiArt::Sprites(), "common_underlay");
    sliced->dimensions = size;
    sliced->SetBorders(34, 34, 34, 34);
    // One above the message text (202) and two above the panel (201); the label follows at 204.
    sliced->sortingOrder = kOrderDialog + 3;
    auto* wrapper = t->AddComponent<SlicedController>();
    wrapper->ENGLISH_CHANGE_FLG = true;
    auto* box = AddBox(t, size);
    auto* button = t->AddComponent<ToolkitButton>();
    button->messageName = DMButton::Methods::ClickButton;
    GameObject* label = Make("Text", t->transform(), {0, 5, -1});
    // The box's texts come at character sizes near DEF_CHAR_SIZE; this scale makes 335 a 36-pixel line.
    label->transform()->set_localScale({0.0335f, 0.0335f, 1});
    auto* text = AddText(label, "", 32, Color::white(), 4, kOrderDialog + 4);
    text->set_characterSize(DMButton::DEF_CHAR_SIZE);
    auto* dmButton = t->AddComponent<DMButton>();
    dmButton->mText = text;
    dmButton->mTexture = wrapper;
    dmButton->collider = box;
    return dmButton;
}

// ---------------------------------------------------------------- scene parts

Camera* BuildCamera(std::vector<GameObject*>& roots) {
    return SceneKit::AddMainCamera(MakeRoot("Main Camera", roots));
}

// Builds a full-screen cover with a loading image over it and gives both to the LoadingManager,
// which in turn goes to the scene manager together with the canvas root. Cover and image start
// switched off, so the scene opens with nothing over it.
void BuildFade(SceneManager* sceneManager, std::vector<GameObject*>& roots) {
    GameObject* canvas = MakeRoot("FadeCanvas", roots);
    canvas->transform()->set_position({0, 0, kZFade});
    GameObject* fadeGo = Make("LoadingManager", canvas->transform());
    auto* fade = fadeGo->AddComponent<LoadingManager>();
    GameObject* cover = Make("Cover", fadeGo->transform());
    auto* coverRenderer = cover->AddComponent<MeshRenderer>();
    // Reaches 187.5 units past the left and right edges of the design screen and 333.5 past its
    // top and bottom, which leaves a margin for displays of another shape.
    coverRenderer->mesh = Quad(kScreenW * 1.5f, kScreenH * 1.5f, Color::white());
    coverRenderer->sortingOrder = kOrderFade;
    // The cover blocks taps while it is up.
    AddBox(cover, {kScreenW * 1.5f, kScreenH * 1.5f});
    // Switching the object off takes its collider out too; left on, it would swallow each tap
    // while no fade is running.
    cover->SetActive(false);
    fade->mFade = coverRenderer;
    // The dark blue 1B2436 as fractions (27, 36 and 54 of 255). Alpha starts at 0, so the cover is
    // see-through until the fade raises it.
    fade->originMaterial = std::make_shared<Material>("FadeCover", Color(0.106f, 0.141f, 0.212f, 0));
    fade->FADE_TIME = 0.4f;
    GameObject* loading = Make("LoadingImage", fadeGo->transform(), {0, -80, -1});
    auto* loadingSprite = AddSprite(loading, "loading_obj_0", kOrderFade + 1);
    loading->AddComponent<SpriteController>();
    // LoadingObject takes the SpriteController found on the same object, so the line above must
    // come first.
    loading->AddComponent<LoadingObject>()->mSprite = loading->GetComponent<SpriteController>();
    loading->SetActive(false);
    fade->mLoading = loadingSprite;
    sceneManager->mLoadingManager = fade;
    sceneManager->mFadeCanvas = canvas;
}

// Puts a screen-wide tap block at the back, then the panel with its text, then an anchor for the
// cloned buttons, each nearer to the camera than the one before. The pieces are handed to DM as
// fields; block and panel stay off until a message is shown.
void BuildDialog(DM* dm, DMButton* buttonTemplate) {
    Transform* r = dm->transform();
    r->set_position({0, 0, kZDialogBlock});
    GameObject* block = Make("TouchBlock", r);
    // The picture is scaled as one of 8 units a side: 1125 / 8 is about 140.6 and 2001 / 8 about
    // 250.1, which gives the same area as the collider added below.
    auto* blockSprite = AddSprite(block, "ui_white", kOrderDialog, {kScreenW * 1.5f / 8, kScreenH * 1.5f / 8, 1});
    // Starts fully transparent. The block still stops taps once it is on, because the collider and
    // not the colour does that.
    blockSprite->set_color({0, 0, 0, 0});
    AddBox(block, {kScreenW * 1.5f, kScreenH * 1.5f});
    dm->mTouchBlock = block->AddComponent<SpriteController>();
    block->SetActive(false);

    // Child positions are relative to the root at -50, so the difference is used: -55 - (-50) = -5
    // puts the panel at -55 in the world.
    GameObject* panel = Make("DialogPanel", r, {0, 0, kZDialogPanel - kZDialogBlock});
    auto* sliced = AddSliced(panel, "dialog_panel", {600, 360}, 34, kOrderDialog + 1);
    (void)sliced;
    dm->mDialog = panel->AddComponent<SlicedController>();
    // The tap-anywhere area covers the screen; the box keeps it over the centre.
    dm->mDialogCollider = AddBox(panel, {kScreenW, kScreenH});
    auto* whole = panel->AddComponent<ToolkitButton>();
    // The button lies on the panel but the handler belongs to DM, so the message has to be aimed
    // at DM's own object.
    whole->target = dm->gameObject();
    whole->messageName = DM::Methods::ClickDialogButton;
    dm->mDialogWholeButton = whole;
    GameObject* text = Make("DialogText", panel->transform(), {0, 0, -1});
    dm->mDialogText = AddText(text, "", 40, kInk, 0, kOrderDialog + 2);
    // Again a relative depth: -60 - (-55) = -5. It brings the buttons in front of the panel's
    // screen-wide box, which would otherwise take their taps.
    GameObject* anchor = Make("ButtonAnchor", panel->transform(), {0, 0, kZDialogButton - kZDialogPanel});
    dm->mButtonAnchor = anchor->transform();
    dm->mDialogButtonPref = buttonTemplate;
    dm->DIALOG_RESIZE_BODER = {500, 200, 0};
    dm->SHOW_LOG = DM::SHOW_LOG_TYPE::ERROR;
    panel->SetActive(false);
}

void BuildHud(CommonUIManager* hud) {
    Transform* r = hud->transform();
    // In front of screens at z 0 and behind the message box at -50, so an open message keeps taps
    // away from the option button.
    r->set_position({0, 0, -10});
    GameObject* counter = Make("CoinCounter", r, {212, 602, 0});
    AddSliced(counter, "hud_pill", {270, 84}, 30, kOrderHud);
    AddSprite(Make("Coin", counter->transform(), {-98, 0, -1}), "coin_icon", kOrderHud + 1);
    // The balance sits between the icon (to x -62) and the pill's right end (135), and shrinks to
    // stay there up to the top balance.
    GameObject* point = Make("PointText", counter->transform(), {36, 2, -1});
    hud->pointText = AddText(point, "0", 50, Color::white(), 5, kOrderHud + 2);
    // A width of 172 centred on x 36 spans -50 to 122. That leaves 12 units to the icon's edge at
    // -62 and 13 to the pill's end at 135.
    point->AddComponent<TextFitWidth>()->maxWidth = 172;
    GameObject* gain = Make("AddPointText", counter->transform(), {36, -50, -1});
    hud->addPointText = AddText(gain, "+0", 44, Color::white(), 5, kOrderHud + 3);
    GameObject* option = Make("OptionButton", r, {-300, 602, -1});
    AddSprite(option, "option_button", kOrderHud, {0.95f, 0.95f, 1});
    AddBox(option, {96, 96});
    auto* optionButton = option->AddComponent<ButtonController>();
    // The callback holds a plain pointer to the display component. The button is a descendant of
    // that component's object, so the two belong to the same tree.
    optionButton->clickEvent.sceneCallbacks.push_back(Callback<>::Bind(hud, &CommonUIManager::ClickOptionButton));
    hud->optionButtonObj = option;
    // The option dialog hangs below the display, so it inherits the offset of -10 and is switched
    // on and off with it.
    hud->optionDialog = BuildOptionDialog(r);
}

}  // namespace

// Builds nothing yet: it stores the build function under the scene's name, with three groups of
// painting work as separate steps. The build asks for the interface art again and gets what these
// steps left behind.
void RegisterGameScene() {
    Engine::Get().RegisterScene(kGameScene, [] { BuildGameScene(); });
    // Painted while the boot scene waits for the publisher's service, so the build finds them.
    Engine::Get().RegisterScenePreparation(kGameScene, {
                                                           [] {
                                                               // The sounds are made from launch on their
                                                               // own threads; the build registers them.
                                                               UiArt::Sprites();
                                                               UiArt::NumberFont();
                                                           },
                                                           [] {
                                                               HubArt::Sprites();
                                                               // Cheap next to the sprites: this sets up the
                                                               // backdrops' names and painters, while each picture
                                                               // is painted at its first use.
                                                               HubArt::Backdrops();
                                                           },
                                                           [] {
                                                               BattleArt::Sprites();
                                                               ShopArt::Sprites();
                                                               ShopArt::Backdrops();
                                                           },
                                                       });
}

void BuildGameScene() {
    UiArt::Sprites();
    UiArt::NumberFont();
    // The names are kept for the AudioManager below, which needs them in its field before it
    // wakes.
    const std::vector<std::string>& seNames = SoundEffects::Register();
    RegisterMainGameTemplate();
    // Made ahead of the roots because BuildDialog stores this pointer as the pattern for its
    // buttons.
    DMButton* buttonTemplate = RegisterDialogButtonTemplate();

    std::vector<GameObject*> roots;
    // Whatever this adds to the vector comes first and therefore wakes ahead of the touch manager.
    BuildDeveloperObjects(roots);
    // Touches first, so everything after it reads this frame's table.
    GameObject* touchGo = MakeRoot("TouchManager", roots);
    auto* touch = touchGo->AddComponent<TouchManager>();
    Camera* cam = BuildCamera(roots);
    // The touch root was made before the camera to get the earlier place in the order, so its
    // camera references can be filled in only now. That works because neither root is awake yet.
    touch->myCamera = cam;
    touch->mSpriteCamera = cam;

    GameObject* fit = MakeRoot("GlobalCameraManager", roots);
    fit->AddComponent<GlobalCameraManager>()->mMainCameraToolkit = cam;

    GameObject* audioGo = MakeRoot(ResourceName::AUDIO_MANAGER, roots);
    audioGo->AddComponent<AudioManager>()->arraySeName = seNames;

    GameObject* smGo = MakeRoot("SceneManager", roots);
    auto* sceneManager = smGo->AddComponent<SceneManager>();
    sceneManager->START_SCENE = SceneManager::SceneType::MAIN_GAME;
    BuildFade(sceneManager, roots);

    GameObject* dmGo = MakeRoot("DM", roots);
    BuildDialog(dmGo->AddComponent<DM>(), buttonTemplate);

    GameObject* hudGo = MakeRoot("CommonUIManager", roots);
    BuildHud(hudGo->AddComponent<CommonUIManager>());

    // The publisher's wrapper before the title, which reads the A/B type when it wakes (a game
    // scene opened on its own brings its own wrapper).
    MakeRoot("Kestrova", roots)->AddComponent<Kestrova>();
    GameObject* titleGo = MakeRoot("TitleScene", roots);
    BuildTitle(titleGo->AddComponent<TitleScene>());

    BuildCatalogues(MakeRoot("Catalogues", roots));
    MakeRoot("GameManager", roots)->AddComponent<GameManager>();
    // After the game manager: entering the title stores the balance the gain counts from.
    BuildLoginBonus(MakeRoot("LoginBonusRoot", roots)->transform());
    MakeRoot("AdManager", roots)->AddComponent<AdManager>();

    // By now the references between roots are set, such as the touch manager's camera or the scene
    // manager's fade, so an Awake finds them whichever root comes first. Moving a MakeRoot call
    // changes the order of this loop.
    for (GameObject* go : roots) go->SetActive(true);
}

}  // namespace content
