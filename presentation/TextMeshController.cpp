/*
 * Swaps a text mesh between its built text and an English version. Instance() finds the mesh and
 * records its defaults on first use, and the other methods go through it, so the defaults are
 * taken before this class writes anything.
 */
#include "presentation/TextMeshController.h"

#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/Define.h"

engine::TextMesh* TextMeshController::Instance() {
    if (!captured) {
        textMesh = GetComponent<engine::TextMesh>();
        if (textMesh) {
            captured = true;
            textDef = textMesh->text();
            sizeDef = textMesh->characterSize();
            // A negative size stands for "not set" and takes the mesh's own size here, once.
            if (ENGLISH_SIZE < 0) ENGLISH_SIZE = sizeDef;
        }
    }
    return textMesh.get();
}

std::string TextMeshController::Text() {
    engine::TextMesh* t = Instance();
    return t ? t->text() : "";
}

void TextMeshController::set_Text(const std::string& _text) {
    if (engine::TextMesh* t = Instance()) t->set_text(_text);
}

// Rewrites both text and size, so a string given to set_Text lasts only until the next enabling.
void TextMeshController::OnEnable() {
    engine::TextMesh* t = Instance();
    if (!t) return;
    if (Define::IsEnglishLanguage()) {
        t->set_text(ENGLISH_TEXT);
        t->set_characterSize(ENGLISH_SIZE);
    } else {
        t->set_text(textDef);
        t->set_characterSize(sizeDef);
    }
}
