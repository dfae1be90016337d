/*
 * Turns a flat key and value list into a laid-out, animated message box. OpenDialog makes the list
 * a table through Hash and CleanArgs, measures the message, sizes and places the panel, builds the
 * button row and leaves the panel at scale 0 in EXPAND. Update then drives the growth and, once
 * ClickButton has moved the state to DEDUCTION, the shrink, after which DialogClose removes the
 * row and runs the callbacks. These steps share mDialogState and mScalingTime, and the callbacks
 * stored at opening run only at closing.
 */
#include "presentation/DM.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "battle/support/GlobalCameraManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/ToolkitButton.h"
#include "presentation/AudioManager.h"
#include "presentation/DMButton.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"

using engine::Vector2;
using engine::Vector3;
using LayerCloseType = SceneManager::LayerCloseType;

namespace {
constexpr float kReferenceWidth = 750.0f;
constexpr float kReferenceHeight = 1334.0f;
constexpr const char* kDefaultYes = "はい";
constexpr const char* kDefaultNo = "いいえ";

// Falls back to the reference width without a camera manager, so positions can still be worked
// out.
float ScreenWidth() {
    if (auto* g = GlobalCameraManager::Instance()) return g->GetWidth();
    return kReferenceWidth;
}
float ScreenHeight() {
    if (auto* g = GlobalCameraManager::Instance()) return g->GetHeight();
    return kReferenceHeight;
}
const char* CloseTypeName(LayerCloseType t) {
    switch (t) {
        case LayerCloseType::NORMAL: return "NORMAL";
        case LayerCloseType::CHANGE_SCENE: return "CHANGE_SCENE";
        case LayerCloseType::BACK_KEY: return "BACK_KEY";
    }
    return "NORMAL";
}
const char* StateName(DM::DIALOG_STATE s) {
    switch (s) {
        case DM::DIALOG_STATE::NON: return "NON";
        case DM::DIALOG_STATE::EXPAND: return "EXPAND";
        case DM::DIALOG_STATE::OPEN: return "OPEN";
        case DM::DIALOG_STATE::DEDUCTION: return "DEDUCTION";
        case DM::DIALOG_STATE::CLOSE: return "CLOSE";
    }
    return "CLOSE";
}
}  // namespace

// std::visit picks the overload for the type held, so a type added to Data needs an overload here
// too. Lists print only their length, for instance string[2], and a float 1.5 prints as 1.500000.
std::string DM::Value::ToString() const {
    struct V {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(float f) const { return std::to_string(f); }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(const std::vector<std::string>& v) const { return "string[" + std::to_string(v.size()) + "]"; }
        std::string operator()(const Action&) const { return "Action"; }
        std::string operator()(const std::vector<Action>& v) const { return "Action[" + std::to_string(v.size()) + "]"; }
        std::string operator()(Vector2 v) const { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }
        std::string operator()(Vector3 v) const {
            return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
        }
    };
    return std::visit(V{}, data);
}

// Pairs items 0 and 1, 2 and 3 and so on. Duplicate keys all stay, in list order, which matters
// because Find returns the first.
std::optional<DM::Table> DM::Hash(const std::vector<Value>& args) {
    if (args.size() % 2 != 0) {
        engine::Log::Error("Tween Error: Hash requires an even number of arguments!");
        return std::nullopt;
    }
    Table t;
    for (size_t i = 0; i + 1 < args.size(); i += 2) {
        const std::string* key = args[i].Get<std::string>();
        if (!key) {
            engine::Log::Error("型が違います : " + args[i].ToString());
            // Only this pair is dropped; its value is skipped with it, so the following keys stay
            // aligned.
            continue;
        }
        t.emplace_back(*key, args[i + 1]);
    }
    return t;
}

