#pragma once
// Developer tool: writes one PNG thumbnail per character model. The scene holds the models and a
// camera that draws into RenderTextureRef; when isSave is set, a save run shows the models one
// at a time and, 0.1 s after each is shown alone, writes what the texture holds to
// <output folder>/ThumCharaSS/Image/chara_thumbnail_<index>.png. The folder is made when
// missing; a write that fails is logged and ends the run.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class RenderTexture;
}

class SaveRenderTextureToPng : public engine::Component {
    ENGINE_COMPONENT(SaveRenderTextureToPng)
public:
    static constexpr float SHOW_WAIT = 0.1f;
    static constexpr const char* FOLDER = "ThumCharaSS/Image";
    static constexpr const char* FILE_PREFIX = "chara_thumbnail_";

    // Scene settings.
    std::shared_ptr<engine::RenderTexture> RenderTextureRef;
    bool isSave = false;
    std::vector<engine::Ref<engine::GameObject>> modelRenderer;
    std::vector<engine::Ref<engine::GameObject>> arrayCharacterObj;
    // Empty: the user's data folder.
    std::string outputFolder;

    void Start() override;
    void Update() override;
    void SetMat(int _idx);
    engine::Routine savePng();

    std::string ThumbnailPath(int _idx) const;
    static std::string DataFolder();
};
