#pragma once
// The game's window: portrait, sized to fit the display at the screen's aspect, resizable. The
// finished frame is scaled into the largest rectangle of that aspect (black bars around it),
// and window pixels map back to screen pixels through the same rectangle.
#include "engine/Math.h"

struct SDL_Window;

namespace engine {

class Graphics;

class Window {
public:
    static constexpr const char* kTitle = "InkBlade";
    // Share of the display height the window takes at first.
    static constexpr float kDisplayShare = 0.9f;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Needs SDL's video subsystem; false (with SDL's error) when no window can be made.
    bool Open(const char* title = kTitle);
    void Close();
    bool isOpen() const { return window_ != nullptr; }
    SDL_Window* sdl() const { return window_; }

    // The largest rectangle of the screen's aspect inside an area, centred (origin top left).
    static Rect Letterbox(int areaWidth, int areaHeight, int screenWidth, int screenHeight);
    // A window point (origin top left, y down) to screen pixels (origin bottom left, y up).
    static Vector2 WindowToScreen(float x, float y, const Rect& letterbox, int screenWidth, int screenHeight);
    Vector2 WindowToScreen(int x, int y) const;

    // The display's refresh rate in Hz, 0 when unknown.
    int RefreshRate() const;

    // Shows the frame of the graphics device letterboxed in the window.
    void Present(Graphics& graphics);

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace engine