// Lets the readers ask for float alone: 3 or 3.0 under Pos_X ends as 3.0f under pos_x. Keys that
// differ only in case become duplicates, and the earlier one wins in Find.
DM::Table DM::CleanArgs(const Table& table) {
    Table out;
    for (const auto& [key, value] : table) {
        std::string k = key;
        // std::tolower accepts only unsigned char values and EOF, so the parameter type keeps
        // bytes of non-ASCII keys in range.
        std::transform(k.begin(), k.end(), k.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        Value v = value;
        if (auto* i = value.Get<int>()) v = Value(static_cast<float>(*i));
        if (auto* d = value.Get<double>()) v = Value(static_cast<float>(*d));
        out.emplace_back(std::move(k), std::move(v));
    }
    return out;
}

// Runs from start to end but overshoots on the way: from 0 to 1, value 0 gives 0, 0.5 gives about
// 1.088 and 1 gives 1. The panel therefore grows slightly past full size before it settles.
float DM::easeOutBack(float start, float end, float value) {
    float u = value - 1;
    return start + (end - start) * (1 + u * u * (2.70158f * u + 1.70158f));
}

// The mirror of easeOutBack: it first dips below start, with 0.5 giving about -0.088 between 0 and
// 1. Update subtracts it from 1, so the panel swells to about 1.088 before it shrinks to 0.
float DM::easeInBack(float start, float end, float value) {
    return start + (end - start) * value * value * (2.70158f * value - 1.70158f);
}

// A text wider than borderX keeps the default panel's margin, defWidth - borderX. With a default
// of 640 and a border of 500, a text of 600 gives 740, while one of 500 or less gives 640.
float DM::AutoWidth(float textWidth, float defWidth, float borderX) {
    return textWidth > borderX ? textWidth + (defWidth - borderX) : defWidth;
}

// Buttons lower the limit by BUTTON_UNDER_SPACE and add twice that space once the panel grows.
// With a default of 400 and a border of 200, a text of 180 stays at 400 without buttons, but with
// them passes the limit of 150 and gives 180 + 200 + 100 = 480.
float DM::AutoHeight(float textHeight, float defHeight, float borderY, bool buttons) {
    float u = buttons ? BUTTON_UNDER_SPACE : 0.0f;
    if (textHeight <= borderY - u) return defHeight;
    return textHeight + (defHeight - borderY) + (buttons ? 2 * BUTTON_UNDER_SPACE : 0.0f);
}

// Divides the panel into n + 1 gaps, widened by a share of the button width that grows with n
// squared. A panel of 638 with two buttons of 200 gives (638 + 112) / 3 = 250. A count of 0
// divides by 1, so it is harmless.
float DM::ButtonStep(float panelWidth, float templateWidth, int n) {
    return (panelWidth + 0.14f * templateWidth * static_cast<float>(n * n)) / static_cast<float>(n + 1);
}

void DM::Awake() { mDialogState = DIALOG_STATE::CLOSE; }

// An index outside the current row gives null, as does any index while no row exists.
DMButton* DM::GetButton(int i) const {
    return i >= 0 && i < ButtonCount() ? mDialogButton[static_cast<size_t>(i)].get() : nullptr;
}

bool DM::PanelShown() const { return mDialog && mDialog->gameObject()->activeSelf(); }

void DM::SetPanelShown(bool shown) {
    if (mDialog) mDialog->gameObject()->SetActive(shown);
}

void DM::SetPanelScale(float s) {
    if (mDialog) mDialog->transform()->set_localScale({s, s, 1});
}

// Needs both a visible panel and this dialog's own callback as the current layer-close entry. The
// comparison works by binding the same object and method again, so it must match the Bind in
// OpenDialog.
bool DM::IsActive() const {
    SceneManager* sm = SceneManager::Instance();
    return PanelShown() && sm &&
           sm->GetNowLayerCloseCallBack() == SceneManager::LayerClose::Bind(const_cast<DM*>(this), &DM::OtherClose);
}

// Reads the size from the text on first use and keeps it, because OpenDialog may later change the
// character size for one message. Without a text it returns the stored value, which starts at 0.
float DM::GetDefDialogTextSize() {
    if (mDefDialogTextSize <= 0 && mDialogText) mDefDialogTextSize = mDialogText->characterSize();
    return mDefDialogTextSize;
}

// Local width times the world x scale, so 200 at a scale of 0.5 gives 100; a null mesh gives 0.
float DM::GetTextMeshWidth(const engine::TextMesh* _mesh) {
    if (!_mesh) return 0;
    // The block's width already counts every glyph at the character size.
    return _mesh->LocalRect().width * _mesh->transform()->lossyScale().x;
}

// An exact, case-sensitive search that returns the first match or null. The pointer leads into the
// table and holds only while the table is unchanged.
const DM::Value* DM::Find(const Table& t, const char* key) const {
    for (const auto& [k, v] : t)
        if (k == key) return &v;
    return nullptr;
}

void DM::TypeError(const Value& v) const {
    if (IsShowLog(SHOW_LOG_TYPE::ERROR)) engine::Log::Error("型が違います : " + v.ToString());
}

// False means either a missing key or a wrong type, and only the latter is logged. In both cases
// out keeps its value, so callers can leave a default in place.
bool DM::ReadFloat(const Table& t, const char* key, float& out) const {
    const Value* v = Find(t, key);
    if (!v) return false;
    if (auto* f = v->Get<float>()) {
        out = *f;
        return true;
    }
    TypeError(*v);
    return false;
}

// A Vector2 is accepted with z set to 0, so a two-part position also resets the depth.
bool DM::ReadVector(const Value& v, Vector3& out) const {
    if (auto* v3 = v.Get<Vector3>()) {
        out = *v3;
        return true;
    }
    if (auto* v2 = v.Get<Vector2>()) {
        out = Vector3(v2->x, v2->y, 0);
        return true;
    }
    TypeError(v);
    return false;
}

// Three groups of keys are applied in turn to the same point, so a later group overrides an
// earlier one. Within a group the whole-vector key shuts out the single-axis keys, even when its
// value has the wrong type. An axis that no key names keeps its current value.
void DM::ApplyPosition(const Table& t) {
    if (!mDialog) return;
    engine::Transform* tr = mDialog->transform();
    const float W = ScreenWidth(), H = ScreenHeight();
    Vector3 p = tr->localPosition();
    float f = 0;
    Vector3 v;
    // From the reference screen's lower-left corner.
    if (const Value* pos = Find(t, PARAM_LIST::POS)) {
        // The panel's origin is the screen centre, so half the screen is taken off: on 750 by
        // 1334, the point (375, 667) becomes (0, 0).
        if (ReadVector(*pos, v)) p = {v.x - W / 2, v.y - H / 2, v.z};
    } else {
        if (ReadFloat(t, PARAM_LIST::POS_X, f)) p.x = f - W / 2;
        if (ReadFloat(t, PARAM_LIST::POS_Y, f)) p.y = f - H / 2;
        if (ReadFloat(t, PARAM_LIST::POS_Z, f)) p.z = f;
    }
    // From the screen centre.
    if (const Value* pos = Find(t, PARAM_LIST::POS_L)) {
        if (ReadVector(*pos, v)) p = v;
    } else {
        if (ReadFloat(t, PARAM_LIST::POS_X_L, f)) p.x = f;
        if (ReadFloat(t, PARAM_LIST::POS_Y_L, f)) p.y = f;
        if (ReadFloat(t, PARAM_LIST::POS_Z_L, f)) p.z = f;
    }
    // As fractions of the screen.
    if (const Value* pos = Find(t, PARAM_LIST::POS_WH)) {
        // On a screen 750 wide, a fraction of 0.5 gives 375 - 375 = 0, the centre, and 1 gives
        // 375, the right edge. The z part is taken as it is.
        if (ReadVector(*pos, v)) p = {W * v.x - W / 2, H * v.y - H / 2, v.z};
    } else {
        if (ReadFloat(t, PARAM_LIST::POS_W, f)) p.x = W * f - W / 2;
        if (ReadFloat(t, PARAM_LIST::POS_H, f)) p.y = H * f - H / 2;
    }
    tr->set_localPosition(p);
}

// Works in a fixed order: the text and its size come first because the panel is sized from the
// measured text, and the panel size must be known before the message and the button row can be
// placed. An active dialog, an odd list or a missing panel or text ends the call before anything
// is shown.
void DM::OpenDialog(const std::vector<Value>& _paramList) {
    if (IsActive()) {
        if (IsShowLog(SHOW_LOG_TYPE::WARNING)) engine::Log::Warning("ダイアログがActive状態");
        return;
    }
    if (IsShowLog()) engine::Log::Info("ダイアログを表示する");
    auto hashed = Hash(_paramList);
    if (!hashed) return;
    mDialogParameter = CleanArgs(*hashed);
    const Table& t = mDialogParameter;
    if (!mDialog || !mDialogText) {
        engine::Log::Error("DM: the dialog panel or its text is not set");
        return;
    }
    if (mTouchBlock) mTouchBlock->gameObject()->SetActive(true);

    // The defaults are read once, at the first opening, because each opening changes the panel's
    // dimensions and may change the text size; a later reading would take the last message's
    // values for defaults.
    if (!mInitListFlg) {
        mInitListFlg = true;
        mDefDialogTextSize = mDialogText->characterSize();
        mDefDialogSize = mDialog->Dimensions();
    }
    if (IsShowLog()) {
        for (const auto& [k, v] : t)
            engine::Log::Info("mDialogParameter : " + std::to_string(t.size()) + " : Key = " + k + " : Data = " + v.ToString());
    }

    // Message.
    std::string text;
    if (const Value* v = Find(t, PARAM_LIST::DIALOG_TEXT)) {
        if (auto* s = v->Get<std::string>()) {
            text = *s;
        } else if (auto* arr = v->Get<std::vector<std::string>>()) {
            // Lines are joined with a break between them and none at the ends: A and B give A,
            // line break, B.
            for (size_t i = 0; i < arr->size(); ++i) text += (i ? "\n" : "") + (*arr)[i];
        } else {
            TypeError(*v);
        }
    }
    mDialogText->set_text(text);
    const Value* charSize = Find(t, PARAM_LIST::CHAR_SIZE);
    // Always set, so that one message's own character size does not carry over to the next.
    mDialogText->set_characterSize((charSize && charSize->Get<float>()) ? *charSize->Get<float>() : mDefDialogTextSize);

    mCallBack.clear();
    // An explicit null becomes one empty Action. With a button text it thus still gets a button,
    // which closes the box and calls nothing.
    if (const Value* v = Find(t, PARAM_LIST::CALL_BACK)) {
        if (auto* arr = v->Get<std::vector<Action>>()) mCallBack = *arr;
        else if (auto* a = v->Get<Action>()) mCallBack.push_back(*a);
        else if (!v->Get<std::monostate>()) TypeError(*v);
        else mCallBack.push_back(Action());
    }
    mBtnText.clear();
    if (const Value* v = Find(t, PARAM_LIST::BUTTON_TEXT)) {
        if (auto* arr = v->Get<std::vector<std::string>>()) mBtnText = *arr;
        else if (auto* s = v->Get<std::string>()) mBtnText.push_back(*s);
        else TypeError(*v);
    }
    // Two or more callbacks ask for buttons by themselves unless the non_button key is present.
    // Any button text asks for them regardless of that key, and a single callback without a text
    // leaves the tap-anywhere mode.
    mIsButtonCreate = (!Find(t, PARAM_LIST::NON_BUTTON) && mCallBack.size() >= 2) || !mBtnText.empty();

    // ApplyPosition starts from the current position, so without this reset an axis not named in
    // the list would keep the last message's offset.
    mDialog->transform()->set_localPosition(Vector3::zero());
    ApplyPosition(t);
    Vector3 panelPos = mDialog->transform()->localPosition();
    // The collider stays over the screen centre wherever the panel goes.
    if (mDialogCollider) mDialogCollider->center = Vector3(-panelPos.x, -panelPos.y, 0);

    if (mTouchBlock) {
        bool dim = false;
        if (const Value* v = Find(t, PARAM_LIST::SHOW_BACK_FADE)) {
            if (v->Get<bool>()) dim = true;  // the value itself is not read: false dims too
            else TypeError(*v);
        }
        // The block is active in both cases; only its visibility differs.
        mTouchBlock->set_ColorA(dim ? BACK_FADE_ALPHA : 0.0f);
    }

    // Measure the message at full scale.
    SetPanelScale(1);
    SetPanelShown(true);
    // A finished shrink leaves the panel at scale 0, so the bounds are read only after the scale
    // is back at 1 and the panel is shown.
    engine::Bounds textBounds = mDialogText->bounds();
    mDialogTextShowSize = textBounds.size();
    SetPanelShown(false);
    mDialog->set_Dimensions(mDefDialogSize);

    Vector2 size = mDefDialogSize;
    Vector3 whole;
    const Value* sizeValue = Find(t, PARAM_LIST::DIALOG_SIZE);
    // A readable whole size wins over the separate width and height keys. Otherwise each side is
    // settled alone: its own key if that is a float, else the automatic rule.
    if (sizeValue && ReadVector(*sizeValue, whole)) {
        size = {whole.x, whole.y};
    } else {
        float f = 0;
        size.x = ReadFloat(t, PARAM_LIST::DIALOG_SIZE_W, f)
                     ? f
                     : AutoWidth(mDialogTextShowSize.x, mDefDialogSize.x, DIALOG_RESIZE_BODER.x);
        size.y = ReadFloat(t, PARAM_LIST::DIALOG_SIZE_H, f)
                     ? f
                     : AutoHeight(mDialogTextShowSize.y, mDefDialogSize.y, DIALOG_RESIZE_BODER.y, mIsButtonCreate);
    }
    mDialog->set_Dimensions(size);

    if (const Value* v = Find(t, PARAM_LIST::BUTTON_CHAR_SIZE)) {
        if (auto* f = v->Get<float>()) mButtonCharSize = *f;
        else TypeError(*v);
    } else {
        mButtonCharSize = DMButton::DEF_CHAR_SIZE;
    }

    const float textHeight = mDialogTextShowSize.y;
    engine::Transform* textTr = mDialogText->transform();
    // The template and the anchor are both needed; without either, the layout of the plain message
    // is used.
    if (mIsButtonCreate && mDialogButtonPref && mButtonAnchor) {
        Vector2 templ = mDialogButtonPref->GetSize();
        // With no message to make room for, the row moves to the panel's vertical centre.
        if (text.empty()) {
            Vector3 a = mButtonAnchor->localPosition();
            mButtonAnchor->set_localPosition({a.x, 0, a.z});
        } else {
            Vector3 a = mButtonAnchor->localPosition();
            a.y = ButtonRowY(size.y, templ.y);
            mButtonAnchor->set_localPosition(a);
            SetPanelShown(true);
            Vector3 tp = textTr->localPosition();
            // Uses the row height just computed, since the message is centred in the space between
            // the row and the panel's top edge.
            tp.y = MessageY(size.y, a.y, textHeight);
            textTr->set_localPosition(tp);
            SetPanelShown(false);
        }
        // The callbacks, not the labels, set the number of buttons, so extra labels are ignored
        // and missing ones get a default.
        int n = static_cast<int>(mCallBack.size());
        float step = ButtonStep(size.x, templ.x, n);
        // The row is centred on the anchor: a step of 250 with two buttons starts at -125 and puts
        // the second at 125.
        float x = FirstButtonX(step, n);
        engine::Ref<DM> self(this);
        const engine::GameObject* templObj = mDialogButtonPref->gameObject();
        for (int i = 0; i < n; ++i, x += step) {
            engine::GameObject* go =
                engine::Instantiate(templObj, mButtonAnchor->position(), mButtonAnchor->rotation(), mButtonAnchor.get());
            go->transform()->set_localPosition({x, 0, 0});
            go->transform()->set_localScale(templObj->transform()->localScale());
            // The number in the name is how DMButton::ClickButton learns its index, so base name
            // and digits must stay in this form.
            go->set_name(std::string(BUTTON_BASE_NAME) + std::to_string(i));
            DMButton* b = go->GetComponent<DMButton>();
            if (!b) continue;
            std::string label = i < static_cast<int>(mBtnText.size()) ? mBtnText[static_cast<size_t>(i)]
                                                                       : (i == 0 ? kDefaultYes : kDefaultNo);
            // The Ref is tested at each press, so a button that finds no dialog gets false.
            b->SetButtonData(label, mButtonCharSize, [self](int no) { return self ? self->ClickButton(no) : false; });
            mDialogButton.emplace_back(b);
        }
        if (mDialogWholeButton) mDialogWholeButton->set_enabled(false);
    } else {
        Vector3 tp = textTr->localPosition();
        // Half the text height above the centre, which centres a block hanging down from its
        // position.
        tp.y = textHeight / 2;
        textTr->set_localPosition(tp);
        // Texts without a callback make no button, and the tap-anywhere button stays off.
        if (mDialogWholeButton) mDialogWholeButton->set_enabled(!mIsButtonCreate);
    }

    // The scale goes to 0 before the panel is shown, so it does not flash at full size before
    // Update starts the growth.
    SetPanelScale(0);
    SetPanelShown(true);
    mDialogState = DIALOG_STATE::EXPAND;
    mScalingTime = 0;
    if (SceneManager* sm = SceneManager::Instance())
        sm->AddNowLayerCloseCallBack(SceneManager::LayerClose::Bind(this, &DM::OtherClose));
}

void DM::Update() {
    float dt = engine::Time::unscaledDeltaTime();
    if (mDialogState == DIALOG_STATE::EXPAND) {
        mScalingTime += dt;
        if (mScalingTime >= SCALING_TIME) {
            SetPanelScale(1);
            mDialogState = DIALOG_STATE::OPEN;
            // The shrink adds to the same counter, so a press on an open box must find it at 0.
            mScalingTime = 0;
            // Hidden and shown again so that the panel's parts re-enable at full size.
            SetPanelShown(false);
            SetPanelShown(true);
        } else {
            SetPanelScale(easeOutBack(0, 1, mScalingTime / SCALING_TIME));
        }
    } else if (mDialogState == DIALOG_STATE::DEDUCTION) {
        mScalingTime += dt;
        if (mScalingTime >= SCALING_TIME) {
            SetPanelScale(0);
            // Set before DialogClose, because a callback run there may call OpenDialog, whose
            // EXPAND state must not be overwritten afterwards.
            mDialogState = DIALOG_STATE::CLOSE;
            DialogClose(LayerCloseType::NORMAL);
        } else {
            SetPanelScale(1 - easeInBack(0, 1, mScalingTime / SCALING_TIME));
        }
    }
}

// Accepts one press per opening, even while the box is still growing. It only records the index
// and starts the shrink; the callback waits for DialogClose. The result tells the button whether
// its press counted.
bool DM::ClickButton(int _no) {
    if (IsShowLog()) engine::Log::Info("ボタンを押したとき");
    if (mDialogState != DIALOG_STATE::EXPAND && mDialogState != DIALOG_STATE::OPEN) return false;
    if (IsShowLog()) engine::Log::Info("ボタンを押したときの処理");
    mDialogState = DIALOG_STATE::DEDUCTION;
    mClickButtonNo = _no;
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON, false, 0, 1);
    return true;
}

