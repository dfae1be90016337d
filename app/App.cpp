#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "content/GameContent.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

int RunApp(const AppOptions& options) {
    using engine::Engine;
    if (!options.headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr,
                         "No display is available (%s).\n"
                         "Run with --headless to play without a window (for example: inkblade --headless --frames 600).\n",
                         SDL_GetError());
            return 2;
        }
    }
    if (!engine::PlayerPrefs::Open(options.prefsPath.empty() ? engine::PlayerPrefs::DefaultPath() : options.prefsPath))
        engine::Log::Warning("Preferences could not be read; starting from defaults.");
    engine::Random::InitState(options.seedSet ? options.seed : static_cast<uint32_t>(SDL_GetTicks() ^ 0x5eedu));

    Engine::Reset();
    content::RegisterGameContent();
    Engine& world = Engine::Get();
    world.LoadScene(content::FirstScene());

    SDL_Window* window = nullptr;
    if (!options.headless) {
        window = SDL_CreateWindow("InkBlade", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                  SDL_WINDOW_RESIZABLE);
    }
    auto frameStart = std::chrono::steady_clock::now();
    for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        if (window) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev))
                if (ev.type == SDL_QUIT) world.quitRequested = true;
        }
        if (world.quitRequested) break;
        Engine::Get().Step(Engine::kFrameTime);
        if (window) {
            // Real time follows the fixed 1/60 s step, so a run is the same with or without a window.
            frameStart += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(frameStart);
        }
    }
    engine::PlayerPrefs::Close();
    Engine::Reset();
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
