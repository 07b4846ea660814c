/*
 * Collects touch and key changes in two queues and turns them into one steady picture per frame.
 * HandleSdlEvent translates window events and hands them to the Simulate calls, so real and
 * scripted input share one path; BeginFrame then applies the queues, and the query methods read
 * only the result. Touch changes are applied strictly in order, and the first one that has to wait
 * holds back those behind it, whichever finger they belong to. All of it lives in one unlocked
 * State, so calls must not overlap across threads.
 */
#include "engine/platform/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>

namespace ff {

namespace {

struct TouchChange {
    int fingerId;
    TouchPhase phase;
    Vec2 position;
};

struct KeyChange {
    KeyCode key;
    bool down;
};

// Ties SDL's finger id to the small touch id. The slot lasts from finger down to finger up as
// events arrive, so it is gone before the touch itself has shown its Ended phase.
struct FingerSlot {
    int64_t sdlFinger;
    int fingerId;
};

struct State {
    std::vector<Touch> touches;
    std::deque<TouchChange> touchQueue;
    std::deque<KeyChange> keyQueue;
    std::array<bool, static_cast<size_t>(KeyCode::Count)> held{}, pressed{}, released{};
    Vec2 lastMouse;
    std::vector<FingerSlot> fingers;
    bool mouseHeld = false;
};

State& state() {
    // Allocated once and never deleted, so input calls made while other statics are destroyed at
    // exit still find it.
    static auto* instance = new State();
    return *instance;
}

// The pointer goes into the touches vector: adding or erasing a touch may leave it dangling, so
// use it at once.
Touch* FindTouch(int fingerId) {
    for (Touch& touch : state().touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

bool Finished(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

// Applies one change; false when it must wait for the next frame (a second phase change).
bool ApplyTouch(const TouchChange& change) {
    Touch* touch = FindTouch(change.fingerId);
    switch (change.phase) {
        case TouchPhase::Began:
            // A finger that lands right after another lifts can get the same id. The finished
            // touch must stay visible for its frame, so the new Began waits until BeginFrame has
            // removed it.
            if (touch && Finished(touch->phase)) return false;
            if (!touch) state().touches.push_back({change.fingerId, change.position, {}, TouchPhase::Began});
            return true;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (!touch || Finished(touch->phase)) return true;
            // Several moves in one frame add up: from x 8 to 10 and then to 14 gives a delta of 2
            // + 4 = 6.
            touch->deltaPosition += change.position - touch->position;
            touch->position = change.position;
            // A touch that began this frame stays Began even when it moves, otherwise the press
            // would never be seen.
            if (touch->phase == TouchPhase::Stationary && touch->deltaPosition != Vec2{})
                touch->phase = TouchPhase::Moved;
            return true;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (!touch || Finished(touch->phase)) return true;
            // Left in the queue, this change meets the touch again next frame, when BeginFrame has
            // made it Stationary, and ends it then. A touch that merely moved this frame ends at
            // once, keeping its delta.
            if (touch->phase == TouchPhase::Began) return false;
            touch->deltaPosition += change.position - touch->position;
            touch->position = change.position;
            touch->phase = change.phase;
            return true;
    }
    return true;
}

bool KeyFromSdl(SDL_Keycode code, KeyCode& key) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Relies on the letters being consecutive in both enums: SDLK_c is SDLK_a + 2, which lands
        // on KeyCode::C. The digits and F keys below need the same, so keep those runs of KeyCode
        // unbroken.
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (code - SDLK_a));
        return true;
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code - SDLK_0));
        return true;
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        key = static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (code - SDLK_F1));
        return true;
    }
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            key = KeyCode::Escape;
            return true;
        case SDLK_SPACE:
            key = KeyCode::Space;
            return true;
        case SDLK_RETURN:
            key = KeyCode::Return;
            return true;
        case SDLK_BACKSPACE:
            key = KeyCode::Backspace;
            return true;
        case SDLK_TAB:
            key = KeyCode::Tab;
            return true;
        case SDLK_LEFT:
            key = KeyCode::Left;
            return true;
        case SDLK_RIGHT:
            key = KeyCode::Right;
            return true;
        case SDLK_UP:
            key = KeyCode::Up;
            return true;
        case SDLK_DOWN:
            key = KeyCode::Down;
            return true;
        default:
            return false;
    }
}

// The smallest touch id not in use, so the first finger on a phone is touch 0 like the mouse.
int FingerId(int64_t sdlFinger, bool create) {
    auto& fingers = state().fingers;
    for (const FingerSlot& slot : fingers) {
        if (slot.sdlFinger == sdlFinger) return slot.fingerId;
    }
    // Motion or lift of a finger whose press was not recorded, for instance one held down across a
    // Reset, gives -1 and the caller drops the event.
    if (!create) return -1;
    int id = 0;
    // With ids 0 and 2 in use this stops at 1.
    while (std::any_of(fingers.begin(), fingers.end(), [&](const FingerSlot& s) { return s.fingerId == id; }))
        ++id;
    fingers.push_back({sdlFinger, id});
    return id;
}

}  // namespace

int Input::touchCount() {
    return static_cast<int>(state().touches.size());
}

Touch Input::GetTouch(int index) {
    const auto& touches = state().touches;
    return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : Touch{};
}