// A scene change closes at once without the shrink. The back key acts as a press on the last
// button, so three buttons give index 2, while none or one gives index 0.
void DM::OtherClose(LayerCloseType _closeType) {
    if (IsShowLog()) engine::Log::Info(std::string("OtherClose : ") + CloseTypeName(_closeType));
    switch (_closeType) {
        case LayerCloseType::CHANGE_SCENE: DialogClose(LayerCloseType::CHANGE_SCENE); break;
        case LayerCloseType::BACK_KEY: ClickButton(ButtonCount() < 2 ? 0 : ButtonCount() - 1); break;
        case LayerCloseType::NORMAL: break;
    }
}

// Hides the panel and destroys the row first, so that a callback opening the next message starts
// with an empty button list.
void DM::DialogClose(LayerCloseType _closeType) {
    if (IsShowLog()) {
        engine::Log::Info("ダイアログを閉じる");
        engine::Log::Info(std::string("DialogState : ") + StateName(mDialogState));
    }
    SetPanelShown(false);
    if (mTouchBlock) mTouchBlock->gameObject()->SetActive(false);
    for (auto it = mDialogButton.rbegin(); it != mDialogButton.rend(); ++it)
        if (*it) engine::Destroy((*it)->gameObject());
    mDialogButton.clear();
    if (_closeType == LayerCloseType::CHANGE_SCENE) {
        // Left closed: a shrink that was running must not later pop another layer or run callbacks.
        mDialogState = DIALOG_STATE::CLOSE;
        mScalingTime = 0;
        mCallBack.clear();
        return;
    }
    // Must come before the callbacks: a message opened by one adds its own layer entry, which this
    // call would otherwise act on.
    if (SceneManager* sm = SceneManager::Instance()) sm->CloseComplete();
    // Copies: a callback may open the next message, which refills the list.
    if (mDialogWholeButton && mDialogWholeButton->enabled()) {
        std::vector<Action> all = mCallBack;
        for (const auto& cb : all)
            if (cb.IsSet()) cb();
    } else if (mClickButtonNo >= 0 && mClickButtonNo < static_cast<int>(mCallBack.size())) {
        Action cb = mCallBack[static_cast<size_t>(mClickButtonNo)];
        if (cb.IsSet()) cb();
    }
}
