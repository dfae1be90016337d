#pragma once
// The game's screen in pixels. Touch positions and camera viewports are measured in these
// pixels, origin at the bottom left, y up. The window maps its own pixels onto them
// (letterboxed), so headless and windowed runs see the same screen.
namespace engine {

struct Screen {
    static int width() { return Size().w; }
    static int height() { return Size().h; }
    static void SetSize(int w, int h) {
        Size().w = w;
        Size().h = h;
    }

private:
    struct Dim {
        int w = 750, h = 1334;
    };
    static Dim& Size() {
        static Dim d;
        return d;
    }
};

}  // namespace engine