const std::vector<Touch>& Input::touches() {
    return state().touches;
}

bool Input::GetMouseButtonDown(int button) {
    Touch* touch = button == 0 ? FindTouch(0) : nullptr;
    return touch && touch->phase == TouchPhase::Began;
}

bool Input::GetMouseButton(int button) {
    Touch* touch = button == 0 ? FindTouch(0) : nullptr;
    return touch && !Finished(touch->phase);
}

bool Input::GetMouseButtonUp(int button) {
    Touch* touch = button == 0 ? FindTouch(0) : nullptr;
    return touch && Finished(touch->phase);
}

Vec2 Input::mousePosition() {
    Touch* touch = FindTouch(0);
    // Without a touch 0 this is the hover position from the latest mouse motion, or the place
    // where touch 0 was last seen.
    return touch ? touch->position : state().lastMouse;
}

bool Input::GetKeyDown(KeyCode key) {
    return key < KeyCode::Count && state().pressed[static_cast<size_t>(key)];
}
bool Input::GetKey(KeyCode key) {
    return key < KeyCode::Count && state().held[static_cast<size_t>(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return key < KeyCode::Count && state().released[static_cast<size_t>(key)];
}

void Input::SimulateTouch(int fingerId, TouchPhase phase, Vec2 position) {
    state().touchQueue.push_back({fingerId, phase, position});
}

void Input::SimulateKey(KeyCode key, bool down) {
    if (key < KeyCode::Count) state().keyQueue.push_back({key, down});
}

void Input::HandleSdlEvent(const SDL_Event& event, Vec2 windowSize, Vec2 outputSize) {
    // Window and output sizes differ on high-density displays. With a window of 800x600 and an
    // output of 1600x1200 the scale is 2, so window y 100 becomes 1200 - 200 = 1000, counted from
    // the bottom. A window side of zero uses scale 1 instead of dividing by it.
    Vec2 scale{windowSize.x > 0 ? outputSize.x / windowSize.x : 1.0f,
               windowSize.y > 0 ? outputSize.y / windowSize.y : 1.0f};
    auto fromWindow = [&](int x, int y) {
        return Vec2{static_cast<float>(x) * scale.x, outputSize.y - static_cast<float>(y) * scale.y};
    };
    // SDL gives finger positions as fractions of the window from its top-left, so only the flip
    // and the output size are needed.
    auto fromFinger = [&](float x, float y) { return Vec2{x * outputSize.x, (1.0f - y) * outputSize.y}; };
    State& s = state();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            // SDL also reports touches as made-up mouse events; the finger cases handle those
            // touches, so taking both would count them twice.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            s.mouseHeld = true;
            SimulateTouch(0, TouchPhase::Began, fromWindow(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            s.lastMouse = fromWindow(event.motion.x, event.motion.y);
            // Without the button held, motion only updates the hover position and creates no
            // touch.
            if (s.mouseHeld) SimulateTouch(0, TouchPhase::Moved, s.lastMouse);
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            s.mouseHeld = false;
            SimulateTouch(0, TouchPhase::Ended, fromWindow(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
            SimulateTouch(FingerId(event.tfinger.fingerId, true), TouchPhase::Began,
                          fromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (int id = FingerId(event.tfinger.fingerId, false); id >= 0)
                SimulateTouch(id, TouchPhase::Moved, fromFinger(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (int id = FingerId(event.tfinger.fingerId, false); id >= 0) {
                SimulateTouch(id, TouchPhase::Ended, fromFinger(event.tfinger.x, event.tfinger.y));
                // Frees the id only after Ended is queued under it, so a later finger reusing the
                // id queues its Began behind that Ended.
                std::erase_if(s.fingers, [&](const FingerSlot& slot) { return slot.fingerId == id; });
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            KeyCode key;
            // Auto-repeats from a held key are dropped here.
            if (event.key.repeat == 0 && KeyFromSdl(event.key.keysym.sym, key))
                SimulateKey(key, event.type == SDL_KEYDOWN);
            break;
        }
        default:
            break;
    }
}

void Input::BeginFrame() {
    State& s = state();
    // Finished touches must go before the queue is applied, because a Began with the same id waits
    // for exactly this removal.
    std::erase_if(s.touches, [](const Touch& touch) { return Finished(touch.phase); });
    for (Touch& touch : s.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {};
    }
    while (!s.touchQueue.empty() && ApplyTouch(s.touchQueue.front())) s.touchQueue.pop_front();
    if (Touch* mouse = FindTouch(0)) s.lastMouse = mouse->position;
    s.pressed.fill(false);
    s.released.fill(false);
    // Unlike touches, keys never wait: a press and release queued in the same frame set both
    // pressed and released, and leave held false. A repeated press of a held key sets nothing.
    for (const KeyChange& change : s.keyQueue) {
        size_t index = static_cast<size_t>(change.key);
        if (change.down && !s.held[index]) s.pressed[index] = true;
        if (!change.down && s.held[index]) s.released[index] = true;
        s.held[index] = change.down;
    }
    s.keyQueue.clear();
}

void Input::Reset() {
    State& s = state();
    // Clears the finger slots and mouseHeld too, so a finger or button still down gives no further
    // touches until it is pressed again.
    s = State{};
}

}  // namespace ff
