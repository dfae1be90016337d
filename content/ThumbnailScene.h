#pragma once
// The developer's thumbnail scene "Scene_Thumbnail": every whole costume on the fighter's avatar,
// drawn by a camera into a texture and saved as PNG files under the user's data folder. It
// exists only in developer runs (--developer); open it with INKBLADE_SCENE=Scene_Thumbnail.
namespace content {

inline constexpr const char* kThumbnailScene = "Scene_Thumbnail";

// Registers the scene in developer runs; does nothing otherwise.
void RegisterThumbnailScene();
// Builds the scene into the active world (tests call it directly).
void BuildThumbnailScene();

}  // namespace content
