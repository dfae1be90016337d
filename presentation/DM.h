/*
 * Declares the states, the typed parameter values and the layout arithmetic of the message box.
 * Callers pass a list of Value items, which OpenDialog turns into a Table that the private readers
 * query by the PARAM_LIST names. The sizing, spacing and easing rules are static and take their
 * inputs as arguments, so they can be worked out without a panel. Presses arrive through
 * ClickButton or OtherClose, Update advances the animation, and DialogClose ends the message.
 */
#pragma once
// The one modal message box: opened with a flat list of key and value pairs, it grows in, and a
// press (or a tap anywhere when it has no buttons) shrinks it away and then runs the callbacks,
// after it has left the layer-close stack, so a callback may open the next message.
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Callback.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "framework/SceneManager.h"
#include "framework/SingletonCustom.h"

class SlicedController;
class SpriteController;
class DMButton;
namespace engine {
class TextMesh;
class ToolkitButton;
class BoxCollider;
}  // namespace engine

class DM : public SingletonCustom<DM> {
    ENGINE_COMPONENT(DM)
    ENGINE_METHODS(DM, ::engine::Component, {Methods::ClickDialogButton, &DM::ClickDialogButton})
public:
    // Names of the methods that messages and delayed calls reach.
    struct Methods {
        static constexpr const char* ClickDialogButton = "ClickDialogButton";
    };
public:
    // A message runs from CLOSE through EXPAND and OPEN to DEDUCTION and back to CLOSE; a press
    // during EXPAND skips OPEN.
    enum class DIALOG_STATE : int { NON = 0, EXPAND = 1, OPEN = 2, DEDUCTION = 3, CLOSE = 4 };
    enum class SHOW_LOG_TYPE : int { VERVOSE = 0, WARNING = 1, ERROR = 2, NONE = 3 };

    // A callback without arguments; one bound to a destroyed object does nothing.
    using Action = engine::Callback<>;

    // One element of the parameter list: a key text or any value a key takes.
    struct Value {
        using Data = std::variant<std::monostate, bool, int, double, float, std::string, std::vector<std::string>, Action,
                                  std::vector<Action>, engine::Vector2, engine::Vector3>;
        // Empty by default, since monostate is the first alternative; this is what null in a
        // parameter list becomes.
        Data data;
        Value() = default;
        Value(std::nullptr_t) {}  // NOLINT
        // Without this overload a text literal would turn into a bool, because the built-in
        // pointer conversion is preferred to the one through std::string.
        Value(const char* s) : data(std::string(s)) {}  // NOLINT
        Value(std::string s) : data(std::move(s)) {}  // NOLINT
        Value(bool b) : data(b) {}  // NOLINT
        Value(int i) : data(i) {}  // NOLINT
        Value(double d) : data(d) {}  // NOLINT
        Value(float f) : data(f) {}  // NOLINT
        Value(std::vector<std::string> v) : data(std::move(v)) {}  // NOLINT
        Value(Action a) : data(a) {}  // NOLINT
        Value(std::vector<Action> v) : data(std::move(v)) {}  // NOLINT
        Value(engine::Vector2 v) : data(v) {}  // NOLINT
        Value(engine::Vector3 v) : data(v) {}  // NOLINT
        template <class T>
        const T* Get() const {
            // Matches the exact type held and converts nothing: asking an int for a float gives
            // null. CleanArgs therefore runs before the values are read.
            return std::get_if<T>(&data);
        }
        std::string ToString() const;
    };
    using Table = std::vector<std::pair<std::string, Value>>;

