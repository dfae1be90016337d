#include "engine/Window.h"

#include <SDL.h>

#include <algorithm>

#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/render/Graphics.h"

namespace engine {

Window::~Window() { Close(); }

int Window::RefreshRate() const {
    if (!window_) return 0;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
    return mode.refresh_rate;
}

bool Window::Open(const char* title) {
    if (window_) return true;
    int sw = Screen::width(), sh = Screen::height();
    int h = 800;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        h = static_cast<int>(usable.h * kDisplayShare);
        // A display narrower than the portrait window at that height gets a smaller window.
        if (usable.w > 0 && h * sw / sh > usable.w) h = usable.w * sh / sw;
    }
    h = std::max(h, 200);
    int w = std::max(1, h * sw / sh);
    window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    SDL_SetWindowMinimumSize(window_, std::max(1, 150 * sw / sh), 150);
    return true;
}

void Window::Close() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

Rect Window::Letterbox(int areaWidth, int areaHeight, int screenWidth, int screenHeight) {
    if (areaWidth <= 0 || areaHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return {};
    float scale = std::min(static_cast<float>(areaWidth) / screenWidth, static_cast<float>(areaHeight) / screenHeight);
    float w = screenWidth * scale, h = screenHeight * scale;
    return {std::floor((areaWidth - w) * 0.5f), std::floor((areaHeight - h) * 0.5f), w, h};
}

Vector2 Window::WindowToScreen(float x, float y, const Rect& box, int screenWidth, int screenHeight) {
    if (box.width <= 0 || box.height <= 0) return {};
    float sx = (x - box.x) / box.width * screenWidth;
    float sy = screenHeight - (y - box.y) / box.height * screenHeight;
    return {sx, sy};
}

Vector2 Window::WindowToScreen(int x, int y) const {
    if (!window_) return {static_cast<float>(x), static_cast<float>(Screen::height() - y)};
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // Pixel centres, so the middle of the window maps to the middle of the screen.
    return WindowToScreen(x + 0.5f, y + 0.5f, Letterbox(w, h, Screen::width(), Screen::height()), Screen::width(),
                          Screen::height());
}

void Window::Present(Graphics& graphics) {
    if (!window_) return;
    // In the renderer's pixels, which outnumber the window's points on a high-DPI display; the
    // mouse (in points) maps through the same box at its own scale, so both agree.
    int w = 0, h = 0;
    if (!graphics.PresentSize(w, h)) SDL_GetWindowSizeInPixels(window_, &w, &h);
    Rect box = Letterbox(w, h, graphics.width(), graphics.height());
    graphics.Present(static_cast<int>(box.x), static_cast<int>(box.y), static_cast<int>(std::lround(box.width)),
                     static_cast<int>(std::lround(box.height)));
}

}  // namespace engine
