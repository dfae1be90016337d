/*
 * Builds the object trees of the title screen, the profile dialog and the options dialog, and
 * connects them to their scripts. The SidePanel helpers make the shared pieces: sprites, click
 * areas, dark backdrops and ribboned panels. Builders position children relative to their parent,
 * store the objects a script needs in its fields, and bind presses to script methods. BuildTitle
 * also builds the profile dialog, while BuildOptionDialog stands apart and returns its script.
 * Dialogs are wired while active and hidden at the end. Stacking depends on sorting orders counted
 * up from a base, so new pieces must fit between the existing numbers.
 */
#include "content/SideModeContent.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/SceneKit.h"
#include "content/SideModeArt.h"
#include "content/UiArt.h"
#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "modes/OptionDialog.h"
#include "modes/ProfileScript.h"
#include "modes/TitleScene.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

namespace content {

namespace SidePanel {
using namespace engine;

constexpr float kScreenW = 750, kScreenH = 1334;

std::shared_ptr<SpriteCollection> Ui() { return UiArt::Sprites(); }
std::shared_ptr<SpriteCollection> Side() { return SideModeArt::Sprites(); }

// Applies one scale to both x and y. Pictures that need uneven scaling, such as the title's clouds
// and hills, go straight to SceneKit::AddSprite.
Sprite* AddSprite(GameObject* go, const std::shared_ptr<SpriteCollection>& from, const std::string& name, int order,
                  float scale) {
    return SceneKit::AddSprite(go, from, name, order, {scale, scale, 1});
}

// The click area is set apart from the picture's size: the profile's flag is drawn 156 by 104 but
// takes presses over 160 by 110. An empty callback is not added to the list, so a caller may pass
// {} and leave the binding to a script, as the option switches do.
ButtonController* Clickable(GameObject* go, Vector2 size, Callback<> click) {
    SceneKit::AddBox(go, size);
    auto* b = go->AddComponent<ButtonController>();
    if (click) b->clickEvent.sceneCallbacks.push_back(click);
    return b;
}

SpriteController* Dim(Transform* parent, int order, float alpha) {
    GameObject* dim = SceneKit::Make("Dim", parent);
    Sprite* s = AddSprite(dim, Ui(), "ui_white", order);
    // Dividing by 8 treats ui_white as 8 units across. The scale of about 140.6 by 250.1 then
    // gives 1125 by 2001, one and a half screens each way and the same area as the box below.
    // Change both together.
    s->set_scale({kScreenW * 1.5f / 8, kScreenH * 1.5f / 8, 1});
    s->set_color({0, 0, 0, alpha});
    SceneKit::AddBox(dim, {kScreenW * 1.5f, kScreenH * 1.5f});
    return dim->AddComponent<SpriteController>();
}

// Uses order + 1 for the panel, + 2 for the ribbon and + 3 for the title, so callers place their
// content from order + 2 up. The returned root sits at the panel's centre, and children's
// positions count from there.
GameObject* RibbonPanel(Transform* parent, Vector2 size, const std::string& title, int order) {
    GameObject* root = SceneKit::Make("Dialog", parent, {0, 0, -2});
    SceneKit::AddSliced(root, Ui(), "dialog_panel", size, 34, order + 1);
    // Puts the ribbon across the panel's top edge. For a height of 660 the edge is at 330 and the
    // ribbon, centred at 324, spans 272 to 376.
    GameObject* ribbon = SceneKit::Make("Ribbon", root->transform(), {0, size.y / 2 - 6, -0.5f});
    SceneKit::AddSliced(ribbon, Side(), "ribbon", {size.x * 0.86f, 104}, 30, order + 2);
    SceneKit::AddText(SceneKit::Make("Title", ribbon->transform(), {0, 6, -0.2f}), title, 56, Color::white(), 7, order + 3);
    return root;
}

}  // namespace SidePanel

namespace {
using namespace engine;
using SceneKit::AddBox;
using SceneKit::AddText;
using SceneKit::kInk;
using SceneKit::Make;
using namespace SidePanel;

// Leaves a wide gap below the screen's own order. Sky, glow, clouds and hills take -100 to -96 and
// so stay behind the blade at 0.
constexpr int kOrderBackdrop = -100;
constexpr int kOrderScreen = 0;
const Color kGold = Color::Hex(0xFFE14D);

// A sliced button face with a one-word label.
ButtonController* WordButton(GameObject* go, const std::string& face, Vector2 size, const std::string& label, int px,
                             int order, Callback<> click) {
    // The face takes order and the label order + 1, so one button uses up two sorting levels. An
    // empty label creates no text object.
    SceneKit::AddSliced(go, Ui(), face, size, 34, order);
    if (!label.empty()) AddText(Make("Label", go->transform(), {0, 5, -1}), label, px, Color::white(), 5, order + 1);
    return Clickable(go, size, click);
}

// The title's big drawn blade: an ink-blue stroke of a sword with a gold guard.
std::shared_ptr<PolygonMesh> TitleBlade() {
    // In this mesh y grows upward, with the tip at 430 and the pommel at -290. The last argument
    // separates the layers: ink shapes at 2 are larger and must lie behind the colour at 1 and the
    // highlight at 0, or they would hide them.
    auto m = std::make_shared<PolygonMesh>("title_blade");
    m->AddPolygon({{-46, -60}, {46, -60}, {52, 330}, {0, 430}, {-52, 330}}, kInk, 2);
    m->AddPolygon({{-34, -50}, {34, -50}, {38, 320}, {0, 405}, {-38, 320}}, Color::Hex(0x3EC5FF), 1);
    m->AddPolygon({{-10, -50}, {6, -50}, {10, 310}, {0, 360}, {-12, 310}}, Color::Hex(0xBFEFFF), 0);
    m->AddPolygon({{-140, -104}, {140, -104}, {156, -60}, {-156, -60}}, kInk, 2);
    m->AddPolygon({{-130, -96}, {130, -96}, {142, -66}, {-142, -66}}, Color::Hex(0xFFC72C), 1);
    m->AddPolygon({{-26, -270}, {26, -270}, {26, -104}, {-26, -104}}, kInk, 2);
    m->AddPolygon({{-18, -262}, {18, -262}, {18, -104}, {-18, -104}}, Color::Hex(0x8A4B2A), 1);
    std::vector<Vector2> pommel, pommelInk;
    for (int i = 0; i < 20; ++i) {
        float a = static_cast<float>(i) * 2 * Mathf::PI / 20;
        // Twenty points 18 degrees apart give two circles around one centre. Radius 44 against 36
        // leaves an ink ring 8 units wide.
        pommelInk.push_back({std::cos(a) * 44, -290 + std::sin(a) * 44});
        pommel.push_back({std::cos(a) * 36, -290 + std::sin(a) * 36});
    }
    m->AddPolygon(pommelInk, kInk, 2);
    m->AddPolygon(pommel, Color::Hex(0xFFC72C), 1);
    return m;
}

void BuildProfileDialog(TitleScene* title, Transform* parent) {
    const int order = kOrderSidePopup;
    GameObject* dialog = Make("ProfileDialog", parent, {0, 0, kZSidePopup});
    Dim(dialog->transform(), order, 0.55f);
    GameObject* root = RibbonPanel(dialog->transform(), {600, 660}, "PROFILE", order);
    Transform* r = root->transform();
    // The script sits on its own child of the dialog, beside the panel. The title keeps this
    // script, while the object switched off at the end is the dialog above it.
    auto* profile = Make("Profile", dialog->transform())->AddComponent<ProfileScript>();

    AddText(Make("FlagLabel", r, {0, 200, -1}), "COUNTRY", 34, kInk, 0, order + 2);
    GameObject* flag = Make("FlagButton", r, {0, 110, -1});
    profile->nationalFlagSprite = AddSprite(flag, Side(), "NationalFlag_0", order + 3, 1.3f);
    Clickable(flag, {160, 110}, Callback<>::Bind(profile, &ProfileScript::ClickNationalFlag));

    AddText(Make("NameLabel", r, {0, 10, -1}), "YOUR NAME", 34, kInk, 0, order + 2);
    GameObject* field = Make("NameField", r, {0, -60, -1});
    SceneKit::AddSliced(field, Side(), "name_field", {440, 100}, 30, order + 2);
    profile->nameText = AddText(Make("Name", field->transform(), {0, 2, -0.5f}), ProfileScript::PLACEHOLDER, 46,
                                Color::white(), 0, order + 3);
    Clickable(field, {440, 100}, Callback<>::Bind(profile, &ProfileScript::ClickPlayerNameButton));

    GameObject* ok = Make("OKButton", r, {0, -220, -1});
    WordButton(ok, "button_green", {300, 120}, "OK", 64, order + 3, Callback<>::Bind(title, &TitleScene::ClickProfileOKButton));

    // The flag chooser: a grid of every flag over the profile.
    GameObject* chooser = Make("SelectNationalFlagDialog", dialog->transform(), {0, 0, -6});
    // The profile's highest order is the OK label at order + 4, so the chooser's backdrop starts
    // at + 5 to cover it. The chooser's panel then takes + 6 to + 8, the flags + 8, and the
    // selection frame and close button + 9.
    Dim(chooser->transform(), order + 5, 0.35f);
    GameObject* panel = RibbonPanel(chooser->transform(), {680, 620}, "CHOOSE A FLAG", order + 5);
    Transform* p = panel->transform();
    GameObject* frame = Make("SelectFrame", p, {0, 0, -0.5f});
    AddSprite(frame, Side(), "flag_frame", order + 9);
    for (int i = 0; i < SideModeArt::kFlagCount; ++i) {
        // Five columns 120 apart and rows 110 apart, filled from the top left. Flag 7 is column 2,
        // row 1: x = 0 and y = 70, lowered by 45 to 25. Flag 19 lands at (240, -195). A fifth row
        // would be centred at -305 and run over the panel's bottom edge at -310.
        const float x = -240.0f + static_cast<float>(i % 5) * 120.0f, y = 180.0f - static_cast<float>(i / 5) * 110.0f;
        GameObject* b = Make("Flag" + std::to_string(i), p, {x, y - 45, -1});
        AddSprite(b, Side(), "NationalFlag_" + std::to_string(i), order + 8, 0.85f);
        // The bound i is the flag's number, and the buttons are pushed in the same order, so
        // position i in nationalFlagButton belongs to flag i.
        Clickable(b, {110, 90}, Callback<>::Bind(profile, &ProfileScript::ClickSelectNationalFlag, i));
        profile->nationalFlagButton.push_back(b);
    }
    GameObject* close = Make("CloseButton", p, {300, 280, -2});
    AddSprite(close, Side(), "close_button", order + 9);
    Clickable(close, {84, 84}, Callback<>::Bind(profile, &ProfileScript::CloseSelectNationalFlagDialog));
    profile->selectNationalFlagDialog = chooser;
    profile->nationalFlagSelectFlame = frame;
    title->profileObj = profile;
    // Switching off the outermost object hides backdrop, panel and chooser together, once the
    // references are in place.
    dialog->SetActive(false);
}

void BuildDeveloperControls(TitleScene* title, Transform* r) {
    GameObject* column = Make("DeveloperControls", r, {-300, 420, -5});
    float y = 0;
    for (int type = 0; type < 3; ++type) {
        GameObject* b = Make("ABType" + std::to_string(type), column->transform(), {0, y, 0});
        WordButton(b, "button_blue", {120, 64}, std::string("A/B ") + std::to_string(type), 26, kOrderScreen + 6,
                   Callback<>::Bind(title, &TitleScene::DebugChangeABtest, type));
        // Buttons 64 high at steps of 74 leave gaps of 10. After three passes y is -222, which
        // becomes the wipe button's place, so another type would push that button down by itself.
        y -= 74;
    }
    GameObject* wipe = Make("DeleteSaveData", column->transform(), {0, y, 0});
    WordButton(wipe, "common_no", {120, 64}, "WIPE", 26, kOrderScreen + 6,
               Callback<>::Bind(title, &TitleScene::DebugDeleteSaveData));
}

}  // namespace

OptionDialog* BuildOptionDialog(Transform* parent) {
    const int order = kOrderSidePopup;
    GameObject* go = Make("OptionDialog", parent, {0, 0, kZSidePopup});
    auto* dialog = go->AddComponent<OptionDialog>();
    SpriteController* dim = Dim(go->transform(), order, 1.0f);
    dialog->backGround = dim;
    // The backdrop and the panel are switched off separately, and the object carrying OptionDialog
    // stays active. The profile dialog differs: there the whole tree goes off.
    dim->gameObject()->SetActive(false);
    GameObject* root = RibbonPanel(go->transform(), {600, 820}, "OPTIONS", order);
    Transform* r = root->transform();

    struct Row {
        const char* name;
        const char* label;
        const char* icon;
        // A pointer to a member names the OptionDialog field that receives this row's switch, so
        // one loop can fill three different fields.
        engine::Ref<ButtonController> OptionDialog::*button;
    };
    const Row rows[] = {{"Music", "MUSIC", "icon_music", &OptionDialog::bgmButton},
                        {"Sound", "SOUND", "icon_sound", &OptionDialog::seButton},
                        {"Vibration", "VIBRATION", "icon_vibe", &OptionDialog::vibeButton}};
    // The rows land at 230, 94 and -42, leaving y at -178 and the privacy button at -182. A fourth
    // row would move that button to -318, exactly onto the OK button, so the panel would need a
    // new layout.
    float y = 230;
    for (const Row& row : rows) {
        GameObject* line = Make(std::string(row.name) + "Row", r, {0, y, -1});
        SceneKit::AddSliced(line, Side(), "option_row", {520, 116}, 28, order + 2);
        AddSprite(Make("Icon", line->transform(), {-200, 0, -0.3f}), Side(), row.icon, order + 3, 0.82f);
        AddText(Make("Label", line->transform(), {-150, 2, -0.3f}), row.label, 32, kInk, 0, order + 3,
                TextAnchor::MiddleLeft);
        GameObject* sw = Make(std::string(row.name) + "Switch", line->transform(), {160, 4, -0.6f});
        AddSprite(sw, Ui(), OptionDialog::PAD_ON, order + 4, 0.8f);
        // The dialog binds each switch to its toggle when it wakes.
        dialog->*row.button = Clickable(sw, {180, 78}, {});
        y -= 136;
    }
    GameObject* privacy = Make("PrivacyButton", r, {0, y - 4, -1});
    SceneKit::AddSliced(privacy, Ui(), "button_blue", {400, 90}, 30, order + 3);
    AddSprite(Make("Icon", privacy->transform(), {-160, 4, -0.3f}), Side(), "icon_privacy", order + 4, 0.6f);
    AddText(Make("Label", privacy->transform(), {24, 5, -0.3f}), "PRIVACY POLICY", 34, Color::white(), 4, order + 4);
    Clickable(privacy, {400, 90}, Callback<>::Bind(dialog, &OptionDialog::ClickPrivacyBtn));

    GameObject* ok = Make("OKButton", r, {0, -318, -1});
    WordButton(ok, "button_green", {300, 110}, "OK", 60, order + 3, Callback<>::Bind(dialog, &OptionDialog::ClickDesideBtn));
    GameObject* close = Make("CloseButton", r, {272, 392, -2});
    AddSprite(close, Side(), "close_button", order + 5);
    Clickable(close, {84, 84}, Callback<>::Bind(dialog, &OptionDialog::ClickCloseBtn));
    // This field holds the panel, not the object the script is on, so the script can be reached
    // while the panel is hidden.
    dialog->dialog = root;
    root->SetActive(false);
    return dialog;
}

void BuildTitle(TitleScene* title) {
    Transform* t = title->transform();
    // The title's own pieces hang under this root. The profile dialog is attached to the scene's
    // transform instead, so hiding rootObj does not hide the dialog.
    GameObject* root = Make("TitleRoot", t);
    Transform* r = root->transform();

    AddSprite(Make("Sky", r), Ui(), "title_sky", kOrderBackdrop, 10);
    AddSprite(Make("Sun", r, {210, 470, 0}), Ui(), "title_glow", kOrderBackdrop + 1, 2.6f);
    struct Cloud {
        Vector3 at;
        float sx, sy;
    };
    for (const Cloud& c : {Cloud{{-260, 360, 0}, 1.1f, 0.42f}, Cloud{{-170, 395, 0}, 0.7f, 0.36f},
                           Cloud{{280, 180, 0}, 1.0f, 0.38f}, Cloud{{-300, -80, 0}, 0.9f, 0.3f}})
        SceneKit::AddSprite(Make("Cloud", r, c.at), Ui(), "title_cloud", kOrderBackdrop + 2, {c.sx, c.sy, 1});
    // Both hills use one picture. The back one is tinted and sorted a step lower, so the front one
    // overlaps it.
    SceneKit::AddSprite(Make("HillBack", r, {-300, -930, 0}), Ui(), "title_hill", kOrderBackdrop + 3, {2.4f, 1.6f, 1})
        ->set_color(Color::Hex(0x238A4C));
    SceneKit::AddSprite(Make("HillFront", r, {250, -1010, 0}), Ui(), "title_hill", kOrderBackdrop + 4, {2.8f, 1.7f, 1});

    GameObject* blade = Make("Blade", r, {20, 215, 0});
    blade->transform()->set_localEulerAngles({0, 0, -32});
    // Turning and scaling the object affects the whole mesh, ink outlines included: the pommel's
    // 8-unit ring comes out at 6.4.
    blade->transform()->set_localScale({0.8f, 0.8f, 1});
    auto* bladeRenderer = blade->AddComponent<MeshRenderer>();
    bladeRenderer->mesh = TitleBlade();
    bladeRenderer->sortingOrder = kOrderScreen;

    AddText(Make("LogoInk", r, {-130, 330, -1}), "INK", 150, kGold, 10, kOrderScreen + 2);
    AddText(Make("LogoBlade", r, {30, 180, -1}), "BLADE", 150, Color::white(), 10, kOrderScreen + 2);
    AddText(Make("Tagline", r, {0, 20, -1}), "Draw a sword. Win the duel.", 40, Color::white(), 4, kOrderScreen + 2);

    GameObject* play = Make("PlayButton", r, {0, -330, -5});
    WordButton(play, "button_green", {440, 170}, "PLAY", 88, kOrderScreen + 5,
               Callback<>::Bind(title, &TitleScene::ClickPlayButton));
    title->debugABtestInfoText = AddText(Make("ABTestInfo", r, {0, -630, -1}), TitleScene::ABTestInfo(0), 26,
                                         Color::white().WithAlpha(0.8f), 3, kOrderScreen + 2);
    // The A/B label above is made whichever way this test goes; the buttons that change the type
    // or delete the save data exist just in a developer build.
    if (DebugManager::IsDeveloperBuild()) BuildDeveloperControls(title, r);
    title->rootObj = root;
    BuildProfileDialog(title, t);
}

}  // namespace content