    // Keys are written in lower case because CleanArgs lowers the caller's keys and Find compares
    // exactly. Callers may use any letter case.
    struct PARAM_LIST {
        static constexpr const char* DIALOG_TEXT = "dialog_text";
        static constexpr const char* CALL_BACK = "call_back";
        static constexpr const char* BUTTON_TEXT = "button_text";
        static constexpr const char* CHAR_SIZE = "char_size";
        // The pos keys count from the screen's lower-left corner, the _l keys from its centre, and
        // pos_wh, pos_w and pos_h as fractions of its size.
        static constexpr const char* POS = "pos";
        static constexpr const char* POS_X = "pos_x";
        static constexpr const char* POS_Y = "pos_y";
        static constexpr const char* POS_Z = "pos_z";
        static constexpr const char* POS_L = "pos_l";
        static constexpr const char* POS_X_L = "pos_x_l";
        static constexpr const char* POS_Y_L = "pos_y_l";
        static constexpr const char* POS_Z_L = "pos_z_l";
        static constexpr const char* POS_WH = "pos_wh";
        static constexpr const char* POS_W = "pos_w";
        static constexpr const char* POS_H = "pos_h";
        static constexpr const char* DIALOG_SIZE = "dialog_size";
        static constexpr const char* DIALOG_SIZE_H = "dialog_size_h";
        static constexpr const char* DIALOG_SIZE_W = "dialog_size_w";
        static constexpr const char* SHOW_BACK_FADE = "show_back_fade";
        static constexpr const char* FROME_POS = "frome_pos";
        static constexpr const char* FROME_POS_X = "frome_pos";
        static constexpr const char* FROME_POS_Y = "frome_pos";
        static constexpr const char* FROME_POS_Z = "frome_pos";
        static constexpr const char* CREATE_BUTTON = "create_button";
        // Its presence alone counts, and button_text outweighs it.
        static constexpr const char* NON_BUTTON = "non_button";
        static constexpr const char* BUTTON_CHAR_SIZE = "button_char_size";
    };

    // OpenDialog appends the index and DMButton reads it back, so the two must share this name.
    static constexpr const char* BUTTON_BASE_NAME = "DialogButton";
    // Seconds for the growth and again for the shrink.
    static constexpr float SCALING_TIME = 0.5f;
    // The gap between the row and the panel's lower edge; AutoHeight also uses it to make room for
    // the row.
    static constexpr float BUTTON_UNDER_SPACE = 50.0f;
    // About 0.39, the opacity of the dimmed background.
    static constexpr float BACK_FADE_ALPHA = 100.0f / 255.0f;

    // Scene settings.
    SHOW_LOG_TYPE SHOW_LOG = SHOW_LOG_TYPE::VERVOSE;
    // The panel and its text are required, and OpenDialog gives up without them. The references
    // below are tested where they are used and may be left unset.
    engine::Ref<SlicedController> mDialog;
    engine::Ref<engine::TextMesh> mDialogText;
    // Its enabled state has a second role: DialogClose reads it to choose between running all
    // callbacks and only the pressed one.
    engine::Ref<engine::ToolkitButton> mDialogWholeButton;
    engine::Ref<DMButton> mDialogButtonPref;
    engine::Ref<engine::BoxCollider> mDialogCollider;
    engine::Ref<SpriteController> mTouchBlock;
    engine::Ref<engine::Transform> mButtonAnchor;
    // The text width and height up to which the panel keeps its default size; z is not used for
    // sizing.
    engine::Vector3 DIALOG_RESIZE_BODER{500, 200, 0};

    void Awake() override;
    void Update() override;

