#pragma once
// Application-wide settings and notifications: frame-rate target, screen sleep, focus and quit.
#include "engine/core/Event.h"

namespace ff {

class Application {
public:
    // Frames per second the main loop aims for; 0 or less means uncapped.
    static int targetFrameRate;
    // Keeps the display from sleeping while true (desktop: SDL's screen saver switch).
    static bool keepScreenAwake;

    static void Quit();
    static bool IsQuitRequested();
    static void ResetQuit();

    // Raised by the app's window loop (and by tests) when focus changes or the game is closing.
    static Event<bool> focusChanged;
    static Event<> quitting;
};

}  // namespace ff
