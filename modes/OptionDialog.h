#pragma once
// The options dialog, opened by the coin HUD's options button. For now only its opening; its
// switches come with the side modes.
#include "framework/SimpleDialogBase.h"

class OptionDialog : public SimpleDialogBase {
    ENGINE_COMPONENT(OptionDialog)
public:
    void OpenDialog() { Open(); }
};
