/*
 * Steps through the models by index, showing one and hiding the rest, and saves the render texture
 * after each step. Setting the flag starts a coroutine from the next Update, and that coroutine
 * uses the same switching method as Start. The index ties a model to its companion object and to
 * its file name.
 */
#include "drawing/SaveRenderTextureToPng.h"

#include <filesystem>
#include <system_error>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

std::string SaveRenderTextureToPng::DataFolder() {
    return std::filesystem::path(engine::PlayerPrefs::DefaultPath()).parent_path().string();
}

std::string SaveRenderTextureToPng::ThumbnailPath(int _idx) const {
    // With outputFolder "out", index 3 gives out/ThumCharaSS/Image/chara_thumbnail_3.png.
    const std::filesystem::path base = outputFolder.empty() ? DataFolder() : outputFolder;
    return (base / FOLDER / (FILE_PREFIX + std::to_string(_idx) + ".png")).string();
}

void SaveRenderTextureToPng::SetMat(int _idx) {
    const size_t n = modelRenderer.size();
    for (size_t i = 0; i < n; ++i) {
        SetActive(modelRenderer[i], false);
        // The companion list may be shorter than the model list, so it has its own bound.
        if (i < arrayCharacterObj.size()) SetActive(arrayCharacterObj[i], false);
    }
    // Everything is already hidden here, so an index outside the list leaves no model showing.
    if (_idx < 0 || static_cast<size_t>(_idx) >= n) return;
    SetActive(modelRenderer[static_cast<size_t>(_idx)], true);
    if (static_cast<size_t>(_idx) < arrayCharacterObj.size()) SetActive(arrayCharacterObj[static_cast<size_t>(_idx)], true);
}

void SaveRenderTextureToPng::Start() {
    // Each call hides the model before it, so the last one stays visible.
    for (int i = 0; i < static_cast<int>(modelRenderer.size()); ++i) SetMat(i);
}

void SaveRenderTextureToPng::Update() {
    if (!isSave) return;
    // Cleared before the run starts, so one setting of the flag gives one run and not one per
    // frame.
    isSave = false;
    StartRoutine(savePng());
}

engine::Routine SaveRenderTextureToPng::savePng() {
    for (int i = 0; i < static_cast<int>(modelRenderer.size()); ++i) {
        SetMat(i);
        // The wait gives the camera time to draw the newly shown model; without it the texture
        // could still hold the previous one.
        co_await engine::WaitForSeconds(SHOW_WAIT);
        const std::shared_ptr<engine::Texture> picture = RenderTextureRef ? RenderTextureRef->ReadPixels() : nullptr;
        const std::filesystem::path path = ThumbnailPath(i);
        // With an error code the call reports failure here instead of throwing out of the
        // coroutine.
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (!picture || error || !picture->SavePNG(path.string())) {
            engine::Log::Error("thumbnail " + path.string() + " could not be written" + (error ? ": " + error.message() : ""));
            co_return;
        }
        engine::Log::Info("save");
    }
}
