/*
 * Opens the platform layer, then drives the engine in fixed steps until a frame limit or a quit
 * request. Each pass of Run pumps events, steps the world, takes the screenshots due and, with a
 * window, presents and paces. Open picks the mode the other methods follow: headless runs skip SDL
 * events, presenting and sleeping. Close undoes Open and also runs from the destructor.
 */
#include "engine/GameLoop.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/FramePacer.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Font.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"

namespace engine {

GameLoop::~GameLoop() { Close(); }

bool GameLoop::Open(bool headless) {
    headless_ = headless;
    if (!headless) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            error_ = SDL_GetError();
            return false;
        }
        sdlVideo_ = true;
        if (!window_.Open()) {
            error_ = SDL_GetError();
            // open_ is still false here, so a later Close would return early; SDL has to be shut
            // down on the spot.
            SDL_Quit();
            sdlVideo_ = false;
            return false;
        }
        // Waiting for a display slower than the game would slow the game down (one step a frame).
        Graphics::OpenForWindow(window_.sdl(), window_.RefreshRate() >= 59);
        // The mapper captures this loop, so Close clears it before the window goes.
        Input::SetWindowMapper([this](int x, int y) { return window_.WindowToScreen(x, y); });
        AudioDevice::Open();
    } else {
        Graphics::Open();
    }
    open_ = true;
    return true;
}

void GameLoop::PumpEvents() {
    if (!sdlVideo_) return;
    Engine& world = Engine::Get();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                // Only raises a flag: Run tests it after pumping, so no further step runs.
                world.quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SendApplicationFocus(true);
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SendApplicationFocus(false);
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) world.SendApplicationPause(true);
                if (ev.window.event == SDL_WINDOWEVENT_RESTORED) world.SendApplicationPause(false);
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (Graphics* g = Graphics::Get()) g->ResetPresenter();
                break;
            default:
                break;
        }
        // Input gets every polled event, including those already handled in the switch.
        Input::HandleSdlEvent(ev);
    }
}

bool GameLoop::Run(long frames, const std::vector<Screenshot>& screenshots) {
    std::vector<bool> taken(screenshots.size(), false);
    FramePacer pacer(FramePacer::Clock::now());
    bool allWritten = true;
    for (long frame = 0; frames < 0 || frame < frames; ++frame) {
        PumpEvents();
        if (Engine::Get().quitRequested) break;
        RenderWorld::Get();  // drawing happens in the world's Render phase, even with no camera yet
        Engine::Get().Step(Engine::kFrameTime);
        // Adds up over repeated calls to Run, whereas the index that screenshots are matched
        // against restarts at 0.
        ++framesRun_;
        Graphics* g = Graphics::Get();
        for (size_t i = 0; i < screenshots.size(); ++i)
            if (!taken[i] && screenshots[i].frame == frame && g) {
                // Set even if the write then fails, so the check after the loop reports only
                // frames that were not captured.
                taken[i] = true;
                if (g->SavePNG(screenshots[i].file)) Log::Info("Screenshot written: " + screenshots[i].file);
                else allWritten = false;
            }
        if (!headless_) {
            if (g) window_.Present(*g);
            // Real time follows the fixed 1/60 s step, so a run is the same with or without a window.
            pacer.Wait();
        }
    }
    // With frames = 10 the last index is 9, so a request for frame 10 is reported here.
    for (size_t i = 0; i < screenshots.size(); ++i)
        if (!taken[i]) {
            allWritten = false;
            Log::Error("Screenshot " + screenshots[i].file + "@" + std::to_string(screenshots[i].frame) +
                       " was not taken: the run ended after " + std::to_string(framesRun_) + " frames.");
        }
    return allWritten;
}

void GameLoop::Close() {
    // Makes the destructor's call harmless after an explicit Close or a failed Open.
    if (!open_) return;
    open_ = false;
    Input::SetWindowMapper(nullptr);
    Graphics::Close();
    AudioDevice::Close();
    Font::CloseAll();
    window_.Close();
    SDL_Quit();
    sdlVideo_ = false;
}

}  // namespace engine
