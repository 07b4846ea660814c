#pragma once
// Input: touches and keys for the frame. On a desktop the mouse is touch 0 (while its left button
// is held) and the mouse button calls read the same state; Escape (and a phone's back button) is
// the back key. The app feeds SDL events as they arrive; tests script touches and keys with the
// Simulate calls. Either way, changes take effect at the start of the next frame (BeginFrame,
// called by the interface system), and a touch changes phase at most once per frame: a press and
// release within one frame read as Began in that frame and Ended in the next.
// Positions are output pixels from the bottom-left, y up (as in Graphics.h).
#include <vector>

#include "engine/core/Math.h"

union SDL_Event;

namespace ff {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode {
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    Left,
    Right,
    Up,
    Down,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Count,
};

class Input {
public:
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch for an index out of range
    // The touches of this frame, ended and cancelled ones included.
    static const std::vector<Touch>& touches();

    // Button 0 is touch 0 (the left mouse button); other buttons are never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition();  // the last position of touch 0

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);

    // Queues a touch change for the next frame: Began starts a touch, Moved moves it, Ended or
    // Canceled finish it. Moves of unknown touches and a second Began of a held touch are ignored.
    static void SimulateTouch(int fingerId, TouchPhase phase, Vec2 position);
    static void SimulateKey(KeyCode key, bool down);
    // Turns a window event into queued input; window pixels are mapped onto output pixels.
    static void HandleSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 outputSize);

    // Applies the queued changes: this frame's input. Called once per frame.
    static void BeginFrame();
    // Forgets every touch, key and queued change (tests, scene-independent resets).
    static void Reset();
};

}  // namespace ff
