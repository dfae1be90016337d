/*
 * Forwards a numbered button's tap to the hub method its kind selects.
 */
#include "content/HubButtonBinding.h"

#include "drawing/DrawScene.h"

void HubButtonBinding::Click() {
    if (!hub) return;
    if (kind == Kind::Upgrade)
        hub->ClickUpgradeBtn(value);
    else
        hub->ClickInkColorButton(value);
}
