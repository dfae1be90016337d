/*
 * Loads the SDL_mixer library at run time and binds its functions into one table, on the first
 * call only. The table, or the reason it could not be filled, stays in statics that later calls
 * answer from.
 */
#include "engine/audio/Mixer.h"

#include <string>

#include "engine/LoadedLibrary.h"

namespace engine {

const MixerFunctions* Mixer(std::string* error) {
    static std::string failure;
    static const MixerFunctions* loaded = [] () -> const MixerFunctions* {
        static LoadedLibrary library("libSDL2_mixer-2.0.so.0");
        static MixerFunctions f;
        // The chain stops at the first name that fails to bind, so a partly filled table is never
        // handed out.
        const bool all = library.Bind(f.OpenAudio, "Mix_OpenAudio") && library.Bind(f.QuerySpec, "Mix_QuerySpec") &&
                         library.Bind(f.AllocateChannels, "Mix_AllocateChannels") &&
                         library.Bind(f.CloseAudio, "Mix_CloseAudio") &&
                         library.Bind(f.GroupAvailable, "Mix_GroupAvailable") && library.Bind(f.Volume, "Mix_Volume") &&
                         library.Bind(f.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                         library.Bind(f.HaltChannel, "Mix_HaltChannel") && library.Bind(f.Playing, "Mix_Playing") &&
                         library.Bind(f.QuickLoadRaw, "Mix_QuickLoad_RAW") && library.Bind(f.FreeChunk, "Mix_FreeChunk");
        if (!all) failure = library.error();
        return all ? &f : nullptr;
    }();
    if (!loaded && error) *error = failure;
    return loaded;
}

}  // namespace engine
