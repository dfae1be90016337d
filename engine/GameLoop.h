#pragma once
// The program's frame loop around the engine: window (or none, headless), drawing device, sound
// device, SDL events to input and the world, one engine step per frame at 60 per second, the
// frame shown in the window, and screenshots of chosen frames written as PNG files.
#include <string>
#include <vector>

#include "engine/Window.h"

namespace engine {

class GameLoop {
public:
    struct Screenshot {
        std::string file;
        long frame = 0;  // 0-based frame index, taken after that frame is drawn
    };

    GameLoop() = default;
    ~GameLoop();
    GameLoop(const GameLoop&) = delete;
    GameLoop& operator=(const GameLoop&) = delete;

    // Headless: a drawing surface and no sound. Otherwise a window and the sound device; false
    // when there is no display (error() says why). A missing sound device only means silence.
    bool Open(bool headless);
    const std::string& error() const { return error_; }
    // Runs frames until `frames` have run (-1: until the window is closed or the game quits).
    // False when a screenshot could not be written or its frame was never reached (logged).
    bool Run(long frames, const std::vector<Screenshot>& screenshots);
    // Frames run so far.
    long framesRun() const { return framesRun_; }
    void Close();

private:
    void PumpEvents();
    bool headless_ = true;
    bool open_ = false;
    bool sdlVideo_ = false;
    Window window_;
    std::string error_;
    long framesRun_ = 0;
};

}  // namespace engine
