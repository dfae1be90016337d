#pragma once
// Shows the English text and size of its text mesh on every enabling.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

class TextMeshController : public engine::Component {
    ENGINE_COMPONENT(TextMeshController)
public:
    bool IS_ENGLISH_CHANGE = false;  // a scene setting no operation reads
    std::string ENGLISH_TEXT;
    float ENGLISH_SIZE = -1;  // below 0: the mesh's own size

    void OnEnable() override;
    engine::TextMesh* Instance();
    std::string Text();
    void set_Text(const std::string& _text);

private:
    engine::Ref<engine::TextMesh> textMesh;
    bool captured = false;
    std::string textDef;
    float sizeDef = 0;
};
