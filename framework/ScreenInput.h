#pragma once
// Whether the screens may take a tap now. While a rewarded video is open it covers the screen,
// and while the fade runs the screen underneath is about to change: a tap in either case belongs
// to neither and is dropped.
class ScreenInput {
public:
    static bool Blocked();
    static bool VideoOpen();
    static bool FadeRunning();
};
