/*
 * Shows one hilt on the turntable by switching all models off and then the chosen one on. Models
 * are created on demand in slots indexed by hilt number, and the choice is remembered even if no
 * model can be shown for it.
 */
#include "drawing/SwordSelectManager.h"

#include "drawing/SwordHilt.h"
#include "drawing/SwordHiltListManager.h"
#include "drawing/SwordSelectBtn.h"

void SwordSelectManager::SetUniformNo(int no, int /*nowUerNo*/) {
    SwordHiltListManager* hilts = SwordHiltListManager::Instance();
    const int count = hilts ? hilts->GetNum() : 0;
    // Sized once from the catalogue. Without a catalogue it stays empty and the next call tries
    // again.
    if (swordHilt.empty()) swordHilt.resize(static_cast<size_t>(count));
    RestartTurn();
    selectUniformNo = no;
    for (const engine::Ref<SwordHilt>& model : swordHilt)
        if (model) model->gameObject()->SetActive(false);
    if (no >= 0 && no < static_cast<int>(swordHilt.size())) {
        engine::Ref<SwordHilt>& slot = swordHilt[static_cast<size_t>(no)];
        // A failed placement leaves the slot empty, so showing this hilt again makes a new
        // attempt.
        if (!slot) slot = SwordSelectBtn::PlaceHilt(no, rootUniformOperation ? rootUniformOperation.get() : transform());
        else slot->gameObject()->SetActive(true);
    }
    isAutoRot = true;
}
