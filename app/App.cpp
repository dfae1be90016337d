#include "app/App.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/GameContent.h"
#include "content/RenderDemo.h"
#include "content/VirtualStickScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameLoop.h"
#include "engine/Input.h"
#include "engine/LocalNotifications.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherService.h"
#include "engine/Resources.h"
#include "engine/ScriptedInput.h"
#include "engine/World.h"
#include "engine/render/Texture.h"
#include "framework/DebugManager.h"
#include "framework/DebugTool.h"
#include "services/Kestrova.h"

namespace {
constexpr const char* kLogFileName = "inkblade.log";
}  // namespace

int RunApp(const AppOptions& options) {
    using engine::Engine;
    // Warnings and errors go to a log file beside the store in use (the user's data folder unless
    // --prefs names another), so a player's run and a test's run each keep their own.
    const std::string prefsPath = options.prefsPath.empty() ? engine::PlayerPrefs::DefaultPath() : options.prefsPath;
    engine::Log::OpenFile((std::filesystem::path(prefsPath).parent_path() / kLogFileName).string());
    engine::GameLoop loop;
    if (!loop.Open(options.headless)) {
        std::fprintf(stderr,
                     "No display is available (%s).\n"
                     "Run with --headless to play without a window (for example: inkblade --headless --frames 600).\n",
                     loop.error().c_str());
        return 2;
    }
    // Open says itself, once, what was wrong with the store and how the game goes on.
    engine::PlayerPrefs::Open(prefsPath);
    DebugManager::SetDeveloperBuild(options.developer);
    // A window's frames can come slower than the fixed step: the developer counter reads the wall clock.
    DebugTool::SetClock(options.headless ? nullptr : &DebugTool::WallClockSeconds);
    // A fresh world on the store just opened.
    engine::World::Reset({.seed = options.seedSet ? options.seed : static_cast<uint32_t>(SDL_GetTicks() ^ 0x5eedu),
                          .memoryStore = false});
    content::RegisterGameContent();
    // The local service stand-ins and the scripted input follow the command line.
    if (!options.adMode.empty()) engine::AdMediation::SetMode(options.adMode);
    if (!options.abType.empty()) engine::PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, options.abType[0] - 'A');
    // The pending reminder lives beside the player's store (a --prefs run keeps its own).
    engine::LocalNotifications::SetStorePath(
        options.prefsPath.empty()
            ? engine::LocalNotifications::DefaultStorePath()
            : (std::filesystem::path(options.prefsPath).parent_path() / "reminder.txt").string());
    if (!options.inputPath.empty())
        if (auto script = engine::ScriptedInput::FromFile(options.inputPath))
            engine::Input::SetScript(std::make_shared<engine::ScriptedInput>(std::move(*script)));
    content::RegisterRenderDemoScene();
    content::RegisterVirtualStickScene();
    Engine& world = Engine::Get();
    // A hidden switch for tests and checks: INKBLADE_SCENE opens another registered scene.
    const char* scene = std::getenv("INKBLADE_SCENE");
    world.LoadScene(scene && *scene && world.HasScene(scene) ? scene : content::FirstScene());
    if (options.onWorldReady) options.onWorldReady();

    std::vector<engine::GameLoop::Screenshot> shots;
    for (const auto& shot : options.screenshots) shots.push_back({shot.file, shot.frame});
    const bool shotsWritten = loop.Run(options.frames, shots);
    // Art still queued is never shown now; a helper left painting would race the libraries'
    // teardown at exit.
    engine::Texture::StopPainters();
    engine::PlayerPrefs::Close();
    Engine::Reset();
    // The run's pictures and sounds end with it (the next run's World::Reset clears them too):
    // left in place, the device's close would first read every picture back into memory.
    engine::Resources::Clear();
    loop.Close();
    engine::Log::CloseFile();
    return shotsWritten ? 0 : 1;
}
