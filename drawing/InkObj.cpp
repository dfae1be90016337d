/*
 * Turns an ink number into a sprite name and a tint, both looked up in the ink catalogue; without
 * a catalogue the preview keeps its present look.
 */
#include "drawing/InkObj.h"

#include "drawing/InkListManager.h"
#include "engine/Log.h"
#include "engine/Transform.h"

void InkObj::SetColorIndex(int _index) {
    InkListManager* inks = InkListManager::Instance();
    if (!inks) return;
    if (!ink) {
        engine::Log::Error("InkObj: no sprite to show ink " + std::to_string(_index));
        return;
    }
    InkListManager::Type kind = inks->GetType(_index);
    // The kind indexes the name array, so a value beyond its eight entries falls back to NORMAL. A
    // negative one becomes huge in the cast and is caught too.
    if (static_cast<size_t>(kind) >= inks->NameStr().size()) kind = InkListManager::Type::NORMAL;
    ink->SetSprite(inks->NameStr()[static_cast<size_t>(kind)]);
    ink->set_color(kind == InkListManager::Type::NORMAL ? inks->GetColor(_index) : engine::Color::white());
}

void InkObj::SetScale(float _scale) { transform()->set_localScale({_scale, _scale, _scale}); }