    void OpenDialog(const std::vector<Value>& _paramList);
    // Passes the list through and gives a braced list its type, so that it can become a single
    // Value.
    static std::vector<Action> List(std::vector<Action> _methodList) { return _methodList; }
    static std::vector<std::string> List(std::vector<std::string> _strList) { return _strList; }
    // Literal texts written inline, List({"Yes", "No"}).
    static std::vector<std::string> List(std::initializer_list<const char*> _strList) {
        return std::vector<std::string>(_strList.begin(), _strList.end());
    }
    // False as soon as a press is accepted, although the shrinking panel is still visible;
    // IsActive looks at the panel and the layer instead.
    bool IsOpen() const { return mDialogState == DIALOG_STATE::EXPAND || mDialogState == DIALOG_STATE::OPEN; }
    bool IsActive() const;
    bool ClickButton(int _no);
    // Stands for index 0. Without a button row the index does not matter, since all callbacks then
    // run.
    void ClickDialogButton() { ClickButton(0); }
    void OtherClose(SceneManager::LayerCloseType _closeType);
    void DialogClose(SceneManager::LayerCloseType _closeType);
    float GetDefDialogTextSize();
    static float GetTextMeshWidth(const engine::TextMesh* _mesh);
    // Levels are matched exactly, not ranked: VERVOSE lets everything through, while WARNING lets
    // through warnings alone.
    bool IsShowLog(SHOW_LOG_TYPE _level = SHOW_LOG_TYPE::VERVOSE) const {
        return SHOW_LOG == SHOW_LOG_TYPE::VERVOSE || SHOW_LOG == _level;
    }

    // The alternating list as a table; none (with an error line) for an odd count.
    static std::optional<Table> Hash(const std::vector<Value>& args);
    // A copy with integers and doubles as floats and every key lower-cased.
    static Table CleanArgs(const Table& table);
    static float easeOutBack(float start, float end, float value);
    static float easeInBack(float start, float end, float value);

    // Layout rules of the panel and its button row.
    static float AutoWidth(float textWidth, float defWidth, float borderX);
    static float AutoHeight(float textHeight, float defHeight, float borderY, bool buttons);
    static float ButtonStep(float panelWidth, float templateWidth, int n);
    // Half the row's length to the left of centre: a step of 250 with three buttons gives -250,
    // then 0 and 250. A single button sits at 0.
    static float FirstButtonX(float step, int n) { return -step * static_cast<float>(n - 1) / 2.0f; }
    static float ButtonRowY(float panelHeight, float templateHeight) {
        // Measured from the panel's centre: a panel of 400 and a button of 100 give 50 - 200 + 50
        // = -100, so the button's lower edge is at -150, 50 above the panel's.
        return BUTTON_UNDER_SPACE - panelHeight / 2.0f + templateHeight / 2.0f;
    }
    static float MessageY(float panelHeight, float anchorY, float textHeight) {
        // The midpoint between the panel's top and the row, raised by half the text: a panel of
        // 400, an anchor at -100 and a text of 60 give 200 - 150 + 30 = 80.
        return panelHeight / 2.0f - (panelHeight / 2.0f - anchorY) / 2.0f + textHeight / 2.0f;
    }

    DIALOG_STATE State() const { return mDialogState; }
    int ButtonCount() const { return static_cast<int>(mDialogButton.size()); }
    DMButton* GetButton(int i) const;
    float ButtonCharSize() const { return mButtonCharSize; }
    engine::Vector3 TextShowSize() const { return mDialogTextShowSize; }

private:
    void ApplyPosition(const Table& t);
    bool ReadFloat(const Table& t, const char* key, float& out) const;
    const Value* Find(const Table& t, const char* key) const;
    bool ReadVector(const Value& v, engine::Vector3& out) const;
    void TypeError(const Value& v) const;
    void SetPanelScale(float s);
    void SetPanelShown(bool shown);
    bool PanelShown() const;

    // Recorded at the press and used as an index into mCallBack once the shrink has ended.
    int mClickButtonNo = 0;
    float mButtonCharSize = 335.0f;
    std::vector<engine::Ref<DMButton>> mDialogButton;
    // Seconds spent in the current growth or shrink.
    float mScalingTime = 0;
    DIALOG_STATE mDialogState = DIALOG_STATE::CLOSE;
    // Set at the first opening, after which the default sizes are no longer read from the scene.
    bool mInitListFlg = false;
    std::vector<Action> mCallBack;
    std::vector<std::string> mBtnText;
    // 0 or less means not read yet.
    float mDefDialogTextSize = 0;
    engine::Vector3 mDialogTextShowSize;
    engine::Vector2 mDefDialogSize;
    Table mDialogParameter;
    bool mIsButtonCreate = false;
};
